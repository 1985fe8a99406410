#include "simulation/Numerikpruefung.h"

#include <gtest/gtest.h>

TEST(Numerikpruefung, ZahlenLesen) {
    struct Fall {
        const char* text;
        bool ok;
        double wert;
    };
    const Fall faelle[] = {
        {"0,5", true, 0.5},
        {"0.5", true, 0.5},
        {" 12 ", true, 12.0},
        {"-3", true, -3.0},
        {"+2.5e1", true, 25.0},
        {"1E3", true, 1000.0},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"1,2,3", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x10", false, 0},
        {"1e39", false, 0},
        {"1 2", false, 0},
        {"5.", true, 5.0},
        // nur die ersten 30 Zeichen zählen
        {"000000000000000000000000000001x", true, 1.0},
    };
    for (const auto& f : faelle) {
        double w = -99;
        EXPECT_EQ(LiesNumerikZahl(f.text, w), f.ok) << f.text;
        if (f.ok) {
            EXPECT_DOUBLE_EQ(w, f.wert) << f.text;
        }
    }
}

TEST(Numerikpruefung, RegelnUndReihenfolge) {
    struct Fall {
        const char *s, *e, *d, *i;
        NumerikFehler fehler;
        double intervall;
    };
    const Fall faelle[] = {
        {"0", "10", "6", "1", NumerikFehler::Zeitintervall, 0}, // 10 < 12
        {"0", "10", "1", "0,5", NumerikFehler::Keiner, 1.0},    // Intervall wird dt
        {"0", "5000", "0,1", "1", NumerikFehler::Keiner, 1.0},  // genau 5000 Intervalle
        {"0", "5001", "0,1", "1", NumerikFehler::ZuVieleIntervalle, 0},
        {"10", "0", "1", "1", NumerikFehler::Zeitintervall, 0},  // Start nach Ende
        {"0", "10", "1", "11", NumerikFehler::Zeitintervall, 0}, // Intervall > Dauer
        {"0", "10", "0", "1", NumerikFehler::NichtPositiv, 0},
        {"0", "10", "-1", "1", NumerikFehler::NichtPositiv, 0},
        {"0", "10", "1", "0", NumerikFehler::NichtPositiv, 0},
        {"x", "10", "1", "1", NumerikFehler::Zahleingabe, 0},
        {"0", "10", "1", "y", NumerikFehler::Zahleingabe, 0},
    };
    for (const auto& f : faelle) {
        NumerikParameter n(1, 2, 3, 4, true);
        NumerikEingabe e{f.s, f.e, f.d, f.i, false};
        EXPECT_EQ(UebernimmNumerik(e, n), f.fehler)
            << f.s << " " << f.e << " " << f.d << " " << f.i;
        if (f.fehler == NumerikFehler::Keiner) {
            EXPECT_EQ(n.Speicherintervall, f.intervall);
            EXPECT_FALSE(n.Euler);
        } else {
            // nichts halb übernommen
            EXPECT_EQ(n.Startzeit, 1);
            EXPECT_EQ(n.Endzeit, 2);
            EXPECT_EQ(n.Dt, 3);
            EXPECT_EQ(n.Speicherintervall, 4);
            EXPECT_TRUE(n.Euler);
        }
    }
}

TEST(Numerikpruefung, Meldungen) {
    EXPECT_EQ(NumerikMeldung(NumerikFehler::Zahleingabe), "Fehlerhafte Zahleingabe !");
    EXPECT_EQ(NumerikMeldung(NumerikFehler::NichtPositiv),
              "Die gewählten Parameter sind nicht zulässig!\r dt und Intervall müssen größer als 0 "
              "sein.");
    EXPECT_EQ(NumerikMeldung(NumerikFehler::Keiner), "");
}
