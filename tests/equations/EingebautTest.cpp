// Die eingebauten Funktionen: Werte, Fehlercodes, Zufallsgenerator, ALTERWERT.

#include "Umgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Checks the built-in functions row by row: text, ZEIT and DT go in, value and error code come
// out. PruefeFaelle covers functions whose result depends on the equation and the time alone.
// Tests that need state across several evaluations keep their own Umgebung: external tables, the
// random generator, and ALTERWERT, which looks up earlier values in a recorded history. For
// ALTERWERT the start time, DT and current time have to be set before evaluation, since the step
// in the history is worked out from them.
struct Fall {
    const char* Text;
    double Zeit;
    double Dt;
    double Wert;
    int Code;
};

// Each row gets a new Umgebung, so time, DT and random state do not carry over. An expected 0
// leaves no tolerance, and the sign check also rejects -0.0, as for INT(-0,5).
void PruefeFaelle(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        Umgebung umg;
        umg.u.SetzeVariable(umg.u.ZeitEintrag, f.Zeit);
        umg.u.SetzeVariable(umg.u.DtEintrag, f.Dt);
        const Ergebnis e = umg.Rechne(f.Text);
        EXPECT_EQ(e.Code, f.Code) << f.Text << " bei ZEIT " << f.Zeit;
        EXPECT_NEAR(e.Wert, f.Wert, 1e-12 * std::fabs(f.Wert)) << f.Text << " bei ZEIT " << f.Zeit;
        EXPECT_FALSE(e.Wert == 0.0 && std::signbit(e.Wert)) << "negative Null: " << f.Text;
    }
}

// The edges matter here. SINH(88) is accepted but SINH(88,1) is not, although half of e^88.1 is
// smaller than the accepted EXP(88). EXP switches to code 1 between -88.7228 and -88.7229. INT
// cuts towards zero, so -2.7 becomes -2, and it also takes values far beyond the integer types.
TEST(Eingebaut, EinArgument) {
    PruefeFaelle({
        {"SIN(PI/2)", 0, 1, 1, 0},
        {"COS(0)", 0, 1, 1, 0},
        {"TAN(1)", 0, 1, std::sin(1.0) / std::cos(1.0), 0},
        {"TAN(0)", 0, 1, 0, 0},
        {"ARCTAN(1)", 0, 1, std::numbers::pi / 4, 0},
        {"SINH(1)", 0, 1, 1.1752011936438014, 0},
        {"SINH(88)", 0, 1, (std::exp(88.0) - std::exp(-88.0)) / 2, 0},
        {"SINH(88,1)", 0, 1, Fehlerwert, 1},
        {"SINH(-88,1)", 0, 1, Fehlerwert, 1},
        {"COSH(0)", 0, 1, 1, 0},
        {"COSH(-88,1)", 0, 1, Fehlerwert, 1},
        {"TANH(0,5)", 0, 1, std::tanh(0.5), 0},
        {"TANH(100)", 0, 1, Fehlerwert, 1},
        {"LN(E)", 0, 1, 1, 0},
        {"LN(0)", 0, 1, Fehlerwert, 3},
        {"LN(-1)", 0, 1, Fehlerwert, 3},
        {"EXP(88)", 0, 1, 1.6516362549940018e+38, 0},
        {"EXP(89)", 0, 1, Fehlerwert, 1},
        {"EXP(-89)", 0, 1, Fehlerwert, 1},
        {"EXP(-88)", 0, 1, 6.054601895401186e-39, 0},
        {"EXP(-88,7228)", 0, 1, std::exp(-88.7228), 0},
        {"EXP(-88,7229)", 0, 1, Fehlerwert, 1},
        {"SQR(3)", 0, 1, 9, 0},
        {"QUADRAT(-3)", 0, 1, 9, 0},
        {"SQR(10^20)", 0, 1, Fehlerwert, 1},
        {"SQRT(0)", 0, 1, 0, 0},
        {"WURZEL(9)", 0, 1, 3, 0},
        {"SQRT(-0,0001)", 0, 1, Fehlerwert, 3},
        {"ABS(-3)", 0, 1, 3, 0},
        {"SIGN(-0,5)", 0, 1, -1, 0},
        {"SIGN(0)", 0, 1, 0, 0},
        {"SIGN(7)", 0, 1, 1, 0},
        {"INT(2,999)", 0, 1, 2, 0},
        {"INT(-2,7)", 0, 1, -2, 0},
        {"INT(-0,5)", 0, 1, 0, 0},
        {"INT(10^20+0,5)", 0, 1, 1e20, 0},
    });
}

