// Der Simulationslauf: Schritte, Verfahren, Reihenfolge der Ausgaben, Fehlerwege.
#include "TestModell.h"

#include "simulation/Laufdaten.h"
#include "simulation/Vorbereitung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace testmodell;

namespace {

// The tests compare whole message texts, so the line breaks count as much as the words: these
// strings use \n\r, not \r\n, and a changed separator fails a test just as a changed word does.
const char* const DivisionDurchNull = "Division durch Null!\n\r\n\rÜberprüfen Sie das Modell.";
const char* const AusserhalbBereich =
    "Zahl liegt außerhalb des erlaubten Bereichs!\n\r\n\rÜberprüfen Sie das Modell.";
const char* const Ueberlauf =
    "Überlauf: Bei der Berechnung sind zu große Werte entstanden!\n\r\n\rÜberprüfen Sie das "
    "Modell.";
const char* const AlterWertZuKurz = "Die Zeitverzögerung in der Funktion AlterWert\n\rmuß größer "
                                    "als dt sein!\n\r\n\rÜberprüfen Sie das Modell.";
// Differs from Ueberlauf by a single missing \n\r before the last sentence. Together with the
// title it shows which path reported the overflow, so the two constants must not be merged.
const char* const RungeKuttaUeberlauf =
    "Überlauf: Bei der Berechnung sind zu große Werte entstanden!\n\rÜberprüfen Sie das Modell.";

// Zustand S mit einem Zufluss F aus einer Wolke.
struct ZustandMitZufluss : Laufumgebung {
    // S has to exist before F, because the flow takes it as its target; the nullptr source stands
    // for the cloud. The order in Beobachtet fixes the indices used later: Reihe(0) is S and
    // Reihe(1) is F. Both pointers refer to objects held in M.
    ZustandMitZufluss(const std::string& start, const std::string& rate) {
        S = Zustand(M, "S", start);
        F = Fluss(M, "F", rate, nullptr, S);
        Aus.Beobachtet = {S, F};
    }
    ZustandObjekt* S;
    VentilObjekt* F;
};

} // namespace

