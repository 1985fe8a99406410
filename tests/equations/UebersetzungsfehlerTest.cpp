// Übersetzungsfehler: Code, Position des Symbols, an dem er bemerkt wurde, und
// der Text, den der Dialog zeigt ("Scanner-Fehler") und den der Lauf für eine
// erzeugte Bilanzgleichung zeigt ("Fataler Fehler!").

#include "Umgebung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected texts are written out here and not taken from the translator, so a changed wording
// shows up as a failure.
const char* const Zeichen = "Unerlaubtes Zeichen im Text!";
const char* const Undeklariert = "Undeklarierter Bezeichner!";
const char* const KlammerAuf = "\"(\" erwartet!";
const char* const KlammerZu = "\")\" erwartet!";
const char* const Semikolon = "\";\" erwartet!";
const char* const Ausdruck = "Arithmetischer Ausdruck erwartet!";
const char* const Operator = "Operator erwartet";
// The order \n\r and the blank at the end belong to the expected text and are compared as well.
const char* const Tabellenform = "Fehlerhafte Tabellenfunktion!\n\r\n\rDie Tabellenfunktion hat "
                                 "die Form\n\rTabelle(Bezeichner)((x1;y1)(x2;y2) ... (xn;yn)) ";
const char* const TabellenformErzeugt = "Fehlerhafte Tabellenfunktion!";
const char* const Unsortiert =
    "In einer Tabellenfunktion müssen die x-Werte\n\raufsteigend sortiert sein!";
const char* const UnsortiertErzeugt =
    "Fehler in der Tabellenfunktion! x-Werte sind nicht sortiert.!";
const char* const Leer = "Eingabe fehlt!";
const char* const Kommentar = "Abschließende Kommentarklammer fehlt!";
const char* const Wenn = "Fehler in Wenn-Funktion: Wenn(Bed1<Bed2;Dann;Sonst) ";
const char* const Alterwert = "Fehlerhafte Funktion AlterWert!\n\r\n\rDie Funktion AlterWert hat "
                              "die Form\n\rAlterWert(Bezeichner;Verzögerung;Init) ";
const char* const AlterwertErzeugt = "Fehlerhafte Funktion AlterWert!";

// One faulty equation with everything expected of it. A null Erzeugt means that a generated
// equation shows the same text as the dialog.
struct Fall {
    const char* Text; // UTF-8
    int Code;
    // Counted from 0. When the text ends too early, it is the index of the last character, as in
    // "A+" with 1.
    int Position;
    const char* Meldung;
    const char* Erzeugt = nullptr; // nur wo er anders lautet
};

// Each case gets its own Umgebung, so no error state carries over from the one before.
void PruefeFaelle(const std::vector<Fall>& faelle, const PunktListe* tabelle = nullptr) {
    for (const Fall& f : faelle) {
        Umgebung umg;
        const auto baum = umg.Baue(f.Text, tabelle);
        EXPECT_EQ(baum, nullptr) << f.Text;
        EXPECT_TRUE(umg.u.Fehler) << f.Text;
        EXPECT_EQ(static_cast<int>(umg.u.FehlerNummer), f.Code) << f.Text;
        EXPECT_EQ(umg.u.SymbolPosition, f.Position) << f.Text;
        EXPECT_EQ(UebersetzerMeldung(umg.u.FehlerNummer), f.Meldung) << f.Text;
        EXPECT_EQ(UebersetzerMeldungErzeugt(umg.u.FehlerNummer),
                  f.Erzeugt != nullptr ? f.Erzeugt : f.Meldung)
            << f.Text;
        // A translation error is reported only through the fields of the translator; showing it is
        // left to the caller.
        EXPECT_TRUE(umg.meldung.Eintraege.empty()) << f.Text;
    }
}

