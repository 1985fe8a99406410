#pragma once
// Die Kindfenster senkrecht gekachelt ("&Nebeneinander"): z = ⌊√n⌋ Fenster
// übereinander je Spalte, s = n / z Spalten nebeneinander; die letzte Spalte
// nimmt alle übrigen. Zwei oder drei Fenster stehen also nebeneinander, erst ab
// vier gibt es Zeilen. Breiten und Höhen ganzzahlig geteilt.

#include "platform/Geometrie.h"

#include <vector>

// Die Plätze in der Reihenfolge der Fenster, spaltenweise von links oben.
std::vector<Kasten> Nebeneinander(int anzahl, int breite, int hoehe);
