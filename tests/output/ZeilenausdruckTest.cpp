// Der Zeilenausdruck: Zeilen je Seite aus Seitenhöhe und Zeilenhöhe, Seitenzahl,
// und was auf einer Seite steht.

#include "output/Zeilenausdruck.h"
#include "platform/AufzeichnendeZeichenflaeche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Zeilenspeicher Zeilen(int anzahl) {
    Zeilenspeicher z;
    for (int i = 0; i < anzahl; ++i) z.Anhaengen("Zeile " + std::to_string(i) + "   ");
    return z;
}

// Die aufzeichnende Fläche: Zeilenhöhe = Schrifthöhe 35 + 2, Zeichenbreite 7.
constexpr int Zeilenhoehe = 37;

struct Seitenfall {
    const char* Name;
    int Zeilen;
    int Hoehe; // der Seite
    int JeSeite;
    int Seiten;
};

const Seitenfall Faelle[] = {
    {"leer", 0, 10 * Zeilenhoehe, 10, 1},
    {"genau eine Seite", 10, 10 * Zeilenhoehe, 10, 1},
    {"Rest unter einer Zeile", 10, 11 * Zeilenhoehe - 1, 10, 1},
    {"eine Zeile mehr", 11, 10 * Zeilenhoehe, 10, 2},
    {"zwei volle Seiten", 20, 10 * Zeilenhoehe, 10, 2},
    {"Seite kleiner als eine Zeile", 3, 5, 1, 3},
};

} // namespace

TEST(Zeilenausdruck, ZeilenJeSeiteUndSeitenzahl) {
    for (const auto& fall : Faelle) {
        SCOPED_TRACE(fall.Name);
        const Zeilenspeicher z = Zeilen(fall.Zeilen);
        Zeilenausdruck a("Wertetabelle", z);
        AufzeichnendeZeichenflaeche f;
        a.SetzeDruckparameter(f, {2000, fall.Hoehe});
        EXPECT_EQ(a.Zeilenhoehe(), Zeilenhoehe);
        EXPECT_EQ(a.Zeichenbreite(), 7);
        EXPECT_EQ(a.ZeilenJeSeite(), fall.JeSeite);
        EXPECT_EQ(a.Dialoginfo().Seitenzahl, fall.Seiten);
        EXPECT_TRUE(a.Dialoginfo().DialogZeigen);
        EXPECT_TRUE(a.HatSeite(fall.Seiten + 1)); // der Bereich beendet den Auftrag
    }
}

TEST(Zeilenausdruck, SeiteZeigtIhreZeilenAbDemRand) {
    Zeilenspeicher z = Zeilen(24);
    z.Anhaengen(" Zustands\xE4nderungen ");
    Zeilenausdruck a("Gleichungen", z);
    AufzeichnendeZeichenflaeche messen;
    a.SetzeDruckparameter(messen, {2000, 10 * Zeilenhoehe});
    a.BeginneDokument(1, 3, false);

    // Seite 3: die Zeilen 20 bis 24, oben beginnend, zwei Zeichen vom Rand.
    AufzeichnendeZeichenflaeche f;
    a.DruckeSeite(f, 3);
    const auto texte = f.Nur(Grundelement::Text);
    ASSERT_EQ(texte.size(), 5u);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        EXPECT_EQ(texte[i].Kasten_.Links, 14);
        EXPECT_EQ(texte[i].Kasten_.Oben, static_cast<int>(i) * Zeilenhoehe);
        EXPECT_EQ(texte[i].Schrift_, Druckerschrift());
        EXPECT_EQ(texte[i].Ausrichtung, TextAusrichtung::Links);
    }
    EXPECT_EQ(texte[0].Text, "Zeile 20");
    EXPECT_EQ(texte[4].Text, " Zustands\xC3\xA4nderungen"); // als UTF-8

    // Hinter der letzten Zeile bleibt eine Seite leer.
    AufzeichnendeZeichenflaeche leer;
    a.DruckeSeite(leer, 4);
    EXPECT_TRUE(leer.Befehle.empty());
}
