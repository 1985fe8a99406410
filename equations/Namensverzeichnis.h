#pragma once
// Verzeichnis Name → Symboleintrag, offen adressiert in einem Feld. Je Platz
// der Streuwert des Namens und der Eintrag: eine Suche liest einen Platz und,
// nur wenn der Streuwert passt, den Namen im Eintrag. Der erste Eintrag je
// Name bleibt; Einträge gehören dem Aufrufer.

#include "equations/Symboleintrag.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

class Namensverzeichnis {
public:
    Namensverzeichnis() : plaetze_(std::size_t{1} << bits_) {}

    Symboleintrag* Finde(std::string_view name) const {
        return plaetze_[Suche(name, Streuwert(name))].Eintrag;
    }
    // Trägt den Eintrag unter seinem Namen ein, wenn der Name noch fehlt.
    void Trage(Symboleintrag* eintrag) {
        if ((anzahl_ + 1) * 4 > plaetze_.size() * 3) Wachse();
        const std::uint64_t s = Streuwert(eintrag->Name);
        Platz& p = plaetze_[Suche(eintrag->Name, s)];
        if (p.Eintrag != nullptr) return;
        p = Platz{s, eintrag};
        ++anzahl_;
    }
    std::size_t Anzahl() const { return anzahl_; }

    // Durchmischt alle Bytes des Namens zu 64 Bit; der Platz kommt aus den oberen.
    static std::uint64_t Streuwert(std::string_view name) {
        constexpr std::uint64_t M1 = 0xBF58476D1CE4E5B9ull, M2 = 0x94D049BB133111EBull;
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
        const char* q = name.data();
        std::size_t n = name.size();
        for (; n >= 8; q += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, q, 8);
            h = (h ^ w) * M1;
            h ^= h >> 31;
        }
        if (n > 0) {
            // Der Rest (1 bis 7 Bytes) ohne memcpy veränderlicher Länge, das
            // ein Bibliotheksaufruf wäre: zwei überlappende Teile decken alle
            // Bytes ab (ab 4 je 4 Bytes vorn und hinten, sonst 1, Mitte, Ende).
            std::uint64_t w;
            if (n >= 4) {
                std::uint32_t vorn, hinten;
                std::memcpy(&vorn, q, 4);
                std::memcpy(&hinten, q + n - 4, 4);
                w = vorn | (std::uint64_t{hinten} << 32);
            } else {
                w = static_cast<unsigned char>(q[0]) |
                    (std::uint64_t{static_cast<unsigned char>(q[n / 2])} << 8) |
                    (std::uint64_t{static_cast<unsigned char>(q[n - 1])} << 16);
            }
            h = (h ^ w) * M1;
            h ^= h >> 31;
        }
        h *= M2;
        return h ^ (h >> 29);
    }

private:
    struct Platz {
        std::uint64_t Streuwert = 0;
        Symboleintrag* Eintrag = nullptr;
    };
    // Der Platz des Namens oder der freie, an dem er stünde.
    std::size_t Suche(std::string_view name, std::uint64_t s) const {
        const std::size_t maske = plaetze_.size() - 1;
        std::size_t i = static_cast<std::size_t>(s >> (64 - bits_));
        for (;; i = (i + 1) & maske) {
            const Platz& p = plaetze_[i];
            if (p.Eintrag == nullptr || (p.Streuwert == s && p.Eintrag->Name == name)) return i;
        }
    }
    void Wachse() {
        std::vector<Platz> alt(std::size_t{1} << ++bits_);
        alt.swap(plaetze_);
        const std::size_t maske = plaetze_.size() - 1;
        for (const Platz& p : alt) {
            if (p.Eintrag == nullptr) continue;
            std::size_t i = static_cast<std::size_t>(p.Streuwert >> (64 - bits_));
            while (plaetze_[i].Eintrag != nullptr) i = (i + 1) & maske;
            plaetze_[i] = p;
        }
    }

    unsigned bits_ = 4;
    std::size_t anzahl_ = 0;
    std::vector<Platz> plaetze_;
};