// MOD cuts both arguments to whole numbers first: 7.9 and 3.2 give 7 mod 3 = 1, and a divisor of
// 0.5 becomes 0, hence code 2. The sign follows the first argument. In "RAMP(1;-10^30)" the power
// has the base -10 and fails with code 3; its replacement 888.888 becomes the start time, so at
// ZEIT 1 the ramp is still 0.
TEST(Eingebaut, ZweiUndMehrArgumente) {
    PruefeFaelle({
        {"MAX(1;1)", 0, 1, 1, 0},
        {"MAX(1;2)", 0, 1, 2, 0},
        {"MIN(2;-2)", 0, 1, -2, 0},
        {"MIN(-2;2)", 0, 1, -2, 0},
        {"RAMP(2;10)", 10, 1, 0, 0},
        {"RAMP(2;10)", 12, 1, 4, 0},
        {"RAMPE(2;10)", 9, 1, 0, 0},
        {"RAMP(10^30;0-10^30)", 1, 1, Fehlerwert, 1},
        {"RAMP(1;-10^30)", 1, 1, 0, 3},
        {"MOD(7;3)", 0, 1, 1, 0},
        {"MOD(-7;3)", 0, 1, -1, 0},
        {"MOD(7;-3)", 0, 1, 1, 0},
        {"MOD(7,9;3,2)", 0, 1, 1, 0},
        {"MOD(-6;3)", 0, 1, 0, 0},
        {"MOD(5;0,5)", 0, 1, Fehlerwert, 2},
        {"MOD(3000000000;2)", 0, 1, Fehlerwert, 1},
        {"DIV(7;2)", 0, 1, 3, 0},
        {"DIV(-7;2)", 0, 1, -3, 0},
        {"DIV(7;0,5)", 0, 1, Fehlerwert, 2},
        // DIV rechnet auf Reellen: jenseits von 2^31 kein Überlauf.
        {"DIV(-2147483648;-1)", 0, 1, 2147483648.0, 0},
        {"DIV(5000000000;2)", 0, 1, 2500000000.0, 0},
        {"DIV(-5000000000,7;3)", 0, 1, -1666666666.0, 0},
        {"DIV(10^30;1)", 0, 1, 1e30, 0},
        {"DIV(10^30;0,5)", 0, 1, Fehlerwert, 2},
        {"DIV(-1;2)", 0, 1, 0, 0},
        {"SWITCH(1;2;0)", 0, 1, 1, 0},
        {"SWITCH(1;2;0,001)", 0, 1, 2, 0},
        {"FIFZE(1;2;-1)", 0, 1, 2, 0},
        {"CLIP(1;2;3;3)", 0, 1, 1, 0},
        {"CLIP(1;2;2;3)", 0, 1, 2, 0},
        {"FIFGE(1;2;4;3)", 0, 1, 1, 0},
    });
}

TEST(Eingebaut, Pulse) {
    // DT 1, t0 5, p 10: h bei ZEIT 5, 15, 25, …
    for (int zeit = 0; zeit <= 30; ++zeit) {
        // With start 5 and period 10, these are the pulse times in the range 0 to 30.
        const bool puls = zeit == 5 || zeit == 15 || zeit == 25;
        PruefeFaelle({{"PULSE(3;5;10)", double(zeit), 1, puls ? 3.0 : 0.0, 0}});
    }
    // At 15.125 the distance to the pulse time 15 is 0.125: less than half of DT 0.5, so there is
    // a pulse, but exactly half of DT 0.25, so there is none. A period of 0 goes unnoticed at ZEIT
    // 4, before the first pulse, and gives code 2 once the pulse time is reached.
    PruefeFaelle({
        // Die erste Pulszeit zeigt sich auch einen knappen Schritt davor.
        {"IMPULS(3;5;10)", 4.5, 1, 3, 0},
        {"IMPULS(3;5;10)", 5.5, 1, 0, 0},
        {"PULSE(3;5;10)", 15.125, 0.5, 3, 0},
        {"PULSE(3;5;10)", 15.125, 0.25, 0, 0},
        {"PULSE(3;5;0)", 4, 1, 0, 0},
        {"PULSE(3;5;0)", 4.5, 1, Fehlerwert, 2},
        {"PULSE(3;0;(10^-30))", 1, 1, Fehlerwert, 1},
    });
}

