// Die Gleichungsliste: vier Gruppen, feste Texte, Bilanzen der Zustände und die
// umbrochenen Punkte der Tabellen.

#include "output/Gleichungsliste.h"
#include "simulation/TestModell.h"

#include <gtest/gtest.h>

namespace {

using testmodell::Fluss;
using testmodell::Hilfsgroesse;
using testmodell::Pfeil;
using testmodell::Zustand;
using Zeilen = std::vector<std::string>;

const std::string Aenderungen = " Zustands\xE4nderungen "; // Windows-1252

void SetzeTabelle(WertObjekt* w, const std::vector<Tabellenpunkt>& punkte) {
    w->Tabellenart = 1;
    w->Tabelle = std::make_unique<PunktListe>();
    for (const auto& p : punkte) w->Tabelle->Anhaengen(p);
}

} // namespace

TEST(Gleichungsliste, LeeresModellHatSiebenZeilen) {
    Modell m;
    EXPECT_EQ(Gleichungsliste(m.Objekte), (Zeilen{" Zustandsgleichungen ", "  ", Aenderungen, " ",
                                                  " Konstanten ", "  ", " Zwischenwerte "}));
}

TEST(Gleichungsliste, GruppenInListenreihenfolge) {
    Modell m;
    auto* rate = Hilfsgroesse(m, "Rate", "0.1");
    auto* b = Zustand(m, "B", "100");
    auto* s = Zustand(m, "S", "");      // ohne Flüsse, Gleichung leer
    auto* t = Zustand(m, "T\xFC", "5"); // "Tü": nur ein Abfluss, Umlaut als ein Byte
    Fluss(m, "Zu", "Rate*B", nullptr, b);
    Fluss(m, "Ab1", "1", b, nullptr);
    Fluss(m, "Ab2", "2", b, nullptr);
    Fluss(m, "Weg", "3", t, nullptr);
    auto* wirkung = Hilfsgroesse(m, "Wirkung", "Rate*2");
    Pfeil(m, rate, wirkung);
    auto* kurve = Hilfsgroesse(m, "Kurve", "ZEIT"); // Tabelle ohne Pfeil: Zwischenwert
    SetzeTabelle(kurve, {});
    (void)s;
    EXPECT_EQ(Gleichungsliste(m.Objekte), (Zeilen{" Zustandsgleichungen ",
                                                  "     B.neu <-- B.alt + dt*(Zu-Ab1-Ab2)",
                                                  "       Startwert  = 100",
                                                  "     S.neu <-- S.alt + dt*()",
                                                  "       Startwert  = ",
                                                  "     T\xFC.neu <-- T\xFC.alt + dt*(-Weg)",
                                                  "       Startwert  = 5",
                                                  "  ",
                                                  Aenderungen,
                                                  "      Zu = Rate*B",
                                                  "      Ab1 = 1",
                                                  "      Ab2 = 2",
                                                  "      Weg = 3",
                                                  " ",
                                                  " Konstanten ",
                                                  "      Rate = 0.1",
                                                  "  ",
                                                  " Zwischenwerte ",
                                                  "      Wirkung = Rate*2",
                                                  "      Kurve = ZEIT",
                                                  "      ()"}));
}

TEST(Gleichungsliste, TabellenpunkteUmbrochen) {
    struct Fall {
        std::vector<Tabellenpunkt> punkte;
        Zeilen tabelle; // die Zeilen nach "      K = x"
    };
    const std::string fuenf = "(0.00;0.00)(1.00;10.00)(2.00;20.00)(3.00;30.00)(4.00;40.00)";
    const std::vector<Tabellenpunkt> zehn = {{0, 0},  {1, 10}, {2, 20}, {3, 30}, {4, 40},
                                             {5, 50}, {6, 60}, {7, 70}, {8, 80}, {9, 90}};
    const Fall faelle[] = {
        // nach dem fünften Punkt ist die Zeile 66 Zeichen lang
        {{zehn.begin(), zehn.begin() + 7}, {"      (" + fuenf, "       (5.00;50.00)(6.00;60.00))"}},
        // Umbruch gleich nach dem letzten Punkt
        {zehn,
         {"      (" + fuenf, "       (5.00;50.00)(6.00;60.00)(7.00;70.00)(8.00;80.00)(9.00;90.00)",
          "       )"}},
        // mindestens 4 Zeichen, längere nehmen ihren Platz
        {{{-1.5, 100.0}, {0.125, -2.005}, {0.5, 0.25}},
         {"      ((-1.50;100.00)(0.13;-2.01)(0.50;0.25))"}},
    };
    for (const Fall& f : faelle) {
        Modell m;
        auto* k = Hilfsgroesse(m, "K", "x");
        SetzeTabelle(k, f.punkte);
        Zeilen erwartet{"      K = x"};
        erwartet.insert(erwartet.end(), f.tabelle.begin(), f.tabelle.end());
        const Zeilen liste = Gleichungsliste(m.Objekte);
        EXPECT_EQ(Zeilen(liste.begin() + 7, liste.end()), erwartet);
        for (const auto& z : liste) EXPECT_LE(z.size(), 60u + 13u) << z;
    }
}
