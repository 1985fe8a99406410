#pragma once
// Kennzahlen des Systems für die Info-Box, so weit Linux sie hat: freier
// Speicher, freie Dateigriffe des Prozesses, System und Maschine.

#include <optional>
#include <string>
#include <string_view>

struct Systemzustand {
    std::optional<long long> FreierSpeicherKB;
    std::optional<int> FreieDateigriffeProzent;
    std::string System;   // etwa "Linux"
    std::string Maschine; // etwa "x86_64"
};

Systemzustand LiesSystemzustand();

// Aus dem Text von /proc/meminfo: MemAvailable, ohne sie MemFree, in KB.
std::optional<long long> FreierSpeicherKB(std::string_view meminfo);
// Freier Anteil in ganzen Prozent (abgerundet); ohne Grenze keiner.
std::optional<int> FreiProzent(long long belegt, long long grenze);
