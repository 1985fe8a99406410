#pragma once
// Was die Ausgabefenster über einen Lauf hinaus behalten: Skalen und Linien des
// Zeitdiagramms, Nachkommastellen der Tabelle, Achsen des Phasendiagramms.

#include <cstdint>

class SimuObjekt;

struct Ausgabewahl {
    bool GleicheSkala = true;
    bool AutoSkala = false;
    bool Farbe = true;
    bool Linienbreite = false;
    double SkalaMin = 0.0;
    double SkalaMax = 100.0;
    std::int16_t Nachkommastellen = 1;
    // Objekte des aktuellen Modells; wer das Modell ersetzt, setzt sie zurück.
    SimuObjekt* PhasenX = nullptr;
    SimuObjekt* PhasenY = nullptr;
};
