#pragma once
// Verzeichnis Objekt → Position, offen adressiert in einem Feld: eine
// Zuteilung für das ganze Modell, Suchen ohne Knoten und ohne Division.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class Zeigerverzeichnis {
public:
    // Platz für anzahl Einträge (höchstens zu drei Vierteln gefüllt).
    explicit Zeigerverzeichnis(std::size_t anzahl)
        : bits_(static_cast<unsigned>(std::bit_width(anzahl + anzahl / 3 + 1))),
          plaetze_(std::size_t{1} << bits_) {}

    // Trägt ein oder ändert die Position; nullptr steht nie darin.
    void Setze(const void* zeiger, int position) {
        if (zeiger == nullptr) return;
        Platz& p = plaetze_[Suche(zeiger)];
        p.Zeiger = zeiger;
        p.Position = position;
    }
    // Position des Zeigers, -1 wenn er fehlt.
    int Position(const void* zeiger) const {
        if (zeiger == nullptr) return -1;
        return plaetze_[Suche(zeiger)].Position;
    }
    bool Enthaelt(const void* zeiger) const { return Position(zeiger) >= 0; }

private:
    struct Platz {
        const void* Zeiger = nullptr;
        int Position = -1;
    };
    // Der Platz des Zeigers oder der freie, an dem er stünde.
    std::size_t Suche(const void* zeiger) const {
        const std::size_t maske = plaetze_.size() - 1;
        const auto u = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(zeiger));
        std::size_t i = static_cast<std::size_t>((u * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
        while (plaetze_[i].Zeiger != nullptr && plaetze_[i].Zeiger != zeiger) i = (i + 1) & maske;
        return i;
    }

    unsigned bits_;
    std::vector<Platz> plaetze_;
};
