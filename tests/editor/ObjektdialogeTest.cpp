// Die Logik der Objektdialoge ohne Fenster: Namensregel, Umbenennen in den
// Gleichungen, Eingänge verwendet, die Schritte von OK, Tastenfeld.

#include "Editorprobe.h"

#include "editor/Namensregel.h"
#include "editor/Objektdialoglogik.h"
#include "editor/Tastenfeld.h"

namespace {

TEST(Namensregel, GueltigeUndUngueltigeNamen) {
    const struct {
        const char* Name;
        bool Gueltig;
    } faelle[] = {
        {"Bestand_2", true},   {"\xd6lpreis", true}, // Ölpreis
        {"x", true},           {"\xdf\xe4\xf6\xfc\xc4\xd6\xdc", true},
        {"a_", true},          {"2x", false},
        {"zwei Worte", false}, {"a-b", false},
        {"", false},           {"_a", false},
        {"\xe9t\xe9", false}, // été: kein Buchstabe der Regel
        {"a?", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(NameGueltig(f.Name), f.Gueltig) << f.Name;
}

TEST(Namensregel, UmbenennenInDerGleichung) {
    const struct {
        const char* Gleichung;
        bool Erfolg;
        const char* Danach;
    } faelle[] = {
        {"A*2", true, "B*2"},    {"A+A", false, "A+A"},
        {"AB+A", false, "AB+A"}, {"2*a", false, "2*a"}, // Groß/klein zählt
        {"", false, ""},         {"SIN(A)", true, "SIN(B)"},
    };
    for (const auto& f : faelle) {
        WertObjekt z(0, 0, "Z");
        z.Gleichung = f.Gleichung;
        EXPECT_EQ(UmbenenneInGleichung(z, "A", "B"), f.Erfolg) << f.Gleichung;
        EXPECT_EQ(z.Gleichung, f.Danach);
    }
    // Länger als 255 Zeichen wird abgeschnitten.
    WertObjekt lang(0, 0, "L");
    lang.Gleichung = std::string(250, '1') + "+A";
    EXPECT_TRUE(UmbenenneInGleichung(lang, "A", "Bestandsgroesse"));
    EXPECT_EQ(lang.Gleichung.size(), 255u);
    EXPECT_EQ(lang.Gleichung.substr(250), "+Best");
}

class Dialoge : public Editorprobe {
protected:
    Dialoge() : sprache(meldung) { sprache.LerneFunktionen(); }
    // Quelle A speist eine Hilfsgröße mit dieser Gleichung.
    WertObjekt* Gespeist(const char* gleichung) {
        a = Wert(100, 100, "A");
        auto* z = Wert(300, 100, "Z");
        bearbeitung.VerbindePfeil(*a, *z);
        z->Gleichung = gleichung;
        z->Definiert = true;
        return z;
    }
    const AufzeichnendeMeldung::Eintrag& Letzte() const { return meldung.Eintraege.back(); }

    Uebersetzer sprache;
    WertObjekt* a = nullptr;
};

// A → B im Namensdialog: A*2 folgt und bleibt definiert; A+A und AB+A bleiben und
// werden undefiniert.
TEST_F(Dialoge, NamensdialogTraegtDenNamenWeiter) {
    const struct {
        const char* Gleichung;
        const char* Danach;
        bool Definiert;
    } faelle[] = {{"A*2", "B*2", true}, {"A+A", "A+A", false}, {"AB+A", "AB+A", false}};
    for (const auto& f : faelle) {
        modell.Objekte.Leere();
        WertObjekt* z = Gespeist(f.Gleichung);
        a->Definiert = false;
        EXPECT_TRUE(NamensdialogOk(*a, "B", bearbeitung, meldung));
        EXPECT_EQ(a->Name, "B");
        EXPECT_FALSE(a->Definiert); // der Namensdialog lässt Definiert in Ruhe
        EXPECT_EQ(z->Gleichung, f.Danach);
        EXPECT_EQ(z->Definiert, f.Definiert) << f.Gleichung;
    }
    EXPECT_TRUE(meldung.Eintraege.empty());
}

TEST_F(Dialoge, NamensdialogWeistFehlerhafteUndVergebeneNamenAb) {
    WertObjekt* z = Gespeist("A*2");
    for (const char* name : {"2x", "ein Name", "a-b", ""}) {
        EXPECT_FALSE(NamensdialogOk(*a, name, bearbeitung, meldung));
        EXPECT_EQ(Letzte().Text, "Fehlerhafter Name! Namen dürfen nur Buchstaben und Ziffern "
                                 "enthalten,\n\rkeine Sonderzeichen und Leerzeichen.");
        EXPECT_EQ(Letzte().Titel, "Eingabe");
        EXPECT_EQ(Letzte().Symbol, MeldungSymbol::Stopp);
    }
    EXPECT_FALSE(NamensdialogOk(*a, "Z", bearbeitung, meldung));
    EXPECT_EQ(Letzte().Text, "Der Name ist bereits vergeben!");
    EXPECT_EQ(meldung.Eintraege.size(), 5u);
    EXPECT_TRUE(NamensdialogOk(*a, "A", bearbeitung, meldung)); // unverändert: frei
    EXPECT_TRUE(NamensdialogOk(*a, "a", bearbeitung, meldung)); // anders geschrieben: frei
    EXPECT_EQ(z->Gleichung, "a*2");
    // Mehr als 29 Zeichen liest der Dialog nicht.
    EXPECT_TRUE(NamensdialogOk(*a, std::string(40, 'n'), bearbeitung, meldung));
    EXPECT_EQ(a->Name, std::string(29, 'n'));
    EXPECT_EQ(z->Gleichung, std::string(29, 'n') + "*2");
    EXPECT_TRUE(z->Definiert);
}

TEST_F(Dialoge, ZustandsdialogUebersetztNurZurProbe) {
    auto* z = Zustand(100, 100, "Lager");
    EXPECT_TRUE(ZustandsdialogOk(*z, "Bestand", "100*2", bearbeitung, sprache, meldung));
    EXPECT_EQ(z->Name, "Bestand");
    EXPECT_EQ(z->Gleichung, "100*2");
    EXPECT_TRUE(z->Definiert);
    EXPECT_EQ(z->StartBaum, nullptr);
    EXPECT_TRUE(sprache.Modellvariablen().Leer());

    EXPECT_FALSE(ZustandsdialogOk(*z, "Bestand", "3+", bearbeitung, sprache, meldung));
    EXPECT_EQ(Letzte().Text, "Arithmetischer Ausdruck erwartet!");
    EXPECT_EQ(Letzte().Titel, "Scanner-Fehler");
    EXPECT_FALSE(z->Definiert); // schon das missglückte OK
    EXPECT_EQ(z->Gleichung, "100*2");
    EXPECT_FALSE(ZustandsdialogOk(*z, "2x", "1", bearbeitung, sprache, meldung));
    EXPECT_EQ(Letzte().Titel, "Eingabe");
}

TEST_F(Dialoge, EingaengeMuessenVerwendetWerden) {
    auto* x = Wert(100, 100, "X");
    auto* y = Zustand(100, 300, "Y");
    auto* z = Wert(300, 100, "Z");
    bearbeitung.VerbindePfeil(*x, *z);
    bearbeitung.VerbindePfeil(*y, *z);
    EXPECT_EQ(BindeEingaenge(*z, sprache), (std::vector<std::string>{"Y", "X"})); // Zustände zuerst
    for (const char* gleichung : {"X*2", "x*y", "X*y"}) {
        const auto e = WertdialogOk(*z, "Z", gleichung, bearbeitung, sprache, meldung);
        EXPECT_FALSE(e.Schliessen);
        EXPECT_FALSE(e.Auswahl.has_value());
        EXPECT_EQ(Letzte().Text, "Es müssen alle Eingänge verwendet werden!");
        EXPECT_EQ(Letzte().Titel, "Eingabe");
    }
    EXPECT_EQ(meldung.Eintraege.size(), 3u);
    const auto e = WertdialogOk(*z, "Z", "X*Y", bearbeitung, sprache, meldung);
    EXPECT_TRUE(e.Schliessen);
    EXPECT_TRUE(z->Definiert);
    EXPECT_EQ(z->Gleichung, "X*Y");
    EXPECT_EQ(z->Baum, nullptr);
    EXPECT_TRUE(sprache.Modellvariablen().Leer());
}

// Fehler 6 markiert ab dem fehlerhaften Symbol bis Zeichen 99.
TEST_F(Dialoge, UebersetzungsfehlerMarkiertAbDemSymbol) {
    auto* z = Wert(300, 100, "Z");
    const struct {
        const char* Gleichung;
        const char* Text;
        int Anker;
    } faelle[] = {{"3+", "Arithmetischer Ausdruck erwartet!", 1}, // am Ende: letztes Zeichen
                  {"1 + Unbekannt", "Undeklarierter Bezeichner!", 4},
                  {"", "Eingabe fehlt!", 0}};
    for (const auto& f : faelle) {
        z->Definiert = true;
        BindeEingaenge(*z, sprache);
        const auto e = WertdialogOk(*z, "Z", f.Gleichung, bearbeitung, sprache, meldung);
        EXPECT_FALSE(e.Schliessen);
        EXPECT_EQ(e.Auswahl, (Markierung{f.Anker, 99})) << f.Gleichung;
        EXPECT_EQ(Letzte().Text, f.Text);
        EXPECT_EQ(Letzte().Titel, "Scanner-Fehler");
        EXPECT_EQ(Letzte().Symbol, MeldungSymbol::Stopp);
        EXPECT_FALSE(z->Definiert);
    }
}

// Nur die Eingänge lassen sich übersetzen, auch nach einem Lauf, der alle Namen band.
TEST_F(Dialoge, NurEingaengeSindGebunden) {
    auto* x = Wert(100, 100, "X");
    auto* z = Wert(300, 100, "Z");
    sprache.BindeVariable("X", &x->Wert, &x->VerzoegerungBenutzt, &x->Verlauf);
    BindeEingaenge(*z, sprache);
    EXPECT_FALSE(WertdialogOk(*z, "Z", "X*2", bearbeitung, sprache, meldung).Schliessen);
    EXPECT_EQ(Letzte().Text, "Undeklarierter Bezeichner!");
}

TEST_F(Dialoge, NeuerNameImWertdialogFolgtInDieAbhaengigen) {
    WertObjekt* z = Gespeist("A*3");
    BindeEingaenge(*a, sprache);
    EXPECT_TRUE(WertdialogOk(*a, "Rate", "0,5", bearbeitung, sprache, meldung).Schliessen);
    EXPECT_EQ(a->Name, "Rate");
    EXPECT_EQ(z->Gleichung, "Rate*3");
    // Die Tabellenfunktion übersetzt mit der Tabelle der Hilfsgröße.
    a->Tabellenart = 1;
    a->Tabelle = std::make_unique<PunktListe>();
    a->Tabelle->Anhaengen({0, 1});
    a->Tabelle->Anhaengen({10, 2});
    BindeEingaenge(*a, sprache);
    EXPECT_TRUE(
        WertdialogOk(*a, "Rate", "Tabelle(Zeit)", bearbeitung, sprache, meldung).Schliessen);
}

TEST_F(Dialoge, TabellenknoepfeNurFuerHilfsgroessenMitHoechstensEinemEingang) {
    auto* w = Wert(100, 100, "W");
    auto* z = Zustand(300, 300, "Z");
    Waehle(2);
    Ziehe({300, 300}, {500, 300});
    SimuObjekt* fluss = modell.Objekte.An(3);
    EXPECT_TRUE(ZeigtTabellenknoepfe(*w, 0));
    EXPECT_TRUE(ZeigtTabellenknoepfe(*w, 1));
    EXPECT_FALSE(ZeigtTabellenknoepfe(*w, 2));
    EXPECT_FALSE(ZeigtTabellenknoepfe(*fluss, 0));
    EXPECT_FALSE(ZeigtTabellenknoepfe(*z, 0));
    EXPECT_EQ(Funktionsliste.size(), 22u);
}

TEST(Tastenfeld, CEDannEinsEDrei) {
    Eingabefeld feld{"alt", 1, 1, 255};
    for (int id : {TasteCE, 501, 510, 503}) feld.Druecke(*TasteMitId(id));
    EXPECT_EQ(feld.Text, "1E3");
    EXPECT_EQ(feld.Marke, 3u);
}

TEST(Tastenfeld, ErsetztDieMarkierungUndHaeltDieGrenze) {
    Eingabefeld feld{"A+B", 2, 0, 255}; // "A+" rückwärts markiert
    feld.Druecke(*TasteMitId(519));
    EXPECT_EQ(feld.Text, " B");
    EXPECT_EQ(feld.Marke, 1u);
    Eingabefeld voll{std::string(239, '1'), 5, 5, 239};
    voll.Ersetze("*");
    EXPECT_EQ(voll.Text.size(), 239u);
    voll.Anker = 0;
    voll.Marke = 3;
    voll.Ersetze("(((((");
    EXPECT_EQ(voll.Text.substr(0, 4), "(((1"); // nur drei passen noch
    EXPECT_EQ(voll.Text.size(), 239u);
    EXPECT_EQ(TasteMitId(999), nullptr);
}

} // namespace
