// Auswertung: Vorrang, Reihenfolge, Bereich der Reellen, Codes und Ersatzwerte.

#include "Umgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Evaluates equation texts and compares value and error code with tables of expected results.
// PruefeFaelle sends each row through Umgebung::Rechne; other tests build a tree once with Baue
// and evaluate it repeatedly, because variables, time and random state are read during evaluation.
// In the tables, code 1 goes with results out of range, 2 with division by zero and 3 with
// arguments outside a function's domain. An error does not stop the calculation: a replacement
// value takes the failed result's place, so the order in which operands are evaluated shows in
// both value and code.
struct Fall {
    const char* Text;
    double Wert;
    int Code;
};

// Werte auf 1e-12 relativ, Codes genau; A=2, B=3, C=4, X=5, Y=-1.
void PruefeFaelle(const std::vector<Fall>& faelle) {
    // One Umgebung serves the whole table, so a row with code 0 after a failing row also shows
    // that the error was reset.
    Umgebung umg;
    umg.A = 2;
    umg.B = 3;
    umg.C = 4;
    umg.X = 5;
    umg.Y = -1;
    for (const Fall& f : faelle) {
        const Ergebnis e = umg.Rechne(f.Text);
        EXPECT_EQ(e.Code, f.Code) << f.Text;
        // The tolerance shrinks with the expected value: for an expected 0 it is 0, so the result
        // must match exactly.
        EXPECT_NEAR(e.Wert, f.Wert, 1e-12 * std::fabs(f.Wert)) << f.Text;
        // -0.0 equals 0.0 in the comparison above; the sign bit tells them apart.
        EXPECT_FALSE(std::signbit(e.Wert) && e.Wert == 0.0) << "negative Null: " << f.Text;
    }
}

// Powers group from the right: 2^3^2 is 2^9 = 512. Differences group from the left: 2-3-4 is -5.
TEST(Auswertung, VorrangUndAssoziativitaet) {
    PruefeFaelle({
        {"A+B*C", 14, 0},
        {"A-B-C", -5, 0},
        {"A/B/C", 2.0 / 3.0 / 4.0, 0},
        {"2^3^2", 512, 0},
        {"(2^3)^2", 64, 0},
        {"- -3", 3, 0},
        {"-A*B", -6, 0},
        {"2*-A", -4, 0},
        {"C/-A", -2, 0},
        {"2^-1", 0.5, 0},
        {"2^0.5", 1.4142135623730951, 0},
        {"A+B*C-X/A^2", 14 - 5.0 / 4.0, 0},
        {"ZEIT+DT", 1, 0},
    });
}

// A base of zero or below gives code 3 even with a whole exponent. The sign binds tighter than the
// power, so -2^2 has the base -2 and fails instead of giving -4.
TEST(Auswertung, Potenz) {
    PruefeFaelle({
        {"0^2", Fehlerwert, 3},
        {"(-8)^(1/3)", Fehlerwert, 3},
        {"-2^2", Fehlerwert, 3},
        {"Y^2", Fehlerwert, 3},
        {"10^40", Fehlerwert, 1},
        {"0.5^200", Fehlerwert, 1},
        {"10^38", 1e38, 0},
        // Basis ≤ 0: der Exponent wird nicht berechnet, sein Fehler zählt nicht.
        {"0^(1/0)", Fehlerwert, 3},
        // Die Basis ist der Ersatzwert 888,888 > 0; die Potenz läuft dann über.
        {"LN(0)^2", Fehlerwert, 1},
    });
}

TEST(Auswertung, DivisionDurchNullGibtEins) {
    PruefeFaelle({
        {"1/0", 1, 2},
        {"A/(B-3)", 1, 2},
        {"1/0*5", Fehlerwert, 2},
        {"A/(0*LN(0))", 1, 2},
    });
}

