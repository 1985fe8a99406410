// Die verdichteten Schritte: Bau aus dem Knotenbaum und die Funktionen, die
// sie ausführen. Jeder Rechenschritt ist geschützt wie bei Berechne; ein
// Fehler landet in RechenFehler, den Auswerten danach prüft.

#include "equations/Arithmetik.h"
#include "equations/Gleichungsbaum.h"
#include "equations/Routinen.h"

#include <cmath>
#include <utility>

namespace {

// Division is the default case, so Hoch must not be passed in; Binaer computes it in its own
// branch.
inline double Rechne(SymbolArt art, double a, double b, std::uint8_t& f) {
    switch (art) {
    case SymbolArt::Plus:
        return GPlus(a, b, f);
    case SymbolArt::Minus:
        return GMinus(a, b, f);
    case SymbolArt::Mal:
        return GMal(a, b, f);
    default:
        return GDurch(a, b, f);
    }
}

// The form is fixed at compile time, so an operand is fetched without a run-time switch. F must
// match o.Art, since it decides which of Links, Rechts and Teil are dereferenced.
template <Form F> inline double Hole(const Operand& o, Uebersetzer& u) {
    if constexpr (F == Form::Blatt)
        return *o.Links;
    else if constexpr (F == Form::Teil)
        return o.Teil->F(*o.Teil, u);
    else if constexpr (F == Form::Plus)
        return GPlus(*o.Links, *o.Rechts, u.RechenFehler);
    else if constexpr (F == Form::Minus)
        return GMinus(*o.Links, *o.Rechts, u.RechenFehler);
    else if constexpr (F == Form::Mal)
        return GMal(*o.Links, *o.Rechts, u.RechenFehler);
    else
        return GDurch(*o.Links, *o.Rechts, u.RechenFehler);
}

// Rechter Operand von "-" und "/" zuerst, wie bei Berechne (nur Teilschritte
// können ziehen; Blätter und Verknüpfungen von Blättern sind ohne Wirkung).
template <SymbolArt Op, Form L, Form R> double Binaer(const Schritt& s, Uebersetzer& u) {
    std::uint8_t& f = u.RechenFehler;
    if constexpr (Op == SymbolArt::Hoch) {
        // The base comes first: if it is zero or negative, error 3 is set and the exponent is not
        // evaluated at all, so none of its side effects happen.
        const double a = Hole<L>(s.Arg[0], u);
        if (a <= 0.0) [[unlikely]] {
            f = 3;
            return Fehlerwert;
        }
        return GPotenz(a, Hole<R>(s.Arg[1], u), f);
    } else if constexpr (Op == SymbolArt::Minus || Op == SymbolArt::Durch) {
        const double b = Hole<R>(s.Arg[1], u);
        const double a = Hole<L>(s.Arg[0], u);
        return Rechne(Op, a, b, f);
    } else {
        const double a = Hole<L>(s.Arg[0], u);
        const double b = Hole<R>(s.Arg[1], u);
        return Rechne(Op, a, b, f);
    }
}

// Must equal the number of Form values, and these must run from 0 to 5, because the tables below
// use it as the base for both encoding and decoding an operand pair.
constexpr std::size_t AnzahlFormen = 6;

template <SymbolArt Op, std::size_t... I>
constexpr std::array<Ausfuehrung, sizeof...(I)> BinaerTabelle(std::index_sequence<I...>) {
    return {&Binaer<Op, Form(I / AnzahlFormen), Form(I % AnzahlFormen)>...};
}

Ausfuehrung BinaerAusfuehrung(SymbolArt op, Form l, Form r) {
    constexpr auto folge = std::make_index_sequence<AnzahlFormen * AnzahlFormen>{};
    static constexpr auto plus = BinaerTabelle<SymbolArt::Plus>(folge);
    static constexpr auto minus = BinaerTabelle<SymbolArt::Minus>(folge);
    static constexpr auto mal = BinaerTabelle<SymbolArt::Mal>(folge);
    static constexpr auto durch = BinaerTabelle<SymbolArt::Durch>(folge);
    static constexpr auto hoch = BinaerTabelle<SymbolArt::Hoch>(folge);
    // Must use the same numbering as BinaerTabelle: left form 2 and right form 1 give 2 * 6 + 1 =
    // 13.
    const std::size_t i = static_cast<std::size_t>(l) * AnzahlFormen + static_cast<std::size_t>(r);
    switch (op) {
    case SymbolArt::Plus:
        return plus[i];
    case SymbolArt::Minus:
        return minus[i];
    case SymbolArt::Mal:
        return mal[i];
    case SymbolArt::Durch:
        return durch[i];
    default:
        return hoch[i];
    }
}

// Serves as root step when the whole equation is a leaf or one operation on two leaves, since
// Wurzel has to point to a step.
double Lade(const Schritt& s, Uebersetzer& u) {
    return Wert(s.Arg[0], u);
}

double Negation(const Schritt& s, Uebersetzer& u) {
    return Negiert(Wert(s.Arg[0], u));
}

// Die Blätter einer Kette sind ohne Wirkung: ihre Lesereihenfolge ist
// gleichgültig, die Rechenfolge ist die des Baums.
double KettePlus(const Schritt& s, Uebersetzer& u) {
    const double* const* b = s.Blaetter;
    const std::uint32_t n = s.Laenge;
    std::uint8_t& f = u.RechenFehler;
    double x = Wert(s.Arg[0], u);
    std::uint32_t i = 0;
    for (; i + 2 <= n; i += 2) {
        x = GPlus(x, *b[i], f);
        x = GPlus(x, *b[i + 1], f);
    }
    if (i < n) x = GPlus(x, *b[i], f);
    return x;
}

double KetteGemischt(const Schritt& s, Uebersetzer& u) {
    const double* const* b = s.Blaetter;
    const SymbolArt* op = s.Operatoren;
    const std::uint32_t n = s.Laenge;
    double x = Wert(s.Arg[0], u);
    for (std::uint32_t i = 0; i < n; ++i) x = Rechne(op[i], x, *b[i], u.RechenFehler);
    return x;
}

bool IstBlatt(const Knoten& k) {
    return k.Art == SymbolArt::Zahl || k.Art == SymbolArt::Variable ||
           k.Art == SymbolArt::Modellvariable;
}

// Returns the address and not the value, so a step reads a variable's current content on each run.
// For a number it points into the node itself, so the tree must outlive the steps and its nodes
// must stay in place.
const double* BlattWert(const Knoten& k) {
    return k.Art == SymbolArt::Zahl ? &k.Wert : k.WertVerweis;
}

bool IstVerknuepfung(SymbolArt art) {
    return art == SymbolArt::Plus || art == SymbolArt::Minus || art == SymbolArt::Mal ||
           art == SymbolArt::Durch;
}

Form Verknuepfung(SymbolArt art) {
    switch (art) {
    case SymbolArt::Plus:
        return Form::Plus;
    case SymbolArt::Minus:
        return Form::Minus;
    case SymbolArt::Mal:
        return Form::Mal;
    default:
        return Form::Durch;
    }
}

// Zahl der Kettenglieder von oben: Verknüpfungen mit einem Blatt rechts.
std::uint32_t Kettenlaenge(const Knoten& k) {
    // For (a + b) * c the loop passes * and +, then stops at the leaf a, giving 2. For a + (b * c)
    // it gives 0, because the right side is no leaf.
    std::uint32_t n = 0;
    for (const Knoten* p = &k; IstVerknuepfung(p->Art) && IstBlatt(*p->Argument[1]);
         p = p->Argument[0].get())
        ++n;
    return n;
}

// Zählt die Knoten; false bei einer Zahl außerhalb des Bereichs.
bool Zaehle(const Knoten& k, std::size_t& anzahl) {
    ++anzahl;
    // The negated comparison also rejects NaN, which a plain > would let through.
    if (k.Art == SymbolArt::Zahl && !(std::fabs(k.Wert) <= GroessteReelle)) return false;
    for (const auto& arg : k.Argument)
        if (arg && !Zaehle(*arg, anzahl)) return false;
    return true;
}

} // namespace

