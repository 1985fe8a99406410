#pragma once
// Der übersetzte Baum einer Gleichung in zwei Formen: die Knoten des Parsers
// (Berechne, Knoten für Knoten) und die verdichteten Schritte für Auswerten.
//
// Die Schritte eines Baums liegen dicht in einem Block von Wörtern, die Zahlen
// der Gleichung mit darin: eine Auswertung berührt wenige Cache-Zeilen. Ein
// Schritt ist seine Funktion (Wort 0) mit den Operanden dahinter. Blätter
// (Zahl, Variable, Modellvariable) sind Zeiger auf ihre Werte, eine
// Verknüpfung zweier Blätter (A*B, C+1) wird im Elternschritt gerechnet,
// Ketten von Verknüpfungen mit je einem Blatt (S + DT*(F1 + 0 - F2)) sind ein
// Schritt. Die Schritte rechnen ohne die Abbrüche nach einem Fehler; tritt
// einer auf, rechnet Auswerten den Knotenbaum neu (Zufallszustand
// zurückgesetzt). Ohne Fehler rechnen beide dieselben Operationen auf
// dieselben Werte: gleiche Ergebnisse, gleiche Züge von NOISE.

#include "equations/Arithmetik.h"
#include "equations/Knoten.h"
#include "equations/Uebersetzer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Ein Wort des Schrittblocks: die Funktion eines Schritts, eine Zahl der
// Gleichung oder ein Zeiger (als Bits, bei Operanden der Laufzeitform mit der
// Form in den unteren 3 Bits). Jede Schrittfunktion liest ihre Wörter so, wie
// der Bau sie geschrieben hat.
union Wort {
    Ausfuehrung F;
    double Zahl;
    std::uintptr_t Bits;

    constexpr Wort() : Bits(0) {}
};

template <typename T> [[gnu::always_inline]] inline const T* Als(const Wort& w) {
    return reinterpret_cast<const T*>(w.Bits);
}

// Operandenform: ein Blatt, ein Teilschritt oder zwei Blätter mit + − · /.
// Laufzeit: Form erst beim Rechnen gelesen (zwei Wörter, Form im ersten).
enum class Form : std::uint8_t { Blatt, Teil, Plus, Minus, Mal, Durch, Laufzeit };

// Wörter eines Operanden.
template <Form F>
inline constexpr std::size_t Breite = (F == Form::Blatt || F == Form::Teil) ? 1 : 2;

[[gnu::always_inline]] inline double Rufe(const Wort* schritt, Uebersetzer& u) {
    return schritt[0].F(schritt, u);
}

inline double Verknuepft(Form f, double a, double b, Uebersetzer& u) {
    switch (f) {
    case Form::Plus:
        return GPlus(a, b, u.RechenFehler);
    case Form::Minus:
        return GMinus(a, b, u.RechenFehler);
    case Form::Mal:
        return GMal(a, b, u.RechenFehler);
    default:
        return GDurch(a, b, u.RechenFehler);
    }
}

// Operand der Laufzeitform: Wort 0 Zeiger und Form, Wort 1 das rechte Blatt
// einer Verknüpfung. Blätter zuerst: die häufigste Form.
[[gnu::always_inline]] inline double Wert(const Wort* o, Uebersetzer& u) {
    const std::uintptr_t w = o[0].Bits;
    const auto form = static_cast<Form>(w & 7u);
    const std::uintptr_t zeiger = w & ~std::uintptr_t{7};
    if (form == Form::Blatt) [[likely]]
        return *reinterpret_cast<const double*>(zeiger);
    if (form == Form::Teil) return Rufe(reinterpret_cast<const Wort*>(zeiger), u);
    return Verknuepft(form, *reinterpret_cast<const double*>(zeiger), *Als<double>(o[1]), u);
}

