#pragma once
// Die Modellinformation ohne Oberfläche: der Text, mit dem das Eingabefeld
// beginnt, und die Zeilenregeln beim OK. Zeilen sind Windows-1252.

#include <cstddef>
#include <string>
#include <vector>

class Meldung;

inline constexpr std::size_t LaengsteInfozeile = 255;

// Jede Zeile, gefolgt von "\r\n".
std::string ModellInfoText(const std::vector<std::string>& zeilen);

// OK: zeilen sind die Anzeigezeilen des Felds (eine umbrochene Zeile also
// mehrere). Leere Zeilen fallen weg; eine Zeile über 255 Zeichen wird geteilt,
// nicht gekürzt. Ohne jede Zeile erst die Box "Was ist das?". true, wenn sich
// die Modellinformation damit geändert hat.
bool UebernimmModellInfo(const std::vector<std::string>& zeilen,
                         std::vector<std::string>& modellInfo, Meldung& meldung);
