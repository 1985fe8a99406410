# Die eine Qt-Bibliothek aus den ui/-Ordnern der Kernordner des Programms und das
# Programm kelvora.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)

set(gui_quellen "")
set(gui_koepfe "")
get_property(kernordner GLOBAL PROPERTY KELVORA_KERNORDNER)
foreach(ordner IN LISTS kernordner)
  if(ordner STREQUAL "installer" OR ordner STREQUAL "cli")
    continue()
  endif()
  file(GLOB q CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ordner}/ui/*.cpp)
  file(GLOB k CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ordner}/ui/*.h)
  list(APPEND gui_quellen ${q})
  list(APPEND gui_koepfe ${k})
endforeach()
# Die Bilder des Programms und, in einem eigenen Ordner, das Handbuch.
file(GLOB gui_ressourcen CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.qrc
     ${CMAKE_SOURCE_DIR}/resources/*/*.qrc)

add_library(kelvora_gui STATIC ${gui_quellen} ${gui_koepfe} ${gui_ressourcen})
set_target_properties(kelvora_gui PROPERTIES AUTOMOC ON AUTORCC ON)
target_include_directories(kelvora_gui PUBLIC ${CMAKE_SOURCE_DIR})
kelvora_eigenes_ziel(kelvora_gui)
target_link_libraries(kelvora_gui PUBLIC kelvora_app Qt6::Widgets Qt6::PrintSupport)

add_executable(kelvora app/main.cpp)
set_target_properties(kelvora PROPERTIES AUTOMOC ON AUTORCC ON)
kelvora_eigenes_ziel(kelvora)
target_link_libraries(kelvora PRIVATE kelvora_gui)

# Die Bilder des Handbuchs aus dem echten Programm (resources/hilfe/erzeuge_bilder.sh).
add_executable(handbuchbilder resources/hilfe/handbuchbilder.cpp)
kelvora_eigenes_ziel(handbuchbilder)
target_link_libraries(handbuchbilder PRIVATE kelvora_gui)
