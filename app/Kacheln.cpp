#include "app/Kacheln.h"

#include <cmath>

std::vector<Kasten> Nebeneinander(int anzahl, int breite, int hoehe) {
    std::vector<Kasten> plaetze;
    if (anzahl <= 0) return plaetze;
    int zeilen = static_cast<int>(std::sqrt(static_cast<double>(anzahl)));
    const int spalten = anzahl / zeilen;
    const int spaltenbreite = breite / spalten;
    int x = 0;
    for (int s = 1; s <= spalten; ++s) {
        if (s == spalten) zeilen = anzahl - static_cast<int>(plaetze.size());
        const int zeilenhoehe = hoehe / zeilen;
        int y = 0;
        for (int z = 0; z < zeilen; ++z) {
            plaetze.push_back({x, y, x + spaltenbreite, y + zeilenhoehe});
            y += zeilenhoehe;
        }
        x += spaltenbreite;
    }
    return plaetze;
}
