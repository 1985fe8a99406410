// Die Ausgaben eines Laufs an die jüngsten Fenster: Punkte, Zeilen, Bereiche, Fehlerweg.
#include "output/Laufausgaben.h"
#include "output/Skalenwert.h"
#include "simulation/TestModell.h"

#include <gtest/gtest.h>

using namespace testmodell;

namespace {

struct Fenster final : Diagrammziel {
    Diagrammfenster Bild;
    int Neugezeichnet = 0;
    explicit Fenster(bool autoSkala = true, bool gleich = true)
        : Bild(autoSkala, gleich, true, false) {}
    Diagrammfenster& Diagrammbild() override { return Bild; }
    void NeuZeichnen() override { ++Neugezeichnet; }
    const Kurvenzug& Kurve(int k) const { return *Bild.Bild().Kurve(Bild.KurvenNummer(k)); }
};

struct Tabelle final : Tabellenziel {
    std::vector<std::string> Aufrufe;
    void TabelleLeeren() override { Aufrufe.push_back("Leeren"); }
    void Tabellenkopf(const Laufstand&) override { Aufrufe.push_back("Kopf"); }
    void Tabellenzeile(const Laufstand& l) override {
        Aufrufe.push_back("Zeile " + std::to_string(static_cast<int>(l.Zeit)));
    }
    void TabelleNeuZeichnen() override { Aufrufe.push_back("NeuZeichnen"); }
};

struct Offen final : Ausgabefenster {
    explicit Offen(Fenster* zeit = nullptr, Fenster* phase = nullptr, Tabelle* tab = nullptr)
        : Zeit(zeit), Phase(phase), Tab(tab) {}
    Fenster* Zeit;
    Fenster* Phase;
    Tabelle* Tab;
    Diagrammziel* AktuellesZeitdiagramm() override { return Zeit; }
    Diagrammziel* AktuellesPhasendiagramm() override { return Phase; }
    Tabellenziel* AktuelleTabelle() override { return Tab; }
};

// Bestand mit konstantem Zufluss (Euler), dazu eine Hilfsgröße; die Fenster wie gewählt.
struct Umgebung : Laufumgebung {
    Umgebung(const std::string& start, const std::string& rate, double intervall = 1) {
        B = Zustand(M, "Bestand_\xC4", start);
        Z = Fluss(M, "Zufluss", rate, nullptr, B);
        H = Hilfsgroesse(M, "Halb", "Bestand_\xC4/2");
        Pfeil(M, B, H);
        M.Numerik = NumerikParameter(0, 100, 1, intervall, true);
    }
    Laufergebnis Lauf(Ausgabefenster& fenster, std::function<std::string()> datum = {}) {
        Laufausgaben aus(fenster, Wahl, std::move(datum));
        return Simuliere(M, Ue, Melder, aus, Cursor);
    }
    ZustandObjekt* B;
    VentilObjekt* Z;
    WertObjekt* H;
    Ausgabewahl Wahl;
};

std::vector<double> Xe(const Kurvenzug& k) {
    std::vector<double> x;
    for (const auto& p : k.Punktliste) x.push_back(p.X);
    return x;
}

} // namespace

