#include "model/Datenstrom.h"

#include "model/Reell.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

const std::uint8_t* Lesestrom::Nachladen(std::size_t n) {
    while (Datei != nullptr && n > Bytes.size() - (Feldanfang - Basis)) {
        // Was ab dem Feld schon da ist, kommt nach vorn; dahinter der nächste Block.
        const std::size_t ab = static_cast<std::size_t>(Feldanfang - Basis);
        const std::size_t rest = Bytes.size() - ab;
        // Der Vorrat bleibt uninitialisiert: fread füllt, was danach gilt.
        std::unique_ptr<std::uint8_t[]> neu;
        std::size_t neueGroesse = VorratGroesse;
        if (VorratGroesse < rest + n) {
            neueGroesse = std::max<std::size_t>(65536, rest + n);
            neu = std::make_unique_for_overwrite<std::uint8_t[]>(neueGroesse);
        }
        std::uint8_t* const ziel = neu ? neu.get() : Vorrat.get();
        if (rest > 0) std::memmove(ziel, Bytes.data() + ab, rest);
        if (neu) {
            Vorrat = std::move(neu);
            VorratGroesse = neueGroesse;
        }
        Basis = Feldanfang;
        const std::size_t k = std::fread(Vorrat.get() + rest, 1, VorratGroesse - rest, Datei);
        Bytes = std::span<const std::uint8_t>(Vorrat.get(), rest + k);
        if (k > 0) continue;
        if (std::ferror(Datei)) {
            Fehlernummer = errno;
            AmEnde = StromZugriffsfehler;
        }
        Datei = nullptr;
    }
    const std::uint64_t stelle = Feldanfang - Basis;
    if (n <= Bytes.size() - stelle) return Bytes.data() + stelle;
    Fehler(AmEnde);
    return nullptr;
}

double Lesestrom::LiesReal() {
    Real48 r{};
    Lies(r.data(), r.size());
    return AusReal48(r);
}

std::string TextImFeld(const std::uint8_t* q, std::size_t feld) {
    if (feld == 0 || q[0] == 0) return {}; // leer (Pfeile, Wolken): ohne Suche
    const auto* nul = static_cast<const std::uint8_t*>(std::memchr(q, 0, feld));
    const std::size_t laenge = nul == nullptr ? feld - 1 : static_cast<std::size_t>(nul - q);
    return std::string(reinterpret_cast<const char*>(q), laenge);
}

std::string Lesestrom::LiesText(std::size_t feld) {
    const std::uint8_t* q = Feld(feld);
    if (q == nullptr) return {}; // das Feld als Nullen
    return TextImFeld(q, feld);
}

void Lesestrom::Ueberspringe(std::size_t n) {
    while (n > 0) {
        const std::size_t k = std::min<std::size_t>(n, 64);
        Feld(k);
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
