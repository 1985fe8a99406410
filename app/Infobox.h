#pragma once
// Die Felder der Info-Box "Info über Kelvora" aus den Kennzahlen des Systems.

#include <string>

struct Systemzustand;

struct Infotexte {
    std::string Version;       // Feld 102
    std::string Speicher;      // Feld 105: freier Speicher in KB
    std::string Ressourcen;    // Feld 107: freie Dateigriffe in Prozent
    std::string Betriebsmodus; // Feld 109: System, Maschine, Fenstersystem
};

inline constexpr const char* Unbekannt = "unbekannt";

// fenstersystem: etwa "X11"; leer, wenn keins zu nennen ist.
Infotexte InfoTexte(const Systemzustand& zustand, const std::string& fenstersystem);
