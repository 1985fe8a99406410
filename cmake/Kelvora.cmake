# Gemeinsame Bausteine des Builds.

set(KELVORA_WARNUNGEN -Wall -Wextra -Wshadow -Wconversion)
if(KELVORA_WERROR)
  list(APPEND KELVORA_WARNUNGEN -Werror)
  # GCC 12 meldet bei -O3 in std::string falsch "restrict" (GCC-Fehler 105651):
  # die Warnung bleibt sichtbar, bricht aber den Bau nicht ab.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND KELVORA_WARNUNGEN -Wno-error=restrict)
  endif()
endif()

# Nur die Warnungen unseres Codes.
function(kelvora_warnungen ziel)
  target_compile_options(${ziel} PRIVATE ${KELVORA_WARNUNGEN})
endfunction()

# Sanitizer und libFuzzer-Instrumentierung, wenn eingeschaltet.
function(kelvora_instrumentierung ziel)
  if(KELVORA_SANITIZE)
    target_compile_options(${ziel} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(${ziel} PRIVATE -fsanitize=address,undefined)
  endif()
  if(KELVORA_FUZZ)
    target_compile_options(${ziel} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# Jedes Ziel aus unserem Code: Warnungen und Instrumentierung.
function(kelvora_eigenes_ziel ziel)
  kelvora_warnungen(${ziel})
  kelvora_instrumentierung(${ziel})
endfunction()

# Ein Qt-Test aus einer Datei unter tests/ui, gebunden an bibliothek, offscreen.
# Eine Datei mit der Zeile "Läuft auch unter Xvfb" läuft zusätzlich im echten
# Fenstersystem; ihre Bilder liegen dann unter artefakte/xvfb.
function(kelvora_qt_test datei bibliothek)
  get_filename_component(name ${datei} NAME_WE)
  set(ziel uitest_${name})
  add_executable(${ziel} ${datei})
  set_target_properties(${ziel} PROPERTIES AUTOMOC ON)
  kelvora_eigenes_ziel(${ziel})
  target_link_libraries(${ziel} PRIVATE ${bibliothek} Qt6::Test)
  target_include_directories(${ziel} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${ziel} PRIVATE
    KELVORA_TESTDATEN="${CMAKE_SOURCE_DIR}/tests/data"
    KELVORA_QUELLEN="${CMAKE_SOURCE_DIR}"
    KELVORA_BAU="${CMAKE_BINARY_DIR}")
  add_test(NAME ${ziel} COMMAND ${ziel})
  set_tests_properties(${ziel} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KELVORA_ARTEFAKTE=${CMAKE_BINARY_DIR}/artefakte"
    TIMEOUT 300)
  file(STRINGS ${datei} xvfb ENCODING UTF-8 REGEX "Läuft auch unter Xvfb")
  if(xvfb)
    add_test(NAME xvfb_${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/unter-xvfb.sh $<TARGET_FILE:${ziel}>)
    set_tests_properties(xvfb_${name} PROPERTIES
      ENVIRONMENT "KELVORA_ARTEFAKTE=${CMAKE_BINARY_DIR}/artefakte/xvfb"
      SKIP_RETURN_CODE 77 TIMEOUT 300)
  endif()
endfunction()

# Eine Kernbibliothek je Ordner: alle .cpp im Ordner selbst (nicht ui/), ohne main.cpp.
# Kernbibliotheken dürfen Qt nicht binden; das prüft kelvora_pruefe_qtfrei. Ein
# Ordner ohne Quellen gibt eine Bibliothek nur aus Köpfen; ein fehlender Ordner
# ist ein Fehler (Bibliotheken werden erst erklärt, wenn es den Ordner gibt).
function(kelvora_kernbibliothek ordner)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(ziel kelvora_${ordner})
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${ordner})
    message(FATAL_ERROR "Kernbibliothek ${ordner}: Ordner ${CMAKE_SOURCE_DIR}/${ordner} fehlt.")
  endif()
  set_property(GLOBAL APPEND PROPERTY KELVORA_KERNORDNER ${ordner})
  file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ordner}/*.cpp)
  list(FILTER quellen EXCLUDE REGEX "/main\\.cpp$")
  if(quellen)
    add_library(${ziel} STATIC ${quellen})
    target_include_directories(${ziel} PUBLIC ${CMAKE_SOURCE_DIR})
    kelvora_eigenes_ziel(${ziel})
    target_link_libraries(${ziel} PUBLIC ${ARG_DEPS})
  else()
    add_library(${ziel} INTERFACE)
    target_include_directories(${ziel} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${ziel} INTERFACE ${ARG_DEPS})
  endif()
  kelvora_pruefe_qtfrei(${ziel})
endfunction()

# Maschinencode der Läufe: nur auf x86-64 und mit dem Kopf von Xbyak (nur Köpfe,
# nichts zu binden); sonst rechnen die Schritte.
function(kelvora_maschinencode ziel)
  set(an 0)
  if(KELVORA_MASCHINENCODE AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    find_path(KELVORA_XBYAK xbyak/xbyak.h)
    if(KELVORA_XBYAK)
      set(an 1)
      target_include_directories(${ziel} SYSTEM PRIVATE ${KELVORA_XBYAK})
    else()
      message(STATUS "Xbyak fehlt: Läufe ohne Maschinencode")
    endif()
  endif()
  target_compile_definitions(${ziel} PRIVATE KELVORA_MASCHINENCODE=${an})
endfunction()

# Am Ende der Konfiguration: kein Ziel der Liste darf (auch mittelbar) Qt binden.
function(kelvora_pruefe_qtfrei ziel)
  set_property(GLOBAL APPEND PROPERTY KELVORA_QTFREI ${ziel})
endfunction()

function(_kelvora_sammle_bindungen ziel ergebnis)
  set(offen ${ziel})
  set(gesehen "")
  while(offen)
    list(POP_FRONT offen t)
    if(t IN_LIST gesehen)
      continue()
    endif()
    list(APPEND gesehen ${t})
    if(TARGET ${t})
      get_target_property(typ ${t} TYPE)
      set(libs "")
      if(NOT typ STREQUAL "INTERFACE_LIBRARY")
        get_target_property(l ${t} LINK_LIBRARIES)
        if(l)
          list(APPEND libs ${l})
        endif()
      endif()
      get_target_property(il ${t} INTERFACE_LINK_LIBRARIES)
      if(il)
        list(APPEND libs ${il})
      endif()
      foreach(x IN LISTS libs)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" x "${x}")
        list(APPEND offen ${x})
      endforeach()
    endif()
  endwhile()
  set(${ergebnis} ${gesehen} PARENT_SCOPE)
endfunction()

function(_kelvora_pruefe_alle)
  get_property(ziele GLOBAL PROPERTY KELVORA_QTFREI)
  foreach(z IN LISTS ziele)
    _kelvora_sammle_bindungen(${z} alle)
    foreach(x IN LISTS alle)
      if(x MATCHES "^Qt[0-9]*::" OR x MATCHES "(^|/)libQt[0-9]*" OR x MATCHES "^Qt[0-9]*[A-Z]")
        message(FATAL_ERROR "Kernziel ${z} bindet Qt (${x}); nur ui/-Code darf Qt verwenden.")
      endif()
    endforeach()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _kelvora_pruefe_alle)
