// Scanner: Großschreibung, Zahlen, Kommentare, Namen, Vergleichsoperatoren.

#include "Umgebung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Follows text through the scanner: first the conversion to capitals, then numbers, comments and
// names, and finally the symbols with their positions. Most cases go through Umgebung, which
// compiles and calculates a whole formula, so a scanning mistake shows up as a wrong value or
// error code. The comparison and symbol tests drive the scanner directly, where StarteScanner has
// to come before the current symbol is read.
TEST(Scanner, GrossschreibungKenntNurAbisZundDieUmlaute) {
    std::string text = Utf8NachWindows1252("größe äöü ß é xyz_1");
    Uebersetzer::Grossschreibung(text);
    EXPECT_EQ(Windows1252NachUtf8(text), "GRÖßE ÄÖÜ ß é XYZ_1");
}

TEST(Scanner, GrossschreibungJedesBytesAnJederStelle) {
    // Lange Texte gehen in Stücken zu 8 Bytes; jedes Byte muss dort wie im Rest
    // umgesetzt werden, auch neben Bytes über 0x7F.
    const auto erwartet = [](unsigned char c) {
        // In Windows-1252 the small umlauts lie 0x20 above their capitals, just like a to z: 0xE4
        // (ä) becomes 0xC4 (Ä). ß (0xDF) and é (0xE9) must stay as they are.
        const bool klein = (c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC;
        return static_cast<char>(klein ? c - 0x20 : c);
    };
    for (int c = 0; c < 256; ++c) {
        for (const int nachbar : {int{'a'}, int{'Z'}, 0xE4, 0xFF}) {
            // 19 bytes are two blocks of 8 and a rest of 3, so the byte under test visits each
            // place in a block and in the rest.
            for (std::size_t stelle = 0; stelle < 19; ++stelle) {
                std::string text(19, static_cast<char>(nachbar));
                text[stelle] = static_cast<char>(c);
                Uebersetzer::Grossschreibung(text);
                for (std::size_t i = 0; i < text.size(); ++i) {
                    const auto vorher = static_cast<unsigned char>(i == stelle ? c : nachbar);
                    ASSERT_EQ(text[i], erwartet(vorher)) << "Byte " << c << " an " << stelle;
                }
            }
        }
    }
}

TEST(Scanner, Zahlen) {
    Umgebung umg;
    const struct {
        const char* Text;
        double Wert;
    } faelle[] = {
        {"3,5", 3.5},
        {"3.5", 3.5},
        {"3.", 3.0},
        {"0,125", 0.125},
        {"007", 7.0},
        {"1{Kommentar}2,5", 12.5},
        {"12{x},{y}5", 12.5},
        // 40 Nachkommastellen: kleiner als die kleinste Reelle, also 0
        {"0.0000000000000000000000000000000000000001", 0.0},
    };
    // A comment inside a number does not end it: 12{x},{y}5 reads as 12,5.
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(umg.Rechne(f.Text).Wert, f.Wert) << f.Text;
    // Die Nachkommastellen entstehen durch wiederholtes ·0,1, nicht durch Division.
    EXPECT_EQ(umg.Rechne("0,3").Wert, 0.0 + 3 * 0.1);
    // Compared exactly, because the rounding is part of the result: 0.1 * 0.1 is not the same
    // double as 0.01. Each digit is weighted by the running product and added from left to right.
    EXPECT_EQ(umg.Rechne("0,123").Wert,
              ((0.0 + 1 * 0.1) + 2 * (0.1 * 0.1)) + 3 * (0.1 * 0.1 * 0.1));
}

TEST(Scanner, ZahlJenseitsDesBereichsUebersetztUndScheitertBeimRechnen) {
    Umgebung umg;
    for (const std::string& text :
         {std::string("2") + std::string(38, '0'), std::string(400, '9'),
          std::string("-") + std::string(39, '7'), std::string("A+") + std::string(50, '1')}) {
        const Ergebnis e = umg.Rechne(text);
        // The number itself is no compile error; the overflow shows up as runtime code 1. 2 ·
        // 10^38 already fails, while 1,7 · 10^38 below still passes.
        EXPECT_EQ(e.Code, 1) << text;
    }
    // 1,7 · 10^38 liegt noch im Bereich.
    EXPECT_EQ(umg.Rechne(std::string("17") + std::string(37, '0')).Code, 0);
}

TEST(Scanner, KommentareUeberall) {
    Umgebung umg;
    umg.A = 2;
    umg.B = 5;
    // ABC and C share one storage place. AB{x}C must therefore give 7, which shows that the
    // comment vanishes within a name instead of splitting it into AB and C.
    umg.u.BindeVariable("ABC", &umg.C, nullptr, nullptr);
    umg.C = 7;
    const struct {
        const char* Text;
        double Wert;
    } faelle[] = {
        {"{Kommentar} A", 2}, {" {Kommentar} A", 2}, {"A {x}{y} + B", 7}, {"A {x} {y}", 2},
        {"AB{x}C", 7},        {"{a}{b}A{c}", 2},     {"A+{}B", 7},        {"A{ } + B{ }", 7},
    };
    for (const auto& f : faelle) EXPECT_EQ(umg.Rechne(f.Text).Wert, f.Wert) << f.Text;
}

TEST(Scanner, NamenUnabhaengigVonGrossUndKleinschreibung) {
    Umgebung umg;
    double groesse = 4, groesse2 = 5, groesse3 = 6;
    umg.u.BindeVariable(Utf8NachWindows1252("Größe"), &groesse, nullptr, nullptr);
    // Three separate variables: capitals turn neither ö into OE nor ß into SS, so Größe, GROESSE
    // and GRÖSSE must not collide. The bound names go through the same conversion, otherwise the
    // mixed-case Größe would not be found.
    umg.u.BindeVariable("GROESSE", &groesse2, nullptr, nullptr);
    umg.u.BindeVariable(Utf8NachWindows1252("GRÖSSE"), &groesse3, nullptr, nullptr);
    EXPECT_EQ(umg.Rechne("größe").Wert, 4);
    EXPECT_EQ(umg.Rechne("GRÖßE").Wert, 4);
    EXPECT_EQ(umg.Rechne("Größe").Wert, 4);
    EXPECT_EQ(umg.Rechne("Groesse").Wert, 5);
    EXPECT_EQ(umg.Rechne("grösse").Wert, 6);
    EXPECT_EQ(umg.Rechne("sin(0) + zeit + Dt").Wert, 1);
}

TEST(Scanner, NamenBisVierzigZeichen) {
    Umgebung umg;
    const std::string vierzig(40, 'N');
    double wert = 3;
    umg.u.BindeVariable(vierzig, &wert, nullptr, nullptr);
    EXPECT_EQ(umg.Rechne(vierzig).Wert, 3);
    // Länger als 40: Fehler 2 ohne Suche, auch wenn der Name gebunden ist.
    const std::string lang(41, 'N');
    umg.u.BindeVariable(lang, &wert, nullptr, nullptr);
    EXPECT_EQ(umg.Baue(lang), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::UndeklarierterBezeichner);
    EXPECT_EQ(umg.Baue("A+" + std::string(100000, 'Z') + "+B"), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::UndeklarierterBezeichner);
    // Positions count from 0, so 2 is the start of the overlong name behind "A+", not the place
    // where reading stopped.
    EXPECT_EQ(umg.u.SymbolPosition, 2);
}

TEST(Scanner, LiesVergleich) {
    Umgebung umg;
    const struct {
        const char* Text;
        Vergleich Ergebnis;
    } faelle[] = {
        {"=", Vergleich::Gleich},         {">", Vergleich::Groesser},
        {"<", Vergleich::Kleiner},        {">=", Vergleich::GroesserGleich},
        {"<=", Vergleich::KleinerGleich}, {"<>", Vergleich::Ungleich},
        {"< =", Vergleich::Kleiner},      {"<{x}=", Vergleich::KleinerGleich},
    };
    for (const auto& f : faelle) {
        umg.u.StarteScanner(f.Text);
        // StarteScanner has already read the first symbol. All comparisons share one symbol kind,
        // and LiesVergleich then works out which one it is.
        ASSERT_EQ(umg.u.AktuellesSymbol().Art, SymbolArt::Vergleichsoperator) << f.Text;
        // A blank separates and a comment does not: "< =" yields Kleiner without an error, while
        // "<{x}=" yields KleinerGleich.
        EXPECT_EQ(umg.u.LiesVergleich(), f.Ergebnis) << f.Text;
        EXPECT_FALSE(umg.u.Fehler) << f.Text;
    }
    for (const char* falsch : {"==", "=<", "=>", ">>", "><", "<<"}) {
        umg.u.StarteScanner(falsch);
        umg.u.LiesVergleich();
        EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::FehlerhafteWenn) << falsch;
    }
}

