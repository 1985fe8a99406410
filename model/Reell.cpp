/*
 * Converts numbers between double, 32-bit integers, the six-byte Real48 form and text. The integer
 * functions reject a value that does not fit, whereas NachReal48 clamps it. Text begins in
 * Zerlege, which reduces the magnitude to twelve decimal digits and a power of ten. RundeZiffern
 * then shortens that digit string, and Festkomma or Exponential adds sign, point and exponent.
 * ZahlText chooses between the two and pads to the width.
 */
#include "model/Reell.h"

#include <cstdio>
#include <limits>

bool RundeGanz32(double x, std::int32_t& ergebnis) {
    const double r = Runde(x);
    // Checked before the cast, since converting an out-of-range double is undefined; the negated
    // form also rejects NaN. 2147483647.4 passes, 2147483647.5 rounds up and fails, leaving
    // ergebnis unchanged.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return false;
    ergebnis = static_cast<std::int32_t>(r);
    return true;
}

bool SchneideGanz32(double x, std::int32_t& ergebnis) {
    // Truncating first lets 2147483647.9 through as 2147483647.
    const double r = std::trunc(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return false;
    ergebnis = static_cast<std::int32_t>(r);
    return true;
}

Real48 NachReal48(double x) {
    Real48 r{};
    // An exponent byte of 0 means zero, so the zeroed array is already the result.
    if (std::isnan(x) || std::fabs(x) < KleinsteReelle) return r;
    const bool negativ = std::signbit(x);
    double betrag = std::fabs(x);
    std::uint64_t bruch = 0;
    int e = 0;
    // Infinity also ends here and becomes the largest number of its sign.
    if (betrag > GroessteReelle) {
        e = 255;
        bruch = (std::uint64_t{1} << 39) - 1;
    } else {
        int ex = 0;
        const double m = std::frexp(betrag, &ex); // betrag = m · 2^ex, m in [0.5, 1)
        // (1 + f/2^39) = 2m  →  f = (2m − 1) · 2^39, exakt in double darstellbar bis auf die
        // Rundung.
        const double f = std::nearbyint((2.0 * m - 1.0) * 549755813888.0);
        // Example: 10 = 0.625 · 2^4 gives f = 0.25 · 2^39 = 2^37 and e = 4 - 1 + 129 = 132, that
        // is 1.25 · 2^3.
        bruch = static_cast<std::uint64_t>(f);
        e = ex - 1 + 129;
        // Rounding can push the fraction to a full 1, which does not fit in 39 bits; 1 + 1 = 2 is
        // carried into the exponent instead.
        if (bruch == (std::uint64_t{1} << 39)) {
            bruch = 0;
            ++e;
        }
        if (e > 255) {
            e = 255;
            bruch = (std::uint64_t{1} << 39) - 1;
        }
    }
    r[0] = static_cast<std::uint8_t>(e);
    // The sign lands in the top bit of byte 5: for 10 that byte is 0x20, for -10 it is 0xA0.
    std::uint64_t feld = bruch | (negativ ? (std::uint64_t{1} << 39) : 0);
    for (std::size_t i = 1; i < 6; ++i) {
        r[i] = static_cast<std::uint8_t>(feld & 0xFF);
        feld >>= 8;
    }
    return r;
}

double AusReal48(const std::uint8_t* b) {
    // The other five bytes, sign included, do not matter here.
    if (b[0] == 0) return 0.0;
    std::uint64_t feld = 0;
    for (int i = 5; i >= 1; --i) feld = (feld << 8) | b[i];
    const bool negativ = (feld >> 39) & 1;
    const std::uint64_t bruch = feld & ((std::uint64_t{1} << 39) - 1);
    const double m = 1.0 + static_cast<double>(bruch) / 549755813888.0;
    const double wert = std::ldexp(m, static_cast<int>(b[0]) - 129);
    return negativ ? -wert : wert;
}

namespace {

// Dezimalziffern eines Betrags: ziffern[0..11] mit dem Wert 0.d0d1…d11 · 10^(exponent+1),
// also d0 die erste gültige Ziffer an der Zehnerpotenz exponent.
struct Dezimal {
    std::string ziffern; // 12 Ziffern, oder leer für 0
    int exponent = 0;
};

Dezimal Zerlege(double betrag) {
    Dezimal d;
    // Leaves ziffern empty for infinity and NaN too, so both callers print them with zero digits.
    if (betrag == 0.0 || !std::isfinite(betrag)) return d;
    char puffer[64];
    // 1234.5 becomes "1.23450000000e+03", hence ziffern "123450000000" and exponent 3.
    std::snprintf(puffer, sizeof puffer, "%.11e", betrag);
    // Form: d.ddddddddddde±xx
    std::string s(puffer);
    const auto epos = s.find('e');
    d.ziffern = s.substr(0, 1) + s.substr(2, epos - 2);
    d.exponent = std::stoi(s.substr(epos + 1));
    return d;
}

// Rundet eine Ziffernfolge auf die ersten n Ziffern (Hälften weg von der Null).
// Liefert true, wenn ein Übertrag eine neue führende Ziffer erzeugt hat.
bool RundeZiffern(std::string& ziffern, std::size_t n) {
    if (ziffern.size() <= n) {
        ziffern.append(n - ziffern.size(), '0');
        return false;
    }
    // The first dropped digit alone decides, which is enough for rounding halves away from zero.
    const bool auf = ziffern[n] >= '5';
    ziffern.resize(n);
    if (!auf) return false;
    for (std::size_t i = n; i-- > 0;) {
        if (ziffern[i] == '9') {
            ziffern[i] = '0';
        } else {
            ++ziffern[i];
            return false;
        }
    }
    // Reached when all kept digits were 9, or none were kept: "996" cut to two digits becomes
    // "100", one digit longer than n. Callers must adjust for that.
    ziffern.insert(ziffern.begin(), '1');
    return true;
}

std::string Festkomma(double x, int stellen) {
    if (stellen > 11) stellen = 11;
    const bool negativ = x < 0;
    const Dezimal d = Zerlege(std::fabs(x));
    // Ziffern mit der Einerstelle an Position ganz-1.
    std::string ziffern;
    int ganz = 0; // Anzahl der Ziffern vor dem Komma in "ziffern"
    if (!d.ziffern.empty()) {
        if (d.exponent >= 0) {
            ziffern = d.ziffern;
            ganz = d.exponent + 1;
            if (static_cast<int>(ziffern.size()) < ganz)
                ziffern.append(static_cast<std::size_t>(ganz) - ziffern.size(), '0');
        } else {
            // Restores the zeros after the point: 0.05 has exponent -2 and gets one zero in front,
            // "0500...".
            ziffern = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.ziffern;
            ganz = 0;
        }
        const std::size_t behalten = static_cast<std::size_t>(ganz + stellen);
        // 0.96 with one place keeps "9", which rounds to "10"; the extra digit belongs before the
        // point, giving "1.0".
        if (RundeZiffern(ziffern, behalten)) ++ganz;
    } else {
        ziffern.assign(static_cast<std::size_t>(stellen), '0');
    }
    std::string text = negativ ? "-" : "";
    std::string vorn = ziffern.substr(0, static_cast<std::size_t>(ganz));
    // Below 1 there are no integer digits, so vorn is empty and "0" takes its place.
    const auto erste = vorn.find_first_not_of('0');
    vorn = erste == std::string::npos ? "0" : vorn.substr(erste);
    text += vorn;
    if (stellen > 0) text += "." + ziffern.substr(static_cast<std::size_t>(ganz));
    return text;
}

std::string Exponential(double x, int breite) {
    // Six characters go to sign, point, "E", exponent sign and two exponent digits. A width of 10
    // leaves four digits: 1234.5 prints as " 1.235E+03".
    int g = breite - 6;
    if (g < 2) g = 2;
    if (g > 11) g = 11;
    const bool negativ = x < 0;
    Dezimal d = Zerlege(std::fabs(x));
    std::string ziffern;
    int exponent = 0;
    if (d.ziffern.empty()) {
        ziffern.assign(static_cast<std::size_t>(g), '0');
    } else {
        ziffern = d.ziffern;
        exponent = d.exponent;
        // With four digits 9.9996 rounds to "10000"; cutting it back to "1000" and raising the
        // exponent gives " 1.000E+01".
        if (RundeZiffern(ziffern, static_cast<std::size_t>(g))) {
            ziffern.resize(static_cast<std::size_t>(g));
            ++exponent;
        }
    }
    std::string text = negativ ? "-" : " ";
    text += ziffern[0];
    text += '.';
    text += ziffern.substr(1);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int betrag = exponent < 0 ? -exponent : exponent;
    if (betrag < 10) text += '0';
    text += std::to_string(betrag);
    return text;
}

} // namespace

std::string ZahlText(double x, int breite, int stellen) {
    std::string text = stellen >= 0 ? Festkomma(x, stellen) : Exponential(x, breite);
    // A text longer than breite is kept whole.
    if (breite > 0 && static_cast<int>(text.size()) < breite)
        text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
    return text;
}
