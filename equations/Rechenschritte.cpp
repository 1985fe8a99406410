// Schritte der Operatoren und Ketten. Jeder Rechenschritt ist geschützt wie
// bei Berechne; ein Fehler landet in RechenFehler, den Auswerten danach prüft.

#include "equations/Schrittbau.h"

#include "equations/Arithmetik.h"

#include <array>
#include <bit>
#include <utility>

namespace {

// x is the value so far, b the operand joined to it. The default is DurchLinks: with x = 2 and b =
// 6 it gives 3, where Durch gives a third. Errors are only noted in f, and the calculation goes
// on.
inline double Rechne(Glied g, double x, double b, Laufzeitfehler& f) {
    switch (g) {
    case Glied::Plus:
        return GPlus(x, b, f);
    case Glied::Minus:
        return GMinus(x, b, f);
    case Glied::Mal:
        return GMal(x, b, f);
    case Glied::Durch:
        return GDurch(x, b, f);
    case Glied::MinusLinks:
        return GMinus(b, x, f);
    default:
        return GDurch(b, x, f);
    }
}

// Gliedart eines Operators (linker Operand zuerst).
constexpr Glied AlsGlied(SymbolArt art) {
    // Everything that is not Plus, Minus or Mal becomes Durch, so Hoch must be handled before this
    // is called, as Binaer does.
    return art == SymbolArt::Plus    ? Glied::Plus
           : art == SymbolArt::Minus ? Glied::Minus
           : art == SymbolArt::Mal   ? Glied::Mal
                                     : Glied::Durch;
}

// Rechter Operand von "-" und "/" zuerst, wie bei Berechne (nur Teilschritte
// können ziehen; Blätter und Verknüpfungen von Blättern sind ohne Wirkung).
template <SymbolArt Op, Form L, Form R> double Binaer(const Wort* s, Uebersetzer& u) {
    // Word 0 of a step is its function, the operands follow. Where the right one starts depends on
    // the width of the left form, which is fixed at compile time.
    Laufzeitfehler& f = u.RechenFehler;
    const Wort* l = s + 1;
    const Wort* r = l + Breite<L>;
    if constexpr (Op == SymbolArt::Hoch) {
        // The base is read and tested first; if it is zero or negative, the exponent is not
        // evaluated at all. The parser turns -2^2 into (-2)^2, which therefore fails here.
        const double a = Lies<L>(l, u);
        if (a <= 0.0) [[unlikely]] {
            f = Laufzeitfehler::AusserhalbDesBereichs;
            return Fehlerwert;
        }
        return GPotenz(a, Lies<R>(r, u), f);
    } else if constexpr (Op == SymbolArt::Minus || Op == SymbolArt::Durch) {
        // Separate statements fix the order. As arguments of a single call the two reads could run
        // in either order, and random draws would go to different operands.
        const double b = Lies<R>(r, u);
        const double a = Lies<L>(l, u);
        return Rechne(AlsGlied(Op), a, b, f);
    } else {
        const double a = Lies<L>(l, u);
        const double b = Lies<R>(r, u);
        return Rechne(AlsGlied(Op), a, b, f);
    }
}

template <Form F> double Lade(const Wort* s, Uebersetzer& u) {
    return Lies<F>(s + 1, u);
}

template <Form F> double Negation(const Wort* s, Uebersetzer& u) {
    return Negiert(Lies<F>(s + 1, u));
}

// Forms are used as table indices 0 to 5. ImWort has no entry, so passing it to one of the lookups
// below would read a wrong entry or run past the table.
constexpr std::size_t AnzahlFormen = 6; // ohne ImWort

template <SymbolArt Op, std::size_t... I>
constexpr std::array<Ausfuehrung, sizeof...(I)> BinaerTabelle(std::index_sequence<I...>) {
    return {&Binaer<Op, Form(I / AnzahlFormen), Form(I % AnzahlFormen)>...};
}

template <std::size_t... I>
constexpr std::array<Ausfuehrung, sizeof...(I)> LadeTabelle(std::index_sequence<I...>) {
    return {&Lade<Form(I)>...};
}

template <std::size_t... I>
constexpr std::array<Ausfuehrung, sizeof...(I)> NegationTabelle(std::index_sequence<I...>) {
    return {&Negation<Form(I)>...};
}

const double& Gelesen(std::uintptr_t w) {
    // Clears the three low bits that may carry the kind, which requires leaf addresses divisible
    // by 8. Address 0x1000 with Durch (3) is stored as 0x1003 and read from 0x1000.
    return *reinterpret_cast<const double*>(w & ~std::uintptr_t{7});
}

// Wörter einer Kette: Funktion, Anfang (Laufzeitform, zwei Wörter), bei
// langen Ketten die Zahl n der Glieder, dann je Glied sein Blatt, bei langen
// Ketten mit der Gliedart in den unteren Bits.

// Kurze Ketten: die Gliedarten stehen in der Funktion.
template <Glied G>
[[gnu::always_inline]] inline double Verknuepfe(double x, const Wort& b, Laufzeitfehler& f) {
    // The word is used as an address without masking, so it must not carry a kind. G is a
    // constant, so the choice in Rechne can be settled at compile time.
    return Rechne(G, x, *Als<double>(b), f);
}

template <Glied... G> double KetteFest(const Wort* s, Uebersetzer& u) {
    Laufzeitfehler& f = u.RechenFehler;
    double x = Lies<Form::ImWort>(s + 1, u);
    // The fold below runs from left to right, one leaf for each kind. With Mal, MinusLinks, start
    // 2 and leaves 3 and 10, x becomes 6 and then 10 - 6 = 4.
    const Wort* b = s + 3;
    ((x = Verknuepfe<G>(x, *b++, f)), ...);
    return x;
}

// Number of Glied values and base of the table index; it must grow with the enum.
constexpr std::size_t AnzahlGlieder = 6;

template <std::size_t... I>
constexpr std::array<Ausfuehrung, sizeof...(I)> Kette2Tabelle(std::index_sequence<I...>) {
    return {&KetteFest<Glied(I / AnzahlGlieder), Glied(I % AnzahlGlieder)>...};
}

// The index is a three-digit number in base 6, first kind in front. Plus, Mal, Durch is 0 * 36 + 2
// * 6 + 3 = 15, and the divisions recover 0, 2 and 3.
template <std::size_t... I>
constexpr std::array<Ausfuehrung, sizeof...(I)> Kette3Tabelle(std::index_sequence<I...>) {
    return {&KetteFest<Glied(I / (AnzahlGlieder * AnzahlGlieder)),
                       Glied(I / AnzahlGlieder % AnzahlGlieder), Glied(I % AnzahlGlieder)>...};
}

// Summen und Differenzen: x − b ist x + (−b), auf das Bit gleich (Minus ist
// Bit 0 des Worts).
double KetteSumme(const Wort* s, Uebersetzer& u) {
    Laufzeitfehler& f = u.RechenFehler;
    double x = Lies<Form::ImWort>(s + 1, u);
    const std::size_t n = s[3].Bits;
    const Wort* b = s + 4;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uintptr_t w = b[i].Bits;
        // Moves bit 0 to the sign position of a double, so the XOR below negates the leaf for
        // Minus and leaves it alone for Plus, without a branch. Other kinds must not occur here.
        const std::uint64_t vorzeichen = std::uint64_t{w & 1u} << 63;
        x = Geprueft(
            x + std::bit_cast<double>(std::bit_cast<std::uint64_t>(Gelesen(w)) ^ vorzeichen), f);
    }
    return x;
}