TEST(Scanner, SymbolfolgeMitPositionen) {
    Umgebung umg;
    umg.u.StarteScanner(" A*(b-1,5)^ZEIT;{k}/");
    const struct {
        SymbolArt Art;
        int Position;
    } erwartet[] = {
        {SymbolArt::Modellvariable, 1}, {SymbolArt::Mal, 2},    {SymbolArt::KlammerAuf, 3},
        {SymbolArt::Modellvariable, 4}, {SymbolArt::Minus, 5},  {SymbolArt::Zahl, 6},
        {SymbolArt::KlammerZu, 9},      {SymbolArt::Hoch, 10},  {SymbolArt::Variable, 11},
        {SymbolArt::Semikolon, 15},     {SymbolArt::Durch, 19}, {SymbolArt::Ende, 19},
    };
    // A number or name reports its first character, so 1,5 stands at 6 and the closing bracket at
    // 9. Ende keeps the index of the last character, 19 in this text of 20 characters. The last
    // pass also reads once beyond Ende, which must not raise an error.
    for (const auto& e : erwartet) {
        EXPECT_EQ(umg.u.AktuellesSymbol().Art, e.Art) << e.Position;
        EXPECT_EQ(umg.u.SymbolPosition, e.Position);
        umg.u.LiesSymbol();
    }
    EXPECT_FALSE(umg.u.Fehler);
}

TEST(Scanner, TextEndetAmErstenNullbyte) {
    Umgebung umg;
    umg.A = 2;
    // The explicit length keeps the null byte and the question mark in the string. The result 2 +
    // 1 = 3 shows that scanning stops before the question mark.
    const std::string text("A+1\0?", 5);
    EXPECT_EQ(umg.Rechne(text).Wert, 3);
    // With the null byte in front, the text counts as empty although its length is 2.
    EXPECT_EQ(umg.u.Uebersetze(std::string("\0A", 2), nullptr), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::EingabeFehlt);
}

} // namespace
