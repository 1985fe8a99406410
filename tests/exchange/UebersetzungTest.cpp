// Die Tabelle der Übersetzungen: jede eingebaute Funktion in beiden Richtungen,
// als Gleichung hinein, Gleichung heraus oder die Zeile im Bericht.
#include "Xmilehilfe.h"
#include "cli/SimAufruf.h"

#include <pugixml.hpp>

#include <cmath>

using namespace xmiletest;

namespace {

struct Import {
    const char* Xmile;
    const char* Kelvora; // nullptr: abgelehnt
    const char* Bericht; // Teil einer Berichtszeile, "" für keine besondere
};

// XMILE → Gleichungssprache, in einem Modell mit a = 3, b = 4, S = 1, dt = 0,5.
const Import Importfaelle[] = {
    {"a + b * 2 - -a", "a+b*2--a", ""},
    {"-2^2", "-SQR(2)", ""},
    {"a^2", "SQR(a)", ""},
    {"a^3", "SQR(a)*a", ""},
    {"a^-2", "1/SQR(a)", ""},
    {"2^0.5", "2^0.5", ""},
    {"a^0.5", "a^0.5", ""},
    {"S^0.5", "S^0.5", "nur für eine positive Basis"},
    {"ABS(a)", "ABS(a)", ""},
    {"ARCTAN(a)", "ARCTAN(a)", ""},
    {"COS(a)", "COS(a)", ""},
    {"SIN(a)", "SIN(a)", ""},
    {"TAN(a)", "TAN(a)", ""},
    {"EXP(a)", "EXP(a)", ""},
    {"LN(a)", "LN(a)", ""},
    {"SQRT(a)", "SQRT(a)", ""},
    {"MAX(a, b)", "MAX(a;b)", ""},
    {"min(a, b)", "MIN(a;b)", ""},
    {"MAX(a)", nullptr, "gilt Feldern"},
    {"LOG10(a)", "LN(a)/LN(10)", ""},
    {"INT(a)", "WENN(a<INT(a);INT(a)-1;INT(a))", ""},
    {"a MOD b", "a-b*WENN((a/b)<INT(a/b);INT(a/b)-1;INT(a/b))", ""},
    {"ARCSIN(a)", "2*ARCTAN(a/(1+SQRT(1-SQR(a))))", ""},
    {"ARCCOS(a)", "1.5707963267948966-2*ARCTAN(a/(1+SQRT(1-SQR(a))))", ""},
    {"PI", "3.141592653589793", ""},
    {"INF", "170141183460000000000000000000000000000", "größte Zahl"},
    {"TIME + DT", "ZEIT+DT", ""},
    {"STARTTIME + STOPTIME", "0+10", "STARTTIME steht als Zahl"},
    {"IF a > b THEN 1 ELSE 0", "WENN(a>b;1;0)", ""},
    {"IF NOT (a >= b) THEN 1 ELSE 0", "WENN(a<b;1;0)", ""},
    {"IF a THEN 1 ELSE 0", "WENN(a<>0;1;0)", ""},
    {"IF_THEN_ELSE(a = b, 1, 2)", "WENN(a=b;1;2)", ""},
    {"(a &lt; b) + (a &lt;&gt; b)", "WENN(a<b;1;0)+WENN(a<>b;1;0)", ""},
    {"a AND b OR NOT a", "MAX(WENN(a<>0;1;0)*WENN(b<>0;1;0);1-WENN(a<>0;1;0))", ""},
    {"IF a = 0 THEN 0 ELSE b / a", "WENN(a=0;0;b/WENN(a=0;1;a))", "beide Zweige"},
    {"IF a > 0 THEN LN(a) ELSE SQRT(b)", "WENN(a>0;LN(WENN(a>0;a;1));SQRT(WENN(b<0;0;b)))", "beide Zweige"},
    {"SAFEDIV(a, b)", "WENN(b=0;0;a/WENN(b=0;1;b))", ""},
    {"SAFEDIV(a, b, 7)", "WENN(b=0;7;a/WENN(b=0;1;b))", ""},
    {"STEP(a, 2)", "WENN(ZEIT>=(2-DT/2);a;0)", ""},
    {"STEP(a, 2.2)", "WENN(ZEIT>=2.2;a;0)", ""},
    {"STEP(a, b)", "WENN(ZEIT>=(b-DT/2);a;0)", ""},
    {"STEP(a, S)", "WENN(ZEIT>=(S-DT/2);a;0)", "nächstgelegenen Schritt"},
    {"RAMP(a, 2)", "RAMP(a;2)", ""},
    {"RAMP(a, 2, 5)", "RAMP(a;2)-RAMP(a;5)", ""},
    {"PULSE(a, 2)", "WENN(ZEIT>=(2-DT/2);WENN(ZEIT<(2+DT/2);a/DT;0);0)", ""},
    {"PULSE(a, 2, 3)", "WENN(ZEIT>=(2-DT/2);WENN((ZEIT-2+DT/2-3*INT((ZEIT-2+DT/2)/3))<DT;a/DT;0);0)", ""},
    {"PULSE(a, 2.2, 0)", "WENN(ZEIT>=2.2;WENN(ZEIT<(2.2+DT);a/DT;0);0)", ""},
    {"DELAY(a, 2)", "ALTERWERT(a;2;a)", "DELAY als ALTERWERT"},
    {"DELAY(a + b, 2, 0)", "ALTERWERT(x_Eingang;2;0)", "DELAY als ALTERWERT"},
    {"DELAY(S, 1.2, 0)", "ALTERWERT(S;1.2;0)", "kein Vielfaches von dt"},
    {"DELAY(a, b, 0)", "ALTERWERT(a;b;0)", ""},
    {"DELAY(a, 0.2)", nullptr, "Verzögerung unter dt"},
    {"DELAY(a, 0)", "a", ""},
    {"DELAY1(a, 4)", "x_Verz/4", "DELAY1 als Kette"},
    {"DELAY1(a, 4, 2)", "x_Verz/4", ""},
    {"DELAY3(a, 6)", "x_Verz3/(6/3)", "DELAY3 als Kette"},
    {"DELAYN(a, 4, 2)", "x_Verz2/(4/2)", "DELAYN als Kette"},
    {"DELAYN(a, 4, b)", "x_Verz4/(4/4)", ""},
    {"DELAYN(a, 4, S)", nullptr, "Zahl der Stufen"},
    {"SMTH1(a, 3)", "x_Glatt", "SMTH1 als Zustände"},
    {"SMOOTH(a, 3, 0)", "x_Glatt", "SMOOTH als Zustände"},
    {"SMTH3(a, 3)", "x_Glatt3", "SMTH3 als Zustände"},
    {"SMOOTH3(a, 3)", "x_Glatt3", ""},
    {"SMTHN(a, 3, 2)", "x_Glatt2", ""},
    {"TREND(a, 2)", "(a-x_Mittel)/(x_Mittel*2)", "TREND als Zustand"},
    {"TREND(a, 2, 0.1)", "(a-x_Mittel)/(x_Mittel*2)", ""},
    {"INIT(7)", "7", ""},
    {"INIT(S)", "x_Init", ""},
    {"PREVIOUS(S)", "ALTERWERT(S;DT;0)", ""},
    {"PREVIOUS(SELF, 5)", "ALTERWERT(x;DT;5)", ""},
    {"PREVIOUS(a * 2, 1)", "ALTERWERT(x_Eingang;DT;1)", ""},
    {"RANDOM(a, b)", "a+NOISE(b-a)", "andere Folge"},
    {"EXPRND(a)", "-(a*LN(1-NOISE(1)))", "andere Folge"},
    {"NORMAL(a, b)", "a+b*(SQRT(-2*LN(1-NOISE(1)))*COS(6.283185307179586*NOISE(1)))", "andere Folge"},
    {"LOGNORMAL(a, b)", nullptr, "LOGNORMAL gibt es in Kelvora nicht"},
    {"POISSON(a)", nullptr, "POISSON gibt es in Kelvora nicht"},
    {"FORCST(a, 2, 3)", nullptr, "FORCST gibt es in Kelvora nicht"},
    {"tabelle(a)", "x_Tabelle", "als Tabelle in x_Tabelle"},
    {"tabelle", nullptr, "ohne Argument"},
    {"unbekannt + 1", nullptr, "unbekannter Name »unbekannt«"},
    {"WARP(a)", nullptr, "die Funktion WARP ist weder eingebaut"},
    {"ABS(a, b)", nullptr, "ABS mit 2 Argumenten"},
};

std::string ImportiereX(const Import& f, Bericht& b) {
    Modell m;
    std::string fehler;
    const std::string gf =
        "<gf name=\"tabelle\"><xscale min=\"0\" max=\"1\"/><ypts>0,1</ypts></gf>";
    EXPECT_TRUE(Importiere(MitGleichung(f.Xmile, gf), m, b, fehler)) << fehler;
    SimuObjekt* x = Objekt(m, "x");
    if (!x) return "(fehlt)";
    return x->Definiert ? Windows1252NachUtf8(x->Gleichung) : std::string();
}

} // namespace

