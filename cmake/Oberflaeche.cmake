# Die eine Qt-Bibliothek aus allen ui/-Ordnern (ohne Installer) und das Programm kelvora.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)

file(GLOB gui_quellen CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/platform/ui/*.cpp
  ${CMAKE_SOURCE_DIR}/simulation/ui/*.cpp
  ${CMAKE_SOURCE_DIR}/editor/ui/*.cpp
  ${CMAKE_SOURCE_DIR}/output/ui/*.cpp
  ${CMAKE_SOURCE_DIR}/app/ui/*.cpp)
file(GLOB gui_koepfe CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/platform/ui/*.h
  ${CMAKE_SOURCE_DIR}/simulation/ui/*.h
  ${CMAKE_SOURCE_DIR}/editor/ui/*.h
  ${CMAKE_SOURCE_DIR}/output/ui/*.h
  ${CMAKE_SOURCE_DIR}/app/ui/*.h)
file(GLOB gui_ressourcen CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.qrc)

if(gui_quellen)
  add_library(kelvora_gui STATIC ${gui_quellen} ${gui_koepfe} ${gui_ressourcen})
  set_target_properties(kelvora_gui PROPERTIES AUTOMOC ON AUTORCC ON)
  target_include_directories(kelvora_gui PUBLIC ${CMAKE_SOURCE_DIR})
  kelvora_warnungen(kelvora_gui)
  target_link_libraries(kelvora_gui PUBLIC kelvora_app Qt6::Widgets Qt6::PrintSupport)

  if(EXISTS ${CMAKE_SOURCE_DIR}/app/main.cpp)
    add_executable(kelvora app/main.cpp)
    set_target_properties(kelvora PROPERTIES AUTOMOC ON AUTORCC ON)
    kelvora_warnungen(kelvora)
    target_link_libraries(kelvora PRIVATE kelvora_gui)
  endif()
endif()
