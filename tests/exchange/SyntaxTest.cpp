// Die beiden Gleichungssprachen als Bäume: XMILE mit seiner Rangfolge lesen,
// die Gleichungssprache mit ihren Primärstellen schreiben und lesen.
#include "exchange/KelvoraSyntax.h"
#include "exchange/XmileSyntax.h"

#include <gtest/gtest.h>

namespace {

// Liest XMILE und schreibt es mit vollen Klammern wieder, damit der Baum sichtbar wird.
std::string Geklammert(const Ausdruck& a) {
    switch (a.Typ) {
    case Ausdruck::Art::Zahl:
    case Ausdruck::Art::Name: return a.Text;
    case Ausdruck::Art::Unaer: return "(" + a.Text + " " + Geklammert(a.Kinder[0]) + ")";
    case Ausdruck::Art::Binaer:
        return "(" + Geklammert(a.Kinder[0]) + " " + a.Text + " " + Geklammert(a.Kinder[1]) + ")";
    case Ausdruck::Art::Wenn:
        return "(IF " + Geklammert(a.Kinder[0]) + " " + Geklammert(a.Kinder[1]) + " " +
               Geklammert(a.Kinder[2]) + ")";
    case Ausdruck::Art::Funktion: {
        std::string s = a.Text + "[";
        for (std::size_t i = 0; i < a.Kinder.size(); ++i) s += (i ? "," : "") + Geklammert(a.Kinder[i]);
        return s + "]";
    }
    }
    return "?";
}

} // namespace

TEST(XmileSyntax, RangfolgeUndFormen) {
    const std::pair<const char*, const char*> faelle[] = {
        {"-2^2", "(- (2 ^ 2))"},
        {"2^3^2", "(2 ^ (3 ^ 2))"},
        {"2^-1", "(2 ^ (- 1))"},
        {"a - b - c", "((a - b) - c)"},
        {"a + b * c MOD d", "(a + ((b * c) MOD d))"},
        {"NOT a = b AND c < d OR e", "((((NOT a) = b) AND (c < d)) OR e)"},
        {"a < b = c > d", "((a < b) = (c > d))"},
        {"IF a THEN b ELSE c + 1", "(IF a b (c + 1))"},
        {"1 + IF a THEN b ELSE c", "(1 + (IF a b c))"},
        {"Max(a, b{Kommentar})", "MAX[a,b]"},
        {"\"Zugang (neu)\" * Birth_Rate", "(zugang_(neu) * birth_rate)"},
        {"\"Größe \\\"x\\\"\"", "größe_\"x\""},
        {".5 + 14. + 6E5 + 1e-3", "(((.5 + 14.) + 6E5) + 1e-3)"},
        {"time", "time"},
        {"if_then_else(a, b, c)", "IF_THEN_ELSE[a,b,c]"},
    };
    for (const auto& [text, baum] : faelle) {
        Ausdruck a;
        std::string fehler;
        ASSERT_TRUE(LiesXmileAusdruck(text, a, fehler)) << text << ": " << fehler;
        EXPECT_EQ(Geklammert(a), baum) << text;
    }
}

TEST(XmileSyntax, FehlerMitGrund) {
    const std::pair<const char*, const char*> faelle[] = {
        {"", "Ausdruck fehlt"},
        {"a +", "Ausdruck fehlt"},
        {"(a", "»)« erwartet"},
        {"a b", "unerwartetes Zeichen"},
        {"feld[1]", "Felder (Arrays)"},
        {"Markt.Umsatz", "Verweis in ein Modul"},
        {"{offen a", "Kommentar ohne schließende Klammer"},
        {"a # b", "unerlaubtes Zeichen"},
        {"IF a THEN b", "ELSE erwartet"},
        {"\"offen", "ohne schließendes Anführungszeichen"},
        {"1e999", "außerhalb des Bereichs"},
    };
    for (const auto& [text, grund] : faelle) {
        Ausdruck a;
        std::string fehler;
        EXPECT_FALSE(LiesXmileAusdruck(text, a, fehler)) << text;
        EXPECT_NE(fehler.find(grund), std::string::npos) << text << ": " << fehler;
    }
    // Tiefe Schachtelung endet mit einem Fehler, nicht mit einem Absturz.
    Ausdruck a;
    std::string fehler;
    EXPECT_FALSE(LiesXmileAusdruck(std::string(100000, '(') + "1", a, fehler));
    EXPECT_FALSE(LiesXmileAusdruck(std::string(100000, '-') + "1", a, fehler));
    EXPECT_EQ(fehler, "Ausdruck zu tief geschachtelt");
}