TEST(Uebersetzung, XmileNachKelvora) {
    for (const Import& f : Importfaelle) {
        Bericht b;
        const std::string ist = ImportiereX(f, b);
        if (f.Kelvora) {
            EXPECT_EQ(ist, f.Kelvora) << f.Xmile << "\n" << b.Text();
        } else {
            EXPECT_EQ(ist, "") << f.Xmile << " müsste abgelehnt sein";
        }
        if (*f.Bericht) {
            EXPECT_TRUE(b.Enthaelt(f.Bericht)) << f.Xmile << "\n" << b.Text();
        }
    }
}

namespace {

struct Export {
    const char* Kelvora;
    const char* Xmile;
    const char* Bericht;
    bool Gleich = true; // gleicher Lauf nach Rückweg ohne Kelvoras eigene Gleichung
};

// Gleichungssprache → XMILE, Hilfsgrößen A = 3, B = 4, Bestand S, dt = 0,5.
const Export Exportfaelle[] = {
    {"A+B*2-(A-B)", "A+B*2-(A-B)", ""},
    {"-(A^2)", "-A^2", ""},
    {"2^3^2", "2^3^2", ""},
    {"SIN(A)+COS(A)+TAN(A)+ARCTAN(A)", "SIN(A)+COS(A)+TAN(A)+ARCTAN(A)", ""},
    {"LN(A)+EXP(A)+ABS(0-A)", "LN(A)+EXP(A)+ABS(0-A)", ""},
    {"SQRT(A)+WURZEL(B)", "SQRT(A)+SQRT(B)", ""},
    {"SQR(A)+Quadrat(B)", "A^2+B^2", ""},
    {"SINH(A)", "(EXP(A)-EXP(-A))/2", ""},
    {"COSH(A)", "(EXP(A)+EXP(-A))/2", ""},
    {"TANH(A)", "(EXP(A)-EXP(-A))/(EXP(A)+EXP(-A))", ""},
    {"SIGN(A-B)", "IF A-B>0 THEN 1 ELSE IF A-B<0 THEN -1 ELSE 0", ""},
    {"INT(ZEIT-2.5)", "IF TIME-2.5<0 THEN -INT(-(TIME-2.5)) ELSE INT(TIME-2.5)", ""},
    {"NOISE(A)", "A*RANDOM(0, 1)", "andere Zufallsfolge", false},
    {"Zufall(A)", "A*RANDOM(0, 1)", "andere Zufallsfolge", false},
    {"MAX(A;B)+MIN(A;B)", "MAX(A, B)+MIN(A, B)", ""},
    {"RAMP(A;2)+Rampe(B;3)", "RAMP(A, 2)+RAMP(B, 3)", ""},
    {"MOD(ZEIT-7;3)",
     "(IF TIME-7<0 THEN -INT(-(TIME-7)) ELSE INT(TIME-7))-3*(IF (IF TIME-7<0 THEN -INT(-(TIME-7)) "
     "ELSE INT(TIME-7))/3<0 THEN -INT(-((IF TIME-7<0 THEN -INT(-(TIME-7)) ELSE INT(TIME-7))/3)) "
     "ELSE INT((IF TIME-7<0 THEN -INT(-(TIME-7)) ELSE INT(TIME-7))/3))",
     ""},
    {"DIV(ZEIT;2)", nullptr, ""},
    {"PULSE(A;2;3)", "IF TIME>2-DT AND (IF (TIME-2)/3<0 THEN -INT(-((TIME-2)/3)) ELSE INT((TIME-2)/3))*3+2>TIME-DT/2 THEN A ELSE 0", "Kelvoras Bedeutung"},
    {"Impuls(A;2;3)", nullptr, "Kelvoras Bedeutung"},
    {"SWITCH(A;B;(ZEIT-1))", "IF TIME-1=0 THEN A ELSE B", ""},
    {"FIFGE(A;B;ZEIT;2)", "IF TIME>=2 THEN A ELSE B", ""},
    {"CLIP(A;B;ZEIT;2)", "IF TIME>=2 THEN A ELSE B", ""},
    {"WENN(A<>B;1;0)+IF(A<=B;1;0)", "(IF A<>B THEN 1 ELSE 0)+(IF A<=B THEN 1 ELSE 0)", ""},
    {"TABELLE(ZEIT)((0;0)(10;5))", "X_tabelle(TIME)", ""},
    {"ALTERWERT(S;1;0)", "DELAY(S, 1, 0)", "ALTERWERT als DELAY"},
    {"ZEIT+DT+PI+E", "TIME+DT+PI+EXP(1)", "", false},
};

} // namespace

