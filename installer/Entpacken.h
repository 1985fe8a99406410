#pragma once
// Entpacken der SZDD-Dateien durch libmspack. Es entstehen genau so viele
// Bytes, wie der Kopf nennt: mehr oder weniger Daten heißen "beschädigt".

#include "installer/Zieldatei.h"

#include <cstdint>
#include <span>
#include <string>

enum class Kopfergebnis { Gut, NichtVorhanden, KeinSzdd };

struct Szddkopf {
    char FehlendesZeichen = '\0';
    std::int64_t Laenge = 0;
};

// Liest den Kopf der Datei.
Kopfergebnis LiesSzddKopf(const std::string& pfad, Szddkopf& kopf);

enum class Entpackergebnis { Gut, NichtVorhanden, Beschaedigt, Lesefehler, Schreibfehler };

// Entpackt die Datei nach ausgabe; geschrieben zählt die Bytes.
Entpackergebnis EntpackeDatei(const std::string& pfad, Ausgabe& ausgabe, std::int64_t& geschrieben);

// Dasselbe aus dem Speicher.
Entpackergebnis EntpackeSpeicher(std::span<const std::uint8_t> daten, Ausgabe& ausgabe,
                                 std::int64_t& geschrieben);
