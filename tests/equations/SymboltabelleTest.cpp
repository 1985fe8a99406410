// Symboltabelle: Registrierung, Suche, Bindung der Modellnamen, interne Fehler.

#include "Umgebung.h"

#include "equations/Knoten.h"
#include "equations/Routinen.h"
#include "platform/Abbruch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The names are joined with a blank after each, so a missing, added or moved entry changes the
// string. It holds 39 names: the variables ZEIT, DT, PI and E, and 35 functions. Aliases such as
// SQR and QUADRAT are entries of their own.
TEST(Symboltabelle, EingebauteNamenInDerReihenfolgeIhrerRegistrierung) {
    AufzeichnendeMeldung meldung;
    Uebersetzer u(meldung);
    u.LerneFunktionen();
    std::string namen;
    for (const auto& e : u.Symboltabelle()) namen += e->Name + " ";
    EXPECT_EQ(namen, "ZEIT DT SIN COS TAN ARCTAN SINH COSH TANH LN EXP SQR QUADRAT SQRT WURZEL "
                     "ABS SIGN NOISE ZUFALL INT MAX MIN RAMP RAMPE MOD DIV PULSE IMPULS SWITCH "
                     "FIFZE CLIP FIFGE WENN IF XTBF TABELLE ALTERWERT PI E ");
    EXPECT_TRUE(u.Modellvariablen().Leer());
    EXPECT_TRUE(meldung.Eintraege.empty());
}

// A lookup returns the entry itself, so comparing pointers proves that ZeitEintrag and DtEintrag
// are the table's own entries and not copies. The kinds checked here tell the parser which
// argument form follows a name.
TEST(Symboltabelle, SucheSymbol) {
    Umgebung umg;
    Uebersetzer& u = umg.u;
    ASSERT_NE(u.SucheSymbol("ZEIT"), nullptr);
    EXPECT_EQ(u.SucheSymbol("ZEIT"), u.ZeitEintrag);
    EXPECT_EQ(u.ZeitEintrag->Art, SymbolArt::Variable);
    EXPECT_EQ(u.ZeitEintrag->Wert, 0);
    EXPECT_EQ(u.SucheSymbol("DT"), u.DtEintrag);
    EXPECT_EQ(u.DtEintrag->Wert, 1);
    EXPECT_NEAR(u.SucheSymbol("PI")->Wert, 3.14159265359, 1e-11);
    EXPECT_NE(u.SucheSymbol("PI")->Wert, 3.141592653589793); // auf die Reelle gerundet
    EXPECT_NEAR(u.SucheSymbol("E")->Wert, 2.718281828, 1e-9);
    EXPECT_EQ(u.SucheSymbol("SIN")->Art, SymbolArt::Funktion1);
    EXPECT_EQ(u.SucheSymbol("MOD")->Art, SymbolArt::Funktion2);
    EXPECT_EQ(u.SucheSymbol("FIFZE")->Art, SymbolArt::Funktion3);
    EXPECT_EQ(u.SucheSymbol("CLIP")->Art, SymbolArt::Funktion4);
    EXPECT_EQ(u.SucheSymbol("WENN")->Art, SymbolArt::Wenn);
    EXPECT_EQ(u.SucheSymbol("XTBF")->Art, SymbolArt::Tabellenfunktion);
    EXPECT_EQ(u.SucheSymbol("ALTERWERT")->Art, SymbolArt::Verzoegerung);
    EXPECT_EQ(u.SucheSymbol("A")->Art, SymbolArt::Modellvariable);
    // SucheSymbol compares the text exactly as given and does not convert it to capitals.
    // Lower-case input works in equations only because the translation has converted it before the
    // search.
    EXPECT_EQ(u.SucheSymbol("zeit"), nullptr);
    EXPECT_EQ(u.SucheSymbol("a"), nullptr);
    EXPECT_EQ(u.SucheSymbol(""), nullptr);
}

// The first binding of a name wins. A second call with the same name hands back the existing entry
// and leaves both the value pointer and the caller's flag alone, so a caller can't redirect a name
// by binding it again.
TEST(Symboltabelle, BindeVariable) {
    Umgebung umg;
    double erster = 1, zweiter = 2;
    bool merker1 = true, merker2 = true;
    Symboleintrag* e1 = umg.u.BindeVariable("ABC", &erster, &merker1, nullptr);
    EXPECT_FALSE(merker1); // Binden löscht den Merker
    EXPECT_EQ(e1->Name, "ABC");
    Symboleintrag* e2 = umg.u.BindeVariable("ABC", &zweiter, &merker2, nullptr);
    EXPECT_EQ(e2, e1);
    EXPECT_TRUE(merker2); // nichts geändert
    EXPECT_EQ(umg.u.SucheSymbol("ABC")->WertVerweis, &erster);
    // The result 1 comes from erster; a rebinding would have given 2 from zweiter.
    EXPECT_EQ(umg.Rechne("abc").Wert, 1);
    // Gespeichert wird groß, gesucht wie übergeben.
    Symboleintrag* klein =
        umg.u.BindeVariable(Utf8NachWindows1252("größe"), &zweiter, nullptr, nullptr);
    // The ö becomes a capital, while ß stays as it is, since Windows-1252 has no capital form of
    // it. The equation text must be converted by the same rule, or "Größe" would not be found.
    EXPECT_EQ(Windows1252NachUtf8(klein->Name), "GRÖßE");
    EXPECT_EQ(umg.Rechne("Größe").Wert, 2);
}

