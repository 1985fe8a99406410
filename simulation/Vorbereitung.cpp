#include "simulation/Vorbereitung.h"

#include "platform/Zeichensatz.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace {

// Gültige Einträge einer Flussliste; eine fremde Datei kann unsinnige Zähler halten.
int Gueltig(std::int16_t anzahl) {
    return std::clamp<int>(anzahl, 0, MaxFluesse);
}

} // namespace

bool PruefeModell(ObjektListe& objekte, Meldung& meldung) {
    if (!objekte.AlleDefiniert()) {
        meldung.Zeige(
            "Simulation kann nicht gestartet werden!\f\rDas Modell ist nicht vollständig!",
            SimulationTitel, MeldungSymbol::Information);
        return false;
    }
    if (!objekte.Sortiere()) {
        meldung.Zeige("Simulation kann nicht gestartet werden!\f\rEs sind Zirkelbezüge vohanden!",
                      SimulationTitel, MeldungSymbol::Information);
        return false;
    }
    return true;
}

bool UebersetzeModell(ObjektListe& objekte, Uebersetzer& uebersetzer, Meldung& meldung) {
    uebersetzer.LeereModellvariablen();
    // Erst alle Namen, damit eine Gleichung auch Objekte weiter hinten nennen kann.
    for (const auto& zeiger : objekte) {
        SimuObjekt& o = *zeiger;
        if (o.Art <= 0) continue;
        uebersetzer.BindeVariable(o.Name, &o.Wert, &o.VerzoegerungBenutzt, &o.Verlauf);
        o.Hilfswert = 0.0;
        o.Wert = 0.0;
        o.Altwert = 0.0;
        // ALTERWERT zählt Einträge ab dem Start: ein Lauf beginnt mit leerem Verlauf.
        o.Verlauf.clear();
    }
    for (const auto& zeiger : objekte) {
        SimuObjekt& o = *zeiger;
        if (o.Art <= 0) continue;
        const PunktListe* tabelle = nullptr;
        if (o.Art == ArtWert) {
            const auto& wert = static_cast<const WertObjekt&>(o);
            if (wert.Tabellenart != 0) tabelle = wert.Tabelle.get();
        }
        uebersetzer.LoescheBaum(o.Baum);
        o.Baum = uebersetzer.Uebersetze(o.Gleichung, tabelle);
        if (uebersetzer.Fehler) {
            meldung.Zeige("Fataler Fehler beim Übersetzen der Eingabe im Objekt " +
                              Windows1252NachUtf8(o.Name) + ".\r\n\r\n" +
                              " Überprüfen Sie Ihr Modell!",
                          SimulationTitel, MeldungSymbol::Keins);
            return false;
        }
    }
    return true;
}

namespace {

// Die Namen der Zu- und Abflüsse eines Zustands in Listenreihenfolge (ohne
// leere Verweise): für den Text und den Baum der Bilanzgleichung.
struct Flussnamen {
    std::array<std::string_view, MaxFluesse> Zu{}, Ab{};
    std::size_t AnzahlZu = 0, AnzahlAb = 0;

    explicit Flussnamen(const ZustandObjekt& zustand) {
        for (int i = 0; i < Gueltig(zustand.AnzahlZufluesse); ++i)
            if (const SimuObjekt* f = zustand.Zufluesse[static_cast<std::size_t>(i)].Objekt)
                Zu[AnzahlZu++] = f->Name;
        for (int i = 0; i < Gueltig(zustand.AnzahlAbfluesse); ++i)
            if (const SimuObjekt* f = zustand.Abfluesse[static_cast<std::size_t>(i)].Objekt)
                Ab[AnzahlAb++] = f->Name;
    }
    std::span<const std::string_view> Zufluesse() const { return {Zu.data(), AnzahlZu}; }
    std::span<const std::string_view> Abfluesse() const { return {Ab.data(), AnzahlAb}; }
};

} // namespace

std::string Bilanzgleichung(const ZustandObjekt& zustand, bool euler) {
    const Flussnamen namen(zustand);
    std::string text;
    if (euler) text = zustand.Name + " + dt * (";
    for (const std::string_view n : namen.Zufluesse()) (text += n) += " + ";
    text += "0";
    for (const std::string_view n : namen.Abfluesse()) (text += " - ") += n;
    if (euler) text += " )";
    return text;
}

bool BereiteZustaendeVor(ObjektListe& objekte, bool euler, Uebersetzer& uebersetzer,
                         Meldung& meldung) {
    for (const auto& zeiger : objekte) {
        // Art und TypName stimmen überein (der Konstruktor setzt die Art).
        if (zeiger->Art != ArtZustand) continue;
        auto* zustand = static_cast<ZustandObjekt*>(zeiger.get());
        uebersetzer.LoescheBaum(zustand->StartBaum);
        zustand->StartBaum = std::move(zustand->Baum);
        // Hilfsgrößen und Flüsse stehen noch auf 0, spätere Zustände ebenso.
        zustand->Wert = uebersetzer.AuswertenEinmal(zustand->StartBaum.get());
        zustand->Hilfswert = 0.0;
        zustand->Altwert = 0.0;
        if (uebersetzer.RechenFehler != Laufzeitfehler::Keiner) return false;
        // Gleich als Baum; nur wo ein Name als Text anders gelesen würde, der Text.
        const Flussnamen namen(*zustand);
        zustand->Baum =
            uebersetzer.BaueBilanz(zustand->Name, namen.Zufluesse(), namen.Abfluesse(), euler);
        if (!zustand->Baum)
            zustand->Baum = uebersetzer.Uebersetze(Bilanzgleichung(*zustand, euler), nullptr);
        if (uebersetzer.Fehler) {
            meldung.Zeige(UebersetzerMeldungErzeugt(uebersetzer.FehlerNummer), "Fataler Fehler!",
                          MeldungSymbol::Stopp);
            return false;
        }
    }
    return true;
}

bool BerechneWerteUndFluesse(Laufdaten& lauf, Uebersetzer& uebersetzer) {
    uebersetzer.RechenFehler = Laufzeitfehler::Keiner;
    // Vor einer Rechnung Knoten für Knoten: die Knoten lesen die Objekte.
    if (lauf.Rechnung.RechneAlle(uebersetzer, [&lauf] { lauf.SchreibeAlles(); })) return true;
    lauf.SchreibeWerte();
    return false;
}
