// Übersetzungsfehler: Code und Position des Symbols, an dem er bemerkt wurde.

#include "Umgebung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fall {
    const char* Text; // UTF-8
    int Code;
    int Position;
};

void PruefeFaelle(const std::vector<Fall>& faelle, const PunktListe* tabelle = nullptr) {
    for (const Fall& f : faelle) {
        Umgebung umg;
        const auto baum = umg.Baue(f.Text, tabelle);
        EXPECT_EQ(baum, nullptr) << f.Text;
        EXPECT_TRUE(umg.u.Fehler) << f.Text;
        EXPECT_EQ(umg.u.FehlerNummer, f.Code) << f.Text;
        EXPECT_EQ(umg.u.SymbolPosition, f.Position) << f.Text;
        EXPECT_TRUE(umg.meldung.Eintraege.empty()) << f.Text;
    }
}

TEST(Uebersetzungsfehler, Scanner) {
    PruefeFaelle({
        {".5", 1, 0},
        {"A?", 1, 1},
        {"A\tB", 1, 1},
        {"A\nB", 1, 1},
        {"A+é", 1, 2},
        {"1E5", 2, 1},
        {"Q", 2, 0},
        {"-Q", 2, 1},
        {"A+GROESSE", 2, 2},
        {"{offen", 11, 0},
        {"A {offen", 11, 7},
        {"A {x} {y", 11, 7},
        {"WENN(A => B;1;0)", 12, 7},
        {"WENN(A == B;1;0)", 12, 7},
        {"WENN(A =< B;1;0)", 12, 7},
        {"WENN(A >> B;1;0)", 12, 7},
        {"WENN(A >< B;1;0)", 12, 7},
        {"WENN(A << B;1;0)", 12, 7},
    });
}

TEST(Uebersetzungsfehler, Parser) {
    PruefeFaelle({
        {"", 10, 0},
        {"SIN X", 3, 4},
        {"SIN^2", 3, 3},
        {"SIN(X", 4, 4},
        {"1+(2", 4, 3},
        {"MAX(A B)", 5, 6},
        {"PULSE(A*2;5;10)", 5, 7},
        {"CLIP(1;2;3)", 5, 10},
        {"A+", 6, 1},
        {"+A", 6, 0},
        {"()", 6, 1},
        {"-^2", 6, 1},
        {"WENN(A < = B;1;0)", 6, 9},
        {"{Kommentar} A+", 6, 13},
        {" {Kommentar} A+", 6, 14},
        {"A B", 7, 2},
        {"X(1)", 7, 1},
        {"1 E", 7, 2},
        {"ZEIT(", 7, 4},
        {"WENN(A+1>B;1;0)", 12, 6},
        {"WENN(A;1;0)", 12, 6},
        {"WENN(A", 12, 5},
        {"ALTERWERT(ZEIT;5;0)", 13, 14},
        {"ALTERWERT(Y+1;5;0)", 13, 11},
        {"ALTERWERT(-Y;5;0)", 13, 12},
        {"ALTERWERT(Y 5;0)", 13, 12},
        {"ALTERWERT(Y;5 0)", 13, 14},
        {"ALTERWERT(Y;5;0", 4, 14},
    });
}

TEST(Uebersetzungsfehler, Tabellenfunktion) {
    PruefeFaelle({
        {"TABELLE(X+1)((0;0))", 4, 9},
        {"TABELLE(X)((0;0)(0;1))", 9, 18},
        {"TABELLE(X)((1;0)(0,5;1))", 9, 20},
        {"TABELLE(X)((0;-1))", 8, 14},
        {"TABELLE(X)((A;1))", 8, 12},
        {"TABELLE(X)((1 2))", 8, 14},
        {"TABELLE(X)((0;0)", 3, 15},
        {"TABELLE(X)((1;2)3)", 3, 16},
        {"TABELLE(X)()", 3, 11},
        {"TABELLE(X)", 3, 9},
        {"XTBF X", 3, 5},
    });
    PunktListe extern_;
    extern_.Punkte = {{0, 0}, {1, 1}};
    PruefeFaelle({{"TABELLE(X)((0;0))", 7, 10}}, &extern_);
}

TEST(Uebersetzungsfehler, ErsterFehlerGiltUndLeererTextDanach) {
    Umgebung umg;
    EXPECT_EQ(umg.Baue("A?+Q"), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, 1);
    EXPECT_EQ(umg.Baue(""), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, 10);
    ASSERT_NE(umg.Baue("A"), nullptr);
    EXPECT_FALSE(umg.u.Fehler);
    EXPECT_EQ(umg.u.FehlerNummer, 0);
}

TEST(Uebersetzungsfehler, ZuTiefGeschachteltIstFehler14OhneAbsturz) {
    const std::string tief = std::string(2000, '(') + "1" + std::string(2000, ')');
    const std::string negationen = std::string(3000, '-') + "1";
    std::string potenzen = "2";
    for (int i = 0; i < 2000; ++i) potenzen += "^1";
    std::string summe = "1";
    for (int i = 0; i < 5000; ++i) summe += "+1";
    for (const std::string& text : {tief, negationen, potenzen, summe}) {
        Umgebung umg;
        EXPECT_EQ(umg.u.Uebersetze(text, nullptr), nullptr);
        EXPECT_EQ(umg.u.FehlerNummer, Uebersetzer::FehlerZuTief);
        EXPECT_EQ(UebersetzerMeldung(umg.u.FehlerNummer), "Unbekannter Fehler!");
    }
}

TEST(Uebersetzungsfehler, JedeGleichungMit255ZeichenIstFlachGenug) {
    Umgebung umg;
    // Die tiefsten Formen, die in 255 Zeichen passen.
    const std::string klammern = std::string(127, '(') + "1" + std::string(127, ')');
    const std::string negationen = std::string(254, '-') + "1";
    std::string potenzen = "1";
    while (potenzen.size() + 2 <= 255) potenzen += "^1";
    EXPECT_EQ(umg.Rechne(klammern).Wert, 1.0);
    EXPECT_EQ(umg.Rechne(negationen).Wert, 1.0);
    EXPECT_EQ(umg.Rechne(potenzen).Wert, 1.0);
}

} // namespace

namespace {

TEST(Uebersetzungsfehler, LeererTextNachFehlerStehtAufPositionNull) {
    Umgebung umg;
    EXPECT_EQ(umg.Baue("A + B + Q"), nullptr);
    EXPECT_EQ(umg.u.SymbolPosition, 8);
    EXPECT_EQ(umg.Baue(""), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, 10);
    EXPECT_EQ(umg.u.SymbolPosition, 0);
}

} // namespace
