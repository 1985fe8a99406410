#pragma once
// Eine Datei ganz oder gar nicht ersetzen.

#include <cstdint>
#include <span>
#include <string>

// Schreibt die Bytes in eine temporäre Datei im selben Verzeichnis, bringt sie auf
// die Platte und benennt sie erst dann über das Ziel um. Liefert einen Stromstatus
// (0 Erfolg); bei einem Fehler bleibt eine vorhandene Zieldatei unberührt und die
// temporäre Datei verschwindet.
int SchreibeDateiAtomar(const std::string& dateiname, std::span<const std::uint8_t> bytes);
// Dazu errno des gescheiterten Aufrufs (EISDIR, wenn das Ziel ein Verzeichnis ist), sonst 0.
int SchreibeDateiAtomar(const std::string& dateiname, std::span<const std::uint8_t> bytes,
                        int& systemfehler);
