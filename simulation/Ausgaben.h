#pragma once
// Die Ausgaben eines Laufs: Zeitdiagramm, Phasendiagramm und Wertetabelle
// (später die Fenster), hier auch die CSV-Ausgabe von kelvora-sim. Der Lauf ruft
// sie an festen Stellen; sie lesen ZEIT und die Werte der Objekte im Moment des
// Aufrufs.

#include "model/NumerikParameter.h"
#include "model/ObjektListe.h"

#include <cstdint>

// Was eine Ausgabe während des Laufs sieht. Objekte und Numerik sind die des
// laufenden Modells; die Ausgaben pflegen darin die Bereichsfelder (Maximum,
// Minimum) und lesen Kurve, Phasenrolle, Spalte, Name und Wert.
struct Laufstand {
    ObjektListe& Objekte;
    NumerikParameter& Numerik;
    double Zeit = 0.0;  // aktueller Wert von ZEIT
    std::int32_t N = 0; // Schritte: Runde((Endzeit − Startzeit) / Dt), Lauf hat N + 1
    std::int32_t U = 1; // Ausgabeintervall in Schritten (mindestens 1)
};

class Ausgaben {
public:
    virtual ~Ausgaben() = default;
    // Vor der Vorbereitung der Zustände: Fenster leeren, Bereiche auf 0.
    virtual void AusgabenVorbereiten(const Laufstand& lauf) = 0;
    // Vor dem ersten Schritt: Kurvennamen, Tabellenkopf.
    virtual void AusgabenBeschriften(const Laufstand& lauf) = 0;
    // In jedem Schritt k (ab 0); gespeichert wird, wenn U den Schritt teilt.
    virtual void SchrittAusgeben(const Laufstand& lauf, std::int32_t k) = 0;
    // Nach einem vollständigen Lauf: Bereiche setzen, neu zeichnen.
    virtual void AusgabenAbschliessen(const Laufstand& lauf) = 0;
    // Nach einem Rechenfehler: Diagramme verwerfen ihre Punkte.
    virtual void AusgabenVerwerfen(const Laufstand& lauf) = 0;
};

// Ohne Fenster tun die Ausgaben nichts.
class KeineAusgaben : public Ausgaben {
public:
    void AusgabenVorbereiten(const Laufstand&) override {}
    void AusgabenBeschriften(const Laufstand&) override {}
    void SchrittAusgeben(const Laufstand&, std::int32_t) override {}
    void AusgabenAbschliessen(const Laufstand&) override {}
    void AusgabenVerwerfen(const Laufstand&) override {}
};
