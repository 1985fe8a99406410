#pragma once
// Die Selbstprüfung beim Start: die Programmdatei gegen die Werte der
// Bibliothek kelvocrc. Weicht etwas ab, fehlt die Bibliothek oder ist sie
// unbrauchbar, darf das Programm nicht laufen.

#include "platform/Meldung.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct Referenz {
    std::uint64_t Laenge = 0;
    std::array<std::uint8_t, 32> Summe{};
    bool operator==(const Referenz&) const = default;
};

enum class Pruefergebnis {
    Gut,
    BibliothekFehlt,
    BibliothekUnbrauchbar,
    ProgrammUnlesbar,
    Veraendert
};

// Länge und SHA-256 einer Datei; nichts, wenn sie nicht gelesen werden kann.
std::optional<Referenz> BerechneReferenz(const std::string& datei);

// Die Werte aus der Bibliothek; fehlt sie oder taugt sie nicht, steht der Grund in fehler.
std::optional<Referenz> LiesReferenz(const std::string& bibliothek, Pruefergebnis& fehler);

Pruefergebnis PruefeProgramm(const std::string& programm, const std::string& bibliothek);

// Der Text der Stoppbox zu einem Ergebnis (leer bei Gut).
std::string Prueftext(Pruefergebnis ergebnis);

// Prüft; bei einem Fehler zeigt sie die Stoppbox. true: das Programm darf laufen.
bool Selbstpruefung(Meldung& meldung, const std::string& programm, const std::string& bibliothek);