void Schnellprogramm::Baue(const Knoten& wurzel) {
    std::size_t anzahl = 0;
    Nutzbar = Zaehle(wurzel, anzahl);
    if (!Nutzbar) return;
    // Steps and chains keep raw pointers into these vectors, so they must not reallocate while
    // building. A node yields at most one step or one chain link, and the extra place is for the
    // Lade step.
    schritte_.reserve(anzahl + 1);
    blaetter_.reserve(anzahl);
    operatoren_.reserve(anzahl);
    const Operand o = Verdichte(wurzel);
    if (o.Art == Form::Teil) {
        Wurzel = o.Teil;
    } else {
        Schritt s;
        s.F = &Lade;
        s.Arg[0] = o;
        Wurzel = Anhaengen(s);
    }
}

const Schritt* Schnellprogramm::Anhaengen(const Schritt& schritt) {
    schritte_.push_back(schritt);
    return &schritte_.back();
}

const Schritt* Schnellprogramm::Kette(const Knoten& knoten, std::uint32_t laenge) {
    std::vector<const Knoten*> ops;
    const Knoten* p = &knoten;
    for (std::uint32_t i = 0; i < laenge; ++i, p = p->Argument[0].get()) ops.push_back(p);
    Schritt s;
    // The start is condensed first because it may contain chains of its own that append to
    // blaetter_ and operatoren_; taking anfang afterwards keeps this chain's entries contiguous.
    s.Arg[0] = Verdichte(*p);
    const std::size_t anfang = blaetter_.size();
    bool nurPlus = true;
    // ops runs from the top down, the calculation from the innermost link up, so the entries are
    // stored in reverse: for (a + b) * c first b with +, then c with *.
    for (auto it = ops.rbegin(); it != ops.rend(); ++it) {
        blaetter_.push_back(BlattWert(*(*it)->Argument[1]));
        operatoren_.push_back((*it)->Art);
        nurPlus = nurPlus && (*it)->Art == SymbolArt::Plus;
    }
    s.Blaetter = blaetter_.data() + anfang;
    s.Operatoren = operatoren_.data() + anfang;
    s.Laenge = laenge;
    s.F = nurPlus ? &KettePlus : &KetteGemischt;
    return Anhaengen(s);
}