// Most relations appear once true and once false; comparing 1 with 1 separates the strict ones
// from those that admit equality. In "WENN(1>2; 1/0; 0)" the 0 is reached after the error and
// therefore yields 888.888.
TEST(Eingebaut, WennPrueftJedeRelation) {
    PruefeFaelle({
        {"WENN(1=1;10;20)", 0, 1, 10, 0},
        {"WENN(1=2;10;20)", 0, 1, 20, 0},
        {"WENN(2>1;10;20)", 0, 1, 10, 0},
        {"WENN(1>1;10;20)", 0, 1, 20, 0},
        {"WENN(1<2;10;20)", 0, 1, 10, 0},
        {"WENN(1<1;10;20)", 0, 1, 20, 0},
        {"WENN(1>=1;10;20)", 0, 1, 10, 0},
        {"WENN(0>=1;10;20)", 0, 1, 20, 0},
        {"WENN(1<=1;10;20)", 0, 1, 10, 0},
        {"WENN(2<=1;10;20)", 0, 1, 20, 0},
        {"IF(1<>2;10;20)", 0, 1, 10, 0},
        {"IF(1<>1;10;20)", 0, 1, 20, 0},
        {"WENN((1+1)>ZEIT;5*2;-1)", 1, 1, 10, 0},
        // Beide Zweige werden berechnet.
        {"WENN(1>2; 1/0; 0)", 0, 1, Fehlerwert, 2},
        {"WENN(1<2; 1; SQRT(-1))", 0, 1, 1, 3},
    });
}

// Between two points the value is interpolated: at 1.5 between (1;5) and (2;7) it is 5 + 0.5 * 2 =
// 6. Outside the table the nearest end point applies, and a single point gives its y everywhere. A
// y-value that is too large brings code 1 when it is used, not at -1, where the first point
// answers.
TEST(Eingebaut, Tabellenfunktion) {
    PruefeFaelle({
        {"TABELLE(-5)((0;0)(10;100))", 0, 1, 0, 0},
        {"TABELLE(2,5)((0;0)(10;100))", 0, 1, 25, 0},
        {"TABELLE(10)((0;0)(10;100))", 0, 1, 100, 0},
        {"TABELLE(50)((0;0)(10;100))", 0, 1, 100, 0},
        {"XTBF(1)((0;0)(1;5)(2;7))", 0, 1, 5, 0},
        {"XTBF(1,5)((0;0)(1;5)(2;7))", 0, 1, 6, 0},
        {"XTBF(ZEIT)((0;0)(1;5)(2;7))", 0.25, 1, 1.25, 0},
        {"XTBF(0)((0;0)(1;5)(2;7))", 0, 1, 0, 0},
        {"XTBF(2)((0;0)(1;5)(2;7))", 0, 1, 7, 0},
        {"XTBF(1,999)((0;0)(1;5)(2;7))", 0, 1, 6.998, 0},
        // Acht Punkte (feste Zahl von Durchläufen) und neun (Schleife über alle).
        {"XTBF(6,5)((0;0)(1;1)(2;4)(3;9)(4;16)(5;25)(6;36)(7;49))", 0, 1, 42.5, 0},
        {"XTBF(0,5)((0;0)(1;1)(2;4)(3;9)(4;16)(5;25)(6;36)(7;49))", 0, 1, 0.5, 0},
        {"XTBF(7)((0;0)(1;1)(2;4)(3;9)(4;16)(5;25)(6;36)(7;49))", 0, 1, 49, 0},
        {"XTBF(7,5)((0;0)(1;1)(2;4)(3;9)(4;16)(5;25)(6;36)(7;49)(8;64))", 0, 1, 56.5, 0},
        {"XTBF(0,5)((0;0)(1;1)(2;4)(3;9)(4;16)(5;25)(6;36)(7;49)(8;64))", 0, 1, 0.5, 0},
        {"XTBF(-100)((3;7))", 0, 1, 7, 0},
        {"XTBF(100)((3;7))", 0, 1, 7, 0},
        {"TABELLE(-1)((0;1)(1;"
         "300000000000000000000000000000000000000))",
         0, 1, 1, 0},
        {"TABELLE(5)((0;1)(1;"
         "300000000000000000000000000000000000000))",
         0, 1, Fehlerwert, 1},
        {"TABELLE(0,5)((0;1)(1;"
         "300000000000000000000000000000000000000))",
         0, 1, Fehlerwert, 1},
    });
}

