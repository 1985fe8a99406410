// Die Kommandozeile von kelvora-sim: Optionen, Hilfe, falsche Aufrufe, Meldungen.
#include "SimAufruf.h"

#include "cli/KonsolenMeldung.h"
#include "cli/Optionen.h"

#include <regex>

using namespace simtest;

TEST(Kommandozeile, OptionenLesen) {
    // Mixes both spellings, value after a blank and value after an equals sign. The value -0,5
    // begins with a dash and must still be taken as the value of --dt. After the bare -- nothing
    // counts as an option, so -modell.dyn becomes the model file.
    const std::vector<std::string> argumente = {
        "--methode", "euler",      "--startzeit=1", "--endzeit",
        "20",        "--dt",       "-0,5",          "--speicherintervall",
        "2",         "--spalten",  "A,Bä,C",        "-o",
        "aus.csv",   "--saat",     "4294967295",    "--exakt",
        "--",        "-modell.dyn"};
    SimOptionen o;
    std::string fehler;
    ASSERT_TRUE(LiesOptionen(argumente, o, fehler)) << fehler;
    EXPECT_EQ(o.Modelldatei, "-modell.dyn");
    EXPECT_EQ(o.Euler, true);
    EXPECT_EQ(o.Startzeit, "1");
    EXPECT_EQ(o.Endzeit, "20");
    EXPECT_EQ(o.Dt, "-0,5"); // geprüft wird erst mit den Regeln des Numerikdialogs
    EXPECT_EQ(o.Speicherintervall, "2");
    EXPECT_EQ(o.Spalten, (std::vector<std::string>{"A", "Bä", "C"}));
    EXPECT_EQ(o.Ausgabedatei, "aus.csv");
    // The largest seed, 2^32 - 1; the next number is refused in the test below.
    EXPECT_EQ(o.Saat, 4294967295u);
    EXPECT_TRUE(o.Exakt);
    EXPECT_FALSE(o.KonvertiereNach);

    // Reuses o on purpose: values from the first call, such as Exakt and the numerics, must be
    // gone after the second, or the checks below fail.
    ASSERT_TRUE(
        LiesOptionen(std::vector<std::string>{"m.dyn", "--methode=runge-kutta"}, o, fehler));
    EXPECT_EQ(o.Euler, false);
    // Choosing a method does not count as numerics; the times, dt and interval are absent here.
    EXPECT_FALSE(o.MitNumerik());
    EXPECT_FALSE(o.Exakt);
}

TEST(Kommandozeile, FalscheAufrufe) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* grund;
    };
    // The seed cases lie just outside both ends of the range, at -1 and at 2^32. --konvertiere is
    // tried before and after the run option, because the conflict must be found in either order.
    // The last two cases give a value to options that are mere switches.
    const Fall faelle[] = {
        {{}, "Keine Modelldatei angegeben."},
        {{"a.dyn", "b.dyn"}, "Mehr als eine Modelldatei angegeben: b.dyn"},
        {{"--gibtsnicht", "m.dyn"}, "Unbekannte Option: --gibtsnicht"},
        {{"m.dyn", "--dt"}, "Option --dt erwartet einen Wert."},
        {{"--methode", "rk4", "m.dyn"}, "--methode erwartet euler oder runge-kutta, nicht rk4."},
        {{"--saat", "-1", "m.dyn"},
         "--saat erwartet eine ganze Zahl von 0 bis 4294967295, nicht -1."},
        {{"--saat", "4294967296", "m.dyn"},
         "--saat erwartet eine ganze Zahl von 0 bis 4294967295, nicht 4294967296."},
        {{"--spalten", "A,,B", "m.dyn"}, "--spalten enthält einen leeren Namen."},
        {{"--konvertiere", "neu.dyn", "--dt", "1", "m.dyn"},
         "--konvertiere schreibt nur das Modell um und nimmt keine Laufoptionen."},
        {{"--exakt", "m.dyn", "--konvertiere=neu.dyn"},
         "--konvertiere schreibt nur das Modell um und nimmt keine Laufoptionen."},
        {{"--exakt=ja", "m.dyn"}, "Option --exakt nimmt keinen Wert."},
        {{"--version=2", "m.dyn"}, "Option --version nimmt keinen Wert."},
    };
    for (const auto& f : faelle) {
        const Ergebnis e = Sim(f.argumente);
        EXPECT_EQ(e.Status, SimAufruffehler) << f.grund;
        EXPECT_EQ(e.Aus, "");
        // A wrong call prints the reason and then the usage line. Rejected numerics also return
        // SimAufruffehler, but print their message without that line.
        EXPECT_EQ(e.Fehler, std::string("kelvora-sim: ") + f.grund +
                                "\nAufruf: kelvora-sim [Optionen] MODELL.dyn (--hilfe zeigt alle "
                                "Optionen)\n");
    }
}

