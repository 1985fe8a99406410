#pragma once
// Die Halde eines Laufs auf großen Seiten.
//
// kelvora-sim legt ein Modell in einem frischen Prozess an, rechnet und endet.
// Jede neue 4-KB-Seite kostet beim ersten Zugriff einen Seitenfehler des
// Betriebssystems; ein großes Modell berührt Tausende davon, und sie kosten
// mehr als das Lesen und Übersetzen selbst. Auf Seiten von 2 MB sind es wenige.
//
// RichteHaldeEin reserviert dazu einen zusammenhängenden Vorrat am Ende der
// Halde (nur Adressen, kein Speicher), gibt ihn für große Seiten frei
// (madvise) und lässt die nächsten Blöcke an einer 2-MB-Grenze beginnen.
// Blöcke bis 32 MB kommen danach aus der Halde statt aus eigenen Abbildungen,
// und Freigegebenes bleibt im Prozess. Ein Modell, das mehr braucht, wächst
// wie gewohnt auf kleinen Seiten weiter.

#include <cstddef>

// Einmal am Anfang von main aufrufen. Liefert die Größe des Bereichs, der große
// Seiten bekommen kann (0, wo das System sie nicht anbietet; dann ändert sich
// nur, dass Blöcke bis 32 MB aus der Halde kommen).
std::size_t RichteHaldeEin(std::size_t vorrat = std::size_t{64} << 20);
