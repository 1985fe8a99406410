// Der Zeilenspeicher und die Wertetabelle, wie ein Lauf sie füllt.

#include "output/Wertetabelle.h"
#include "output/Tabellenausgabe.h"
#include "simulation/TestModell.h"

#include <gtest/gtest.h>

using namespace testmodell;

TEST(Zeilenspeicher, ZeilenMitUndOhneLeerzeichenAmEnde) {
    Zeilenspeicher z;
    for (const char* zeile : {"  a  b   ", "", "   ", "x"}) z.Anhaengen(zeile);
    ASSERT_EQ(z.Anzahl(), 4u);
    EXPECT_EQ(z.Zeile(0), "  a  b   ");
    EXPECT_EQ(z.Text(0), "  a  b");
    EXPECT_EQ(z.Zeile(2), "   ");
    EXPECT_EQ(z.Text(2), "");
    EXPECT_EQ(z.Text(3), "x");
    EXPECT_EQ(Textkopie(z), "  a  b   \r\n\r\n   \r\nx\r\n");
    z.Leeren();
    EXPECT_TRUE(z.Leer());
    EXPECT_EQ(Textkopie(z), "");
}

namespace {

// Wachstum mit Rate 0,5, dt 0,5 und Euler: B = 1,25^k
struct Wachstum : Laufumgebung {
    Wachstum() {
        b = Zustand(M, "Bestand", "1");
        f = Fluss(M, "Zuwachs", "Bestand*0.5", nullptr, b);
        M.Numerik = NumerikParameter(0.0, 2.0, 0.5, 1.0, true);
    }
    // Ein Lauf in die Tabelle.
    Laufergebnis Rechne() { return Simuliere(M, Ue, Melder, ausgabe, Cursor); }

    ZustandObjekt* b;
    VentilObjekt* f;
    std::int16_t stellen = 3;
    Wertetabelle tabelle{stellen};
    Tabellenausgabe ausgabe{tabelle};
};

} // namespace

TEST(Wertetabelle, LaufFuelltKopfUndGespeicherteSchritte) {
    Wachstum w;
    w.b->Spalte = 1;
    w.f->Spalte = 2;
    ASSERT_EQ(w.Rechne(), Laufergebnis::Abgeschlossen);
    const Zeilenspeicher& z = w.tabelle.Zeilen();
    // Kopf, Trennlinie und die Schritte zu den Zeiten 0, 1 und 2 (jeder zweite)
    ASSERT_EQ(z.Anzahl(), 5u);
    EXPECT_EQ(z.Zeile(0).substr(0, 45), "         Zeit          Bestand        Zuwachs");
    EXPECT_EQ(z.Zeile(1), std::string(45, '-'));
    EXPECT_EQ(z.Text(2), "            0.0          1.000          0.500");
    EXPECT_EQ(z.Text(3), "            1.0          1.563          0.781");
    EXPECT_EQ(z.Text(4), "            2.0          2.441          1.221");
    EXPECT_EQ(z.Laenge(4), 240u);

    // Der nächste Lauf beginnt die Tabelle neu, mit den Stellen, die dann gelten.
    w.stellen = 0;
    w.f->Spalte = -1;
    ASSERT_EQ(w.Rechne(), Laufergebnis::Abgeschlossen);
    ASSERT_EQ(z.Anzahl(), 5u);
    EXPECT_EQ(z.Zeile(1), std::string(30, '-'));
    EXPECT_EQ(z.Text(4), "            2.0              2");
}

TEST(Wertetabelle, SpeicherIstDerTextDerZeilen) {
    Wachstum w;
    w.b->Spalte = 3;
    w.M.Numerik = NumerikParameter(0.0, 10000.0, 0.5, 0.5, true);
    w.f->Gleichung = "0";
    ASSERT_EQ(w.Rechne(), Laufergebnis::Abgeschlossen);
    const Zeilenspeicher& z = w.tabelle.Zeilen();
    ASSERT_EQ(z.Anzahl(), 20003u);
    std::size_t text = 0;
    for (std::size_t i = 0; i < z.Anzahl(); ++i) text += z.Text(i).size();
    EXPECT_EQ(text, 20003u * 60u - 30u); // Trennlinie 30 Zeichen, alle anderen 60
    // je Zeile der Text und 12 Bytes Verwaltung
    EXPECT_LE(z.Bytes(), text + z.Anzahl() * 12 + 256);
}
