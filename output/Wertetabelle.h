#pragma once
// Die Zeilen einer Wertetabelle, wie ein Lauf sie füllt: Kopf und Trennlinie zu
// Beginn, eine Datenzeile je gespeichertem Schritt. Das Tabellenfenster zeigt sie.

#include "output/Tabellenziel.h"
#include "output/Zeilenspeicher.h"

#include <cstdint>

class Wertetabelle : public Tabellenziel {
public:
    // nachkommastellen: die Vorgabe der Ausgabe, gelesen bei jeder Zeile.
    explicit Wertetabelle(const std::int16_t& nachkommastellen) : stellen_(nachkommastellen) {}

    void TabelleLeeren() override { zeilen_.Leeren(); }
    void Tabellenkopf(const Laufstand& lauf) override;
    void Tabellenzeile(const Laufstand& lauf) override;
    void TabelleNeuZeichnen() override {}

    const Zeilenspeicher& Zeilen() const { return zeilen_; }

private:
    const std::int16_t& stellen_;
    Zeilenspeicher zeilen_;
};
