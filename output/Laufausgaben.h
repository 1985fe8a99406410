#pragma once
// Die Ausgaben eines Laufs im Programm: jeder gespeicherte Schritt geht an das
// jüngste Zeitdiagramm und die jüngste Wertetabelle, jeder Schritt an das jüngste
// Phasendiagramm. Nebenher werden die Wertebereiche verfolgt; nach einem
// vollständigen Lauf setzen sie die Bereiche der Diagramme.

#include "output/Ausgabefenster.h"
#include "output/Ausgabewahl.h"
#include "simulation/Ausgaben.h"

#include <functional>
#include <string>
#include <vector>

class Laufausgaben final : public Ausgaben {
public:
    // datum liefert den Text für die Ecke der Diagramme (leer: kein Datum).
    Laufausgaben(Ausgabefenster& fenster, const Ausgabewahl& wahl,
                 std::function<std::string()> datum);

    void AusgabenVorbereiten(const Laufstand& lauf) override;
    void AusgabenBeschriften(const Laufstand& lauf) override;
    void SchrittAusgeben(const Laufstand& lauf, std::int32_t k) override;
    void AusgabenAbschliessen(const Laufstand& lauf) override;
    void AusgabenVerwerfen(const Laufstand& lauf) override;

private:
    void ZeitdiagrammAbschliessen(const Laufstand& lauf, Diagrammfenster& bild);

    Ausgabefenster& fenster_;
    const Ausgabewahl& wahl_;
    std::function<std::string()> datum_;
    // Objekte mit Kurve > 0 in Listenreihenfolge; die letzten mit Phasenrolle 1 und 2.
    std::vector<SimuObjekt*> kurvenobjekte_;
    SimuObjekt* phasenX_ = nullptr;
    SimuObjekt* phasenY_ = nullptr;
    double xMax_ = 1.0;
    double xMin_ = 0.0;
    double yMax_ = 1.0;
    double yMin_ = 0.0;
    double x_ = 0.0;
    double y_ = 0.0;
};