TEST(Kommandozeile, HilfeUndVersion) {
    // The text comes straight from the function, so the three spellings are compared with one
    // source and its contents are checked separately below.
    const std::string hilfe = KelvoraSimHilfe();
    for (const char* h : {"--hilfe", "-h", "--help"}) {
        const Ergebnis e = Sim({h});
        EXPECT_EQ(e.Status, SimErfolg);
        EXPECT_EQ(e.Aus, hilfe);
        EXPECT_EQ(e.Fehler, "");
    }
    // The leading newline and two blanks tie a match to the start of an option's line, so a
    // mention in running text is not enough. The blank after a name or placeholder keeps longer
    // names from matching.
    for (const char* text :
         {"\n  --methode euler|runge-kutta  Rechenverfahren", "\n  --startzeit ZAHL ",
          "\n  --endzeit ZAHL ", "\n  --dt ZAHL ", "\n  --speicherintervall ZAHL ",
          "\n  --spalten NAME,NAME ", "\n  -o DATEI ", "\n  --saat N ",
          "\n  --konvertiere ZIEL.dyn ", "\n  --version ", "\n  --hilfe ",
          // Fortsetzungszeilen stehen unter der Beschreibung.
          "Speicherintervall\n                               (geprüft wie im Numerikdialog",
          "\n  --exakt                      Zahlen bitgenau statt auf 12 Stellen gerundet\n",
          // Welche Zahlform ist welche:
          "Zahlen: auf 12 gültige Stellen gerundet", "Mit --exakt die kürzeste Form",
          "Rückgabewert: 0"})
        EXPECT_NE(hilfe.find(text), std::string::npos) << text;

    // Die Version steht nur in project(... VERSION ...) der CMakeLists.txt.
    const std::string cmake = LiesText(std::string(KELVORA_QUELLEN) + "/CMakeLists.txt");
    // The match refers to positions inside cmake, which therefore has to outlive it.
    std::smatch treffer;
    // Must stop the test on failure, because the first group, the digits and dots after VERSION,
    // is used below.
    ASSERT_TRUE(
        std::regex_search(cmake, treffer, std::regex(R"(project\(Kelvora VERSION ([0-9.]+))")));
    // Needs no model file, and a further option does not get in the way.
    const Ergebnis e = Sim({"--version", "--exakt"});
    EXPECT_EQ(e.Status, SimErfolg);
    EXPECT_EQ(e.Aus, "kelvora-sim (Kelvora) " + treffer[1].str() + "\n");
    EXPECT_EQ(e.Fehler, "");
}

TEST(Kommandozeile, MeldungAlsTitelUndText) {
    std::ostringstream fehler;
    KonsolenMeldung m(fehler);
    // Calls go through the base type, as for callers that know only Meldung; the shorter call
    // below takes its default arguments from there.
    Meldung& meldung = m;
    meldung.Zeige("Division durch Null!\n\r\n\rÜberprüfen Sie das Modell.", "Simulation",
                  MeldungSymbol::Stopp);
    meldung.Zeige("ReadError", "Konstruktion öffnen");
    // There is nobody to ask on a console: the question is written out and answered with yes at
    // once, without reading input.
    EXPECT_EQ(meldung.Zeige("Speichern?", "Frage", MeldungSymbol::Frage, MeldungKnoepfe::JaNein),
              MeldungAntwort::Ja);
    // The title comes first although it is passed second. The carriage returns are dropped, so
    // \n\r\n\r leaves one blank line, and each message ends with a newline.
    EXPECT_EQ(fehler.str(), "Simulation: Division durch Null!\n\nÜberprüfen Sie das Modell.\n"
                            "Konstruktion öffnen: ReadError\n"
                            "Frage: Speichern?\n");
}
