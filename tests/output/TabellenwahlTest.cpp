// Was der Tabellendialog am Modell tut: Angebot, Spalten, Nachkommastellen.

#include "output/Tabellenwahl.h"
#include "simulation/TestModell.h"

#include <gtest/gtest.h>

using namespace testmodell;

namespace {

std::vector<int> Spalten(const Modell& m) {
    std::vector<int> s;
    for (const auto& o : m.Objekte) s.push_back(o->Spalte);
    return s;
}

} // namespace

TEST(Tabellenwahl, AngebotErstZustaendeDannHilfsgroessenUndFluesse) {
    Modell m;
    auto* r = Hilfsgroesse(m, "Rate", "1");
    auto* a = Zustand(m, "A", "1");
    Fluss(m, "F", "Rate", a, nullptr); // mit Wolke
    Pfeil(m, r, m.Objekte.FindeName("F"));
    Zustand(m, "B", "1");
    EXPECT_EQ(Tabellenangebot(m.Objekte), (std::vector<std::string>{"A", "B", "Rate", "F"}));
}

TEST(Tabellenwahl, SpaltenAusDenGewaehltenNamen) {
    Modell m;
    for (const char* n : {"A", "B", "C"}) Zustand(m, n, "1");
    m.Objekte.An(2)->Spalte = 7; // von einer früheren Wahl
    AufzeichnendeMeldung meldung;
    // A doppelt: behält Spalte 1, Spalte 3 bleibt frei; "X" gibt es nicht.
    SetzeSpalten(m.Objekte, {"A", "B", "A", "X", "C"}, meldung);
    EXPECT_EQ(Spalten(m), (std::vector<int>{1, 2, 5}));
    ASSERT_EQ(meldung.Eintraege.size(), 1u);
    EXPECT_EQ(meldung.Eintraege[0].Text, "Fataler Fehler: Name nicht in Objektliste!");
    EXPECT_EQ(meldung.Eintraege[0].Titel, "Tabellen");
    EXPECT_EQ(meldung.Eintraege[0].Symbol, MeldungSymbol::Stopp);
}

TEST(Tabellenwahl, MehrAlsFuenfzehnSpalten) {
    Modell m;
    std::vector<std::string> namen;
    for (int i = 0; i < 17; ++i) {
        namen.push_back("N" + std::to_string(i));
        Zustand(m, namen.back(), "1");
    }
    AufzeichnendeMeldung meldung;
    SetzeSpalten(m.Objekte, namen, meldung);
    EXPECT_TRUE(meldung.Eintraege.empty());
    EXPECT_EQ(m.Objekte.FindeName("N14")->Spalte, 15);
    EXPECT_EQ(m.Objekte.FindeName("N16")->Spalte, 17); // in keiner Spalte zu sehen
}

TEST(Tabellenwahl, Nachkommastellen) {
    struct Fall {
        const char* text;
        bool gueltig;
        int stellen;
    };
    const Fall faelle[] = {
        {"3", true, 3},         {"0", true, 0},    {"-2", true, -2},  {" 4 ", true, 4},
        {"+5", true, 5},        {"2,0", false, 0}, {"2.0", false, 0}, {"", false, 0},
        {"zwei", false, 0},     {"3x", false, 0},  {"+-1", false, 0}, {"40000", false, 0},
        {"32767", true, 32767},
    };
    for (const Fall& f : faelle) {
        std::int16_t stellen = 99;
        EXPECT_EQ(LiesNachkommastellen(f.text, stellen), f.gueltig) << f.text;
        EXPECT_EQ(stellen, f.gueltig ? f.stellen : 99) << f.text;
    }
}
