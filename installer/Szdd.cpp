/*
 * Packs data into the SZDD format and converts between packed and unpacked file names. PackeDatei
 * reads the source, takes the packed name and the header character from GepackterName, lets
 * PackeSzdd compress the bytes and writes the result through a Zieldatei. The packer works
 * greedily: at each position it takes the longest earlier match it finds within the window, or
 * else emits one literal byte. EntpackterName reverses the naming rule.
 */
#include "installer/Szdd.h"

#include "installer/Pfade.h"
#include "installer/Zieldatei.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t Fenster = 4096;
constexpr std::size_t Anfangsstelle = Fenster - 16; // dort schreibt der Leser zuerst
// A match length is stored in four bits as length minus 3, which gives the range 3 to 18.
constexpr std::size_t KuerzesterTreffer = 3;
constexpr std::size_t LaengsterTreffer = 18;
constexpr std::size_t Kettenlaenge = 64; // genug für die Verteilung, nicht mehr
constexpr std::size_t Streuwerte = 1 << 14;

// Reads three bytes, so callers must make sure that many remain. The shift by 18 keeps the upper
// 14 bits of the 32-bit product, matching the 16384 table slots.
std::size_t Streuwert(const std::uint8_t* p) {
    const unsigned v =
        (static_cast<unsigned>(p[0]) << 16) | (static_cast<unsigned>(p[1]) << 8) | p[2];
    return (v * 2654435761u) >> 18 & (Streuwerte - 1);
}

} // namespace

std::optional<std::vector<std::uint8_t>> PackeSzdd(std::span<const std::uint8_t> daten,
                                                   char fehlendesZeichen) {
    if (daten.size() > 0xFFFFFFFFu) return std::nullopt;
    std::vector<std::uint8_t> aus = {
        'S',  'Z',  'D',  'D', 0x88,
        0xF0, 0x27, 0x33, 'A', static_cast<std::uint8_t>(fehlendesZeichen)};
    const auto laenge = static_cast<std::uint32_t>(daten.size());
    // The length goes out lowest byte first: 300 becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i) aus.push_back(static_cast<std::uint8_t>(laenge >> (8 * i)));
    // The worst case is all literals, where every eight bytes cost one extra flag byte.
    aus.reserve(aus.size() + daten.size() + daten.size() / 8 + 1);

    // Streuketten über je drei Bytes; -1 heißt: keine frühere Stelle.
    std::vector<long> kopf(Streuwerte, -1);
    std::vector<long> vorige(Fenster, -1);
    auto merke = [&](std::size_t i) {
        if (i + KuerzesterTreffer > daten.size()) return;
        const std::size_t h = Streuwert(&daten[i]);
        // The old head must be linked before it is replaced, or the chain would lose its earlier
        // positions. The table is a ring, so a slot is reused after 4096 positions.
        vorige[i % Fenster] = kopf[h];
        kopf[h] = static_cast<long>(i);
    };

    std::size_t flaggenStelle = 0;
    int bit = 8;
    for (std::size_t i = 0; i < daten.size();) {
        if (bit == 8) {
            // The flag byte precedes the eight items it describes, so it is reserved as 0 and
            // filled in as they follow.
            flaggenStelle = aus.size();
            aus.push_back(0);
            bit = 0;
        }
        std::size_t besteLaenge = 0;
        std::size_t besteStelle = 0;
        if (i + KuerzesterTreffer <= daten.size()) {
            const std::size_t hoechst = std::min(LaengsterTreffer, daten.size() - i);
            long j = kopf[Streuwert(&daten[i])];
            for (std::size_t schritte = 0; j >= 0 && schritte < Kettenlaenge; ++schritte) {
                const auto q = static_cast<std::size_t>(j);
                if (i - q >= Fenster) break; // aus dem Fenster gefallen
                // A match may run past i into the bytes it is producing: seven equal bytes become
                // one literal and a match of length 6 at distance 1.
                std::size_t n = 0;
                while (n < hoechst && daten[q + n] == daten[i + n]) ++n;
                if (n > besteLaenge) {
                    besteLaenge = n;
                    besteStelle = q;
                    if (n == hoechst) break;
                }
                j = vorige[q % Fenster];
                // Positions along a chain have to decrease; anything else ends the search.
                if (j >= 0 && static_cast<std::size_t>(j) >= q) break;
            }
        }
        if (besteLaenge >= KuerzesterTreffer) {
            // Matches name a place in the reader's ring buffer, not a distance. Input byte 0 lies
            // at 4080 there, and byte 16 wraps around to 0.
            const std::size_t stelle = (Anfangsstelle + besteStelle) % Fenster;
            aus.push_back(static_cast<std::uint8_t>(stelle & 0xFF));
            // The second byte holds the upper four bits of the place and the reduced length: place
            // 0xFF0 with length 5 is written as F0 F2.
            aus.push_back(static_cast<std::uint8_t>(((stelle >> 4) & 0xF0) |
                                                    (besteLaenge - KuerzesterTreffer)));
            // Every position inside the match is recorded, so later matches can start in its
            // middle.
            for (std::size_t k = 0; k < besteLaenge; ++k) merke(i + k);
            i += besteLaenge;
        } else {
            // A set bit marks a literal and a clear one a match, starting at the lowest bit.
            aus[flaggenStelle] = static_cast<std::uint8_t>(aus[flaggenStelle] | (1u << bit));
            aus.push_back(daten[i]);
            merke(i);
            ++i;
        }
        ++bit;
    }
    return aus;
}

std::pair<std::string, char> GepackterName(std::string_view name) {
    const std::size_t punkt = name.find_last_of('.');
    // Without a usable extension there is no last character to replace. Names such as ".profile"
    // or "name." therefore get "._" appended and a zero in the header.
    if (punkt == std::string_view::npos || punkt == 0 || punkt + 1 >= name.size())
        return {std::string(name) + "._", '\0'};
    std::string gepackt(name);
    const char letztes = gepackt.back();
    gepackt.back() = '_';
    return {gepackt, letztes};
}

std::string EntpackterName(std::string_view name, char fehlendesZeichen) {
    std::string n(name);
    if (n.empty() || n.back() != '_') return n;
    // Zero means that nothing was replaced, so "._" is removed as a whole; a name like "a_" stays
    // as it is.
    if (fehlendesZeichen != '\0') {
        n.back() = fehlendesZeichen;
    } else if (n.size() >= 2 && n[n.size() - 2] == '.') {
        n.resize(n.size() - 2);
    }
    return n;
}

std::string PackeDatei(const std::string& quelle, const std::string& zielverzeichnis) {
    std::ifstream ein(quelle, std::ios::binary);
    if (!ein) return "";
    const std::vector<std::uint8_t> daten((std::istreambuf_iterator<char>(ein)),
                                          std::istreambuf_iterator<char>());
    if (ein.bad()) return "";
    const auto [name, zeichen] = GepackterName(TeilePfad(quelle).Name);
    const auto gepackt = PackeSzdd(daten, zeichen);
    if (!gepackt) return "";
    // Ausführbares bleibt ausführbar: das Entpacken übernimmt das von der gepackten Datei.
    Zieldatei aus;
    const std::string ziel = MitTrenner(zielverzeichnis) + name;
    // The && chain stops at the first failure, and the destructor of aus then removes the
    // temporary file.
    if (!aus.Oeffne(ziel) || !aus.Schreibe(gepackt->data(), gepackt->size()) ||
        !aus.Uebernimm(RechteNachQuelle(quelle)))
        return "";
    return name;
}