TEST(Lauf, SchrittzahlenUndZeiten) {
    struct Fall {
        double start, ende, dt, intervall;
        std::vector<double> zeiten;
        // Expected output interval in steps: intervall / dt rounded, but at least 1. Halves go up,
        // so 5 / 2 = 2,5 gives 3.
        std::int32_t u;
    };
    // The last index n is (ende − start) / dt, rounded, and the steps run from 0 to n. 0,4 / 1
    // rounds to 0 and leaves the single step 0, while (0 − 5) / 1 = −5 leaves none.
    const Fall faelle[] = {
        {0, 10, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
        {0, 10, 3, 1, {0, 3, 6, 9}, 1},        // n = Runde(3,33) = 3; U = Runde(1/3) = 0 → 1
        {0, 10, 2, 5, {0, 2, 4, 6, 8, 10}, 3}, // U = Runde(2,5) = 3
        {0, 0.4, 1, 1, {0}, 1},                // n = 0: ein Schritt
        {5, 0, 1, 1, {}, 1},                   // Start nach Ende: kein Schritt
    };
    for (const auto& f : faelle) {
        ZustandMitZufluss u("0", "1");
        // The arguments are start, end, dt, output interval and the method, where true selects
        // Euler and false Runge-Kutta.
        u.M.Numerik = NumerikParameter(f.start, f.ende, f.dt, f.intervall, true);
        EXPECT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
        EXPECT_EQ(u.Aus.Zeiten(), f.zeiten) << f.ende << " " << f.dt;
        // The frame is expected even when the run has no step at all: a start after the end is a
        // completed run, not an error.
        EXPECT_EQ(u.Aus.Rahmen(), "Vorbereiten Beschriften Abschliessen");
        // U is read from the first call, Vorbereiten, since the case without steps has no step
        // record to take it from.
        EXPECT_EQ(u.Aus.Aufrufe.front().U, f.u);
        // Jeder Schritt schreibt den Zustand fort, auch der letzte: n + 1 mal.
        EXPECT_DOUBLE_EQ(u.S->Wert, static_cast<double>(f.zeiten.size()) * f.dt);
        EXPECT_TRUE(u.Melder.Eintraege.empty());
    }
}

TEST(Lauf, SchrittIndexFolgtDenSchritten) {
    ZustandMitZufluss u("0", "1");
    u.M.Numerik = NumerikParameter(0, 100, 1, 3, false);
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    const auto schritte = u.Aus.Schritte();
    ASSERT_EQ(schritte.size(), 101u); // jeder Schritt, U entscheidet die Ausgabe
    for (std::size_t k = 0; k < schritte.size(); ++k) EXPECT_EQ(schritte[k]->K, std::int32_t(k));
    // An interval of 3 does not thin out the calls: the outputs are still called for K = 0, 1, 2
    // and so on, and receive U = 3 to choose from.
    EXPECT_EQ(schritte[0]->U, 3);
}

TEST(Lauf, EulerUndRungeKuttaAmAbfluss) {
    for (bool euler : {true, false}) {
        Laufumgebung u;
        auto* s = Zustand(u.M, "S", "100");
        auto* f = Fluss(u.M, "F", "S*0.1", s, nullptr);
        Pfeil(u.M, s, f);
        u.Aus.Beobachtet = {s, f};
        u.M.Numerik = NumerikParameter(0, 10, 1, 1, euler);
        ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
        const auto werte = u.Aus.Reihe(0);
        const auto fluss = u.Aus.Reihe(1);
        ASSERT_EQ(werte.size(), 11u);
        if (euler) {
            // Euler takes off a tenth of the current value per step: 100 − 10 = 90, 90 − 9 = 81,
            // 81 − 8,1 = 72,9.
            EXPECT_DOUBLE_EQ(werte[0], 100);
            EXPECT_DOUBLE_EQ(werte[1], 90);
            EXPECT_DOUBLE_EQ(werte[2], 81);
            EXPECT_DOUBLE_EQ(werte[3], 72.9);
        } else {
            // One Runge-Kutta step multiplies S by 1 − h + h²/2 − h³/6 + h⁴/24 with h = 0,1, which
            // is 0,9048375. The loop then checks that same factor between all neighbouring steps,
            // so an error that starts later in the run shows up too.
            EXPECT_DOUBLE_EQ(werte[1], 90.48375);
            for (std::size_t k = 1; k < werte.size(); ++k)
                EXPECT_NEAR(werte[k] / werte[k - 1], 0.9048375, 1e-12) << k;
        }
        // Die Ausgaben sehen alle Objekte zur selben Zeit: der Fluss passt zum Zustand.
        for (std::size_t k = 0; k < werte.size(); ++k) EXPECT_NEAR(fluss[k], werte[k] * 0.1, 1e-12);
    }
}

TEST(Lauf, RungeKuttaRechnetAlleStufenZurSchrittzeit) {
    // RAMP(1;0) yields the time itself here, which makes the rate depend on time alone and exposes
    // the time used in the stages. With stage times t, t + 0,5 and t + 1 each step would add t +
    // 0,5, and S would reach 18 instead of 15 at time 6.
    ZustandMitZufluss u("0", "RAMP(1;0)");
    u.M.Numerik = NumerikParameter(0, 6, 1, 1, false);
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    // Zuwachs je Schritt = ZEIT des Schritts · DT; mit t + DT/2 in den Stufen wäre er größer.
    const std::vector<double> erwartet = {0, 0, 1, 3, 6, 10, 15};
    EXPECT_EQ(u.Aus.Reihe(0), erwartet);
    EXPECT_EQ(u.Aus.Reihe(1), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(Lauf, ZeitWirdAufaddiert) {
    ZustandMitZufluss u("0", "1");
    u.M.Numerik = NumerikParameter(0, 10, 0.1, 0.1, true);
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    const auto zeiten = u.Aus.Zeiten();
    ASSERT_EQ(zeiten.size(), 101u);
    // The expected times are built by the same repeated addition as in the run, because EXPECT_EQ
    // compares exactly and k * 0.1 can differ in the last bits.
    double zeit = 0.0;
    for (std::size_t k = 0; k < zeiten.size(); ++k) {
        EXPECT_EQ(zeiten[k], zeit) << k;
        zeit += 0.1;
    }
    // Rounding errors pile up over the 100 additions, so the last time misses 10 by a tiny amount.
    // The number of steps must not suffer from this, which is why 101 is asserted above.
    EXPECT_NE(zeiten.back(), 10.0);
    EXPECT_NEAR(zeiten.back(), 10.0, 1e-12);
}

TEST(Lauf, StartwerteVorDenHilfsgroessen) {
    Laufumgebung u;
    auto* k = Hilfsgroesse(u.M, "K", "100");
    auto* s1 = Zustand(u.M, "S1", "K");
    auto* s2 = Zustand(u.M, "S2", "5");
    auto* s3 = Zustand(u.M, "S3", "S2*2"); // S2 steht davor: schon 5
    auto* s4 = Zustand(u.M, "S4", "S5+1"); // S5 steht dahinter: noch 0
    auto* s5 = Zustand(u.M, "S5", "7");
    // K stands last in the list although it was created first, so its values are at index 5.
    u.Aus.Beobachtet = {s1, s2, s3, s4, s5, k};
    u.M.Numerik = NumerikParameter(0, 2, 1, 1, true);
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    const auto& vorbereiten = u.Aus.Aufrufe.at(0);
    const auto& beschriften = u.Aus.Aufrufe.at(1);
    ASSERT_EQ(vorbereiten.Art, "Vorbereiten");
    // Die Ausgaben werden vorbereitet, bevor die Zustände ihre Startwerte haben.
    EXPECT_EQ(vorbereiten.Werte, (std::vector<double>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(vorbereiten.Zeit, 0.0);
    ASSERT_EQ(beschriften.Art, "Beschriften");
    // Start values are worked out once, in list order, before any auxiliary. S1 reads K while it
    // is still 0, S3 gets 5 * 2 = 10, and S4 gets 0 + 1 = 1 because S5 follows it.
    EXPECT_EQ(beschriften.Werte, (std::vector<double>{0, 5, 10, 1, 7, 0}));
    // S1 has no flow and keeps the 0 it started with; K turning 100 in step 0 does not reach back
    // into the start value.
    EXPECT_EQ(u.Aus.Reihe(0), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(u.Aus.Reihe(5), (std::vector<double>{100, 100, 100}));
}

TEST(Lauf, NachDemLauf) {
    Laufumgebung u;
    auto* s = Zustand(u.M, "S", "0");
    auto* zeit = Hilfsgroesse(u.M, "Uhr", "ZEIT");
    auto* f = Fluss(u.M, "F", "1", nullptr, s);
    u.M.Numerik = NumerikParameter(0, 10, 1, 1, true);
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    // Zustände einen Schritt über den letzten ausgegebenen hinaus, Hilfsgrößen auf Schritt n.
    EXPECT_DOUBLE_EQ(s->Wert, 11);
    EXPECT_DOUBLE_EQ(zeit->Wert, 10);
    EXPECT_DOUBLE_EQ(f->Wert, 1);
    // Die Auswertungsreihenfolge bleibt: Wolke und Pfeile vorn, Zustände hinten.
    EXPECT_EQ(u.M.Objekte.An(0)->Art, ArtWolke);
    // Running a model reorders its object list for good, so code that holds positions in Objekte
    // across a run must look them up again.
    EXPECT_EQ(u.M.Objekte.An(u.M.Objekte.Anzahl() - 1), s);
    EXPECT_EQ(u.Cursor.Gezeigt, 1);
    EXPECT_EQ(u.Cursor.Wiederhergestellt, 1);
}

// There is no arrow from F to A, so nothing asks for F to come first, and A is worked out before
// it. A reads 0 in step 0, then in step 1 the 1 that F got in step 0, and so on: one step behind
// throughout.
TEST(Lauf, HilfsgroesseSiehtFlussDesVorigenSchritts) {
    Laufumgebung u;
    auto* a = Hilfsgroesse(u.M, "A", "F");
    auto* s = Zustand(u.M, "S", "0");
    auto* f = Fluss(u.M, "F", "ZEIT+1", nullptr, s);
    u.Aus.Beobachtet = {a, f};
    u.M.Numerik = NumerikParameter(0, 3, 1, 1, true);
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    EXPECT_EQ(u.Aus.Reihe(0), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(u.Aus.Reihe(1), (std::vector<double>{1, 2, 3, 4}));
}

TEST(Lauf, FehlerInSchrittK) {
    for (bool euler : {true, false}) {
        ZustandMitZufluss u("0", "1");
        // The argument of LN falls to 0 at time 3, so steps 0 to 2 succeed and step 3 fails before
        // it reaches the outputs.
        auto* a = Hilfsgroesse(u.M, "A", "LN(3-ZEIT)");
        u.M.Numerik = NumerikParameter(0, 10, 1, 1, euler);
        EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
        EXPECT_EQ(u.Aus.Zeiten(), (std::vector<double>{0, 1, 2})); // Schritt 3 erreicht nichts
        EXPECT_EQ(u.Aus.Rahmen(), "Vorbereiten Beschriften Verwerfen");
        // The last call is Verwerfen, and it carries the time of the failed step, not that of the
        // last good one.
        EXPECT_EQ(u.Aus.Aufrufe.back().Zeit, 3.0);
        ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
        EXPECT_EQ(u.Melder.Eintraege[0].Text, AusserhalbBereich);
        EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Simulation");
        EXPECT_EQ(u.Melder.Eintraege[0].Symbol, MeldungSymbol::Stopp);
        // The object whose equation failed is left holding Fehlerwert, so it can be recognised
        // after the run.
        EXPECT_EQ(a->Wert, Fehlerwert);
        EXPECT_EQ(u.Cursor.Gezeigt, 1);
        EXPECT_EQ(u.Cursor.Wiederhergestellt, 1);
    }
}

TEST(Lauf, FehlerInEinerRungeKuttaStufe) {
    // Die Hilfsgröße scheitert erst, wenn der Zwischenstand der Stufe S über 2,5 hebt.
    Laufumgebung u;
    auto* s = Zustand(u.M, "S", "2");
    // With a rate of 1, S is 2 in the first stage, 2,5 in the next two and 3 in the fourth. The
    // root of 0 is still allowed, so the failure comes in the last stage, with 2,5 − 3 = −0,5.
    auto* a = Hilfsgroesse(u.M, "A", "WURZEL(2,5-S)");
    auto* f = Fluss(u.M, "F", "1", nullptr, s);
    Pfeil(u.M, s, a);
    u.Aus.Beobachtet = {s, a, f};
    u.M.Numerik = NumerikParameter(0, 10, 1, 1, false);
    EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
    // Step 0 is missing from the outputs although its first stage was fine: a Runge-Kutta step is
    // handed over after its stages have succeeded.
    EXPECT_TRUE(u.Aus.Schritte().empty());
    EXPECT_EQ(u.Aus.Rahmen(), "Vorbereiten Beschriften Verwerfen");
    ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
    EXPECT_EQ(u.Melder.Eintraege[0].Text, AusserhalbBereich);
}

TEST(Lauf, UeberlaufImEulerSchritt) {
    // 10^38 is accepted as a start value, since Beschriften still takes place. The first step
    // would then give 10^38 + 10^38 = 2 · 10^38, which is reported as an overflow although a
    // double could hold it.
    ZustandMitZufluss u("10^38", "S");
    Pfeil(u.M, u.S, u.F);
    u.M.Numerik = NumerikParameter(0, 10, 1, 1, true);
    EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
    EXPECT_EQ(u.Aus.Rahmen(), "Vorbereiten Beschriften Verwerfen");
    ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
    EXPECT_EQ(u.Melder.Eintraege[0].Text, Ueberlauf);
    EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Simulation");
}

TEST(Lauf, RungeKuttaUeberlaufEinmalGemeldet) {
    // Drei Zustände; der mittlere läuft erst in der Schlusskombination über (2 · K2).
    Laufumgebung u;
    auto* s1 = Zustand(u.M, "S1", "0");
    auto* s2 = Zustand(u.M, "S2", "0");
    auto* s3 = Zustand(u.M, "S3", "0");
    Fluss(u.M, "F1", "1", nullptr, s1);
    // Each single stage stays within the limit: K is 10^38 and the interim values of S2 reach at
    // most 10^38. Adding up K1 + 2 · K2 + 2 · K3 + K4 is what goes beyond it.
    Fluss(u.M, "F2", "10^38", nullptr, s2);
    Fluss(u.M, "F3", "1", nullptr, s3);
    u.M.Numerik = NumerikParameter(0, 10, 1, 1, false);
    EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
    ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
    EXPECT_EQ(u.Melder.Eintraege[0].Text, RungeKuttaUeberlauf);
    EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Runge-Kutta-Verfahren");
    EXPECT_EQ(u.Melder.Eintraege[0].Symbol, MeldungSymbol::Stopp);
    // Die Ausgaben behalten, was sie haben: nichts verworfen, nichts abgeschlossen.
    EXPECT_EQ(u.Aus.Rahmen(), "Vorbereiten Beschriften");
    // The new values are formed state by state in list order. S1 already has its result 0 + 1 in
    // Hilfswert, S2 fails, and S3 is never reached and keeps 0.
    EXPECT_DOUBLE_EQ(s1->Hilfswert, 1);
    EXPECT_DOUBLE_EQ(s3->Hilfswert, 0);
    EXPECT_EQ(u.Cursor.Wiederhergestellt, 1);
}

TEST(Lauf, RungeKuttaUeberlaufImZwischenstand) {
    // The rate equals S, so every stage raises the next one: 1,5 · 10^38, then 1,75 · 10^38, then
    // 2,75 · 10^38. The limit is passed in an interim value at the latest there, before the final
    // combination. The title shows that the Runge-Kutta path reports it, unlike the same model
    // under Euler.
    ZustandMitZufluss u("10^38", "S");
    Pfeil(u.M, u.S, u.F);
    u.M.Numerik = NumerikParameter(0, 10, 1, 1, false);
    EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
    ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
    EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Runge-Kutta-Verfahren");
}

TEST(Lauf, ModellNichtVollstaendigOderZirkulaer) {
    struct Fall {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; a
        // capturing one would not convert.
        void (*baue)(Modell&);
        const char* text;
    };
    const Fall faelle[] = {
        {"unvollstaendig",
         [](Modell& m) {
             Zustand(m, "S", "1");
             Hilfsgroesse(m, "A", "2")->Definiert = false;
         },
         "Simulation kann nicht gestartet werden!\f\rDas Modell ist nicht vollständig!"},
        {"kreis",
         [](Modell& m) {
             auto* a = Hilfsgroesse(m, "A", "B");
             auto* b = Hilfsgroesse(m, "B", "A");
             Pfeil(m, a, b);
             Pfeil(m, b, a);
         },
         "Simulation kann nicht gestartet werden!\f\rEs sind Zirkelbezüge vohanden!"},
        {"lange Kette ohne Kreis",
         [](Modell& m) {
             // H0 liest H1, H1 liest H2, ...: Ordnen braucht mehr als 500 Tauschvorgänge.
             std::vector<WertObjekt*> h;
             for (int i = 0; i < 60; ++i)
                 h.push_back(Hilfsgroesse(m, "H" + std::to_string(i), "1"));
             for (int i = 0; i + 1 < 60; ++i) {
                 // Each auxiliary reads its successor, so the required order is the exact reverse
                 // of the order of creation. The last one keeps "1", which means there is no
                 // cycle, yet the run refuses the chain with the message for cycles.
                 h[std::size_t(i)]->Gleichung = h[std::size_t(i) + 1]->Name;
                 Pfeil(m, h[std::size_t(i) + 1], h[std::size_t(i)]);
             }
         },
         "Simulation kann nicht gestartet werden!\f\rEs sind Zirkelbezüge vohanden!"},
    };
    for (const auto& f : faelle) {
        Laufumgebung u;
        f.baue(u.M);
        // NichtGestartet stands for a refusal before any work: no output call, no cursor change
        // and, as the loop at the end checks, no translated equation in any object.
        EXPECT_EQ(u.Lauf(), Laufergebnis::NichtGestartet) << f.name;
        ASSERT_EQ(u.Melder.Eintraege.size(), 1u) << f.name;
        EXPECT_EQ(u.Melder.Eintraege[0].Text, f.text);
        EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Simulation");
        EXPECT_EQ(u.Melder.Eintraege[0].Symbol, MeldungSymbol::Information);
        EXPECT_TRUE(u.Aus.Aufrufe.empty()) << f.name;
        EXPECT_EQ(u.Cursor.Gezeigt, 0);
        for (const auto& o : u.M.Objekte) EXPECT_EQ(o->Baum, nullptr) << f.name;
    }
}

TEST(Lauf, KurzeKetteWirdGeordnet) {
    Laufumgebung u;
    std::vector<WertObjekt*> h;
    for (int i = 0; i < 5; ++i) h.push_back(Hilfsgroesse(u.M, "H" + std::to_string(i), "1"));
    for (std::size_t i = 0; i + 1 < h.size(); ++i) {
        // The chain adds 1 per link: H4 = 1, H3 = 2, up to H0 = 5. An arrow runs from the object
        // that is read to the one that reads it.
        h[i]->Gleichung = h[i + 1]->Name + "+1";
        Pfeil(u.M, h[i + 1], h[i]);
    }
    // Three steps are few enough to reveal a wrong order. Evaluated as created, H0 would lag and
    // reach just 3 by the last step; from five steps on it would arrive at 5 even unsorted.
    u.M.Numerik = NumerikParameter(0, 2, 1, 1, true);
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    EXPECT_DOUBLE_EQ(h[0]->Wert, 5); // jeder liest den Wert seines Vorgängers im selben Schritt
}

TEST(Lauf, UebersetzungsfehlerMitUmlautImNamen) {
    Laufumgebung u;
    Zustand(u.M, "S", "1");
    // The name holds ö and ß as single bytes, while the expected message spells them as this
    // source does, so the run has to convert the name. The literal is split because the e is a hex
    // digit and would otherwise become part of the escape \xDF.
    Hilfsgroesse(u.M,
                 "Gr\xF6\xDF"
                 "e",
                 "3+");
    auto* danach = Hilfsgroesse(u.M, "Z", "4");
    // A translation error counts as Abgebrochen, not NichtGestartet: the cursor has already been
    // changed by then and must be restored.
    EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
    ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
    EXPECT_EQ(u.Melder.Eintraege[0].Text,
              "Fataler Fehler beim Übersetzen der Eingabe im Objekt Größe.\r\n\r\n Überprüfen Sie "
              "Ihr Modell!");
    EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Simulation");
    EXPECT_EQ(u.Melder.Eintraege[0].Symbol, MeldungSymbol::Keins);
    EXPECT_TRUE(u.Aus.Aufrufe.empty()); // vor den Ausgaben beendet
    EXPECT_EQ(danach->Baum, nullptr);   // dahinter wird nichts übersetzt
    EXPECT_EQ(u.Cursor.Gezeigt, 1);
    EXPECT_EQ(u.Cursor.Wiederhergestellt, 1);
}

TEST(Lauf, FehlerImStartwert) {
    struct Fall {
        const char* start;
        const char* text;
    };
    for (const Fall& f : {Fall{"1/0", DivisionDurchNull}, Fall{"LN(0)", AusserhalbBereich}}) {
        Laufumgebung u;
        Zustand(u.M, "S", f.start);
        EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
        // Start values are computed between Vorbereiten and Beschriften. When one fails, the
        // prepared outputs are discarded and Beschriften is never called.
        EXPECT_EQ(u.Aus.Rahmen(), "Vorbereiten Verwerfen") << f.start;
        ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
        EXPECT_EQ(u.Melder.Eintraege[0].Text, f.text);
        EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Simulation");
        EXPECT_EQ(u.Melder.Eintraege[0].Symbol, MeldungSymbol::Stopp);
    }
}

// Ein Flussname, der in einer Gleichung nicht als Name taugt (aus einer fremden
// Datei), lässt die erzeugte Bilanzgleichung scheitern; gemeldet wird der
// Text für erzeugte Gleichungen.
TEST(Lauf, BilanzgleichungLaesstSichNichtUebersetzen) {
    const struct {
        const char* Fluss;
        const char* Text;
    } faelle[] = {
        {"SIN", "\"(\" erwartet!"}, // der Name meint in Gleichungen die Funktion
        {"WENN", "\"(\" erwartet!"},
        {"?", "Unerlaubtes Zeichen im Text!"},
        {"", "Arithmetischer Ausdruck erwartet!"},
        {"1F", "Undeklarierter Bezeichner!"},
    };
    for (const auto& f : faelle) {
        for (bool euler : {true, false}) {
            Laufumgebung u;
            auto* s = Zustand(u.M, "S", "1");
            // The flow's own equation "1" is valid. Its name causes the failure once it is written
            // into the balance equation of S, which happens with both methods.
            Fluss(u.M, f.Fluss, "1", nullptr, s);
            u.M.Numerik.Euler = euler;
            EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen) << f.Fluss;
            ASSERT_EQ(u.Melder.Eintraege.size(), 1u) << f.Fluss;
            EXPECT_EQ(u.Melder.Eintraege[0].Text, f.Text) << f.Fluss;
            EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Fataler Fehler!");
            EXPECT_EQ(u.Melder.Eintraege[0].Symbol, MeldungSymbol::Stopp);
            EXPECT_EQ(u.Aus.Rahmen(), "Vorbereiten"); // ohne Laufzeitfehler: nichts verworfen
        }
    }
}

TEST(Lauf, AlterwertKuerzerAlsDt) {
    // The delay 0,5 is smaller than dt = 1, so the run fails with a message of its own.
    ZustandMitZufluss u("1", "ALTERWERT(S;0,5;0)");
    Pfeil(u.M, u.S, u.F);
    u.M.Numerik = NumerikParameter(0, 10, 1, 1, true);
    EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
    ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
    EXPECT_EQ(u.Melder.Eintraege[0].Text, AlterWertZuKurz);
    // The mark for delayed use is cleared after an aborted run as well, otherwise it would carry
    // over into the next one.
    EXPECT_FALSE(u.S->VerzoegerungBenutzt);
}

TEST(Lauf, AlterwertZaehltAbDerStartzeit) {
    for (bool euler : {true, false}) {
        Laufumgebung u;
        auto* y = Hilfsgroesse(u.M, "Y", "ZEIT");
        auto* a = Hilfsgroesse(u.M, "A", "ALTERWERT(Y;2;7)");
        Pfeil(u.M, y, a);
        u.Aus.Beobachtet = {a};
        u.M.Numerik = NumerikParameter(1990, 1995, 1, 1, euler);
        ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
        // The delay is measured from the start of the run. In 1990 and 1991 fewer than 2 units
        // have passed and the default 7 applies; 1992 reads Y from 1990. Runge-Kutta has to give
        // the same series, so its extra evaluations within a step must not shift the stored
        // history.
        EXPECT_EQ(u.Aus.Reihe(0), (std::vector<double>{7, 7, 1990, 1991, 1992, 1993}));
        EXPECT_TRUE(y->Verlauf.empty());
        EXPECT_FALSE(y->VerzoegerungBenutzt);
    }
}

TEST(Lauf, ZweiterLaufBeginntNeu) {
    ZustandMitZufluss u("1", "ALTERWERT(S;2;0)");
    Pfeil(u.M, u.S, u.F);
    auto* stopp = Hilfsgroesse(u.M, "Stopp", "LN(4-ZEIT)");
    u.M.Numerik = NumerikParameter(0, 6, 1, 1, true);
    // Erster Lauf bricht in Schritt 4 ab; sein Verlauf darf den zweiten nicht stören.
    EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
    EXPECT_TRUE(u.S->Verlauf.empty());
    EXPECT_FALSE(u.S->VerzoegerungBenutzt);
    // Changing the text is enough, because each run translates the equations again; a tree kept
    // from the first run would still stop at time 4.
    stopp->Gleichung = "1";
    u.S->Gleichung = "2";
    // The recorder keeps collecting across runs, and without clearing it Reihe would also contain
    // the steps of the aborted run.
    u.Aus.Aufrufe.clear();
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    // F(t) = S(t − 2); mit Resten des ersten Laufs (S = 1, 1, 1, 2) läse F andere Werte.
    EXPECT_EQ(u.Aus.Reihe(1), (std::vector<double>{0, 0, 2, 2, 2, 4, 6}));
    // S stays 2 while F still gives 0. In step 2 F reads S(0) = 2, so S(3) = 4; step 3 adds S(1) =
    // 2 for 6, step 4 adds S(2) = 2 for 8, and step 5 adds S(3) = 4 for 12.
    EXPECT_EQ(u.Aus.Reihe(0), (std::vector<double>{2, 2, 2, 4, 6, 8, 12}));
    // Ein dritter Lauf liefert dasselbe.
    u.Aus.Aufrufe.clear();
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    EXPECT_EQ(u.Aus.Reihe(0), (std::vector<double>{2, 2, 2, 4, 6, 8, 12}));
    EXPECT_TRUE(u.S->Verlauf.empty());
}

TEST(Lauf, LangeBilanzgleichung) {
    for (bool euler : {true, false}) {
        Laufumgebung u;
        auto* s = Zustand(u.M, "S", "0");
        for (int i = 0; i < 5; ++i) {
            Fluss(u.M, "Zufluss_mit_sehr_langem_Namen_" + std::to_string(i), "1", nullptr, s);
            Fluss(u.M, "Abfluss_mit_sehr_langem_Namen_" + std::to_string(i), "0,5", s, nullptr);
        }
        // Makes sure the test keeps its point: ten flow names of 31 characters give 310 on their
        // own. Shorter names would let it pass without a long equation.
        ASSERT_GT(Bilanzgleichung(*s, euler).size(), 300u);
        u.M.Numerik = NumerikParameter(0, 4, 1, 1, euler);
        ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
        // Per step 5 · 1 flows in and 5 · 0,5 flows out, a net 2,5, over the five steps 0 to 4.
        EXPECT_DOUBLE_EQ(s->Wert, 5 * 2.5);
    }
}

TEST(Lauf, UnbrauchbareNumerikAusDerDatei) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    struct Fall {
        NumerikParameter numerik;
        NumerikFehler fehler;
    };
    const Fall faelle[] = {
        {{0, 10, 0, 1, true}, NumerikFehler::NichtPositiv},
        {{0, 10, -1, 1, true}, NumerikFehler::NichtPositiv},
        {{0, 10, 1, 0, true}, NumerikFehler::NichtPositiv},
        {{nan, 10, 1, 1, true}, NumerikFehler::Zahleingabe},
        {{0, inf, 1, 1, true}, NumerikFehler::Zahleingabe},
        {{0, 10, 1, nan, true}, NumerikFehler::Zahleingabe},
        {{0, 1e6, 1e-6, 1, true}, NumerikFehler::Zeitintervall}, // n über 32 Bit
        {{0, 10, 1, 1e10, true}, NumerikFehler::Zeitintervall},  // U über 32 Bit
        {{1e6, 0, 1e-6, 1, true}, NumerikFehler::Zeitintervall}, // n unter 32 Bit
    };
    for (const auto& f : faelle) {
        ZustandMitZufluss u("0", "1");
        u.M.Numerik = f.numerik;
        // Remembered to detect sorting: a sorted list has the cloud in front, as NachDemLauf
        // shows, so a changed first object would mean the model was touched before the numbers
        // were checked.
        const SimuObjekt* erstes = u.M.Objekte.An(0);
        EXPECT_EQ(u.Lauf(), Laufergebnis::NichtGestartet);
        ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
        // The text is looked up from the expected error, so each case also checks that the right
        // reason was found, not just that the run was refused.
        EXPECT_EQ(u.Melder.Eintraege[0].Text, NumerikMeldung(f.fehler));
        EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Numerik");
        EXPECT_EQ(u.Melder.Eintraege[0].Symbol, MeldungSymbol::Ausruf);
        EXPECT_TRUE(u.Aus.Aufrufe.empty());
        EXPECT_EQ(u.Cursor.Gezeigt, 0);
        EXPECT_EQ(u.M.Objekte.An(0), erstes); // nicht sortiert, nichts angefasst
    }
}

TEST(Lauf, PruefeLaufNumerik) {
    // Neither −7 is a possible result of the first call, so leftovers would be noticed if the
    // function did not write both values.
    std::int32_t n = -7, uu = -7;
    EXPECT_EQ(PruefeLaufNumerik(NumerikParameter(0, 10, 3, 1, true), n, uu), NumerikFehler::Keiner);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(uu, 1);
    EXPECT_EQ(PruefeLaufNumerik(NumerikParameter(0, 100, 0.5, 1.75, true), n, uu),
              NumerikFehler::Keiner);
    EXPECT_EQ(n, 200);
    EXPECT_EQ(uu, 4); // Runde(3,5) = 4
    EXPECT_EQ(PruefeLaufNumerik(NumerikParameter(10, 0, 1, 1, true), n, uu), NumerikFehler::Keiner);
    // A start after the end is not an error: n simply becomes negative, and a run with it makes no
    // step.
    EXPECT_EQ(n, -10);
    // 40000 Schritte: mehr als 16 Bit, wird ganz gerechnet.
    EXPECT_EQ(PruefeLaufNumerik(NumerikParameter(0, 40000, 1, 1, true), n, uu),
              NumerikFehler::Keiner);
    EXPECT_EQ(n, 40000);
}

TEST(Lauf, MehrAls32767Schritte) {
    ZustandMitZufluss u("0", "1");
    // With nothing observed the 40001 step records hold no object values.
    u.Aus.Beobachtet.clear();
    u.M.Numerik = NumerikParameter(0, 40000, 1, 1, true);
    ASSERT_EQ(u.Lauf(), Laufergebnis::Abgeschlossen);
    EXPECT_EQ(u.Aus.Schritte().size(), 40001u);
    EXPECT_DOUBLE_EQ(u.S->Wert, 40001);
}

TEST(Lauf, KeinSpeicherFuerAusgaben) {
    ZustandMitZufluss u("0", "1");
    // Makes the recorder throw in step 2. The run has to catch this itself, discard the outputs,
    // report it once and restore the cursor; nothing may escape to the caller.
    u.Aus.WirfBeiSchritt = 2;
    u.M.Numerik = NumerikParameter(0, 10, 1, 1, true);
    EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
    EXPECT_EQ(u.Aus.Rahmen(), "Vorbereiten Beschriften Verwerfen");
    ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
    EXPECT_EQ(u.Melder.Eintraege[0].Titel, "Simulation");
    EXPECT_EQ(u.Melder.Eintraege[0].Symbol, MeldungSymbol::Stopp);
    EXPECT_EQ(u.Cursor.Wiederhergestellt, 1);
}

TEST(Lauf, UeberlaesstSeineDatenDemAufrufer) {
    // Ein vollständiger Lauf gibt seine Daten mit den Werten des letzten
    // Schritts ab; ein Lauf, der nicht beginnt, hat keine.
    ZustandMitZufluss u("2", "S * 0,5");
    u.M.Numerik = NumerikParameter(0, 2, 1, 1, true);
    std::unique_ptr<Laufdaten> rest;
    // The data come back through the last argument, and the caller owns them from then on.
    ASSERT_EQ(Simuliere(u.M, u.Ue, u.Melder, u.Aus, u.Cursor, rest), Laufergebnis::Abgeschlossen);
    ASSERT_NE(rest, nullptr);
    const std::size_t s = rest->Platz(u.S);
    // Platz gives an index into Werte; checking its range first keeps a failed lookup from reading
    // past the end.
    ASSERT_LT(s, rest->Werte.size());
    // Werte holds the state after the final update, 6,75, not the 4,5 that was last shown to the
    // outputs.
    EXPECT_EQ(rest->Werte[s], u.S->Wert);
    EXPECT_EQ(u.S->Wert, 6.75); // 2 → 3 → 4,5 → 6,75

    ZustandMitZufluss leer("2", "S * 0,5");
    // A dt of 0 is refused by the check of the numbers, so no data are created and the pointer
    // stays null.
    leer.M.Numerik = NumerikParameter(0, 2, 0, 1, true);
    std::unique_ptr<Laufdaten> keiner;
    EXPECT_EQ(Simuliere(leer.M, leer.Ue, leer.Melder, leer.Aus, leer.Cursor, keiner),
              Laufergebnis::NichtGestartet);
    EXPECT_EQ(keiner, nullptr);
}