TEST(Eingebaut, ExterneTabelle) {
    Umgebung umg;
    // The tree reads this list at each evaluation, so the list has to live as long as the tree is
    // in use.
    PunktListe tabelle;
    tabelle.Punkte = {{0, 0}, {1, 10}, {2, 40}};
    auto baum = umg.Baue("TABELLE(X)*2", &tabelle);
    ASSERT_NE(baum, nullptr);
    umg.X = 1.5;
    // Halfway between 10 and 40 is 25, times 2 is 50. With the last y at 20 it becomes 15 * 2 =
    // 30.
    EXPECT_EQ(umg.Werte(*baum).Wert, 50);
    // Die Liste gehört dem Objekt; Änderungen gelten ohne neues Übersetzen.
    tabelle.Punkte[2].Y = 20;
    EXPECT_EQ(umg.Werte(*baum).Wert, 30);
    // Leere Liste: 0. Gleiche x-Werte (aus einer Datei): Code 1, kein Absturz.
    tabelle.Punkte.clear();
    EXPECT_EQ(umg.Werte(*baum).Wert, 0);
    tabelle.Punkte = {{0, 0}, {1, 5}, {1, 7}};
    // X is still 1.5 and lies past the last point, so the two equal x-values do not matter yet. At
    // X = 1 they do.
    EXPECT_EQ(umg.Werte(*baum).Code, 0);
    umg.X = 1;
    EXPECT_EQ(umg.Werte(*baum).Code, 1);
}

TEST(Eingebaut, ZufallsfolgeMitFesterSaat) {
    Umgebung umg;
    umg.u.SetzeZufallssaat(12345);
    auto baum = umg.Baue("NOISE(1)");
    // Both trees draw from the same generator: this one takes the third number, and the first tree
    // continues with the fourth.
    auto zufall = umg.Baue("ZUFALL(-2)");
    const double r[] = {0.3853505323641002, 0.2893544191028923, 0.07973503787070513,
                        0.5536100727040321};
    EXPECT_EQ(umg.Werte(*baum).Wert, r[0]);
    EXPECT_EQ(umg.Werte(*baum).Wert, r[1]);
    EXPECT_EQ(umg.Werte(*zufall).Wert, -2 * r[2]);
    // The number drawn is the state divided by 2^32: 342459380 / 4294967296 is about 0.0797, the
    // third value.
    EXPECT_EQ(umg.u.Zufallszustand, 342459380u);
    EXPECT_EQ(umg.Werte(*baum).Wert, r[3]);
    // Zustand 0 gibt r = 1/2^32; mit x < 0 liegt das Ergebnis in (x, 0].
    umg.u.SetzeZufallssaat(0);
    EXPECT_EQ(umg.Werte(*baum).Wert, 1.0 / 4294967296.0);
    // A state of 0 makes the number exactly 0, so the lower end of the range can occur.
    umg.u.SetzeZufallssaat(649090867u); // nächster Zustand 0
    EXPECT_EQ(umg.u.Zufallszahl(), 0.0);
}

TEST(Eingebaut, SaatAusDerTageszeit) {
    EXPECT_EQ(Zufallssaat(Tageszeit{13, 45, 30, 99}),
              (std::uint32_t(30 * 256 + 99) << 16) | std::uint32_t(13 * 256 + 45));
    // From the highest byte down: 59 seconds (3B), 99 hundredths (63), 23 hours (17), 59 minutes
    // (3B).
    EXPECT_EQ(Zufallssaat(Tageszeit{23, 59, 59, 99}), 0x3B63173Bu);
}

// Sets up a variable Y with a history of four steps at DT 1. Its current value 99 occurs nowhere
// in the history, so reading the wrong source would show at once.
class Alterwert : public ::testing::Test {
protected:
    void SetUp() override {
        umg.Y = 99;
        umg.VerlaufY = {10, 11, 12, 13};
        umg.u.SetzeVariable(umg.u.DtEintrag, 1);
    }
    // Builds the equation anew at the given time. The default text asks for Y two time units ago
    // and for 7 while that lies before the start.
    Ergebnis Bei(double zeit, const char* text = "ALTERWERT(Y;2;7)") {
        umg.u.SetzeVariable(umg.u.ZeitEintrag, zeit);
        auto baum = umg.Baue(text);
        // ASSERT cannot be used in a function that returns a value, so the null case is caught
        // again in the next line.
        EXPECT_NE(baum, nullptr) << text;
        return baum ? umg.Werte(*baum) : Ergebnis{};
    }
    Umgebung umg;
};

