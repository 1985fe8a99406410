#pragma once
// Knoten des Ausdrucksbaums, wie der Parser ihn baut. Berechne wertet ihn
// Knoten für Knoten aus; Auswerten nutzt daneben die verdichtete Form
// (Schrittprogramm.h) und fällt bei einem Fehler auf diesen Baum zurück.

#include "equations/Symboleintrag.h"
#include "model/Tabellenpunkt.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct Knoten {
    // Eingebaute Funktionen und Variablen: ihr Eintrag (lebt so lange wie der
    // Uebersetzer). Bei Modellvariablen nur während der Übersetzung gültig,
    // denn LeereModellvariablen löscht die Einträge; ausgewertet wird über
    // WertVerweis.
    const Symboleintrag* Eintrag = nullptr;

    // Was ein Knoten seiner Art braucht, an einem Platz (56 statt 72 Bytes je
    // Knoten; ein großes Modell hat Zehntausende).
    union {
        double Wert = 0.0;                  // Zahl
        const double* WertVerweis;          // Variable, Modellvariable
        const PunktListe* Punkte;           // Tabellenfunktion (aus dem Text: im Baum)
        const std::vector<double>* Verlauf; // Verzoegerung
    };

    // Plus … Hoch: Links = [0], Rechts = [1]; Negation: Operand = [0];
    // Funktionen: Argumente in Textreihenfolge; Wenn: a, b, Dann, Sonst;
    // Tabellenfunktion: x; Verzoegerung: Verzögerung, Anfangswert.
    // Die Knoten einer Gleichung liegen in einem Feld (Gleichungsbaum).
    std::array<Knoten*, 4> Argument{};

    std::int32_t Hoehe = 1; // Höhe des Teilbaums, begrenzt die Rekursion
    SymbolArt Art = SymbolArt::Unbekannt;
    Vergleich Relation = Vergleich::Gleich; // Wenn
};
