// Kopf-, Trenn- und Datenzeilen der Wertetabelle: Feldbreiten, Abschneiden,
// Zahlformen und die Zuordnung der Spalten.

#include "output/Tabellenzeilen.h"
#include "simulation/TestModell.h"

#include <gtest/gtest.h>

namespace {

using testmodell::Hilfsgroesse;
using testmodell::Zustand;

// text rechtsbündig in einem Feld der Breite b.
std::string R(const std::string& text, std::size_t b = 15) {
    return std::string(b - text.size(), ' ') + text;
}

std::string Leer(int felder) {
    return std::string(static_cast<std::size_t>(felder) * 15, ' ');
}

SimuObjekt* MitSpalte(SimuObjekt* o, int spalte, double wert = 0.0) {
    o->Spalte = static_cast<std::int16_t>(spalte);
    o->Wert = wert;
    return o;
}

} // namespace

TEST(Tabellenzeilen, LeeresModell) {
    Modell m;
    EXPECT_EQ(Kopfzeile(m.Objekte), "         Zeit  " + Leer(15));
    EXPECT_EQ(Trennzeile(m.Objekte), std::string(15, '-'));
    EXPECT_EQ(Datenzeile(m.Objekte, 3.0, 1.0, 2), R("3") + Leer(15));
}

TEST(Tabellenzeilen, KopfMitLangenNamenUndUmlauten) {
    Modell m;
    MitSpalte(Zustand(m, "Bevoelkerung_Gesamt1", "1"), 1); // 20 Zeichen
    MitSpalte(Zustand(m, "H\xE4ndler", "1"), 3);           // "Händler": 7 Zeichen
    Zustand(m, "OhneSpalte", "1");
    const std::string kopf = Kopfzeile(m.Objekte);
    EXPECT_EQ(kopf.size(), 240u);
    EXPECT_EQ(kopf, "         Zeit  " + std::string("Bevoelkerung_Ge") + Leer(1) + R("H\xE4ndler") +
                        Leer(12));
    // Zwei Objekte mit Spalte, die Lücke in Spalte 2 zählt nicht.
    EXPECT_EQ(Trennzeile(m.Objekte), std::string(45, '-'));
}

TEST(Tabellenzeilen, Zeitfeld) {
    struct Fall {
        double zeit, dt;
        std::string feld;
    };
    const Fall faelle[] = {
        {2.5, 0.05, R("2.50", 14)}, // 14 Zeichen: die Zeile ist eins kürzer
        {0.05, 0.05, R("0.05", 14)},    {2.5, 0.5, R("2.5")}, {4.0, 2.0, R("4")},
        {5.0, 2.5, R("5.0")},           {3.0, 1.0, R("3")},   {0.1, 0.1, R("0.1")},
        {-12.25, 0.25, R("-12.3")},     // Hälfte weg von der Null
        {1e20, 1.0, " 1.00000000E+20"}, // ganze Stellen passen nicht: Exponentialform
    };
    Modell m;
    for (const Fall& f : faelle) {
        const std::string zeile = Datenzeile(m.Objekte, f.zeit, f.dt, 2);
        EXPECT_EQ(zeile, f.feld + Leer(15)) << f.zeit << " " << f.dt;
    }
}

TEST(Tabellenzeilen, Werte) {
    struct Fall {
        double wert;
        int stellen;
        std::string feld;
    };
    const Fall faelle[] = {
        {1.5, 2, R("1.50")},
        {2e10, 2, " 2.00000000E+10"},
        {1e10, 0, " 1.00000000E+10"},
        {9999999999.0, 1, "9999999999.0"},
        {-2e10, 4, "-20000000000.00"}, // Festkomma hat 17 Zeichen, die ersten 15 bleiben
        {123.456, -1, " 1.23456000E+02"},
        {1.0 / 3.0, 20, "0.33333333333"},          // höchstens 11 Stellen
        {-1e15, 2, "-1.00000000E+15"},             // abgeschnitten wäre es -1e13
        {-12345678901200.0, 0, "-12345678901200"}, // passt genau
    };
    for (const Fall& f : faelle) {
        Modell m;
        MitSpalte(Hilfsgroesse(m, "W", "1"), 1, f.wert);
        const std::string zeile = Datenzeile(m.Objekte, 1.0, 1.0, f.stellen);
        EXPECT_EQ(zeile.substr(15, 15), R(f.feld)) << f.wert << " " << f.stellen;
        EXPECT_EQ(zeile.size(), 240u);
    }
}

TEST(Tabellenzeilen, SpaltenLueckenUndUeberzaehlige) {
    Modell m;
    MitSpalte(Zustand(m, "A", "1"), 2, 1.0);
    MitSpalte(Zustand(m, "B", "1"), 15, 2.0);
    MitSpalte(Zustand(m, "C", "1"), 16, 3.0); // erscheint nirgends
    MitSpalte(Zustand(m, "D", "1"), 0, 4.0);
    EXPECT_EQ(Kopfzeile(m.Objekte), "         Zeit  " + Leer(1) + R("A") + Leer(12) + R("B"));
    EXPECT_EQ(Trennzeile(m.Objekte), std::string(45, '-'));
    EXPECT_EQ(Datenzeile(m.Objekte, 0.0, 0.05, 1),
              R("0.00", 14) + Leer(1) + R("1.0") + Leer(12) + R("2.0"));
}

TEST(Tabellenzeilen, GleicheSpalteDasSpaetereGewinnt) {
    Modell m;
    MitSpalte(Zustand(m, "Erster", "1"), 1, 1.0);
    MitSpalte(Zustand(m, "Zweiter", "1"), 1, 2.0);
    EXPECT_EQ(Kopfzeile(m.Objekte).substr(15, 15), R("Zweiter"));
    EXPECT_EQ(Datenzeile(m.Objekte, 0.0, 1.0, 0).substr(15, 15), R("2"));
}
