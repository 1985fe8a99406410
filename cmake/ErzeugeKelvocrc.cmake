# Erzeugt nach dem Binden von kelvora die Bibliothek kelvocrc mit Länge und
# SHA-256 der Programmdatei (cmake -P, aufgerufen nach jedem Binden).
#   -DPROGRAMM=... -DZIEL=.../libkelvocrc.so -DQUELLE=.../kelvocrc.cpp
#   -DUEBERSETZER=c++ -DQUELLEN=<Quellverzeichnis>
file(SIZE "${PROGRAMM}" laenge)
file(SHA256 "${PROGRAMM}" summe)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${summe}")
get_filename_component(ort "${QUELLE}" DIRECTORY)
file(MAKE_DIRECTORY "${ort}")
file(WRITE "${QUELLE}.neu"
"// Erzeugt beim Bau von kelvora; nicht von Hand ändern.
#include \"selbstpruefung/Referenzwerte.h\"

extern \"C\" __attribute__((visibility(\"default\"))) const KelvoraReferenz* kelvocrc_referenz() {
    static const KelvoraReferenz werte = {1, ${laenge}ULL, {${bytes}}};
    return &werte;
}
")
file(RENAME "${QUELLE}.neu" "${QUELLE}")
execute_process(
  COMMAND "${UEBERSETZER}" -std=c++20 -O2 -fPIC -shared -Wall -Wextra -Werror
          -I "${QUELLEN}" -o "${ZIEL}.neu" "${QUELLE}"
  RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "kelvocrc konnte nicht gebaut werden")
endif()
file(RENAME "${ZIEL}.neu" "${ZIEL}")