TEST(Uebersetzung, KelvoraNachXmile) {
    using namespace simtest;
    const auto ordner = Arbeitsordner();
    for (const Export& f : Exportfaelle) {
        Modell m;
        auto* s = m.Objekte.Einfuegen(std::make_unique<ZustandObjekt>(300, 100, "S"));
        s->Gleichung = "1";
        s->Definiert = true;
        auto* a = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(100, 100, "A"));
        a->Gleichung = "3";
        a->Definiert = true;
        auto* b = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(200, 100, "B"));
        b->Gleichung = "4";
        b->Definiert = true;
        auto* x = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(200, 200, "X"));
        x->Gleichung = f.Kelvora;
        x->Definiert = true;
        for (SimuObjekt* q : {static_cast<SimuObjekt*>(s), static_cast<SimuObjekt*>(a), static_cast<SimuObjekt*>(b)})
            m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(q, x));
        m.Numerik = NumerikParameter(0, 10, 0.5, 0.5, true);
        Bericht bericht;
        const std::string text = XmileText(m, bericht);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str()));
        const std::string eqn =
            doc.select_node("//aux[@name='X']/eqn").node().text().get();
        if (f.Xmile) {
            EXPECT_EQ(eqn, f.Xmile) << f.Kelvora;
        }
        if (*f.Bericht) {
            EXPECT_TRUE(bericht.Enthaelt(f.Bericht)) << f.Kelvora << "\n" << bericht.Text();
        }

        // Rückweg nur über die XMILE-Gleichung: dieselben Werte.
        for (pugi::xpath_node n : doc.select_nodes("//@kelvora:gleichung"))
            n.parent().remove_attribute(n.attribute());
        const auto pfad = ordner / "ohne.xmile";
        ASSERT_TRUE(doc.save_file(pfad.c_str()));
        const auto dyn = Speichere(ordner / "mit.dyn", m);
        const Ergebnis vorher = Sim({dyn, "--saat", "1", "--exakt", "--spalten", "X"});
        const Ergebnis nachher = Sim({pfad.string(), "--saat", "1", "--exakt", "--spalten", "X"});
        ASSERT_EQ(vorher.Status, SimErfolg) << f.Kelvora << vorher.Fehler;
        ASSERT_EQ(nachher.Status, SimErfolg) << f.Kelvora << nachher.Fehler;
        if (!f.Gleich) continue;
        const Tabelle t1 = LiesCsv(vorher.Aus), t2 = LiesCsv(nachher.Aus);
        ASSERT_EQ(t1.Zeilen.size(), t2.Zeilen.size());
        for (std::size_t i = 0; i < t1.Zeilen.size(); ++i)
            EXPECT_NEAR(t1.Zeilen[i][1], t2.Zeilen[i][1], 1e-9 * (1 + std::fabs(t1.Zeilen[i][1])))
                << f.Kelvora << " bei " << t1.Zeilen[i][0];
    }
}
