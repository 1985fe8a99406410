// Jedes Beispielmodell rechnet in kelvora-sim mit beiden Verfahren; wo es eine
// geschlossene Lösung oder eine Erhaltungsgröße gibt, wird sie geprüft.
#include "SimAufruf.h"

#include <cmath>

using namespace simtest;

namespace {

std::string Beispiel(const char* datei) {
    return std::string(KELVORA_QUELLEN) + "/examples/" + datei;
}

// Bitgenau, denn geprüft wird die Rechnung selbst, bis 1e-12 genau.
Tabelle Rechne(const char* datei, const char* methode, std::vector<std::string> mehr = {}) {
    std::vector<std::string> argumente = {Beispiel(datei), "--exakt", "--methode", methode};
    argumente.insert(argumente.end(), mehr.begin(), mehr.end());
    const Ergebnis e = Sim(argumente);
    EXPECT_EQ(e.Status, SimErfolg) << datei << " " << methode << ": " << e.Fehler;
    EXPECT_EQ(e.Fehler, "");
    return LiesCsv(e.Aus);
}

double Relativ(double ist, double soll) {
    return std::fabs(ist - soll) / std::fabs(soll);
}

} // namespace

TEST(Beispiele, AlleRechnenMitBeidenVerfahren) {
    struct Fall {
        const char* datei;
        std::size_t zeilen;
        const char* kopf;
    };
    const Fall faelle[] = {
        {"exponentielles_wachstum.dyn", 51, "Zeit;Kapital;Zinsen;Zinssatz"},
        {"radioaktiver_zerfall.dyn", 51, "Zeit;Kerne;Zerfall;Zerfallskonstante;Halbwertszeit"},
        {"raeuber_beute.dyn", 201,
         "Zeit;Beute;Räuber;Geburten_Beute;Gefressene_Beute;Geburten_Räuber;Tod_Räuber;"
         "Geburtsrate;Fressrate;Verwertung;Sterberate"},
        {"sir_epidemie.dyn", 151,
         "Zeit;Anfällige;Infizierte;Genesene;Ansteckung;Genesung;Kontaktrate;Bevölkerung;"
         "Krankheitsdauer"},
        {"lagerhaltung.dyn", 51,
         "Zeit;Unterwegs;Lager;Bestellung;Lieferung;Verkauf;Nachfrage;Bestellrate;Ziellager;"
         "Anpassungszeit;Lieferzeit"},
    };
    for (const auto& f : faelle) {
        for (const char* methode : {"euler", "runge-kutta"}) {
            const Ergebnis e = Sim({Beispiel(f.datei), "--methode", methode});
            EXPECT_EQ(e.Status, SimErfolg) << f.datei << " " << methode << ": " << e.Fehler;
            EXPECT_EQ(e.Aus.substr(0, e.Aus.find('\n')), f.kopf);
            const Tabelle t = LiesCsv(e.Aus);
            EXPECT_EQ(t.Zeilen.size(), f.zeilen) << f.datei;
            for (const auto& zeile : t.Zeilen)
                for (double x : zeile) EXPECT_TRUE(std::isfinite(x)) << f.datei;
        }
    }
}

TEST(Beispiele, WachstumMitZinseszins) {
    // Euler mit dt = 1 ist genau der Zinseszins 1000 · 1,05^t.
    Tabelle t = Rechne("exponentielles_wachstum.dyn", "euler");
    for (const auto& z : t.Zeilen)
        EXPECT_LT(Relativ(z[1], 1000 * std::pow(1.05, z[0])), 1e-12) << z[0];
    // Runge-Kutta trifft die stetige Verzinsung 1000 · e^(0,05 t).
    t = Rechne("exponentielles_wachstum.dyn", "runge-kutta");
    for (const auto& z : t.Zeilen)
        EXPECT_LT(Relativ(z[1], 1000 * std::exp(0.05 * z[0])), 2e-7) << z[0];
    EXPECT_NEAR(t.Zeilen.back()[1], 1000 * std::exp(2.5), 0.01);
}