// Products and quotients that become too small turn into 0 without an error, while EXP(-100)
// itself reports code 1. In "EXP(80)*EXP(80)-1" the 1 is evaluated before the overflow, hence
// 888.888 - 1 = 887.888.
TEST(Auswertung, UeberlaufUndKleineWerte) {
    PruefeFaelle({
        {"EXP(80)*EXP(80)", Fehlerwert, 1},
        {"0-EXP(88)-EXP(88)", Fehlerwert, 1},
        {"EXP(80)*EXP(80)-1", 887.888, 1},
        {"EXP(88)+EXP(88)", Fehlerwert, 1},
        {"EXP(-50)*EXP(-50)", 0, 0},
        {"EXP(-50)/EXP(50)", 0, 0},
        {"EXP(-88)*0,4", 0, 0},
        {"EXP(-88)", 6.054601895401186e-39, 0},
        {"EXP(88)", 1.6516362549940018e+38, 0},
        {"EXP(-100)", Fehlerwert, 1},
        {"-0", 0, 0},
        {"-(1-1)", 0, 0},
        {"0*Y", 0, 0},
        {"-A+A", 0, 0},
        {"Y*0", 0, 0},
    });
}

// Example "LN(0) - 1/0": the right side runs first and gives 1 with code 2; the left side is then
// not calculated and yields 888.888, so the result is 887.888 with code 2.
TEST(Auswertung, ReihenfolgeBestimmtDenCode) {
    PruefeFaelle({
        // Rechter Operand von "-" und "/" zuerst.
        {"1/0 + LN(0)", 1 + Fehlerwert, 2},
        {"LN(0) + 1/0", 2 * Fehlerwert, 3},
        {"1/0 - LN(0)", Fehlerwert - Fehlerwert, 3},
        {"LN(0) - 1/0", Fehlerwert - 1, 2},
        {"LN(0) / SQRT(-1)", 1, 3},
        {"SQRT(-1) * (1/0)", Fehlerwert * Fehlerwert, 3},
        // Eine Routine ruft man auch mit Ersatzwerten; scheitert sie, gilt ihr Code.
        {"EXP(LN(0))", Fehlerwert, 1},
        {"EXP(1/0)", std::exp(1.0), 2},
        {"SQRT(-(1/0))", Fehlerwert, 3},
        {"SQRT(0-1/0)", std::sqrt(Fehlerwert - 1), 2},
        {"LN(1/0)", 0, 2},
        // Nach einem Fehler liefern alle Knoten Fehlerwert, ohne zu rechnen.
        {"LN(0) + EXP(100)", 2 * Fehlerwert, 3},
        {"(-(1/0))^2", Fehlerwert, 3},
        {"(0-1/0)^2", Fehlerwert, 1},
        {"WENN(A>B; 1/0; 0)", Fehlerwert, 2},
        {"WENN(A<B; 1; LN(0))", 1, 3},
    });
}

TEST(Auswertung, ZweiteAuswertungBeginntOhneFehler) {
    Umgebung umg;
    auto baum = umg.Baue("1/A");
    umg.A = 0;
    EXPECT_EQ(umg.Werte(*baum).Code, 2);
    umg.A = 4;
    const Ergebnis e = umg.Werte(*baum);
    EXPECT_EQ(e.Code, 0);
    EXPECT_EQ(e.Wert, 0.25);
}

TEST(Auswertung, ModellwerteUndZeitWerdenBeimRechnenGelesen) {
    Umgebung umg;
    auto baum = umg.Baue("A*ZEIT+DT");
    umg.A = 3;
    umg.u.SetzeVariable(umg.u.ZeitEintrag, 5);
    umg.u.SetzeVariable(umg.u.DtEintrag, 0.5);
    EXPECT_EQ(umg.Werte(*baum).Wert, 15.5);
    umg.A = -1;
    EXPECT_EQ(umg.Werte(*baum).Wert, -4.5);
}

