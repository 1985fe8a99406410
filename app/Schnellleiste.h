#pragma once
// Die Knöpfe der Schnellleiste unter dem Menü, von links nach rechts.

#include <span>
#include <vector>

struct Schnellknopf {
    int Id;           // Befehl; 0 für die Abstandhalter
    const char* Bild; // Name des Bildes in den Ressourcen
    int Breite;
    int Hoehe;
};

std::span<const Schnellknopf> SchnellKnoepfe();

inline constexpr int SchnellleisteHoehe = 26;
inline constexpr int StatuszeileHoehe = 24;

struct Knopfplatz {
    int Knopf; // Index in SchnellKnoepfe()
    int X;
    int Y;
};

// Plätze der Knöpfe, deren Bild geladen werden konnte (geladen[i] zu Knopf i):
// ab x = 2 bei y = 2, jeder nächste um seine Breite + 2 weiter; ein fehlender
// Knopf nimmt keinen Platz. wunschhoehe: größte Knopfhöhe + 6.
std::vector<Knopfplatz> OrdneKnoepfe(const std::vector<bool>& geladen, int* wunschhoehe = nullptr);
