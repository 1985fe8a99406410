#pragma once
// Die Ausgabe von kelvora-sim: jeder gespeicherte Schritt (k durch U teilbar) als
// CSV-Zeile "Zeit;Wert;…", sofort geschrieben, damit der Speicher bei beliebig
// vielen Schritten gleich bleibt. Zahlen in der gewählten Zahlform.

#include "cli/Zahlform.h"
#include "model/ObjektListe.h"
#include "simulation/Ausgaben.h"
#include "simulation/Ausgabetakt.h"

#include <ostream>
#include <string>
#include <vector>

// Alle Zustände, dann alle Hilfsgrößen und Flüsse, je in Listenreihenfolge
// (wie "Alle auswählen" der Wertetabelle).
std::vector<const SimuObjekt*> AlleSpalten(const ObjektListe& objekte);

// Spalten nach Namen (UTF-8), in der gegebenen Reihenfolge. false mit dem ersten
// Namen, zu dem kein Zustand, keine Hilfsgröße und kein Fluss gehört.
bool WaehleSpalten(const ObjektListe& objekte, const std::vector<std::string>& namen,
                   std::vector<const SimuObjekt*>& spalten, std::string& unbekannt);

class CsvAusgabe : public Ausgaben, public Ausgabetakt {
public:
    CsvAusgabe(std::ostream& aus, std::vector<const SimuObjekt*> spalten, Zahlform form)
        : Aus(aus), Spalten(std::move(spalten)), Form(form) {}

    void AusgabenVorbereiten(const Laufstand&) override {}
    void AusgabenBeschriften(const Laufstand& lauf) override;
    void SchrittAusgeben(const Laufstand& lauf, std::int32_t k) override;
    void AusgabenAbschliessen(const Laufstand&) override {}
    void AusgabenVerwerfen(const Laufstand&) override {}

private:
    std::ostream& Aus;
    std::vector<const SimuObjekt*> Spalten;
    Zahlform Form;
    std::string Zeile; // wird je Schritt wiederverwendet
};
