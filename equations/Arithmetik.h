#pragma once
// Geschützte Rechenschritte: Bereich der Reellen, kleine Ergebnisse werden 0,
// keine negative Null. Ein Fehlschlag schreibt seinen Code nach "fehler" und
// liefert den Ersatzwert.

#include "equations/Uebersetzer.h"
#include "model/Reell.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

// e^x ist für x ≤ −128·ln 2 ein Überlauf, obwohl das Ergebnis klein wäre.
inline constexpr double UntereExpGrenze = -128.0 * std::numbers::ln2;

// Betrag in [kleinste, größte Reelle]: ein Vergleich der Bitmuster (NaN und
// Unendlich liegen oberhalb). Als Sprung, nicht als Auswahl übersetzt, damit
// die Prüfung nicht in der Abhängigkeitskette der Werte liegt.
inline bool ImNormalbereich(double x) {
    constexpr std::uint64_t unten = std::bit_cast<std::uint64_t>(KleinsteReelle);
    constexpr std::uint64_t oben = std::bit_cast<std::uint64_t>(GroessteReelle);
    const std::uint64_t betrag = std::bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
    return betrag - unten <= oben - unten;
}

// Der seltene Weg (0, kleine Werte, Überlauf, NaN) ohne Aufruf: so braucht
// ein Schritt keine geretteten Register für ihn.
inline double Geprueft(double x, Laufzeitfehler& fehler,
                       Laufzeitfehler code = Laufzeitfehler::Ueberlauf) {
    if (ImNormalbereich(x)) [[likely]]
        return x;
    if (PruefeReell(x)) return x;
    fehler = code;
    return Fehlerwert;
}

inline double GPlus(double a, double b, Laufzeitfehler& f) {
    return Geprueft(a + b, f);
}
inline double GMinus(double a, double b, Laufzeitfehler& f) {
    return Geprueft(a - b, f);
}
inline double GMal(double a, double b, Laufzeitfehler& f) {
    return Geprueft(a * b, f);
}

// Division durch 0: DivisionDurchNull und der Wert 1 (nicht Fehlerwert).
inline double GDurch(double a, double b, Laufzeitfehler& f) {
    if (b == 0.0) [[unlikely]] {
        f = Laufzeitfehler::DivisionDurchNull;
        return 1.0;
    }
    return Geprueft(a / b, f);
}

inline double GExp(double x, Laufzeitfehler& f) {
    if (x <= UntereExpGrenze) [[unlikely]] {
        f = Laufzeitfehler::Ueberlauf;
        return Fehlerwert;
    }
    return Geprueft(std::exp(x), f);
}

// a^b für a > 0 als e^(b·ln a).
inline double GPotenz(double a, double b, Laufzeitfehler& f) {
    return GExp(b * std::log(a), f);
}

// Negation ohne negative Null.
inline double Negiert(double x) {
    return 0.0 - x;
}