TEST(Auswertung, ZufallszuegeFolgenDerAuswertungsreihenfolge) {
    // Saat 12345: r1 = 0,3853505323641002, r2 = 0,2893544191028923.
    const double r1 = 0.3853505323641002, r2 = 0.2893544191028923;
    Umgebung umg;
    // No seed is set before this line, so a new Umgebung has to start with 12345 as well.
    EXPECT_EQ(umg.Rechne("NOISE(1) - NOISE(10)").Wert, r2 - 10 * r1);
    umg.u.SetzeZufallssaat(12345);
    EXPECT_EQ(umg.Rechne("NOISE(1) + NOISE(10)").Wert, r1 + 10 * r2);
    umg.u.SetzeZufallssaat(12345);
    EXPECT_EQ(umg.Rechne("NOISE(1) / NOISE(10)").Wert, r2 / (10 * r1));
    // Nach einem Fehler zieht kein NOISE mehr; die Routine selbst zieht noch.
    umg.u.SetzeZufallssaat(12345);
    EXPECT_EQ(umg.Rechne("LN(0) + NOISE(1) + NOISE(1)").Code, 3);
    EXPECT_EQ(umg.u.Zufallszustand, 12345u);
    // The argument 1/0 yields 1 with code 2, and NOISE is still called with it: one draw, times 1.
    EXPECT_EQ(umg.Rechne("NOISE(1/0)").Wert, r1);
    EXPECT_EQ(umg.u.Zufallszustand, 1655067934u);
    // Die Basis ≤ 0: der Exponent mit NOISE wird nicht berechnet.
    umg.u.SetzeZufallssaat(12345);
    EXPECT_EQ(umg.Rechne("0^NOISE(1)").Code, 3);
    EXPECT_EQ(umg.u.Zufallszustand, 12345u);
}

TEST(Auswertung, GrosseSummeUndBilanzgleichungMit400Zeichen) {
    Umgebung umg;
    // Sized up front, because the addresses of the elements are bound below and growing the vector
    // could move them.
    std::vector<double> werte(10);
    std::string gleichung = "Bestand_mit_einem_sehr_langen_Namen_xx + dt * (";
    for (int i = 0; i < 10; ++i) {
        const std::string name = "Fluss_mit_einem_ziemlich_langen_Namen_" + std::to_string(i);
        umg.u.BindeVariable(name, &werte[static_cast<std::size_t>(i)], nullptr, nullptr);
        werte[static_cast<std::size_t>(i)] = i + 1;
        if (i < 5) gleichung += name + " + ";
    }
    gleichung += "0";
    for (int i = 5; i < 10; ++i)
        gleichung += " - Fluss_mit_einem_ziemlich_langen_Namen_" + std::to_string(i);
    gleichung += " )";
    double bestand = 100;
    umg.u.BindeVariable("Bestand_mit_einem_sehr_langen_Namen_xx", &bestand, nullptr, nullptr);
    ASSERT_GT(gleichung.size(), 400u);
    umg.u.SetzeVariable(umg.u.DtEintrag, 0.5);
    const Ergebnis e = umg.Rechne(gleichung);
    EXPECT_EQ(e.Code, 0);
    // 100 + 0.5 * (15 - 40) = 87.5.
    EXPECT_EQ(e.Wert, 100 + 0.5 * ((1 + 2 + 3 + 4 + 5) - (6 + 7 + 8 + 9 + 10)));
}

// In "A/0+1+1" the division gives 1, and both later ones count as 888.888 each because the error
// already stands.
TEST(Auswertung, KettenRechnenWieDerBaum) {
    // A+B+… wird verdichtet; Zwischenergebnisse werden trotzdem einzeln geprüft.
    PruefeFaelle({
        {"A+B+C+X", 14, 0},
        {"A-B-C-X", -10, 0},
        {"A*B/C-X+1", 2.0 * 3 / 4 - 5 + 1, 0},
        {"EXP(88)+EXP(88)-EXP(88)", Fehlerwert - 1.6516362549940018e+38, 1},
        {"A/0+1+1", 1 + 2 * Fehlerwert, 2},
        {"EXP(-80)/X/X/X/X/X/X/X/X/X/X", 0, 0},
    });
}

} // namespace
