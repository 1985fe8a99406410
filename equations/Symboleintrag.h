#pragma once
// Symbole der Gleichungssprache und die Einträge der Symboltabellen.

#include "model/Tabellenpunkt.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Uebersetzer;
class Entwurf;
struct Knoten;
struct Operand;
struct Ort;

// Werte wie in der Sprache festgelegt (0 bis 21); Knoten teilen sie.
enum class SymbolArt : std::uint8_t {
    Unbekannt = 0,
    Ende = 1,
    KlammerAuf = 2,
    KlammerZu = 3,
    Semikolon = 4,
    Minus = 5,
    Plus = 6,
    Durch = 7,
    Mal = 8,
    Hoch = 9,
    Negation = 10,
    Funktion1 = 11,
    Funktion2 = 12,
    Funktion3 = 13,
    Funktion4 = 14,
    Wenn = 15,
    Tabellenfunktion = 16,
    Variable = 17,
    Zahl = 18,
    Modellvariable = 19,
    Vergleichsoperator = 20,
    Verzoegerung = 21,
};

// Relation der Wenn-Funktion.
enum class Vergleich : std::uint8_t {
    Gleich = 0,
    Groesser = 1,
    Kleiner = 2,
    GroesserGleich = 3,
    KleinerGleich = 4,
    Ungleich = 5,
};

// Eingebaute Routinen: Argumente schon ausgewertet, in Textreihenfolge.
// Ein Fehlschlag setzt RechenFehler und liefert Fehlerwert.
using Routine1 = double (*)(Uebersetzer&, double);
using Routine2 = double (*)(Uebersetzer&, double, double);
using Routine3 = double (*)(Uebersetzer&, double, double, double);
using Routine4 = double (*)(Uebersetzer&, double, double, double, double);
using RoutineWenn = double (*)(Uebersetzer&, double a, double b, double dann, double sonst,
                               Vergleich vergleich);
using RoutineTabelle = double (*)(Uebersetzer&, double x, const PunktListe* punkte);
using RoutineVerzoegerung = double (*)(Uebersetzer&, double init, double verzoegerung, double zeit,
                                       double dt, const std::vector<double>* verlauf);

// Baut den Schritt eines Funktionsknotens aus den schon verdichteten Argumenten
// (Schrittbau.h). Jede eingebaute Funktion hat ihren eigenen (Eingebaut.cpp).
using Schrittbau = Ort (*)(Entwurf& e, const Knoten& knoten, const Operand* arg);

struct Symboleintrag {
    // Was eine Suche nach einem Modellnamen liest, steht in den ersten 64 Bytes.
    std::string Name; // Windows-1252, groß geschrieben
    SymbolArt Art = SymbolArt::Unbekannt;

    // Modellvariable: Verweise in das Modellobjekt
    double* WertVerweis = nullptr;
    bool* MerkerVerweis = nullptr; // VerzoegerungBenutzt
    std::vector<double>* Verlauf = nullptr;

    // Variable (ZEIT, DT, PI, E)
    double Wert = 0.0;

    // Funktionsarten: genau die Routine ihrer Art ist gesetzt.
    Routine1 Routine1Arg = nullptr;
    Routine2 Routine2Arg = nullptr;
    Routine3 Routine3Arg = nullptr;
    Routine4 Routine4Arg = nullptr;
    RoutineWenn WennRoutine = nullptr;
    RoutineTabelle TabellenRoutine = nullptr;
    RoutineVerzoegerung VerzoegerungsRoutine = nullptr;
    // Bau des Schritts; ohne ihn ruft der Schritt die Routine über den Eintrag.
    Schrittbau Bau = nullptr;
};
static_assert(offsetof(Symboleintrag, Verlauf) + sizeof(void*) <= 64);

// Die Einträge der Modellnamen: in Blöcken zu vielen statt einer Anforderung
// je Name, in der Reihenfolge des Anlegens. Ein Eintrag behält seine Adresse,
// bis Leere alle verwirft; den ersten Block behält Leere für den nächsten Lauf.
class Eintragsbloecke {
public:
    // Ein frischer Eintrag (wie Symboleintrag{}), auch auf einem Platz, den
    // ein früherer Lauf schon benutzt hat.
    Symboleintrag& Neu() {
        const std::size_t block = anzahl_ / Blockgroesse;
        if (block == bloecke_.size())
            bloecke_.push_back(std::make_unique<Symboleintrag[]>(Blockgroesse));
        Symboleintrag& e = bloecke_[block][anzahl_ % Blockgroesse];
        e = Symboleintrag{};
        ++anzahl_;
        return e;
    }
    std::size_t Anzahl() const { return anzahl_; }
    bool Leer() const { return anzahl_ == 0; }
    void Leere() {
        if (bloecke_.size() > 1) bloecke_.resize(1);
        anzahl_ = 0;
    }

private:
    static constexpr std::size_t Blockgroesse = 128;
    std::vector<std::unique_ptr<Symboleintrag[]>> bloecke_;
    std::size_t anzahl_ = 0;
};

// Das aktuelle Symbol des Scanners.
struct Symbol {
    SymbolArt Art = SymbolArt::Unbekannt;
    Symboleintrag* Eintrag = nullptr; // bei Namen
    double Wert = 0.0;                // bei Zahlen
};
