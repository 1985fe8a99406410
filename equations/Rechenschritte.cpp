// Schritte der Operatoren und Ketten. Jeder Rechenschritt ist geschützt wie
// bei Berechne; ein Fehler landet in RechenFehler, den Auswerten danach prüft.

#include "equations/Rechenschritte.h"

#include "equations/Arithmetik.h"

#include <array>
#include <bit>
#include <utility>

namespace {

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

// Rechter Operand von "-" und "/" zuerst, wie bei Berechne (nur Teilschritte
// können ziehen; Blätter und Verknüpfungen von Blättern sind ohne Wirkung).
template <SymbolArt Op, Form L, Form R> double Binaer(const Wort* s, Uebersetzer& u) {
    std::uint8_t& f = u.RechenFehler;
    const Wort* l = s + 1;
    const Wort* r = l + Breite<L>;
    if constexpr (Op == SymbolArt::Hoch) {
        const double a = Hole<L>(l, u);
        if (a <= 0.0) [[unlikely]] {
            f = 3;
            return Fehlerwert;
        }
        return GPotenz(a, Hole<R>(r, u), f);
    } else if constexpr (Op == SymbolArt::Minus || Op == SymbolArt::Durch) {
        const double b = Hole<R>(r, u);
        const double a = Hole<L>(l, u);
        return Rechne(Op, a, b, f);
    } else {
        const double a = Hole<L>(l, u);
        const double b = Hole<R>(r, u);
        return Rechne(Op, a, b, f);
    }
}

template <Form F> double Lade(const Wort* s, Uebersetzer& u) {
    return Hole<F>(s + 1, u);
}

template <Form F> double Negation(const Wort* s, Uebersetzer& u) {
    return Negiert(Hole<F>(s + 1, u));
}

constexpr std::size_t AnzahlFormen = 6; // ohne Laufzeit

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

inline double Rechne(Glied g, double x, double b, std::uint8_t& f) {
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

const double& Gelesen(std::uintptr_t w) {
    return *reinterpret_cast<const double*>(w & ~std::uintptr_t{7});
}

// Summen und Differenzen: x − b ist x + (−b), auf das Bit gleich. Wörter ab 4:
// Blatt, Bit 0 gesetzt für Minus.
double KetteSumme(const Wort* s, Uebersetzer& u) {
    std::uint8_t& f = u.RechenFehler;
    double x = Wert(s + 1, u);
    const std::size_t n = s[3].Bits;
    const Wort* b = s + 4;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uintptr_t w = b[i].Bits;
        const std::uint64_t vorzeichen = std::uint64_t{w & 1u} << 63;
        x = Geprueft(
            x + std::bit_cast<double>(std::bit_cast<std::uint64_t>(Gelesen(w)) ^ vorzeichen), f);
    }
    return x;
}

// Wörter ab 4: n Blätter, dann die Glieder zu acht je Wort.
double KetteGemischt(const Wort* s, Uebersetzer& u) {
    std::uint8_t& f = u.RechenFehler;
    double x = Wert(s + 1, u);
    const std::size_t n = s[3].Bits;
    const Wort* b = s + 4;
    const Wort* g = b + n;
    for (std::size_t i = 0; i < n; ++i) {
        const auto glied = static_cast<Glied>((g[i / 8].Bits >> (8 * (i % 8))) & 0xffu);
        x = Rechne(glied, x, *Als<double>(b[i]), f);
    }
    return x;
}

} // namespace

Ausfuehrung BinaerAusfuehrung(SymbolArt op, Form l, Form r) {
    constexpr auto folge = std::make_index_sequence<AnzahlFormen * AnzahlFormen>{};
    static constexpr auto plus = BinaerTabelle<SymbolArt::Plus>(folge);
    static constexpr auto minus = BinaerTabelle<SymbolArt::Minus>(folge);
    static constexpr auto mal = BinaerTabelle<SymbolArt::Mal>(folge);
    static constexpr auto durch = BinaerTabelle<SymbolArt::Durch>(folge);
    static constexpr auto hoch = BinaerTabelle<SymbolArt::Hoch>(folge);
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
    bool summe = true;
    for (Glied g : glieder) summe = summe && (g == Glied::Plus || g == Glied::Minus);
    const Ort ort = e.Neu(summe ? &KetteSumme : &KetteGemischt);
    e.Schreibe(anfang, Form::Laufzeit);
    Wort n;
    n.Bits = glieder.size();
    e.Schreibe(n);
    for (std::size_t i = 0; i < glieder.size(); ++i)
        e.Schreibe(blaetter[i].Links, summe && glieder[i] == Glied::Minus ? 1u : 0u);
    if (!summe) {
        for (std::size_t i = 0; i < glieder.size(); i += 8) {
            Wort w;
            for (std::size_t j = i; j < glieder.size() && j < i + 8; ++j)
                w.Bits |= std::uintptr_t{static_cast<std::uint8_t>(glieder[j])} << (8 * (j - i));
            e.Schreibe(w);
        }
    }
    return ort;
}
