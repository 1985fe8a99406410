#pragma once
// SHA-256 (FIPS 180-4) für die Selbstprüfung: klein und ohne Abhängigkeiten,
// damit die Prüfung im Kern bleibt und ohne Oberfläche getestet wird.

#include <array>
#include <cstddef>
#include <cstdint>

class Sha256 {
public:
    Sha256();
    void Fuege(const std::uint8_t* daten, std::size_t anzahl);
    // Schließt ab; danach ist das Objekt verbraucht.
    std::array<std::uint8_t, 32> Ende();

private:
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 8> h_;
    std::array<std::uint8_t, 64> puffer_{};
    std::size_t belegt_ = 0;
    std::uint64_t laenge_ = 0; // in Bytes
};
