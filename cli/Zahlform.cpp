#include "cli/Zahlform.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Gerundet wird von der kürzesten Form S des double aus, die schnell zu haben ist.
// S liegt im Rundungsintervall des double x, und zwei verschiedene Zahlen mit
// höchstens 15 Stellen ergeben nie dasselbe double. Läge eine Rundungsgrenze
// (13 Stellen, endet auf 5) zwischen x und S, läge sie im Intervall, wäre also S. Daher runden x
// und S gleich, außer S ist genau so eine Grenze: dann entscheidet, ob x die Grenze genau trifft
// (die Mitte, von der Null weg) oder knapp daneben liegt (to_chars rundet den vollen Wert).

namespace {

constexpr int Stellen = 12;

// Ziffern ohne Punkt, Exponent der ersten Ziffer.
struct Dezimal {
    char Ziffern[24];
    int Anzahl = 0;
    int Exponent = 0;
};

// Aus der Form "d.ddde±xx" von to_chars (scientific, ohne Vorzeichen).
Dezimal Zerlege(const char* anfang, const char* ende) {
    Dezimal d;
    const char* p = anfang;
    for (; p != ende && *p != 'e'; ++p)
        if (*p != '.') d.Ziffern[d.Anzahl++] = *p;
    ++p; // 'e'
    if (p != ende && *p == '+') ++p;
    std::from_chars(p, ende, d.Exponent);
    return d;
}

// Ist die 13-stellige Zahl (letzte Ziffer 5) genau ein double? m ist ungerade, also
// entscheiden die Fünfer: m · 5^k < 2^53 für k ≥ 0, 5^−k teilt m für k < 0.
bool GenauDarstellbar(const Dezimal& d) {
    std::uint64_t m = 0;
    for (int i = 0; i < d.Anzahl; ++i) m = m * 10 + static_cast<std::uint64_t>(d.Ziffern[i] - '0');
    const int k = d.Exponent - (d.Anzahl - 1);
    for (int i = 0; i < k; ++i) {
        m *= 5;
        if (m >= (std::uint64_t{1} << 53)) return false;
    }
    for (int i = 0; i < -k; ++i) {
        if (m % 5 != 0) return false;
        m /= 5;
    }
    return true;
}

void Kuerze(Dezimal& d, bool betragAufrunden) {
    d.Anzahl = Stellen;
    if (!betragAufrunden) return;
    int i = Stellen - 1;
    while (i >= 0 && d.Ziffern[i] == '9') d.Ziffern[i--] = '0';
    if (i >= 0) {
        ++d.Ziffern[i];
    } else { // 999 999 999 999 → 1 000 000 000 000
        d.Ziffern[0] = '1';
        ++d.Exponent;
    }
}

void HaengeExponentAn(std::string& text, int exponent) {
    text += 'e';
    text += exponent < 0 ? '-' : '+';
    if (std::abs(exponent) < 10) text += '0';
    char puffer[8];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, std::abs(exponent));
    text.append(puffer, r.ptr);
}

// Wie printf "%.12g": Festkomma für Exponenten von −4 bis 11, sonst mit Exponent.
void Schreibe(std::string& text, const Dezimal& d) {
    const std::string_view z(d.Ziffern, static_cast<std::size_t>(d.Anzahl));
    if (d.Exponent < -4 || d.Exponent >= Stellen) {
        text += z[0];
        if (z.size() > 1) {
            text += '.';
            text.append(z.substr(1));
        }
        HaengeExponentAn(text, d.Exponent);
    } else if (d.Exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-d.Exponent - 1), '0');
        text.append(z);
    } else {
        const auto ganz = static_cast<std::size_t>(d.Exponent) + 1;
        text.append(z.substr(0, ganz));
        if (z.size() < ganz) text.append(ganz - z.size(), '0');
        if (z.size() > ganz) {
            text += '.';
            text.append(z.substr(ganz));
        }
    }
}

void HaengeGerundetAn(std::string& text, double x) {
    if (x == 0) {
        text += '0';
        return;
    }
    const double betrag = std::fabs(x);
    char puffer[40];
    auto r = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific);
    Dezimal d = Zerlege(puffer, r.ptr);
    if (d.Anzahl > Stellen) {
        const bool grenze = d.Anzahl == Stellen + 1 && d.Ziffern[Stellen] == '5';
        if (!grenze) {
            Kuerze(d, d.Ziffern[Stellen] >= '5');
        } else if (GenauDarstellbar(d)) {
            Kuerze(d, true);
        } else {
            r = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific,
                              Stellen - 1);
            d = Zerlege(puffer, r.ptr);
        }
    }
    while (d.Anzahl > 1 && d.Ziffern[d.Anzahl - 1] == '0') --d.Anzahl;
    if (x < 0) text += '-';
    Schreibe(text, d);
}

} // namespace

void HaengeZahlAn(std::string& text, double x, Zahlform form) {
    if (form == Zahlform::Gerundet && std::isfinite(x)) {
        HaengeGerundetAn(text, x);
        return;
    }
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x);
    text.append(puffer, r.ptr);
}
