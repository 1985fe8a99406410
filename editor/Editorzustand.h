#pragma once
// Was der Editor zwischen den Modellen behält: das gewählte Werkzeug und
// seinen Mauszeiger.

#include <cstdint>

// Mauszeiger des Editors: der Zeiger des Werkzeugs mit dieser Nummer
// (0 der Pfeil des Systems, 1 bis 6 die Zeiger der Werkzeuge).
enum class Zeigerform : std::int8_t { Pfeil, Zustand, Ventil, Wert, Verbindung, Loesch, Hand };

struct Editorzustand {
    Zeigerform Mauszeiger = Zeigerform::Pfeil;
    std::int16_t Werkzeug = 0;
};