TEST(Beispiele, ZerfallMitHalbwertszeit) {
    Tabelle t = Rechne("radioaktiver_zerfall.dyn", "runge-kutta");
    for (const auto& z : t.Zeilen)
        EXPECT_LT(Relativ(z[1], 1000 * std::pow(2.0, -z[0] / 10)), 1e-7) << z[0];
    EXPECT_NEAR(t.Zeilen[10][1], 500, 1e-4); // nach einer Halbwertszeit
    // Euler mit dt = 0,5: je Schritt der Faktor 1 − 0,5 · ln 2 / 10.
    t = Rechne("radioaktiver_zerfall.dyn", "euler");
    const double faktor = 1 - 0.5 * std::log(2.0) / 10;
    for (const auto& z : t.Zeilen)
        EXPECT_LT(Relativ(z[1], 1000 * std::pow(faktor, 2 * z[0])), 1e-11) << z[0];
}

TEST(Beispiele, RaeuberBeuteBehaeltIhreErhaltungsgroesse) {
    // V = δ·x − γ·ln x + β·y − α·ln y bleibt auf jeder Bahn gleich.
    const double alpha = 0.5, beta = 0.025, delta = 0.005, gamma = 0.5;
    const auto v = [&](double x, double y) {
        return delta * x - gamma * std::log(x) + beta * y - alpha * std::log(y);
    };
    const Tabelle t = Rechne("raeuber_beute.dyn", "runge-kutta");
    const double v0 = v(t.Zeilen[0][1], t.Zeilen[0][2]);
    double kleinsteBeute = 1e9, groessteBeute = 0;
    for (const auto& z : t.Zeilen) {
        EXPECT_NEAR(v(z[1], z[2]), v0, 1e-6) << z[0];
        kleinsteBeute = std::min(kleinsteBeute, z[1]);
        groessteBeute = std::max(groessteBeute, z[1]);
    }
    // Sie schwingt um das Gleichgewicht γ/δ = 100; bei y = α/β = 20 beginnt sie im Maximum.
    EXPECT_LT(kleinsteBeute, 70);
    EXPECT_NEAR(groessteBeute, 150, 1e-9);
}

TEST(Beispiele, EpidemieErhaeltDieBevoelkerung) {
    for (const char* methode : {"euler", "runge-kutta"}) {
        const Tabelle t = Rechne("sir_epidemie.dyn", methode);
        const std::size_t s = t.Spalte("Anfällige"), i = t.Spalte("Infizierte"),
                          r = t.Spalte("Genesene");
        for (const auto& z : t.Zeilen) EXPECT_NEAR(z[s] + z[i] + z[r], 10000, 1e-8) << methode;
        if (std::string(methode) == "runge-kutta") {
            // Genaue Lösung: S = S0 · exp(−(β/γ) · (R − R0) / N) mit β/γ = 3.
            for (const auto& z : t.Zeilen)
                EXPECT_LT(Relativ(z[s], 9990 * std::exp(-3 * z[r] / 10000)), 1e-6) << z[0];
        }
    }
}

TEST(Beispiele, LagerhaltungMitLieferzeit) {
    // Mit Euler und dt = 0,25 hält "Unterwegs" genau die Bestellungen der letzten
    // Lieferzeit (3 = 12 Schritte), sobald die Anfangsfüllung ausgeliefert ist.
    const Tabelle t = Rechne("lagerhaltung.dyn", "euler", {"--speicherintervall", "0,25"});
    ASSERT_EQ(t.Zeilen.size(), 201u);
    const std::size_t unterwegs = t.Spalte("Unterwegs"), bestellung = t.Spalte("Bestellung"),
                      lieferung = t.Spalte("Lieferung"), nachfrage = t.Spalte("Nachfrage");
    for (std::size_t k = 12; k < t.Zeilen.size(); ++k) {
        double summe = 0;
        for (std::size_t j = k - 12; j < k; ++j) summe += t.Zeilen[j][bestellung];
        EXPECT_NEAR(t.Zeilen[k][unterwegs], 0.25 * summe, 1e-9) << k;
        EXPECT_EQ(t.Zeilen[k][lieferung], t.Zeilen[k - 12][bestellung]) << k;
    }
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(t.Zeilen[k][lieferung], 20);
    // Nachfrage aus der Tabelle: 20 bis Woche 10, 30 ab Woche 15, dazwischen linear.
    EXPECT_EQ(t.Zeilen[0][nachfrage], 20);
    EXPECT_DOUBLE_EQ(t.Zeilen[50][nachfrage], 25); // Woche 12,5
    EXPECT_EQ(t.Zeilen[80][nachfrage], 30);
}
