#pragma once
// Anordnen der Kindfenster im Kindfensterbereich: Symbole und Kacheln.

class QMdiArea;

// Minimierte Kindfenster in einer Reihe am unteren Rand; die Höhe der Reihe
// (0 ohne Symbole).
int OrdneSymbole(QMdiArea& bereich);

// Die übrigen sichtbaren Kindfenster senkrecht gekachelt, das oberste links
// oben; gibt es Symbole, stehen sie zuerst in ihrer Reihe und bleiben frei.
void OrdneNebeneinander(QMdiArea& bereich);
