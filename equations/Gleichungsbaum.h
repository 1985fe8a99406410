#pragma once
// Der übersetzte Baum einer Gleichung in zwei Formen: die Knoten des Parsers
// (Berechne, Knoten für Knoten) und ein verdichteter Baum von Schritten für
// Auswerten.
//
// Ein Schritt ist eine Funktion mit ihren Operanden. Blätter (Zahl, Variable,
// Modellvariable) sind Zeiger auf ihre Werte, eine Verknüpfung zweier Blätter
// (A*B, C+1) wird im Elternschritt gerechnet, Ketten wie A+B+C mit Blättern
// rechts sind ein Schritt. Die Schritte rechnen ohne die Abbrüche nach einem
// Fehler; tritt einer auf, rechnet Auswerten den Knotenbaum neu
// (Zufallszustand zurückgesetzt). Ohne Fehler rechnen beide dieselben
// Operationen in derselben Folge: gleiche Werte, gleiche Züge von NOISE.

#include "equations/Arithmetik.h"
#include "equations/Knoten.h"
#include "equations/Uebersetzer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct Schritt;
using Ausfuehrung = double (*)(const Schritt&, Uebersetzer&);

// Operandenform: ein Blatt, ein Teilschritt oder zwei Blätter mit + − · /.
enum class Form : std::uint8_t { Blatt, Teil, Plus, Minus, Mal, Durch };

struct Operand {
    Form Art = Form::Blatt;
    const double* Links = nullptr; // Blatt; linkes Blatt einer Verknüpfung
    const double* Rechts = nullptr;
    const Schritt* Teil = nullptr;
};

struct Schritt {
    Ausfuehrung F = nullptr;
    std::array<Operand, 4> Arg{};
    const Symboleintrag* Eintrag = nullptr; // fremde Routinen
    Vergleich Relation = Vergleich::Gleich;
    const PunktListe* Punkte = nullptr;
    const std::vector<double>* Verlauf = nullptr;
    // Kette: (((Arg[0] op1 b1) op2 b2) …)
    const double* const* Blaetter = nullptr;
    const SymbolArt* Operatoren = nullptr;
    std::uint32_t Laenge = 0;
};

class Schnellprogramm {
public:
    Schnellprogramm() = default;
    Schnellprogramm(const Schnellprogramm&) = delete;
    Schnellprogramm& operator=(const Schnellprogramm&) = delete;

    // Baut die Schritte zum Baum. Eine Zahl außerhalb des Bereichs lässt sie
    // leer (Nutzbar false): der Baum wird dann nur Knoten für Knoten gerechnet.
    void Baue(const Knoten& wurzel);

    bool Nutzbar = false;
    const Schritt* Wurzel = nullptr;

private:
    Operand Verdichte(const Knoten& knoten);
    const Schritt* Kette(const Knoten& knoten, std::uint32_t laenge);
    const Schritt* Anhaengen(const Schritt& schritt);

    // Reserve vorab: Zeiger in die Listen bleiben gültig.
    std::vector<Schritt> schritte_;
    std::vector<const double*> blaetter_;
    std::vector<SymbolArt> operatoren_;
};

// Wert eines Operanden, dessen Form erst zur Laufzeit feststeht.
inline double Verknuepft(const Operand& o, Uebersetzer& u) {
    switch (o.Art) {
    case Form::Plus:
        return GPlus(*o.Links, *o.Rechts, u.RechenFehler);
    case Form::Minus:
        return GMinus(*o.Links, *o.Rechts, u.RechenFehler);
    case Form::Mal:
        return GMal(*o.Links, *o.Rechts, u.RechenFehler);
    default:
        return GDurch(*o.Links, *o.Rechts, u.RechenFehler);
    }
}

// Blätter zuerst: die häufigste Form.
[[gnu::always_inline]] inline double Wert(const Operand& o, Uebersetzer& u) {
    if (o.Art == Form::Blatt) [[likely]]
        return *o.Links;
    if (o.Art == Form::Teil) return o.Teil->F(*o.Teil, u);
    return Verknuepft(o, u);
}

// Ausführung eines Funktionsschritts; eingebaute Routinen eingebettet.
Ausfuehrung FunktionsAusfuehrung(const Knoten& knoten);

class Gleichungsbaum final : public Ausdrucksbaum {
public:
    std::unique_ptr<Knoten> Wurzel;
    Schnellprogramm Programm;
};
