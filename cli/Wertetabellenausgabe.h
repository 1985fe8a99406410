#pragma once
// Die Ausgabe von kelvora-sim --tabelle: die Zeilen der Wertetabelle in UTF-8,
// Kopf und Trennlinie zu Beginn, eine Zeile je gespeichertem Schritt, sofort
// geschrieben. Die Spalten stehen im Feld Spalte der Objekte.

#include "simulation/Ausgaben.h"
#include "simulation/Ausgabetakt.h"

#include <ostream>

class Wertetabellenausgabe : public Ausgaben, public Ausgabetakt {
public:
    Wertetabellenausgabe(std::ostream& aus, int nachkommastellen)
        : Aus(aus), Nachkommastellen(nachkommastellen) {}

    void AusgabenVorbereiten(const Laufstand&) override {}
    void AusgabenBeschriften(const Laufstand& lauf) override;
    void SchrittAusgeben(const Laufstand& lauf, std::int32_t k) override;
    void AusgabenAbschliessen(const Laufstand&) override {}
    void AusgabenVerwerfen(const Laufstand&) override {}

private:
    void Schreibe(const std::string& zeile);

    std::ostream& Aus;
    int Nachkommastellen;
};
