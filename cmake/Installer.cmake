# Der Installer INSTALL (installer/, installer/ui/), die Selbstprüfung mit ihrer
# Bibliothek kelvocrc (selbstpruefung/), das Werkzeug packe für Verteilungen
# und ihre Tests. INSTALL bindet nur platform und installer.
#
# Eingebunden nach den Kernbibliotheken: installer und selbstpruefung werden
# hier erklärt (so finden Oberfläche und Tests ihre Ordner); was kelvora, die
# Oberfläche und GoogleTest braucht, folgt am Ende der Konfiguration.

find_package(PkgConfig REQUIRED)
pkg_check_modules(MSPACK REQUIRED IMPORTED_TARGET libmspack)

kelvora_kernbibliothek(installer DEPS kelvora_platform)
target_link_libraries(kelvora_installer PUBLIC PkgConfig::MSPACK)
kelvora_kernbibliothek(selbstpruefung DEPS kelvora_platform)
target_link_libraries(kelvora_selbstpruefung PUBLIC ${CMAKE_DL_LIBS})

add_executable(packe installer/packe/main.cpp)
kelvora_eigenes_ziel(packe)
target_link_libraries(packe PRIVATE kelvora_installer)
kelvora_pruefe_qtfrei(packe)

function(_installer_oberflaeche)
  if(NOT KELVORA_GUI)
    return()
  endif()
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  # Eine eigene Qt-Bibliothek, damit INSTALL nichts von kelvora mitnimmt.
  file(GLOB quellen CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/installer/ui/*.cpp ${CMAKE_SOURCE_DIR}/installer/ui/*.h)
  add_library(installer_gui STATIC ${quellen}
    ${CMAKE_SOURCE_DIR}/platform/ui/QtMeldung.cpp ${CMAKE_SOURCE_DIR}/platform/ui/QtMeldung.h
    ${CMAKE_SOURCE_DIR}/platform/ui/QtDeutsch.cpp ${CMAKE_SOURCE_DIR}/platform/ui/QtDeutsch.h
    ${CMAKE_SOURCE_DIR}/platform/ui/QtWartecursor.cpp
    ${CMAKE_SOURCE_DIR}/platform/ui/QtWartecursor.h)
  set_target_properties(installer_gui PROPERTIES AUTOMOC ON)
  target_include_directories(installer_gui PUBLIC ${CMAKE_SOURCE_DIR})
  kelvora_eigenes_ziel(installer_gui)
  target_link_libraries(installer_gui PUBLIC kelvora_installer Qt6::Widgets)

  # "INSTALL" ist in CMake als Zielname vergeben: das Ziel heißt anders, die Datei so.
  add_executable(installer_programm ${CMAKE_SOURCE_DIR}/installer/main.cpp)
  set_target_properties(installer_programm PROPERTIES OUTPUT_NAME INSTALL
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/installer)
  kelvora_eigenes_ziel(installer_programm)
  target_link_libraries(installer_programm PRIVATE installer_gui)

  # selbstpruefung/ui gehört zur Oberfläche von kelvora.
  target_link_libraries(kelvora_gui PUBLIC kelvora_selbstpruefung)
  # kelvocrc entsteht mit jedem Binden von kelvora neu, neben dem Programm.
  add_custom_command(TARGET kelvora POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAMM=$<TARGET_FILE:kelvora>
      -DZIEL=$<TARGET_FILE_DIR:kelvora>/libkelvocrc.so
      -DQUELLE=${CMAKE_BINARY_DIR}/kelvocrc/kelvocrc.cpp
      -DUEBERSETZER=${CMAKE_CXX_COMPILER}
      -DQUELLEN=${CMAKE_SOURCE_DIR}
      -P ${CMAKE_SOURCE_DIR}/cmake/ErzeugeKelvocrc.cmake
    BYPRODUCTS ${CMAKE_BINARY_DIR}/libkelvocrc.so
    COMMENT "kelvocrc: Prüfwerte von kelvora"
    VERBATIM)
endfunction()

function(_installer_tests)
  if(NOT KELVORA_TESTS OR NOT KELVORA_GUI)
    return()
  endif()
  find_package(GTest REQUIRED)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  set(definitionen KELVORA_QUELLEN="${CMAKE_SOURCE_DIR}" KELVORA_BAU="${CMAKE_BINARY_DIR}")

  # Eine Verteilung bauen, dann in ein leeres Ziel und HOME installieren.
  set(verteilung ${CMAKE_BINARY_DIR}/verteilung-test)
  add_test(NAME verteilung_bauen
    COMMAND bash ${CMAKE_SOURCE_DIR}/dist/mache-verteilung ${CMAKE_BINARY_DIR} ${verteilung})
  set_tests_properties(verteilung_bauen PROPERTIES FIXTURES_SETUP Verteilung TIMEOUT 600)
  add_executable(test_verteilung ${CMAKE_SOURCE_DIR}/tests/installer/verteilung/VerteilungTest.cpp)
  kelvora_eigenes_ziel(test_verteilung)
  target_link_libraries(test_verteilung PRIVATE kelvora_installer GTest::gtest_main)
  target_include_directories(test_verteilung PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(test_verteilung PRIVATE ${definitionen}
    KELVORA_VERTEILUNG="${verteilung}")
  add_test(NAME installer_verteilung COMMAND test_verteilung)
  set_tests_properties(installer_verteilung PROPERTIES
    FIXTURES_REQUIRED Verteilung TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

  # Qt-Tests des Installers (tests/ui/Installer*.cpp), auch unter Xvfb für Bilder.
  file(GLOB ui_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/ui/Installer*.cpp)
  foreach(datei IN LISTS ui_tests)
    kelvora_qt_test(${datei} installer_gui)
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _installer_oberflaeche)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _installer_tests)