Operand Schnellprogramm::Verdichte(const Knoten& k) {
    if (IstBlatt(k)) return Operand{Form::Blatt, BlattWert(k), nullptr, nullptr};
    if (IstVerknuepfung(k.Art) && IstBlatt(*k.Argument[0]) && IstBlatt(*k.Argument[1]))
        return Operand{Verknuepfung(k.Art), BlattWert(*k.Argument[0]), BlattWert(*k.Argument[1]),
                       nullptr};
    Schritt s;
    switch (k.Art) {
    case SymbolArt::Negation:
        s.Arg[0] = Verdichte(*k.Argument[0]);
        s.F = &Negation;
        break;
    case SymbolArt::Plus:
    case SymbolArt::Minus:
    case SymbolArt::Mal:
    case SymbolArt::Durch:
    case SymbolArt::Hoch:
        if (const std::uint32_t laenge = Kettenlaenge(k); laenge >= 2)
            return Operand{Form::Teil, nullptr, nullptr, Kette(k, laenge)};
        s.Arg[0] = Verdichte(*k.Argument[0]);
        s.Arg[1] = Verdichte(*k.Argument[1]);
        // Needs both operands condensed already, because their resulting forms choose the
        // function, and that function reads Arg without checking Art.
        s.F = BinaerAusfuehrung(k.Art, s.Arg[0].Art, s.Arg[1].Art);
        break;
    default:
        // Funktionen, Wenn, Tabellenfunktion, Verzoegerung
        for (std::size_t i = 0; i < k.Argument.size(); ++i)
            if (k.Argument[i]) s.Arg[i] = Verdichte(*k.Argument[i]);
        s.Eintrag = k.Eintrag;
        s.Relation = k.Relation;
        s.Punkte = k.Punkte;
        s.Verlauf = k.Verlauf;
        s.F = FunktionsAusfuehrung(k);
        break;
    }
    // Appended only after its operands, so a step lies behind the steps it refers to and the root
    // ends up last.
    return Operand{Form::Teil, nullptr, nullptr, Anhaengen(s)};
}
