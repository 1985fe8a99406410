# Schlägt fehl, wenn eine Datei einen Ordner einbindet, der über ihrem eigenen
# liegt: platform <- model <- equations <- simulation <- output, editor <- app;
# exchange neben output und editor (ohne Fenster), cli über simulation, output und
# exchange, installer und selbstpruefung nur über platform (app darf die
# Selbstprüfung einbinden). ui/-Code darf den Kern des eigenen
# Ordners und alles darunter (auch dessen ui/) einbinden, der Kern nichts aus
# ui/; main.cpp zählt zur Oberfläche ihres Ordners. Ein Ordner mit Quellen, der
# hier fehlt, ist selbst ein Fehler: er bekommt erst seinen Platz.
#   cmake -DQUELLEN=<Wurzel> -P PruefeSchichten.cmake

cmake_minimum_required(VERSION 3.25)

set(unter_platform "")
set(unter_model platform)
set(unter_equations platform model)
set(unter_simulation platform model equations)
set(unter_output platform model equations simulation)
set(unter_editor platform model equations simulation)
set(unter_exchange platform model equations simulation)
set(unter_app platform model equations simulation output editor exchange selbstpruefung)
set(unter_cli platform model equations simulation output exchange)
set(unter_installer platform)
set(unter_selbstpruefung platform)
set(schichten platform model equations simulation output editor exchange app cli installer
  selbstpruefung)

# Ohne Schicht: Tests, Messungen, Fuzz-Ziele, Beispiele und Werkzeuge des Baus.
set(frei tests bench fuzz examples cmake docs resources scripts)

if(NOT QUELLEN)
  message(FATAL_ERROR "QUELLEN fehlt")
endif()

set(fehler "")

file(GLOB eintraege RELATIVE ${QUELLEN} ${QUELLEN}/*)
foreach(ordner IN LISTS eintraege)
  if(NOT IS_DIRECTORY ${QUELLEN}/${ordner} OR ordner IN_LIST schichten OR ordner IN_LIST frei
     OR ordner MATCHES "^\\.|^build" OR EXISTS ${QUELLEN}/${ordner}/CMakeCache.txt)
    continue()
  endif()
  file(GLOB_RECURSE quellen ${QUELLEN}/${ordner}/*.h ${QUELLEN}/${ordner}/*.cpp)
  if(quellen)
    string(APPEND fehler "${ordner}/: Ordner ohne Platz in der Schichtung\n")
  endif()
endforeach()

foreach(ordner IN LISTS schichten)
  file(GLOB_RECURSE dateien RELATIVE ${QUELLEN} ${QUELLEN}/${ordner}/*.h ${QUELLEN}/${ordner}/*.cpp)
  foreach(datei IN LISTS dateien)
    set(oberflaeche FALSE)
    if(datei MATCHES "^${ordner}/ui/" OR datei STREQUAL "${ordner}/main.cpp")
      set(oberflaeche TRUE)
    endif()
    set(erlaubt ${unter_${ordner}} ${ordner})
    file(STRINGS ${QUELLEN}/${datei} zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+/")
    foreach(zeile IN LISTS zeilen)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" ziel "${zeile}")
      string(REGEX REPLACE "/.*$" "" zielordner "${ziel}")
      if(NOT zielordner IN_LIST schichten)
        continue()
      endif()
      if(NOT zielordner IN_LIST erlaubt)
        string(APPEND fehler "${datei}: ${ziel} (${zielordner} liegt nicht unter ${ordner})\n")
      elseif(NOT oberflaeche AND ziel MATCHES "^[^/]+/ui/")
        string(APPEND fehler "${datei}: ${ziel} (Oberfläche im Kern)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(fehler)
  message(FATAL_ERROR "Einbindungen gegen die Schichtung:\n${fehler}")
endif()
message(STATUS "Schichtung eingehalten")
