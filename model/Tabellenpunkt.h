#pragma once
// Punkte einer Tabellenfunktion, aufsteigend in X.

#include <cstdint>
#include <vector>

struct Tabellenpunkt {
    double X = 0.0;
    double Y = 0.0;
};

// Punktliste mit der Kapazität und Schrittweite, die die Datei mitführt
// (Liste des Tabelleneditors: 11 und 5). Wächst die Liste über Limit, wächst
// Limit um Delta.
struct PunktListe {
    std::vector<Tabellenpunkt> Punkte;
    std::int16_t Limit = 11;
    std::int16_t Delta = 5;

    void Anhaengen(const Tabellenpunkt& p);
};
