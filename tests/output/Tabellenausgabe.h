#pragma once
// Für Tests: die Ausgaben eines Laufs, die nur eine Wertetabelle füllen, wie es
// die Ausgaben des Programms mit der jüngsten Tabelle tun.

#include "output/Tabellenziel.h"
#include "simulation/Ausgaben.h"

class Tabellenausgabe : public Ausgaben {
public:
    explicit Tabellenausgabe(Tabellenziel& ziel) : ziel_(ziel) {}
    void AusgabenVorbereiten(const Laufstand&) override { ziel_.TabelleLeeren(); }
    void AusgabenBeschriften(const Laufstand& lauf) override { ziel_.Tabellenkopf(lauf); }
    void SchrittAusgeben(const Laufstand& lauf, std::int32_t k) override {
        if (k % lauf.U == 0) ziel_.Tabellenzeile(lauf);
    }
    void AusgabenAbschliessen(const Laufstand&) override { ziel_.TabelleNeuZeichnen(); }
    void AusgabenVerwerfen(const Laufstand&) override {}

private:
    Tabellenziel& ziel_;
};
