#include "editor/Objektdialoglogik.h"

#include "editor/Namensregel.h"
#include "model/Objekte.h"
#include "model/Verweisliste.h"

const std::array<const char*, 22> Funktionsliste{
    "Zeit",   "pi",     "e",     "sin",     "cos",    "tan",      "arctan", "mod",
    "div",    "exp",    "ln",    "Quadrat", "Wurzel", "abs",      "sign",   "Wenn",
    "Zufall", "Impuls", "Rampe", "Tabelle", "int",    "AlterWert"};

namespace {

std::string_view Erste(std::string_view text, std::size_t n) {
    return text.substr(0, n);
}

const WirkPfeilObjekt* Eingang(const SimuObjekt& o, int i) {
    return dynamic_cast<const WirkPfeilObjekt*>(o.Eingaenge[static_cast<std::size_t>(i)].Objekt);
}

bool AlleEingaengeGenannt(const SimuObjekt& o, std::string_view gleichung, Meldung& meldung) {
    const int n = GueltigeAnzahl(o.AnzahlEingaenge, MaxPfeile);
    for (int i = 0; i < n; ++i) {
        const WirkPfeilObjekt* pfeil = Eingang(o, i);
        if (pfeil == nullptr || pfeil->Quelle == nullptr) continue;
        if (gleichung.find(pfeil->Quelle->Name) == std::string_view::npos) {
            meldung.Zeige(EingaengeFehlen, EingabeTitel, MeldungSymbol::Stopp);
            return false;
        }
    }
    return true;
}

void ZeigeUebersetzungsfehler(const Uebersetzer& sprache, Meldung& meldung) {
    meldung.Zeige(UebersetzerMeldung(sprache.FehlerNummer), ScannerTitel, MeldungSymbol::Stopp);
}

} // namespace

bool NameAnnehmbar(const SimuObjekt& objekt, std::string_view name, const ObjektListe& objekte,
                   Meldung& meldung) {
    if (!NameGueltig(name)) {
        meldung.Zeige(FehlerhafterName, EingabeTitel, MeldungSymbol::Stopp);
        return false;
    }
    if (name != objekt.Name && objekte.NameVergeben(name)) {
        meldung.Zeige(NameVergebenText, EingabeTitel, MeldungSymbol::Stopp);
        return false;
    }
    return true;
}

bool NamensdialogOk(SimuObjekt& objekt, std::string_view name, Modellbearbeitung& bearbeitung,
                    Meldung& meldung) {
    name = Erste(name, NamenZeichen);
    if (!NameAnnehmbar(objekt, name, bearbeitung.Objekte(), meldung)) return false;
    bearbeitung.Benenne(objekt, name);
    return true;
}

bool ZustandsdialogOk(ZustandObjekt& zustand, std::string_view name, std::string_view startwert,
                      Modellbearbeitung& bearbeitung, Uebersetzer& sprache, Meldung& meldung) {
    sprache.LoescheBaum(zustand.Baum);
    sprache.LoescheBaum(zustand.StartBaum);
    bearbeitung.Verwirf(zustand);
    name = Erste(name, NamenZeichen);
    startwert = Erste(startwert, StartwertZeichen);
    if (!NameAnnehmbar(zustand, name, bearbeitung.Objekte(), meldung)) return false;
    // Nur prüfen: der Lauf übersetzt den Startwert neu.
    zustand.StartBaum = sprache.Uebersetze(startwert, nullptr);
    const bool fehler = sprache.Fehler;
    sprache.LoescheBaum(zustand.StartBaum);
    if (fehler) {
        ZeigeUebersetzungsfehler(sprache, meldung);
        return false;
    }
    bearbeitung.Definiere(zustand, name, startwert);
    sprache.LeereModellvariablen();
    return true;
}

Wertdialogergebnis WertdialogOk(SimuObjekt& objekt, std::string_view name,
                                std::string_view gleichung, Modellbearbeitung& bearbeitung,
                                Uebersetzer& sprache, Meldung& meldung) {
    sprache.LoescheBaum(objekt.Baum);
    bearbeitung.Verwirf(objekt);
    name = Erste(name, NamenZeichen);
    gleichung = Erste(gleichung, GleichungZeichen);
    if (!NameAnnehmbar(objekt, name, bearbeitung.Objekte(), meldung)) return {};
    if (!AlleEingaengeGenannt(objekt, gleichung, meldung)) return {};
    const PunktListe* tabelle = nullptr;
    if (const auto* w = dynamic_cast<const WertObjekt*>(&objekt); w && w->Tabellenart != 0)
        tabelle = w->Tabelle.get();
    objekt.Baum = sprache.Uebersetze(gleichung, tabelle);
    const bool fehler = sprache.Fehler;
    sprache.LoescheBaum(objekt.Baum);
    if (fehler) {
        ZeigeUebersetzungsfehler(sprache, meldung);
        return {false, Markierung{sprache.SymbolPosition, 99}};
    }
    bearbeitung.Definiere(objekt, name, gleichung);
    sprache.LeereModellvariablen();
    return {true, std::nullopt};
}

std::vector<std::string> BindeEingaenge(SimuObjekt& objekt, Uebersetzer& sprache) {
    sprache.LeereModellvariablen();
    std::vector<std::string> namen;
    const int n = GueltigeAnzahl(objekt.AnzahlEingaenge, MaxPfeile);
    for (const bool zustaende : {true, false}) {
        for (int i = 0; i < n; ++i) {
            const WirkPfeilObjekt* pfeil = Eingang(objekt, i);
            if (pfeil == nullptr || pfeil->Quelle == nullptr) continue;
            SimuObjekt& q = *pfeil->Quelle;
            if ((q.Art == ArtZustand) != zustaende) continue;
            sprache.BindeVariable(q.Name, &q.Wert, &q.VerzoegerungBenutzt, &q.Verlauf);
            namen.push_back(q.Name);
        }
    }
    return namen;
}

bool ZeigtTabellenknoepfe(const SimuObjekt& objekt, std::size_t eingaenge) {
    return objekt.Art == ArtWert && eingaenge <= 1;
}