// In "1E5" the number ends after the 1 and "E5" is read as an undeclared name, so there is no
// exponent notation. The invalid comparison signs are reported at their first character, index 7
// in "WENN(A => B;1;0)". An unclosed comment is reported at the end of the text, or at 0 if the
// text starts with it.
TEST(Uebersetzungsfehler, Scanner) {
    PruefeFaelle({
        {".5", 1, 0, Zeichen},
        {"A?", 1, 1, Zeichen},
        {"A\tB", 1, 1, Zeichen},
        {"A\nB", 1, 1, Zeichen},
        {"A+é", 1, 2, Zeichen},
        {"1E5", 2, 1, Undeklariert},
        {"Q", 2, 0, Undeklariert},
        {"-Q", 2, 1, Undeklariert},
        {"A+GROESSE", 2, 2, Undeklariert},
        {"{offen", 11, 0, Kommentar},
        {"A {offen", 11, 7, Kommentar},
        {"A {x} {y", 11, 7, Kommentar},
        {"WENN(A => B;1;0)", 12, 7, Wenn},
        {"WENN(A == B;1;0)", 12, 7, Wenn},
        {"WENN(A =< B;1;0)", 12, 7, Wenn},
        {"WENN(A >> B;1;0)", 12, 7, Wenn},
        {"WENN(A >< B;1;0)", 12, 7, Wenn},
        {"WENN(A << B;1;0)", 12, 7, Wenn},
    });
}

// The position is that of the symbol found in place of the expected one: "SIN X" fails at the X,
// index 4. PULSE takes a compound argument only in brackets, so "A*2" fails at the * with a
// missing semicolon. In "A < = B" the blank completes the <, and the = then stands where an
// expression should begin, which gives code 6 and not 12.
TEST(Uebersetzungsfehler, Parser) {
    PruefeFaelle({
        {"", 10, 0, Leer},
        {"SIN X", 3, 4, KlammerAuf},
        {"SIN^2", 3, 3, KlammerAuf},
        {"SIN(X", 4, 4, KlammerZu},
        {"1+(2", 4, 3, KlammerZu},
        {"MAX(A B)", 5, 6, Semikolon},
        {"PULSE(A*2;5;10)", 5, 7, Semikolon},
        {"CLIP(1;2;3)", 5, 10, Semikolon},
        {"A+", 6, 1, Ausdruck},
        {"+A", 6, 0, Ausdruck},
        {"()", 6, 1, Ausdruck},
        {"-^2", 6, 1, Ausdruck},
        {"WENN(A < = B;1;0)", 6, 9, Ausdruck},
        {"{Kommentar} A+", 6, 13, Ausdruck},
        {" {Kommentar} A+", 6, 14, Ausdruck},
        {"A B", 7, 2, Operator},
        {"X(1)", 7, 1, Operator},
        {"1 E", 7, 2, Operator},
        {"ZEIT(", 7, 4, Operator},
        {"WENN(A+1>B;1;0)", 12, 6, Wenn},
        {"WENN(A;1;0)", 12, 6, Wenn},
        {"WENN(A", 12, 5, Wenn},
        {"ALTERWERT(ZEIT;5;0)", 13, 14, Alterwert, AlterwertErzeugt},
        {"ALTERWERT(Y+1;5;0)", 13, 11, Alterwert, AlterwertErzeugt},
        {"ALTERWERT(-Y;5;0)", 13, 12, Alterwert, AlterwertErzeugt},
        {"ALTERWERT(Y 5;0)", 13, 12, Alterwert, AlterwertErzeugt},
        {"ALTERWERT(Y;5 0)", 13, 14, Alterwert, AlterwertErzeugt},
        {"ALTERWERT(Y;5;0", 4, 14, KlammerZu},
    });
}