TEST_F(Alterwert, MerkerWirdBeimUebersetzenGesetzt) {
    EXPECT_FALSE(umg.MerkerY);
    // The tree is dropped without being evaluated; translating alone sets the marker.
    ASSERT_NE(umg.Baue("ALTERWERT(Y;5;0)"), nullptr);
    EXPECT_TRUE(umg.MerkerY);
    // Auch wenn danach ein Fehler kommt; Binden löscht den Merker.
    umg.MerkerX = false;
    EXPECT_EQ(umg.Baue("ALTERWERT(X+1;5;0)"), nullptr);
    EXPECT_TRUE(umg.MerkerX);
    umg.u.LeereModellvariablen();
    umg.u.BindeVariable("X", &umg.X, &umg.MerkerX, &umg.VerlaufX);
    EXPECT_FALSE(umg.MerkerX);
}

// At ZEIT 3 a delay of 1.4 points to 1.6 and is rounded to step 2, value 12; a delay of 1.6 points
// to 1.4 and step 1, value 11.
TEST_F(Alterwert, StartBeiNull) {
    EXPECT_EQ(Bei(0).Wert, 7);
    EXPECT_EQ(Bei(1).Wert, 7);
    EXPECT_EQ(Bei(2).Wert, 10);
    EXPECT_EQ(Bei(3).Wert, 11);
    // Eine Verzögerung zwischen den Schritten nimmt den nächsten Schritt.
    EXPECT_EQ(Bei(3, "ALTERWERT(Y;1,4;0)").Wert, 12);
    EXPECT_EQ(Bei(3, "ALTERWERT(Y;1,6;0)").Wert, 11);
}

TEST_F(Alterwert, StartBei1990) {
    umg.u.SetzeStartzeit(1990);
    EXPECT_EQ(Bei(1990).Wert, 7);
    EXPECT_EQ(Bei(1991).Wert, 7);
    // Steps count from the start time: 1992 - 2 - 1990 = 0, the first entry.
    EXPECT_EQ(Bei(1992).Wert, 10);
    EXPECT_EQ(Bei(1995).Wert, 13);
}

TEST_F(Alterwert, Fehler) {
    // A delay shorter than DT gives code 4, even at the start, where the initial value would
    // otherwise apply.
    const Ergebnis kurz = Bei(0, "ALTERWERT(Y;0,5;0)");
    EXPECT_EQ(kurz.Code, 4);
    EXPECT_EQ(kurz.Wert, Fehlerwert);
    // Ein Schritt, den der Verlauf (noch) nicht hat: Code 1, kein Lesen daneben.
    EXPECT_EQ(Bei(6).Code, 1);
    umg.u.SetzeStartzeit(10);
    EXPECT_EQ(Bei(9, "ALTERWERT(Y;-1;0)").Code, 4);
    // With DT -1 the delay -1 is no longer shorter than DT. The step becomes (12 + 1 - 10) / -1 =
    // -3, before the first entry, hence code 1.
    umg.u.SetzeVariable(umg.u.DtEintrag, -1);
    EXPECT_EQ(Bei(12, "ALTERWERT(Y;-1;0)").Code, 1);
    umg.u.SetzeVariable(umg.u.DtEintrag, 1);
    EXPECT_EQ(Bei(1e12).Code, 1);
    // Ohne Verlauf gebunden.
    double z = 0;
    umg.u.BindeVariable("Z", &z, nullptr, nullptr);
    umg.u.SetzeStartzeit(0);
    EXPECT_EQ(Bei(2, "ALTERWERT(Z;2;7)").Code, 1);
    // At ZEIT 1 the initial value answers, so the missing history is not needed.
    EXPECT_EQ(Bei(1, "ALTERWERT(Z;2;7)").Wert, 7);
}

TEST_F(Alterwert, ErstAnfangswertDannVerzoegerung) {
    umg.u.SetzeZufallssaat(12345);
    const Ergebnis e = Bei(0, "ALTERWERT(Y; 5+NOISE(1); NOISE(1))");
    // The result is the first number of the seed, so the initial value drew before the delay did.
    // The state below is that of the second draw: the delay is evaluated even though the initial
    // value is returned.
    EXPECT_EQ(e.Wert, 0.3853505323641002);
    EXPECT_EQ(umg.u.Zufallszustand, 1242767767u);
}

} // namespace
