#pragma once
// Das komprimierte Format der Verteilungsdateien ("SZDD"): 14 Byte Kopf
// (Kennung, "A", das letzte Zeichen des entpackten Namens, Länge), dann LZSS
// mit 4096 Byte Fenster. Gelesen wird es durch libmspack (Entpacken.h); hier
// stehen der Packer für die Verteilung und die Regel der Namen.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr std::size_t SzddKopflaenge = 14;

// Packt daten samt Kopf; nichts für mehr als 4 GiB - 1 Byte.
std::optional<std::vector<std::uint8_t>> PackeSzdd(std::span<const std::uint8_t> daten,
                                                   char fehlendesZeichen);

// Packt die Datei quelle nach zielverzeichnis unter ihrem gepackten Namen;
// liefert diesen Namen, leer bei einem Fehler.
std::string PackeDatei(const std::string& quelle, const std::string& zielverzeichnis);

// Der Name der gepackten Datei und das Zeichen für den Kopf:
// "PROG.EXE" -> ("PROG.EX_", 'E'); ohne Endung "kelvora" -> ("kelvora._", 0).
std::pair<std::string, char> GepackterName(std::string_view name);

// Der entpackte Name aus dem gepackten und dem Zeichen des Kopfs:
// ("PROG.EX_", 'E') -> "PROG.EXE"; ("kelvora._", 0) -> "kelvora"; sonst unverändert.
std::string EntpackterName(std::string_view name, char fehlendesZeichen);