TEST(XmileSyntax, SchluesselVergleichtWieXmile) {
    EXPECT_EQ(XmileSchluessel("Birth Rate"), "birth_rate");
    EXPECT_EQ(XmileSchluessel("birth__rate"), "birth_rate");
    EXPECT_EQ(XmileSchluessel(" birth\\nRATE_ "), "birth_rate");
    EXPECT_EQ(XmileSchluessel("GRÖSSE"), "grösse");
    EXPECT_EQ(XmileSchluessel("a\xC2\xA0" "b"), "a_b");
}

TEST(KelvoraSyntax, SchreibenSetztKlammernWoPrimaerausdrueckeStehen) {
    const auto n = [](const char* s) { return Ausdruck::Name(s); };
    const auto z = [](double v) { return Ausdruck::Zahl(v); };
    Ausdruck w;
    w.Typ = Ausdruck::Art::Wenn;
    w.Text = "<";
    w.Kinder = {Ausdruck::Binaer("+", n("A"), z(1)), n("B"), z(1), Ausdruck::Binaer("*", n("C"), z(2))};
    EXPECT_EQ(SchreibeKelvoraAusdruck(w), "WENN((A+1)<B;1;C*2)");
    EXPECT_EQ(SchreibeKelvoraAusdruck(Ausdruck::Funktion("PULSE", {Ausdruck::Binaer("*", n("A"), z(2)), z(5), z(10)})),
              "PULSE((A*2);5;10)");
    EXPECT_EQ(SchreibeKelvoraAusdruck(Ausdruck::Unaer("-", Ausdruck::Binaer("^", z(2), z(2)))), "-(2^2)");
    EXPECT_EQ(SchreibeKelvoraAusdruck(Ausdruck::Binaer("^", Ausdruck::Unaer("-", z(2)), z(2))), "-2^2");
    EXPECT_EQ(SchreibeKelvoraAusdruck(Ausdruck::Binaer("-", n("A"), Ausdruck::Binaer("-", n("B"), n("C")))), "A-(B-C)");
    EXPECT_EQ(SchreibeKelvoraAusdruck(Ausdruck::Binaer("^", z(2), Ausdruck::Binaer("^", z(3), z(2)))), "2^3^2");
    EXPECT_EQ(SchreibeKelvoraAusdruck(Ausdruck::Funktion("TABELLE", {Ausdruck::Binaer("+", n("X"), z(1))})),
              "TABELLE((X+1))");
    EXPECT_EQ(SchreibeKelvoraAusdruck(Ausdruck::Funktion("ALTERWERT", {n("Y"), Ausdruck::Binaer("+", n("T"), z(1)), Ausdruck::Binaer("-", z(0), n("Y"))})),
              "ALTERWERT(Y;T+1;(0-Y))");
    EXPECT_EQ(ZahlOhneExponent(1e-7), "0.0000001");
    EXPECT_EQ(ZahlOhneExponent(1.5e20), "150000000000000000000");
}

TEST(KelvoraSyntax, LesenWieDerUebersetzer) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Tabelle(Zeit)((0;1,5)(2;3))", "TABELLE[ZEIT[],0,1.5,2,3]"},
        {"wenn(A<=B;1;0)", "(IF A <= B ...)"},
        {"AB{x}C + 3.", "(ABC + 3)"},
        {"AlterWert(Y;5;0)", "ALTERWERT[Y,5,0]"},
        {"-2^2", "((- 2) ^ 2)"},
        {"Impuls((A*2);5;10)", "IMPULS[(A * 2),5,10]"},
    };
    for (const auto& [text, baum] : faelle) {
        Ausdruck a;
        std::string fehler;
        ASSERT_TRUE(LiesKelvoraAusdruck(text, a, fehler)) << text << ": " << fehler;
        std::string g = a.Typ == Ausdruck::Art::Wenn ? "(IF " + a.Kinder[0].Text + " " + a.Text + " " + a.Kinder[1].Text + " ...)"
                                                     : Geklammert(a);
        EXPECT_EQ(g, baum) << text;
    }
    Ausdruck a;
    std::string fehler;
    for (const char* schlecht : {"PULSE(A*2;5;10)", "{offen", "", "A B", "ALTERWERT(Y+1;5;0)", "WENN(A=>B;1;0)"})
        EXPECT_FALSE(LiesKelvoraAusdruck(schlecht, a, fehler)) << schlecht;
}