// 0 bis 100 mit dt 1 und Speicherintervall 3: Zeitdiagramm und Tabelle bekommen die
// Zeiten 0, 3, ..., 99, das Phasendiagramm alle 101 Schritte.
TEST(Laufausgaben, GespeicherteUndAlleSchritte) {
    Umgebung u("0", "1", 3);
    u.B->Kurve = 2;
    u.H->Kurve = 1;
    u.Z->Phasenrolle = 1;
    u.B->Phasenrolle = 2;
    Fenster zeit;
    Fenster phase;
    Tabelle tabelle;
    Offen offen(&zeit, &phase, &tabelle);
    ASSERT_EQ(u.Lauf(offen, [] { return std::string("Jetzt"); }), Laufergebnis::Abgeschlossen);

    std::vector<double> zeiten;
    for (int t = 0; t <= 99; t += 3) zeiten.push_back(t);
    EXPECT_EQ(Xe(zeit.Kurve(1)), zeiten);
    EXPECT_EQ(Xe(zeit.Kurve(2)), zeiten);
    EXPECT_EQ(zeit.Kurve(2).Punktliste[5].Y, 15); // Wert im Schritt 15
    EXPECT_EQ(zeit.Kurve(1).Punktliste[5].Y, 7.5);
    EXPECT_TRUE(zeit.Kurve(3).Punktliste.empty());
    EXPECT_EQ(zeit.Kurve(1).Name, "Halb");
    EXPECT_EQ(zeit.Kurve(2).Name, "Bestand_\u00c4");
    EXPECT_FALSE(zeit.Kurve(3).Name);

    const auto& bahn = phase.Kurve(1).Punktliste;
    ASSERT_EQ(bahn.size(), 101u);
    EXPECT_EQ(bahn[40].X, 1); // Zufluss
    EXPECT_EQ(bahn[40].Y, 40);
    EXPECT_FALSE(phase.Kurve(1).Name);
    // Der Platz der Punkte ist genau ihre Zahl.
    EXPECT_EQ(bahn.capacity(), bahn.size());
    EXPECT_EQ(zeit.Kurve(2).Punktliste.capacity(), zeiten.size());

    ASSERT_EQ(tabelle.Aufrufe.size(), 2 + zeiten.size() + 1);
    EXPECT_EQ(tabelle.Aufrufe[0], "Leeren");
    EXPECT_EQ(tabelle.Aufrufe[1], "Kopf");
    EXPECT_EQ(tabelle.Aufrufe[2], "Zeile 0");
    EXPECT_EQ(tabelle.Aufrufe[35], "Zeile 99");
    EXPECT_EQ(tabelle.Aufrufe.back(), "NeuZeichnen");

    EXPECT_EQ(zeit.Neugezeichnet, 1);
    EXPECT_EQ(phase.Neugezeichnet, 1);
    EXPECT_EQ(zeit.Bild.Bild().Datumstext(), "Jetzt");
    EXPECT_EQ(phase.Bild.Bild().Datumstext(), "Jetzt");
    // Phasenbereiche: x bleibt 1 (Start 0 bis 1), y 0 bis 100.
    EXPECT_EQ(phase.Bild.Bild().Xbis(), RundeSkalenwert(1));
    EXPECT_EQ(phase.Bild.Bild().Ybis(), 100);

    // Ein zweiter Lauf ersetzt die Kurven; ohne Datum steht keins mehr da.
    u.M.Numerik.Speicherintervall = 50;
    ASSERT_EQ(u.Lauf(offen), Laufergebnis::Abgeschlossen);
    EXPECT_EQ(Xe(zeit.Kurve(2)), (std::vector<double>{0, 50, 100}));
    EXPECT_EQ(zeit.Bild.KurvenNummer(1), 9); // je Lauf einmal geleert, beim Vorbereiten
    EXPECT_FALSE(zeit.Bild.Bild().Datumstext());
}

TEST(Laufausgaben, BereicheDesZeitdiagramms) {
    struct Fall {
        const char* name;
        bool autoSkala, gleich;
        const char* start;
        const char* rate;
        double yvon, ybis;              // Bereich des Diagramms
        double untergrenze, obergrenze; // der Kurve 1 (Bestand), bei getrennten Skalen
    };
    const Fall faelle[] = {
        // Werte 3 bis 89, die Verfolgung beginnt bei 0; 89 wird 88.
        {"gleich automatisch", true, true, "3", "0.86", 0, 88, 0, 1},
        {"alle Werte 0", true, true, "0", "0", 0, 10, 0, 1},
        {"über 10^10", true, true, "5000000000000", "0", 0, 1e10, 0, 1},
        {"ungleich automatisch", true, false, "-3", "0.5", 0, 100, -3.2, 48},
        {"ungleich manuell", false, false, "3", "0.86", 0, 100, 1.5, 91.3},
        {"gleich manuell", false, true, "3", "0.86", -7, 77, 0, 1},
    };
    for (const auto& f : faelle) {
        Umgebung u(f.start, f.rate);
        u.B->Kurve = 1;
        u.Wahl.AutoSkala = f.autoSkala;
        u.Wahl.GleicheSkala = f.gleich;
        u.Wahl.SkalaMin = -7;
        u.Wahl.SkalaMax = 77;
        // Die Grenzen aus dem Dialog; nur ohne Automatik und gleiche Skala bleiben sie.
        u.B->Minimum = 1.5;
        u.B->Maximum = 91.3;
        Fenster zeit(f.autoSkala, f.gleich);
        Offen offen(&zeit);
        ASSERT_EQ(u.Lauf(offen), Laufergebnis::Abgeschlossen) << f.name;
        const Diagramm& d = zeit.Bild.Bild();
        EXPECT_EQ(d.Xvon(), 0) << f.name;
        EXPECT_EQ(d.Xbis(), 100) << f.name;
        EXPECT_EQ(d.XSchritt(), 20) << f.name;
        EXPECT_DOUBLE_EQ(d.Yvon(), f.yvon) << f.name;
        EXPECT_DOUBLE_EQ(d.Ybis(), f.ybis) << f.name;
        EXPECT_DOUBLE_EQ(zeit.Kurve(1).Untergrenze, f.untergrenze) << f.name;
        EXPECT_DOUBLE_EQ(zeit.Kurve(1).Obergrenze, f.obergrenze) << f.name;
    }
    // Der gemeinsame Bereich geht in die Numerik zurück.
    Umgebung u("0", "0");
    u.B->Kurve = 1;
    u.Wahl.AutoSkala = true;
    Fenster zeit;
    Offen offen(&zeit);
    ASSERT_EQ(u.Lauf(offen), Laufergebnis::Abgeschlossen);
    EXPECT_EQ(u.M.Numerik.Minimum, 0);
    EXPECT_EQ(u.M.Numerik.Maximum, 10);
}