// Every name is bound first and looked up afterwards, so the search runs on the fully grown
// directory and the entry pointers handed out early must still be valid.
TEST(Symboltabelle, VieleNamenOhneVerwechslung) {
    // Namen jeder Länge bis 40, mit gleichem Anfang und gleichem Ende über die
    // 8-Byte-Grenzen hinweg; das Verzeichnis wächst dabei mehrfach.
    AufzeichnendeMeldung meldung;
    Uebersetzer u(meldung);
    std::vector<std::string> namen;
    for (int laenge = 1; laenge <= 40; ++laenge)
        for (char z : std::string("ABXYZ_0")) {
            // Seven characters, two forms and 40 lengths give 560 names. At length 1 both forms
            // are the bare character, so "A" is bound twice; from length 2 on they differ, as in
            // "QA" and "AQ".
            namen.push_back(std::string(static_cast<std::size_t>(laenge) - 1, 'Q') + z);
            namen.push_back(z + std::string(static_cast<std::size_t>(laenge) - 1, 'Q'));
        }
    // Sized in full before the first binding, because the table keeps the addresses of the
    // elements and a growing vector would move them.
    std::vector<double> werte(namen.size());
    std::vector<Symboleintrag*> eintraege;
    for (std::size_t i = 0; i < namen.size(); ++i)
        eintraege.push_back(u.BindeVariable(namen[i], &werte[i], nullptr, nullptr));
    for (std::size_t i = 0; i < namen.size(); ++i) {
        ASSERT_EQ(u.SucheSymbol(namen[i]), eintraege[i]) << namen[i];
        // Der erste Eintrag eines Namens bleibt (Q…Q kommt in jeder Länge doppelt vor).
        const auto erster = std::find(namen.begin(), namen.end(), namen[i]) - namen.begin();
        // For "A" at index 0 and index 1 both passes expect the address of werte[0], as the second
        // binding must not replace the first.
        EXPECT_EQ(eintraege[i]->WertVerweis, &werte[static_cast<std::size_t>(erster)]) << namen[i];
    }
    // Near misses that must not match: one character longer than the longest name, a different
    // eighth character, and a stored name of eight characters with a blank after it.
    EXPECT_EQ(u.SucheSymbol(std::string(41, 'Q')), nullptr);
    EXPECT_EQ(u.SucheSymbol("QQQQQQQC"), nullptr);
    EXPECT_EQ(u.SucheSymbol("QQQQQQQA "), nullptr);
    // The entries behind the pointers in eintraege are gone after this call, so the rest of the
    // test uses only fresh lookups. Built-in names have to survive the clearing.
    u.LeereModellvariablen();
    EXPECT_EQ(u.SucheSymbol("QQQQQQQA"), nullptr);
    EXPECT_EQ(u.SucheSymbol("ZEIT"), u.ZeitEintrag);
    // Danach wächst das Verzeichnis wieder von den eingebauten Namen aus.
    for (std::size_t i = 0; i < namen.size(); i += 7) {
        // A step of 7 picks Q…QA and YQ…Q at each length, 80 names without a repeat, so each
        // binding is new and must carry the address of this pass. That address ends with the pass;
        // later lookups compare names and never read the value.
        double neu = 0;
        Symboleintrag* e = u.BindeVariable(namen[i], &neu, nullptr, nullptr);
        ASSERT_EQ(u.SucheSymbol(namen[i]), e) << namen[i];
        EXPECT_EQ(e->WertVerweis, &neu) << namen[i];
    }
    // Bound in the first round but not picked in the second, so finding it would mean that the
    // clearing had left something behind.
    EXPECT_EQ(u.SucheSymbol("QQQQQQQB"), nullptr);
    EXPECT_EQ(u.SucheSymbol("DT"), u.DtEintrag);
}

