#pragma once
// Die Gleichungsliste eines Modells in vier Gruppen: Zustandsgleichungen mit
// Startwerten, Zustandsänderungen (Flüsse), Konstanten, Zwischenwerte (mit den
// Punkten ihrer Tabellen). Zeilen in Windows-1252.

#include "model/ObjektListe.h"

#include <string>
#include <vector>

// Eine Tabellenzeile wird nach dem Punkt umbrochen, mit dem sie länger als so
// viele Zeichen wird.
inline constexpr std::size_t Umbruchlaenge = 60;

std::vector<std::string> Gleichungsliste(const ObjektListe& objekte);