// Nur Summen (A+B+C+…): ohne Vorzeichen, zwei Glieder je Runde.
double KettePlus(const Wort* s, Uebersetzer& u) {
    Laufzeitfehler& f = u.RechenFehler;
    double x = Lies<Form::ImWort>(s + 1, u);
    const std::size_t n = s[3].Bits;
    const Wort* b = s + 4;
    std::size_t i = 0;
    // Additions keep the order of the chain, so the rounding is that of single steps. With n = 5
    // this handles leaves 0 to 3, and the line after the loop adds leaf 4. The words need no
    // masking because Plus is 0.
    for (; i + 2 <= n; i += 2) {
        x = GPlus(x, *Als<double>(b[i]), f);
        x = GPlus(x, *Als<double>(b[i + 1]), f);
    }
    if (i < n) x = GPlus(x, *Als<double>(b[i]), f);
    return x;
}

// Die Bilanzgleichung mit Euler, S + DT * (F1 + … − …): Summe, dann · und +.
double KetteBilanz(const Wort* s, Uebersetzer& u) {
    Laufzeitfehler& f = u.RechenFehler;
    // Here s[3] counts only the sum, so KetteSumme stops before the last two leaves. For S + DT *
    // (F1 + F2 - F3) the start is F1 and the count 2; b[0] is then DT and b[1] is S.
    double x = KetteSumme(s, u);
    const Wort* b = s + 4 + s[3].Bits;
    x = Verknuepfe<Glied::Mal>(x, b[0], f);
    return Verknuepfe<Glied::Plus>(x, b[1], f);
}