// The x values must rise strictly, so two equal ones are refused as well. This is noticed only
// after the number has been read: in "((1;0)(0,5;1))" the error stands on the semicolon behind
// 0,5, index 20. A minus sign is not accepted in a point.
TEST(Uebersetzungsfehler, Tabellenfunktion) {
    PruefeFaelle({
        {"TABELLE(X+1)((0;0))", 4, 9, KlammerZu},
        {"TABELLE(X)((0;0)(0;1))", 9, 18, Unsortiert, UnsortiertErzeugt},
        {"TABELLE(X)((1;0)(0,5;1))", 9, 20, Unsortiert, UnsortiertErzeugt},
        {"TABELLE(X)((0;-1))", 8, 14, Tabellenform, TabellenformErzeugt},
        {"TABELLE(X)((A;1))", 8, 12, Tabellenform, TabellenformErzeugt},
        {"TABELLE(X)((1 2))", 8, 14, Tabellenform, TabellenformErzeugt},
        {"TABELLE(X)((0;0)", 3, 15, KlammerAuf},
        {"TABELLE(X)((1;2)3)", 3, 16, KlammerAuf},
        {"TABELLE(X)()", 3, 11, KlammerAuf},
        {"TABELLE(X)", 3, 9, KlammerAuf},
        {"XTBF X", 3, 5, KlammerAuf},
    });
    // With a table passed in from outside the function ends after "(X)", so points in the text are
    // surplus and the parser expects an operator at index 10.
    PunktListe extern_;
    extern_.Punkte = {{0, 0}, {1, 1}};
    PruefeFaelle({{"TABELLE(X)((0;0))", 7, 10, Operator}}, &extern_);
}

// "A?+Q" contains two errors, and the one further left is kept. Each new translation starts with a
// cleared state, so a valid text after a failure reports no error.
TEST(Uebersetzungsfehler, ErsterFehlerGiltUndLeererTextDanach) {
    Umgebung umg;
    EXPECT_EQ(umg.Baue("A?+Q"), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::UnerlaubtesZeichen);
    EXPECT_EQ(umg.Baue(""), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::EingabeFehlt);
    ASSERT_NE(umg.Baue("A"), nullptr);
    EXPECT_FALSE(umg.u.Fehler);
    EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::Keiner);
    EXPECT_EQ(UebersetzerMeldung(umg.u.FehlerNummer), "Kein Fehler!");
}

// Brackets, negations, powers and sums each nest in their own way, and the depth limit has to
// catch all four. The long sum shows that it also applies without any bracket. Number 14 has no
// text of its own and falls back to the general one.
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
        EXPECT_EQ(static_cast<int>(umg.u.FehlerNummer), 14);
        EXPECT_EQ(UebersetzerMeldung(umg.u.FehlerNummer), "Unbekannter Fehler!");
    }
}

// The counterpart to the depth limit: 127+1+127 brackets, 254 signs with one digit, and a 1 with
// 127 powers each make exactly 255 characters. The even number of signs cancels out, so all three
// give 1. Lowering the limit must not break these.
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

TEST(Uebersetzungsfehler, LangeGleichungUeberMehrereBloeckeDesVorrats) {
    // Länger als ein Text aus dem Modell, aber flach genug: über 256 Knoten.
    Umgebung umg;
    // With A = 2 both A*0,5 and -(1-A) are exactly 1, so the sum equals the number of terms and a
    // lost or doubled term shows at once.
    umg.A = 2;
    for (const int glieder : {100, 300, 700}) {
        std::string summe = "A*0,5";
        for (int i = 1; i < glieder; ++i) summe += i % 2 ? "+A*0,5" : "-(1-A)";
        EXPECT_EQ(umg.Rechne(summe).Wert, glieder) << glieder;
    }
}

} // namespace

namespace {

// The empty text has no symbol that could set a position, so the 8 left by Q must be reset at the
// start of the translation.
TEST(Uebersetzungsfehler, LeererTextNachFehlerStehtAufPositionNull) {
    Umgebung umg;
    EXPECT_EQ(umg.Baue("A + B + Q"), nullptr);
    EXPECT_EQ(umg.u.SymbolPosition, 8);
    EXPECT_EQ(umg.Baue(""), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::EingabeFehlt);
    EXPECT_EQ(umg.u.SymbolPosition, 0);
}

} // namespace
