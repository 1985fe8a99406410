// Von Hand nach dem XMILE-Standard geschriebene Modelle (tests/data/xmile), mit
// kelvora-sim gerechnet und gegen unabhängig gerechnete Werte geprüft: geschlossene
// Lösungen oder ein eigener kleiner Integrator im Test.
#include "Xmilehilfe.h"
#include "cli/SimAufruf.h"

#include <cmath>
#include <functional>
#include <numbers>

using namespace simtest;
using namespace xmiletest;

namespace {

Tabelle Rechne(const char* datei, std::string* bericht = nullptr) {
    const Ergebnis e = Sim({Testdatei(datei), "--saat", "1", "--exakt"});
    EXPECT_EQ(e.Status, SimErfolg) << datei << ":\n" << e.Fehler;
    if (bericht) *bericht = e.Fehler;
    return LiesCsv(e.Aus);
}

// Lineare Interpolation, außerhalb der Randwert (XMILEs "continuous").
double Interpoliere(const std::vector<double>& x, const std::vector<double>& y, double t) {
    if (t <= x.front()) return y.front();
    if (t >= x.back()) return y.back();
    std::size_t i = 1;
    while (x[i] < t) ++i;
    return y[i - 1] + (t - x[i - 1]) * (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
}

void Nahe(double ist, double soll, double rel, const std::string& was) {
    EXPECT_NEAR(ist, soll, rel * std::max(1.0, std::fabs(soll))) << was;
}

} // namespace

// Toleranzen: Kelvora liest Dezimalzahlen Stelle für Stelle (1e-16 relativ je Zahl);
// die Modelle vergleichen darum mit 1e-9 relativ, RK4 gegen die Lösung mit 1e-7.
TEST(XmileModelle, WachstumEulerGeschlossen) {
    const Tabelle t = Rechne("wachstum.xmile");
    ASSERT_EQ(t.Zeilen.size(), 11u);
    EXPECT_EQ(t.Kopf[1], "Population");
    for (const auto& z : t.Zeilen)
        Nahe(z[t.Spalte("Population")], 100 * std::pow(1.0125, 4 * z[0]), 1e-9, "Population");
}

TEST(XmileModelle, ZerfallRungeKuttaMitKehrwertDt) {
    const Tabelle t = Rechne("zerfall.xmile");
    ASSERT_EQ(t.Zeilen.size(), 11u); // save_step 2 über 20
    const double x = std::log(2.0) / 5 * 0.25;
    const double f = 1 - x + x * x / 2 - x * x * x / 6 + x * x * x * x / 24;
    for (const auto& z : t.Zeilen) {
        const double n = z[t.Spalte("Nuclei")];
        Nahe(n, 1000 * std::pow(f, z[0] / 0.25), 1e-9, "RK4-Schritte");
        Nahe(n, 1000 * std::pow(2.0, -z[0] / 5), 1e-7, "Lösung");
    }
}

TEST(XmileModelle, RaeuberBeuteGegenEigenenEuler) {
    const Tabelle t = Rechne("raeuber_beute.xmile");
    ASSERT_EQ(t.Zeilen.size(), 21u);
    double prey = 40, pred = 9;
    for (int k = 0; k <= 2000; ++k) {
        if (k % 100 == 0) {
            const auto& z = t.Zeilen[static_cast<std::size_t>(k / 100)];
            Nahe(z[t.Spalte("Prey")], prey, 1e-8, "Prey");
            Nahe(z[t.Spalte("Predators")], pred, 1e-8, "Predators");
        }
        const double geburt = prey * 0.1, frass = 0.02 * prey * pred, nach = 0.01 * prey * pred,
                     tod = 0.3 * pred;
        prey += 0.01 * (geburt - frass);
        pred += 0.01 * (nach - tod);
    }
}

TEST(XmileModelle, SirMitStartwertenAusAnderenGroessen) {
    std::string bericht;
    const Tabelle t = Rechne("sir.xmile", &bericht);
    ASSERT_EQ(t.Zeilen.size(), 121u); // ohne save_step: jeder Schritt
    EXPECT_NE(bericht.find("»Susceptible«: der Startwert »total_population-Infected« nennt andere "
                           "Größen; er ist zur Startzeit vorab berechnet: 9990."),
              std::string::npos)
        << bericht;
    double s = 9990, i = 10, r = 0;
    for (const auto& z : t.Zeilen) {
        Nahe(z[t.Spalte("Susceptible")], s, 1e-9, "S");
        Nahe(z[t.Spalte("Infected")], i, 1e-9, "I");
        Nahe(z[t.Spalte("Recovered")], r, 1e-9, "R");
        const double ansteckung = 0.4 * s * i / 10000, genesung = i / 5;
        s -= 0.5 * ansteckung;
        i += 0.5 * (ansteckung - genesung);
        r += 0.5 * genesung;
    }
}

TEST(XmileModelle, GrafischeFunktionenInJederForm) {
    std::string bericht;
    const Tabelle t = Rechne("grafik.xmile", &bericht);
    ASSERT_EQ(t.Zeilen.size(), 25u);
    double lager = 0;
    for (const auto& z : t.Zeilen) {
        const double zeit = z[0];
        Nahe(z[t.Spalte("Nachfrage")], Interpoliere({0, 3, 6, 9, 12}, {0, 10, 20, 10, 0}, zeit) + 1,
             1e-12, "benannt, aufgerufen");
        Nahe(z[t.Spalte("Effekt")],
             Interpoliere({-5, -1, 0, 2, 5}, {-2, -1.5, 0, 3, 4}, zeit - 5), 1e-12, "xpts negativ");
        const double zugang = Interpoliere({0, 5, 10}, {1, 2, 3}, zeit);
        Nahe(z[t.Spalte("Zugang")], zugang, 1e-12, "am Fluss");
        Nahe(z[t.Spalte("Lager")], lager, 1e-12, "Lager");
        lager += 0.5 * zugang;
    }
    EXPECT_NE(bericht.find("Aufruf der grafischen Funktion »saison« als Tabelle"), std::string::npos);
    EXPECT_NE(bericht.find("die grafische Funktion des Flusses steht in der Hilfsgröße"), std::string::npos);
}

TEST(XmileModelle, VerzoegerungenUndGlaettungenGegenEigenenEuler) {
    const Tabelle t = Rechne("verzoegerungen.xmile");
    ASSERT_EQ(t.Zeilen.size(), 21u);
    const double dt = 0.25;
    auto ein = [](double zeit) { return 5 + (zeit >= 2 ? 10.0 : 0.0); };
    double d1 = 5 * 4, d3[3] = {10, 10, 10}, s1 = 5, s3[3] = {2, 2, 2}, mittel = 5;
    std::vector<double> verlauf;
    for (int k = 0; k <= 80; ++k) {
        const double zeit = k * dt, e = ein(zeit);
        verlauf.push_back(e);
        if (k % 4 == 0) {
            const auto& z = t.Zeilen[static_cast<std::size_t>(k / 4)];
            Nahe(z[t.Spalte("d1")], d1 / 4, 1e-9, "DELAY1");
            Nahe(z[t.Spalte("d3")], d3[2] / 2, 1e-9, "DELAY3");
            Nahe(z[t.Spalte("s1")], s1, 1e-9, "SMTH1");
            Nahe(z[t.Spalte("s3")], s3[2], 1e-9, "SMOOTH3");
            Nahe(z[t.Spalte("tr")], (e - mittel) / (mittel * 2), 1e-9, "TREND");
            Nahe(z[t.Spalte("df")], zeit >= 3 ? verlauf[static_cast<std::size_t>(k - 12)] : 5, 1e-9,
                 "DELAY");
        }
        const double a1 = d1 / 4, f1 = d3[0] / 2, f2 = d3[1] / 2, f3 = d3[2] / 2;
        d1 += dt * (e - a1);
        d3[0] += dt * (e - f1);
        d3[1] += dt * (f1 - f2);
        d3[2] += dt * (f2 - f3);
        const double g1 = (e - s3[0]), g2 = (s3[0] - s3[1]), g3 = (s3[1] - s3[2]);
        s3[0] += dt * g1;
        s3[1] += dt * g2;
        s3[2] += dt * g3;
        s1 += dt * (e - s1) / 3;
        mittel += dt * (e - mittel) / 2;
    }
}

TEST(XmileModelle, OhneAnsichtImRaster) {
    const Tabelle t = Rechne("ohne_sicht.xmile");
    ASSERT_EQ(t.Zeilen.size(), 9u);
    for (const auto& z : t.Zeilen) {
        Nahe(z[t.Spalte("Tank")], 5 + 1.5 * z[0], 1e-12, "Tank");
        Nahe(z[t.Spalte("Summe")], 5 + 2 * z[0], 1e-12, "Summe");
    }
    Modell m;
    Bericht b;
    std::string fehler;
    ASSERT_TRUE(LiesXmile(Testdatei("ohne_sicht.xmile"), m, b, fehler)) << fehler;
    EXPECT_TRUE(m.Objekte.VerweiseStimmig());
    std::vector<Punkt> mitten;
    for (const auto& o : m.Objekte) {
        const Kasten r = o->HoleRechteck();
        EXPECT_TRUE(r.Links >= 0 && r.Oben >= 0 && r.Rechts <= 1500 && r.Unten <= 1500) << o->Name;
        if (o->Art != ArtPfeil) mitten.push_back(o->Mitte());
    }
    for (std::size_t i = 0; i < mitten.size(); ++i)
        for (std::size_t j = i + 1; j < mitten.size(); ++j)
            EXPECT_FALSE(mitten[i] == mitten[j]) << "zwei Objekte an derselben Stelle";
    // Der Fluss zwischen den Beständen liegt zwischen ihnen.
    const auto* ablauf = static_cast<VentilObjekt*>(Objekt(m, "Ablauf"));
    EXPECT_EQ(ablauf->Quelle, Objekt(m, "Tank"));
    EXPECT_EQ(ablauf->Senke, Objekt(m, "Becken"));
}

TEST(XmileModelle, WerkzeugdateiMitErweiterungenUndEinemSchritt) {
    std::string bericht;
    const Tabelle t = Rechne("fremd.xmile", &bericht);
    ASSERT_EQ(t.Zeilen.size(), 2u);
    EXPECT_EQ(t.Zeilen[0], (std::vector<double>{1, 10, 30, 10, 5}));
    EXPECT_EQ(t.Zeilen[1], (std::vector<double>{1.5, 25, 30, 10, 12.5}));
    for (const char* zeile :
         {"das Präfix »foo« ist nirgends deklariert", "Erweiterungen im Namensraum »isee«",
          "die ältere XMILE-Adresse", "»Kunden im Laden.« heißt in Kelvora Kunden_im_Laden",
          "»Zugang (neu)« heißt in Kelvora Zugang_neu", "»Größe \"x\"« heißt in Kelvora Größe_x",
          "nur einen Schritt", "Lage: die Ansicht ist verschoben",
          "»Zugang (neu)«: nicht negativer Fluss"})
        EXPECT_NE(bericht.find(zeile), std::string::npos) << zeile << "\n" << bericht;
}

TEST(XmileModelle, WasWerkzeugeSchreiben) {
    std::string bericht;
    const Tabelle t = Rechne("wild.xmile", &bericht);
    ASSERT_EQ(t.Zeilen.size(), 21u);
    double vorrat = 20, tank = 50;
    for (const auto& z : t.Zeilen) {
        const double zeit = z[0];
        const double transfer = std::max(zeit < 4 ? 4.0 : -4.0, 0.0);
        const double abfluss = std::min(30.0, std::max(0.0, tank / 0.5 + transfer));
        Nahe(z[t.Spalte("Vorrat")], vorrat, 1e-12, "Vorrat");
        Nahe(z[t.Spalte("Tank")], tank, 1e-12, "Tank");
        Nahe(z[t.Spalte("Abfluss")], abfluss, 1e-12, "Abfluss");
        EXPECT_GE(z[t.Spalte("Tank")], 0.0);
        Nahe(z[t.Spalte("m1")], 2, 1e-12, "-7 MOD 3");
        Nahe(z[t.Spalte("m2")], -0.5, 1e-12, "7.5 mod -2");
        Nahe(z[t.Spalte("logik")], ((zeit > 2 && !(zeit > 5)) || zeit == 0) ? 1 : 0, 0, "logik");
        Nahe(z[t.Spalte("anfang")], 57, 1e-12, "INIT");
        Nahe(z[t.Spalte("quote")], zeit == 3 ? -1 : 10 / (zeit - 3), 1e-12, "SAFEDIV");
        Nahe(z[t.Spalte("winkel")], std::numbers::pi / 6 + std::numbers::pi, 1e-12, "ARCSIN+ARCCOS");
        const bool pulszeit = zeit == 2 || zeit == 5 || zeit == 8;
        Nahe(z[t.Spalte("puls")], pulszeit ? 24 : 0, 0, "PULSE");
        Nahe(z[t.Spalte("stufe")], zeit >= 1.5 ? 3 : 0, 0, "STEP");
        Nahe(z[t.Spalte("rampe_2")], zeit > 1 ? 2 * (std::min(zeit, 4.0) - 1) : 0, 1e-12, "RAMP");
        Nahe(z[t.Spalte("geschuetzt")], zeit == 0 ? 0 : 1 / zeit, 1e-12, "IF mit Division");
        Nahe(z[t.Spalte("quadrat_2")], (zeit - 5) * (zeit - 5) - 0.5, 1e-12, "Potenzen");
        vorrat -= 0.5 * transfer;
        tank += 0.5 * (transfer - abfluss);
    }
    EXPECT_NE(bericht.find("»Tank«: nicht negativer Bestand"), std::string::npos);
    EXPECT_NE(bericht.find("»rampe« heißt in Kelvora rampe_2"), std::string::npos);
}

TEST(XmileModelle, UnbekanntesWirdMitGrundAbgelehnt) {
    const Ergebnis e = Sim({Testdatei("unbekannt.xmile")});
    EXPECT_EQ(e.Status, SimLauffehler);
    EXPECT_EQ(e.Aus, "");
    for (const char* zeile :
         {"Makro »verdopple« wird nicht übernommen", "Felder (Arrays)",
          "das Verfahren »gear« gibt es in Kelvora nicht; gerechnet wird mit Runge-Kutta",
          "Modell »Markt« wird als Untermodell nicht übernommen", "Modul »Markt«",
          "»feld« → Hilfsgröße feld: ABGELEHNT, Felder (Arrays) gibt es in Kelvora nicht",
          "»index« → Hilfsgröße index: ABGELEHNT", "»modulwert« → Hilfsgröße modulwert: ABGELEHNT, "
                                                   "die Gleichung ist nicht lesbar: Verweis in ein Modul",
          "»makro« → Hilfsgröße makro: ABGELEHNT, das Makro VERDOPPLE",
          "»unbekannt« → Hilfsgröße unbekannt: ABGELEHNT, die Funktion LOOKUP_EXTRA",
          "»prognose« → Hilfsgröße prognose: ABGELEHNT, FORCST",
          "»Band« → Zustand Band: ABGELEHNT, Förderbänder", "»Schlange« → Zustand Schlange: ABGELEHNT",
          "»Leck« → Hilfsgröße Leck: ABGELEHNT", "»gut« → Hilfsgröße gut = 1",
          "Das Modell ist nicht vollständig"})
        EXPECT_NE(e.Fehler.find(zeile), std::string::npos) << zeile << "\n" << e.Fehler;
}