// Two ways a model name can collide. "E" is found as passed, so no new entry is made. "Sin" is not
// found in that spelling and is added as "SIN", yet a search still ends at the built-in function.
TEST(Symboltabelle, EingebauteNamenVerdeckenModellnamen) {
    Umgebung umg;
    double e = 5, sinus = 6;
    // "E" ist schon bekannt: BindeVariable liefert den Eintrag der Variablen.
    EXPECT_EQ(umg.u.BindeVariable("E", &e, nullptr, nullptr)->Art, SymbolArt::Variable);
    EXPECT_DOUBLE_EQ(umg.Rechne("E").Wert, 2.718281828459045);
    // "Sin" wird als "SIN" angehängt, aber nie gefunden.
    EXPECT_EQ(umg.u.BindeVariable("Sin", &sinus, nullptr, nullptr)->Art, SymbolArt::Modellvariable);
    EXPECT_EQ(umg.Rechne("SIN(0)").Wert, 0);
    // The name resolves to the function, which demands an opening bracket, hence this error and
    // not an undeclared name.
    EXPECT_EQ(umg.Baue("Sin"), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::KlammerAufErwartet);
}

// ZEIT and DT are read from their entries at each evaluation. With DT at its initial 1 the tree
// gives 5*2+1 = 11, and after the second call 5*2+0.25 = 10.25.
TEST(Symboltabelle, SetzeVariableWirktOhneNeuesUebersetzen) {
    Umgebung umg;
    auto baum = umg.Baue("ZEIT*2+DT");
    umg.u.SetzeVariable(umg.u.ZeitEintrag, 5);
    EXPECT_EQ(umg.Werte(*baum).Wert, 11);
    umg.u.SetzeVariable(umg.u.SucheSymbol("DT"), 0.25);
    EXPECT_EQ(umg.Werte(*baum).Wert, 10.25);
}

TEST(Symboltabelle, LeerenLoeschtDieNamenNichtDieBaeume) {
    Umgebung umg;
    umg.A = 4;
    auto baum = umg.Baue("A+1");
    umg.u.LeereModellvariablen();
    EXPECT_TRUE(umg.u.Modellvariablen().Leer());
    EXPECT_EQ(umg.Baue("A"), nullptr);
    EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::UndeklarierterBezeichner);
    // Der alte Baum liest weiter das Objektfeld, nicht den gelöschten Eintrag.
    EXPECT_EQ(umg.Werte(*baum).Wert, 5);
    // LoescheBaum takes the owning pointer by reference and empties it, and a second call on the
    // empty pointer must do nothing.
    umg.u.LoescheBaum(baum);
    EXPECT_EQ(baum, nullptr);
    umg.u.LoescheBaum(baum);
}

// FALLS hands its two comparison values on in swapped order, so 1<2 is tested as 2<1 and yields
// 20. A result of 3+10 would mean that the built-in routine had run instead of the registered one.
TEST(Symboltabelle, FremdeRoutinenLaufenUeberDenEintrag) {
    Umgebung umg;
    umg.u.LerneFunktion("HALB", [](Uebersetzer&, double x) { return x / 2; });
    umg.u.LerneFunktion2("ERSTES", [](Uebersetzer&, double a, double) { return a; });
    umg.u.LerneWenn("FALLS", [](Uebersetzer& u, double a, double b, double d, double s,
                                Vergleich v) { return Routinen::Wenn(u, b, a, d, s, v); });
    EXPECT_EQ(umg.Rechne("HALB(ERSTES(6;2)) + FALLS(1<2;10;20)").Wert, 3 + 20);
    // The division error in the argument must come through the foreign routine unchanged.
    EXPECT_EQ(umg.Rechne("HALB(1/0)").Code, 2);
}

// Interne Fehler: Meldung (Text, Titel, OK), dann Programmende mit Status 3.
using SymboltabelleTod = ::testing::Test;

// EXPECT_EXIT runs the block in a child process, so the program end does not stop the test run.
// The translator is built inside the block, giving each case a fresh table. aktion is a plain
// function pointer, so the lambdas passed in can't capture anything.
void Abbruch(void (*aktion)(Uebersetzer&), const char* ausgabe) {
    EXPECT_EXIT(
        {
            AufzeichnendeMeldung meldung;
            Uebersetzer u(meldung);
            u.LerneFunktionen();
            aktion(u);
        },
        ::testing::ExitedWithCode(InternerAbbruchStatus), ausgabe);
}

