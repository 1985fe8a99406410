#pragma once
// Ganzzahlige Geometrie der Modellebene und der Zeichenflächen (Pixel).

struct Punkt {
    int X = 0;
    int Y = 0;
    bool operator==(const Punkt&) const = default;
};

// Rechteck; links/oben gehören dazu, rechts/unten nicht.
struct Kasten {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
    bool operator==(const Kasten&) const = default;
};
