#pragma once
// Was die Bibliothek kelvocrc hält: Länge und SHA-256 der Programmdatei. Der
// Bau erzeugt sie nach dem Binden von kelvora; kelvora lädt sie beim Start aus
// seinem eigenen Verzeichnis.

#include <cstdint>

extern "C" {
struct KelvoraReferenz {
    std::uint32_t Fassung; // 1
    std::uint64_t Laenge;
    std::uint8_t Sha256[32];
};
using KelvocrcAbfrage = const KelvoraReferenz* (*)();
}

inline constexpr const char* KelvocrcFunktion = "kelvocrc_referenz";
inline constexpr const char* KelvocrcDatei = "libkelvocrc.so";