// Wert eines Operanden, dessen Form der Schritt kennt.
template <Form F> [[gnu::always_inline]] inline double Hole(const Wort* o, Uebersetzer& u) {
    if constexpr (F == Form::Blatt)
        return *Als<double>(o[0]);
    else if constexpr (F == Form::Teil)
        return Rufe(Als<Wort>(o[0]), u);
    else if constexpr (F == Form::Plus)
        return GPlus(*Als<double>(o[0]), *Als<double>(o[1]), u.RechenFehler);
    else if constexpr (F == Form::Minus)
        return GMinus(*Als<double>(o[0]), *Als<double>(o[1]), u.RechenFehler);
    else if constexpr (F == Form::Mal)
        return GMal(*Als<double>(o[0]), *Als<double>(o[1]), u.RechenFehler);
    else if constexpr (F == Form::Durch)
        return GDurch(*Als<double>(o[0]), *Als<double>(o[1]), u.RechenFehler);
    else
        return Wert(o, u);
}

// Ort eines Werts oder Schritts beim Bau: ein Zeiger nach außen (Modellwert,
// ZEIT) oder ein Platz im Block (Zahl der Gleichung, Teilschritt).
struct Ort {
    const void* Aussen = nullptr;
    std::size_t Platz = 0;
    bool Intern = false;
};

// Operand beim Bau: Blatt, Teilschritt oder linkes Blatt einer Verknüpfung
// (Links) und ihr rechtes Blatt (Rechts).
struct Operand {
    Form Art = Form::Blatt;
    Ort Links;
    Ort Rechts;
};

class Schnellprogramm {
public:
    Schnellprogramm() = default;
    Schnellprogramm(const Schnellprogramm&) = delete;
    Schnellprogramm& operator=(const Schnellprogramm&) = delete;

    // Baut die Schritte zum Baum und setzt Start und F des Baums. Eine Zahl
    // außerhalb des Bereichs lässt sie leer (Nutzbar false): der Baum wird
    // dann nur Knoten für Knoten gerechnet.
    void Baue(const Knoten& wurzel, UebersetzterBaum& baum);

    bool Nutzbar = false;

private:
    std::unique_ptr<Wort[]> woerter_;
};

class Gleichungsbaum final : public UebersetzterBaum {
public:
    std::unique_ptr<Knoten> Wurzel;
    Schnellprogramm Programm;
};

// --- Bau (Schnellprogramm.cpp, Funktionsschritte.cpp) ---------------------

// Der Block im Entstehen. Verweise in den Block stehen als Platz darin und
// werden beim Umzug in den fertigen Block zu Zeigern.
class Entwurf {
public:
    // Ein neuer Schritt mit seiner Funktion; liefert seinen Ort.
    Ort Neu(Ausfuehrung f);
    // Ein Operand in der Form "als": seiner eigenen oder Form::Laufzeit.
    void Schreibe(const Operand& o, Form als);
    // Ein Verweis, mit einer Form in den unteren Bits.
    void Schreibe(const Ort& ort, std::uintptr_t form = 0);
    void Schreibe(Wort w) { woerter_.push_back(w); }
    // Platz einer Zahl der Gleichung im Block (gleiche Zahlen teilen ihn).
    Ort Konstante(double wert);
    // false, wenn ein Zeiger nach außen keine freien unteren Bits hat.
    bool Gut() const { return gut_; }

    // Der fertige Block und der Zeiger auf einen Ort darin.
    std::unique_ptr<Wort[]> Fertig() const;
    static const Wort* Zeiger(const Wort* block, const Ort& ort);

private:
    std::vector<Wort> woerter_;
    std::vector<std::size_t> verweise_;   // Wörter mit einem Platz im Block
    std::vector<std::size_t> konstanten_; // Plätze der Zahlen
    bool gut_ = true;
};

// Schritt eines Funktionsknotens; seine Argumente sind schon verdichtet.
Ort BaueFunktion(Entwurf& e, const Knoten& knoten, const Operand (&arg)[4]);