double KetteGemischt(const Wort* s, Uebersetzer& u) {
    Laufzeitfehler& f = u.RechenFehler;
    double x = Lies<Form::ImWort>(s + 1, u);
    const std::size_t n = s[3].Bits;
    const Wort* b = s + 4;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uintptr_t w = b[i].Bits;
        // The kind is taken from the word on every round, which allows any mixture of the six.
        x = Rechne(static_cast<Glied>(w & 7u), x, Gelesen(w), f);
    }
    return x;
}

} // namespace

// A step without operands that fails on every call and replaces any earlier error code.
double Scheitert(const Wort*, Uebersetzer& u) {
    u.RechenFehler = Laufzeitfehler::Ueberlauf;
    return Fehlerwert;
}

Ausfuehrung BinaerAusfuehrung(SymbolArt op, Form l, Form r) {
    constexpr auto folge = std::make_index_sequence<AnzahlFormen * AnzahlFormen>{};
    static constexpr auto plus = BinaerTabelle<SymbolArt::Plus>(folge);
    static constexpr auto minus = BinaerTabelle<SymbolArt::Minus>(folge);
    static constexpr auto mal = BinaerTabelle<SymbolArt::Mal>(folge);
    static constexpr auto durch = BinaerTabelle<SymbolArt::Durch>(folge);
    static constexpr auto hoch = BinaerTabelle<SymbolArt::Hoch>(folge);
    // Must match the split in BinaerTabelle.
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

Ausfuehrung LadeAusfuehrung(Form operand) {
    static constexpr auto tabelle = LadeTabelle(std::make_index_sequence<AnzahlFormen>{});
    return tabelle[static_cast<std::size_t>(operand)];
}

Ausfuehrung NegationAusfuehrung(Form operand) {
    static constexpr auto tabelle = NegationTabelle(std::make_index_sequence<AnzahlFormen>{});
    return tabelle[static_cast<std::size_t>(operand)];
}

Ort BaueKette(Entwurf& e, const Operand& anfang, const std::vector<Glied>& glieder,
              const std::vector<Operand>& blaetter) {
    const std::size_t n = glieder.size();
    if (n <= 3) {
        static constexpr auto kette2 =
            Kette2Tabelle(std::make_index_sequence<AnzahlGlieder * AnzahlGlieder>{});
        static constexpr auto kette3 = Kette3Tabelle(
            std::make_index_sequence<AnzahlGlieder * AnzahlGlieder * AnzahlGlieder>{});
        std::size_t i = 0;
        // Builds the index digit by digit, as the tables take it apart: Mal, Minus gives 2 * 6 + 1
        // = 13.
        for (Glied g : glieder) i = i * AnzahlGlieder + static_cast<std::size_t>(g);
        // The step is opened first, then start and leaves are written in the order in which
        // KetteFest reads them.
        const Ort ort = e.Neu(n == 2 ? kette2[i] : kette3[i]);
        e.Schreibe(anfang, Form::ImWort);
        for (const Operand& b : blaetter) e.Schreibe(b.Links);
        return ort;
    }
    // Lang: Summe (nur Plus oder mit Minus), Summe mit · und + am Ende (Bilanz)
    // oder gemischt. Gliedart in den unteren Bits (Plus ist 0).
    const auto plusMinus = [](Glied g) { return g == Glied::Plus || g == Glied::Minus; };
    // Length of the leading run of Plus and Minus.
    std::size_t summe = 0;
    while (summe < n && plusMinus(glieder[summe])) ++summe;
    bool nurPlus = true;
    for (Glied g : glieder) nurPlus = nurPlus && g == Glied::Plus;
    Ausfuehrung f = &KetteGemischt;
    if (summe == n) f = nurPlus ? &KettePlus : &KetteSumme;
    // n is at least 4 here, so n - 2 cannot wrap around. This case and summe == n exclude each
    // other.
    if (summe == n - 2 && glieder[n - 2] == Glied::Mal && glieder[n - 1] == Glied::Plus)
        f = &KetteBilanz;
    const Ort ort = e.Neu(f);
    e.Schreibe(anfang, Form::ImWort);
    Wort zahl;
    // For the balance only the sum is counted; KetteBilanz finds its two closing leaves directly
    // behind it.
    zahl.Bits = f == &KetteBilanz ? summe : n;
    e.Schreibe(zahl);
    // The closing Mal and Plus of a balance are written without a kind, because Verknuepfe does
    // not mask: Mal (2) would shift the address by two bytes.
    for (std::size_t i = 0; i < n; ++i)
        e.Schreibe(blaetter[i].Links,
                   f == &KetteGemischt || i < summe ? static_cast<std::uintptr_t>(glieder[i]) : 0u);
    return ort;
}