// Größen zwischen 0,2 und 0,7: beide Achsen 0 bis 1,2 (die Verfolgung beginnt bei 0 und 1).
TEST(Laufausgaben, BereicheDesPhasendiagramms) {
    Umgebung u("0.2", "0.005");
    auto* gegen = Hilfsgroesse(u.M, "Gegen", "0.9-Bestand_\xC4");
    Pfeil(u.M, u.B, gegen);
    u.B->Phasenrolle = 1;
    gegen->Phasenrolle = 2;
    Fenster phase;
    Offen offen(nullptr, &phase);
    ASSERT_EQ(u.Lauf(offen), Laufergebnis::Abgeschlossen);
    const Diagramm& d = phase.Bild.Bild();
    EXPECT_EQ(d.Xvon(), 0);
    EXPECT_DOUBLE_EQ(d.Xbis(), 1.2);
    EXPECT_EQ(d.Yvon(), 0);
    EXPECT_DOUBLE_EQ(d.Ybis(), 1.2);
    EXPECT_DOUBLE_EQ(phase.Kurve(1).Punktliste.front().X, 0.2);
    EXPECT_DOUBLE_EQ(phase.Kurve(1).Punktliste.front().Y, 0.7);
    // Ohne Zeitdiagramm verfolgt der Lauf keinen gemeinsamen Bereich.
    EXPECT_EQ(u.M.Numerik.Maximum, 0);

    // Dieselbe Größe zweimal gewählt: nur Rolle 2, waagrecht steht immer 0.
    u.B->Phasenrolle = 2;
    gegen->Phasenrolle = -1;
    ASSERT_EQ(u.Lauf(offen), Laufergebnis::Abgeschlossen);
    for (const auto& p : phase.Kurve(1).Punktliste) EXPECT_EQ(p.X, 0);
}

// Ein Rechenfehler: die Diagramme verlieren die Punkte des Laufs, zeichnen aber nicht
// neu (sie zeigen ihr altes Bild); die Tabelle behält ihre Zeilen.
TEST(Laufausgaben, FehlgeschlagenerLaufVerwirftDiePunkte) {
    Umgebung u("0", "1");
    u.B->Kurve = 1;
    u.B->Phasenrolle = 1;
    u.H->Phasenrolle = 2;
    Fenster zeit;
    Fenster phase;
    Tabelle tabelle;
    Offen offen(&zeit, &phase, &tabelle);
    ASSERT_EQ(u.Lauf(offen), Laufergebnis::Abgeschlossen);
    const double ybis = zeit.Bild.Bild().Ybis();

    u.Z->Gleichung = "1/(ZEIT-5)";
    tabelle.Aufrufe.clear();
    ASSERT_EQ(u.Lauf(offen), Laufergebnis::Abgebrochen);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(zeit.Kurve(k).Punktliste.empty());
        EXPECT_TRUE(phase.Kurve(k).Punktliste.empty());
    }
    EXPECT_EQ(zeit.Neugezeichnet, 1);
    EXPECT_EQ(phase.Neugezeichnet, 1);
    EXPECT_EQ(zeit.Bild.Bild().Ybis(), ybis);
    EXPECT_EQ(tabelle.Aufrufe, (std::vector<std::string>{"Leeren", "Kopf", "Zeile 0", "Zeile 1",
                                                         "Zeile 2", "Zeile 3", "Zeile 4"}));
}

// Nur offene Fenster bekommen etwas; was der Rahmen nicht nennt, bleibt unberührt.
TEST(Laufausgaben, GeschlosseneFensterBleibenUnberuehrt) {
    Umgebung u("0", "1");
    u.B->Kurve = 1;
    Fenster geschlossen;
    geschlossen.Bild.Bild().NeuerPunkt(geschlossen.Bild.KurvenNummer(1), 1, 1);
    Offen offen; // nichts offen
    ASSERT_EQ(u.Lauf(offen), Laufergebnis::Abgeschlossen);
    EXPECT_EQ(geschlossen.Kurve(1).Punktliste.size(), 1u);
    EXPECT_EQ(geschlossen.Neugezeichnet, 0);
    EXPECT_EQ(u.M.Numerik.Maximum, 0);
}
