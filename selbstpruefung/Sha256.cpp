#include "selbstpruefung/Sha256.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::array<std::uint32_t, 64> K = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t Rechts(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

} // namespace

Sha256::Sha256()
    : h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Block(const std::uint8_t* b) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i)
        w[i] = (std::uint32_t{b[4 * i]} << 24) | (std::uint32_t{b[4 * i + 1]} << 16) |
               (std::uint32_t{b[4 * i + 2]} << 8) | std::uint32_t{b[4 * i + 3]};
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 = Rechts(w[i - 15], 7) ^ Rechts(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = Rechts(w[i - 2], 17) ^ Rechts(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h_[0], bb = h_[1], c = h_[2], d = h_[3];
    std::uint32_t e = h_[4], f = h_[5], g = h_[6], h = h_[7];
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t t1 =
            h + (Rechts(e, 6) ^ Rechts(e, 11) ^ Rechts(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
        const std::uint32_t t2 =
            (Rechts(a, 2) ^ Rechts(a, 13) ^ Rechts(a, 22)) + ((a & bb) ^ (a & c) ^ (bb & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = bb;
        bb = a;
        a = t1 + t2;
    }
    h_[0] += a;
    h_[1] += bb;
    h_[2] += c;
    h_[3] += d;
    h_[4] += e;
    h_[5] += f;
    h_[6] += g;
    h_[7] += h;
}

void Sha256::Fuege(const std::uint8_t* daten, std::size_t anzahl) {
    laenge_ += anzahl;
    while (anzahl > 0) {
        // Ganze Blöcke ohne Umweg über den Puffer.
        if (belegt_ == 0 && anzahl >= puffer_.size()) {
            Block(daten);
            daten += puffer_.size();
            anzahl -= puffer_.size();
            continue;
        }
        const std::size_t n = std::min(anzahl, puffer_.size() - belegt_);
        std::memcpy(puffer_.data() + belegt_, daten, n);
        belegt_ += n;
        daten += n;
        anzahl -= n;
        if (belegt_ == puffer_.size()) {
            Block(puffer_.data());
            belegt_ = 0;
        }
    }
}

std::array<std::uint8_t, 32> Sha256::Ende() {
    const std::uint64_t bits = laenge_ * 8;
    const std::uint8_t eins = 0x80;
    const std::uint8_t null = 0;
    Fuege(&eins, 1);
    while (belegt_ != 56) Fuege(&null, 1);
    std::uint8_t laenge[8];
    for (int i = 0; i < 8; ++i) laenge[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    Fuege(laenge, 8);
    std::array<std::uint8_t, 32> summe{};
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t k = 0; k < 4; ++k)
            summe[4 * i + k] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * k));
    return summe;
}
