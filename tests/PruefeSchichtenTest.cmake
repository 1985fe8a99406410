# Die Prüfung der Schichtung an einem kleinen Baum: jeder Verstoß wird genannt,
# nichts Erlaubtes.
#   cmake -DPRUEFUNG=<PruefeSchichten.cmake> -DBAUM=<Baum> -P PruefeSchichtenTest.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLEN=${BAUM} -P ${PRUEFUNG}
  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
string(REGEX REPLACE "\n *" " " ausgabe "${ausgabe}")

set(fehler "")
if(ergebnis EQUAL 0)
  string(APPEND fehler "Verstöße nicht erkannt\n")
endif()
foreach(erwartet
    "model/Greift.h: editor/Symbole.h (editor liegt nicht unter model)"
    "editor/ui/Fenster.cpp: output/Ausgabewahl.h (output liegt nicht unter editor)"
    "simulation/Kern.cpp: simulation/ui/NumerikDialog.h (Oberfläche im Kern)"
    "neu/: Ordner ohne Platz in der Schichtung"
    "cli/Lies.cpp: editor/Symbole.h (editor liegt nicht unter cli)"
    "installer/Skript.cpp: model/Modell.h (model liegt nicht unter installer)"
    "output/ui/Fenster.cpp: app/Einstellungen.h (app liegt nicht unter output)")
  string(FIND "${ausgabe}" "${erwartet}" stelle)
  if(stelle EQUAL -1)
    string(APPEND fehler "nicht gemeldet: ${erwartet}\n")
  endif()
endforeach()
foreach(erlaubt "platform/Meldung.h" "editor/Editorzustand.h" "app/ui/Rahmen.cpp" "app/main.cpp"
    "exchange/Xmile.h" "tests/Probe.cpp" "QWidget")
  string(FIND "${ausgabe}" "${erlaubt}" stelle)
  if(NOT stelle EQUAL -1)
    string(APPEND fehler "zu Unrecht gemeldet: ${erlaubt}\n")
  endif()
endforeach()

if(fehler)
  message(FATAL_ERROR "${fehler}Ausgabe der Prüfung: ${ausgabe}")
endif()
