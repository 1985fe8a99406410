#pragma once
// Der übersetzte Baum einer Gleichung in zwei Formen: die Knoten des Parsers
// (Berechne, Knoten für Knoten) und ein verdichtetes Programm für Auswerten.
//
// Das Programm fasst Blätter (Zahl, Variable, Modellvariable) in ihre Eltern
// ein und Ketten wie A+B+C mit Blättern rechts zu einem Schritt zusammen. Es
// rechnet ohne die Abbrüche nach einem Fehler; tritt ein Fehler auf, rechnet
// Auswerten den Knotenbaum neu (Zufallszustand zurückgesetzt). Ohne Fehler
// rechnen beide dieselben Operationen in derselben Folge: gleiche Werte,
// gleiche Züge von NOISE.

#include "equations/Knoten.h"
#include "equations/Uebersetzer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct Schritt;
using Ausfuehrung = double (*)(const Schritt&, Uebersetzer&);

// Ein Operand ist ein Blatt (Zeiger auf seinen Wert) oder ein Schritt.
struct Operand {
    const double* Blatt = nullptr;
    const Schritt* Teil = nullptr;
};

struct KettenGlied {
    SymbolArt Art = SymbolArt::Plus; // Plus, Minus, Mal, Durch
    const double* Blatt = nullptr;   // rechter Operand
};

struct Schritt {
    Ausfuehrung F = nullptr;
    std::array<Operand, 4> Arg{};
    const Symboleintrag* Eintrag = nullptr; // Funktionen: die Routine
    Vergleich Relation = Vergleich::Gleich;
    const PunktListe* Punkte = nullptr;
    const std::vector<double>* Verlauf = nullptr;
    const KettenGlied* Glieder = nullptr;
    std::uint32_t AnzahlGlieder = 0;
};

inline double Wert(const Operand& o, Uebersetzer& u) {
    if (o.Blatt != nullptr) return *o.Blatt;
    return o.Teil->F(*o.Teil, u);
}

class Schnellprogramm {
public:
    Schnellprogramm() = default;
    Schnellprogramm(const Schnellprogramm&) = delete;
    Schnellprogramm& operator=(const Schnellprogramm&) = delete;

    // Baut das Programm zum Baum. Eine Zahl außerhalb des Bereichs lässt es
    // leer (Nutzbar false): der Baum wird dann nur Knoten für Knoten gerechnet.
    void Baue(const Knoten& wurzel);

    bool Nutzbar = false;
    Operand Wurzel;

private:
    Operand Verdichte(const Knoten& knoten);
    Operand Kette(const Knoten& knoten, std::uint32_t laenge);

    std::vector<Schritt> schritte_;  // Reserve vorab: Zeiger bleiben gültig
    std::vector<KettenGlied> glieder_;
};

class Gleichungsbaum final : public Ausdrucksbaum {
public:
    std::unique_ptr<Knoten> Wurzel;
    Schnellprogramm Programm;
};

// Ausführung eines Funktionsknotens mit eingebetteter eingebauter Routine;
// nullptr bei einer fremden Routine (Eingebaut.cpp).
Ausfuehrung EingebauteAusfuehrung(const Knoten& knoten);
