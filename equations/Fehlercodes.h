#pragma once
// Die Fehlercodes der Gleichungssprache mit ihren festgelegten Werten.

#include <cstdint>

// Übersetzungsfehler (FehlerNummer); der erste einer Übersetzung gilt.
enum class Uebersetzungsfehler : std::uint8_t {
    Keiner = 0,
    UnerlaubtesZeichen = 1,
    UndeklarierterBezeichner = 2,
    KlammerAufErwartet = 3,
    KlammerZuErwartet = 4,
    SemikolonErwartet = 5,
    AusdruckErwartet = 6,
    OperatorErwartet = 7,
    FehlerhafteTabelle = 8,
    TabelleUnsortiert = 9,
    EingabeFehlt = 10,
    KommentarOffen = 11,
    FehlerhafteWenn = 12,
    FehlerhafterAlterwert = 13,
    // Tiefer geschachtelt, als der Stapel trägt (Meldung "Unbekannter Fehler!").
    ZuTief = 14,
};

// Laufzeitfehler einer Auswertung (RechenFehler).
enum class Laufzeitfehler : std::uint8_t {
    Keiner = 0,
    Ueberlauf = 1,
    DivisionDurchNull = 2,
    AusserhalbDesBereichs = 3,
    VerzoegerungZuKurz = 4,
};
