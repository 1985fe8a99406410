// Prüfen und Vorbereiten: Bilanzgleichungen, Binden vor dem Übersetzen,
// Auswertung der Hilfsgrößen und Flüsse.
#include "TestModell.h"

#include "simulation/Vorbereitung.h"

#include <gtest/gtest.h>

using namespace testmodell;

TEST(Vorbereitung, Bilanzgleichungen) {
    Modell m;
    auto* bestand = Zustand(m, "Bestand", "100");
    Fluss(m, "Zugang", "1", nullptr, bestand);
    Fluss(m, "Abgang", "1", bestand, nullptr);
    Fluss(m, "Verlust", "1", bestand, nullptr);
    EXPECT_EQ(Bilanzgleichung(*bestand, true), "Bestand + dt * (Zugang + 0 - Abgang - Verlust )");
    EXPECT_EQ(Bilanzgleichung(*bestand, false), "Zugang + 0 - Abgang - Verlust");

    auto* s = Zustand(m, "S", "1");
    Fluss(m, "A", "1", nullptr, s);
    Fluss(m, "B", "1", nullptr, s);
    EXPECT_EQ(Bilanzgleichung(*s, true), "S + dt * (A + B + 0 )");
    EXPECT_EQ(Bilanzgleichung(*s, false), "A + B + 0");

    auto* leer = Zustand(m, "Bestand2", "1");
    EXPECT_EQ(Bilanzgleichung(*leer, true), "Bestand2 + dt * (0 )");
    EXPECT_EQ(Bilanzgleichung(*leer, false), "0");

    // Fluss zwischen zwei Zuständen: Abfluss des einen, Zufluss des anderen.
    auto* z1 = Zustand(m, "Z1", "1");
    auto* z2 = Zustand(m, "Z2", "1");
    Fluss(m, "Uebergang", "1", z1, z2);
    EXPECT_EQ(Bilanzgleichung(*z1, false), "0 - Uebergang");
    EXPECT_EQ(Bilanzgleichung(*z2, false), "Uebergang + 0");
}

TEST(Vorbereitung, UnsinnigeZaehlerLesenNichtUeberDieListe) {
    Modell m;
    auto* s = Zustand(m, "S", "1");
    Fluss(m, "F", "1", nullptr, s);
    s->AnzahlZufluesse = 300;
    s->AnzahlAbfluesse = -4;
    EXPECT_EQ(Bilanzgleichung(*s, false), "F + 0");
}

TEST(Vorbereitung, LeeresModell) {
    Laufumgebung u;
    EXPECT_TRUE(PruefeModell(u.M.Objekte, u.Melder));
    EXPECT_TRUE(UebersetzeModell(u.M.Objekte, u.Ue, u.Melder));
    EXPECT_TRUE(BereiteZustaendeVor(u.M.Objekte, true, u.Ue, u.Melder));
    EXPECT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    EXPECT_TRUE(u.Melder.Eintraege.empty());
}

TEST(Vorbereitung, NamenWerdenVorDemUebersetzenGebunden) {
    Laufumgebung u;
    auto* a = Hilfsgroesse(u.M, "A", "B*2"); // B steht dahinter, ohne Pfeil
    auto* b = Hilfsgroesse(u.M, "B", "3");
    a->Wert = 17;
    b->Hilfswert = 5;
    ASSERT_TRUE(UebersetzeModell(u.M.Objekte, u.Ue, u.Melder));
    EXPECT_NE(a->Baum, nullptr);
    EXPECT_NE(b->Baum, nullptr);
    EXPECT_EQ(a->Wert, 0.0);
    EXPECT_EQ(b->Hilfswert, 0.0);
    // Im ersten Schritt liest A noch den Wert 0 von B, im zweiten 3.
    Laufdaten lauf(u.M.Objekte);
    ASSERT_TRUE(BerechneWerteUndFluesse(lauf, u.Ue));
    lauf.SchreibeWerte();
    EXPECT_EQ(a->Wert, 0.0);
    EXPECT_EQ(b->Wert, 3.0);
    ASSERT_TRUE(BerechneWerteUndFluesse(lauf, u.Ue));
    lauf.SchreibeWerte();
    EXPECT_EQ(a->Wert, 6.0);
}

TEST(Vorbereitung, AuswertungEndetBeimErstenFehler) {
    Laufumgebung u;
    auto* f = Fluss(u.M, "F", "7", nullptr, nullptr);
    auto* a1 = Hilfsgroesse(u.M, "A1", "LN(0)");
    auto* a2 = Hilfsgroesse(u.M, "A2", "5");
    ASSERT_TRUE(UebersetzeModell(u.M.Objekte, u.Ue, u.Melder));
    Laufdaten lauf(u.M.Objekte);
    ASSERT_EQ(lauf.Hilfsgroessen, 2u);
    ASSERT_EQ(lauf.Fluesse, 1u);
    EXPECT_FALSE(BerechneWerteUndFluesse(lauf, u.Ue));
    EXPECT_EQ(u.Ue.RechenFehler, Laufzeitfehler::AusserhalbDesBereichs);
    EXPECT_EQ(a1->Wert, Fehlerwert);
    EXPECT_EQ(a2->Wert, 0.0);
    EXPECT_EQ(f->Wert, 0.0);
}

TEST(Vorbereitung, TabelleDesObjektsOderKeine) {
    Laufumgebung u;
    auto* t = Hilfsgroesse(u.M, "T", "TABELLE(ZEIT)");
    t->Tabellenart = 1;
    t->Tabelle = std::make_unique<PunktListe>();
    t->Tabelle->Anhaengen({0, 10});
    t->Tabelle->Anhaengen({10, 20});
    u.Aus.Beobachtet = {t};
    u.M.Numerik = NumerikParameter(0, 4, 2, 2, true);
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    EXPECT_EQ(u.Aus.Reihe(0), (std::vector<double>{10, 12, 14}));

    // Tabellenart gesetzt, aber keine Tabelle (fremde Datei): Übersetzungsfehler, kein Absturz.
    t->Tabelle.reset();
    EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
    ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
    EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Simulation");
}
