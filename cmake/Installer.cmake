# Der Installer INSTALL (installer/, installer/ui/), die Selbstprüfung mit ihrer
# Bibliothek kelvocrc (selbstpruefung/), das Werkzeug packe für Verteilungen
# (dist/) und ihre Tests. INSTALL bindet nur platform und installer.

find_package(PkgConfig REQUIRED)
pkg_check_modules(MSPACK REQUIRED IMPORTED_TARGET libmspack)
target_link_libraries(kelvora_installer PUBLIC PkgConfig::MSPACK)

kelvora_kernbibliothek(selbstpruefung DEPS kelvora_platform)
target_link_libraries(kelvora_selbstpruefung PUBLIC ${CMAKE_DL_LIBS})

add_executable(packe dist/packe/main.cpp)
kelvora_warnungen(packe)
target_link_libraries(packe PRIVATE kelvora_installer)
kelvora_pruefe_qtfrei(packe)

if(KELVORA_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  # Eine eigene Qt-Bibliothek, damit INSTALL nichts von kelvora mitnimmt.
  file(GLOB installer_gui_quellen CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/installer/ui/*.cpp ${CMAKE_SOURCE_DIR}/installer/ui/*.h)
  add_library(installer_gui STATIC ${installer_gui_quellen}
    ${CMAKE_SOURCE_DIR}/platform/ui/QtMeldung.cpp ${CMAKE_SOURCE_DIR}/platform/ui/QtMeldung.h
    ${CMAKE_SOURCE_DIR}/platform/ui/QtWartecursor.cpp
    ${CMAKE_SOURCE_DIR}/platform/ui/QtWartecursor.h)
  set_target_properties(installer_gui PROPERTIES AUTOMOC ON)
  target_include_directories(installer_gui PUBLIC ${CMAKE_SOURCE_DIR})
  kelvora_warnungen(installer_gui)
  target_link_libraries(installer_gui PUBLIC kelvora_installer Qt6::Widgets)

  # "INSTALL" ist in CMake als Zielname vergeben: das Ziel heißt anders, die Datei so.
  add_executable(installer_programm installer/main.cpp)
  set_target_properties(installer_programm PROPERTIES OUTPUT_NAME INSTALL
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/installer)
  kelvora_warnungen(installer_programm)
  target_link_libraries(installer_programm PRIVATE installer_gui)

  if(TARGET kelvora_gui)
    target_sources(kelvora_gui PRIVATE
      ${CMAKE_SOURCE_DIR}/selbstpruefung/ui/Startpruefung.cpp
      ${CMAKE_SOURCE_DIR}/selbstpruefung/ui/Startpruefung.h)
    target_link_libraries(kelvora_gui PUBLIC kelvora_selbstpruefung)
  endif()
  if(TARGET kelvora)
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
  endif()
endif()

if(KELVORA_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  set(installer_testdef
    KELVORA_QUELLEN="${CMAKE_SOURCE_DIR}" KELVORA_BAU="${CMAKE_BINARY_DIR}")

  add_executable(test_selbstpruefung ${CMAKE_SOURCE_DIR}/tests/selbstpruefung/SelbstpruefungTest.cpp)
  kelvora_warnungen(test_selbstpruefung)
  target_link_libraries(test_selbstpruefung PRIVATE kelvora_selbstpruefung GTest::gtest_main)
  target_compile_definitions(test_selbstpruefung PRIVATE ${installer_testdef})
  kelvora_pruefe_qtfrei(test_selbstpruefung)
  gtest_discover_tests(test_selbstpruefung DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

  if(TARGET installer_programm AND TARGET kelvora AND TARGET kelvora-sim)
    # Eine Verteilung bauen, dann in ein leeres Ziel und HOME installieren.
    set(verteilung ${CMAKE_BINARY_DIR}/verteilung-test)
    add_test(NAME verteilung_bauen
      COMMAND bash ${CMAKE_SOURCE_DIR}/dist/mache-verteilung ${CMAKE_BINARY_DIR} ${verteilung})
    set_tests_properties(verteilung_bauen PROPERTIES FIXTURES_SETUP Verteilung TIMEOUT 300)
    add_executable(test_verteilung
      ${CMAKE_SOURCE_DIR}/tests/installer/verteilung/VerteilungTest.cpp)
    kelvora_warnungen(test_verteilung)
    target_link_libraries(test_verteilung PRIVATE kelvora_installer GTest::gtest_main)
    target_include_directories(test_verteilung PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(test_verteilung PRIVATE ${installer_testdef}
      KELVORA_VERTEILUNG="${verteilung}")
    add_test(NAME installer_verteilung COMMAND test_verteilung)
    set_tests_properties(installer_verteilung PROPERTIES
      FIXTURES_REQUIRED Verteilung TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()

  if(TARGET installer_gui)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    file(GLOB installer_ui_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/ui/Installer*.cpp)
    foreach(datei IN LISTS installer_ui_tests)
      get_filename_component(name ${datei} NAME_WE)
      set(ziel uitest_${name})
      add_executable(${ziel} ${datei})
      set_target_properties(${ziel} PROPERTIES AUTOMOC ON)
      kelvora_warnungen(${ziel})
      target_link_libraries(${ziel} PRIVATE installer_gui Qt6::Test)
      target_include_directories(${ziel} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_compile_definitions(${ziel} PRIVATE ${installer_testdef})
      add_test(NAME ${ziel} COMMAND ${ziel})
      set_tests_properties(${ziel} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KELVORA_ARTEFAKTE=${CMAKE_BINARY_DIR}/artefakte"
        TIMEOUT 300)
    endforeach()
    # Bildschirmfotos unter Xvfb (echte Fenster), wenn es xvfb-run gibt.
    find_program(XVFB_RUN xvfb-run)
    if(XVFB_RUN AND TARGET uitest_InstallerTest)
      add_test(NAME uitest_InstallerTest_xvfb
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
                $<TARGET_FILE:uitest_InstallerTest> Bildschirmfotos)
      set_tests_properties(uitest_InstallerTest_xvfb PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;KELVORA_ARTEFAKTE=${CMAKE_BINARY_DIR}/artefakte"
        TIMEOUT 300)
    endif()
  endif()
endif()