// A name may be registered once across all kinds: LerneFunktion also refuses ZEIT, which is a
// variable. The number 15 occurs in three methods, so only the procedure name in the text tells
// those apart.
TEST(SymboltabelleTod, DoppelteNamen) {
    Abbruch([](Uebersetzer& u) { u.LerneFunktion("SIN", &Routinen::Sin); },
            "Prozedur LerneFunktion: Innterner Fehler 10!");
    Abbruch([](Uebersetzer& u) { u.LerneFunktion("ZEIT", &Routinen::Sin); },
            "Prozedur LerneFunktion: Innterner Fehler 10!");
    Abbruch([](Uebersetzer& u) { u.LerneFunktion2("MAX", &Routinen::Max); },
            "Prozedur LerneFunktion2: Interner Fehler  11!");
    Abbruch([](Uebersetzer& u) { u.LerneFunktion3("PI", &Routinen::Pulse); },
            "Prozedur LerneFunktion3: Interner Fehler 13!");
    Abbruch([](Uebersetzer& u) { u.LerneFunktion4("CLIP", &Routinen::Clip); },
            "Prozedur LerneFunktion4: Interner Fehler 14!");
    Abbruch([](Uebersetzer& u) { u.LerneWenn("IF", &Routinen::Wenn); },
            "Prozedur LerneWenn: Interner Fehler 15!");
    Abbruch([](Uebersetzer& u) { u.LerneFunktionXtbf("XTBF", &Routinen::Tabelle); },
            "Prozedur LerneFunktionXtbf: Interner Fehler 15!");
    Abbruch([](Uebersetzer& u) { u.LerneFunktionDelay("ALTERWERT", &Routinen::Alterwert); },
            "Prozedur LerneFunktionDelay: Interner Fehler 15!");
    // Lower case is refused too, so here the name is compared in capitals, unlike in
    // BindeVariable.
    Abbruch([](Uebersetzer& u) { u.LerneVariable("pi", 3); },
            "Prozedur LerneVariable: Interner Fehler 16!");
}

// A missing entry and an entry that is not a variable are told apart by their numbers, 17 and 18.
TEST(SymboltabelleTod, SetzeVariable) {
    Abbruch([](Uebersetzer& u) { u.SetzeVariable(nullptr, 1); },
            "Prozedur SetzeVariable: Interner Fehler 17!");
    Abbruch([](Uebersetzer& u) { u.SetzeVariable(u.SucheSymbol("SIN"), 1); },
            "Prozedur SetzeVariable: Interner Fehler 18!");
}

TEST(SymboltabelleTod, ScannerParserUndAuswertung) {
    Abbruch(
        [](Uebersetzer& u) {
            // The first symbol is read by StarteScanner itself, so the error is already set when
            // LiesSymbol is called, and reading on after an error ends the program.
            u.StarteScanner("?");
            u.LiesSymbol();
        },
        "Prozedur LiesSymbol: Interner Fehler 19!");
    Abbruch(
        [](Uebersetzer& u) {
            u.StarteScanner("A?");
            u.BaueSymbol();
        },
        "BaueSymbol: Interner Fehler : 22");
    Abbruch(
        [](Uebersetzer& u) {
            // A semicolon only separates arguments and has no value, so Berechne can't compute
            // such a node.
            Knoten k;
            k.Art = SymbolArt::Semikolon;
            u.Berechne(&k);
        },
        "Prozedur Berechne: Interner Fehler: 24");
    Abbruch(
        [](Uebersetzer& u) {
            auto baum = Gleichungsbaum::MitPlatzFuer(2);
            Knoten* feld = baum->Knotenfeld();
            // The node storage has to be constructed before any field is written. The root is a
            // valid negation and only its operand has an impossible kind, so the deletion must
            // descend to find it.
            std::uninitialized_value_construct_n(feld, 2);
            baum->Wurzel = &feld[0];
            baum->Wurzel->Art = SymbolArt::Negation;
            baum->Wurzel->Argument[0] = &feld[1];
            baum->Wurzel->Argument[0]->Art = SymbolArt::KlammerZu;
            // LoescheBaum needs a named pointer of exactly this type to bind its reference to.
            std::unique_ptr<Ausdrucksbaum> b = std::move(baum);
            u.LoescheBaum(b);
        },
        "Baum: Interner Fehler: 21");
}

// Unlike the cases above, this internal error only shows a message and returns nullptr. The error
// number of the scanner stays in place and is not overwritten.
TEST(Symboltabelle, MakePrimaryNachEinemFehlerMeldetUndLiefertNichts) {
    Umgebung umg;
    umg.u.StarteScanner("?");
    ASSERT_TRUE(umg.u.Fehler);
    EXPECT_EQ(umg.u.MakePrimary(), nullptr);
    ASSERT_EQ(umg.meldung.Eintraege.size(), 1u);
    EXPECT_EQ(umg.meldung.Eintraege[0].Text, "Interner Fehler: 23");
    EXPECT_EQ(umg.meldung.Eintraege[0].Titel, "MakePrimary");
    EXPECT_EQ(umg.meldung.Eintraege[0].Symbol, MeldungSymbol::Keins);
    EXPECT_EQ(umg.meldung.Eintraege[0].Knoepfe, MeldungKnoepfe::Ok);
    EXPECT_EQ(umg.u.FehlerNummer, Uebersetzungsfehler::UnerlaubtesZeichen);
}

} // namespace
