#include "model/Datenstrom.h"

#include "model/Reell.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

int SpeicherQuelle::Hole(std::uint8_t* ziel, std::size_t n) {
    if (n > Bytes.size() - Lesestelle) {
        Lesestelle = Bytes.size();
        return StromReadError;
    }
    if (n > 0) std::memcpy(ziel, Bytes.data() + Lesestelle, n);
    Lesestelle += n;
    return StromOk;
}

// Wie ein fread von n Bytes: reicht die Datei nicht, entscheidet ferror über den Status.
int DateiQuelle::Hole(std::uint8_t* ziel, std::size_t n) {
    while (n > 0) {
        if (Anfang == Ende) {
            Anfang = 0;
            Ende = std::fread(Vorrat.data(), 1, Vorrat.size(), Datei);
            if (Ende == 0 && std::ferror(Datei)) {
                Fehlernummer = errno;
                return StromZugriffsfehler;
            }
            if (Ende == 0) return StromReadError;
        }
        const std::size_t k = std::min(n, Ende - Anfang);
        std::memcpy(ziel, Vorrat.data() + Anfang, k);
        ziel += k;
        n -= k;
        Anfang += k;
    }
    return StromOk;
}

void Lesestrom::Lies(std::uint8_t* ziel, std::size_t n) {
    Feldanfang = Gelesen;
    Gelesen += n;
    if (Ok()) Fehler(Quelle.Hole(ziel, n));
    if (!Ok() && n > 0) std::memset(ziel, 0, n);
}

std::int16_t Lesestrom::LiesInt16() {
    std::array<std::uint8_t, 2> b{};
    Lies(b.data(), b.size());
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

std::uint8_t Lesestrom::LiesByte() {
    std::uint8_t b = 0;
    Lies(&b, 1);
    return b;
}

double Lesestrom::LiesReal() {
    Real48 r{};
    Lies(r.data(), r.size());
    return AusReal48(r);
}

std::string Lesestrom::LiesText(std::size_t feld) {
    std::vector<std::uint8_t> b(feld);
    Lies(b.data(), feld);
    const auto nul = std::find(b.begin(), b.end(), std::uint8_t{0});
    const std::size_t laenge =
        nul == b.end() ? feld - 1 : static_cast<std::size_t>(nul - b.begin());
    return std::string(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(laenge));
}

void Lesestrom::Ueberspringe(std::size_t n) {
    std::array<std::uint8_t, 64> b{};
    while (n > 0) {
        const std::size_t k = std::min(n, b.size());
        Lies(b.data(), k);
        n -= k;
    }
}

void Schreibstrom::SchreibeInt16(std::int16_t wert) {
    if (!Ok()) return;
    const auto u = static_cast<std::uint16_t>(wert);
    Bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
    Bytes.push_back(static_cast<std::uint8_t>(u >> 8));
}

void Schreibstrom::SchreibeGanz(int wert) {
    SchreibeInt16(static_cast<std::int16_t>(std::clamp(wert, -32768, 32767)));
}

void Schreibstrom::SchreibeByte(std::uint8_t wert) {
    if (Ok()) Bytes.push_back(wert);
}

void Schreibstrom::SchreibeReal(double wert) {
    if (!Ok()) return;
    const Real48 r = NachReal48(wert);
    Bytes.insert(Bytes.end(), r.begin(), r.end());
}

void Schreibstrom::SchreibeText(std::string_view text, std::size_t feld) {
    if (!Ok()) return;
    const std::string_view teil = text.substr(0, feld - 1);
    Bytes.insert(Bytes.end(), teil.begin(), teil.end());
    Bytes.insert(Bytes.end(), feld - teil.size(), std::uint8_t{0});
}

void Schreibstrom::SchreibeNullen(std::size_t n) {
    if (Ok()) Bytes.insert(Bytes.end(), n, std::uint8_t{0});
}
