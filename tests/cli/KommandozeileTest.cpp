// Die Kommandozeile von kelvora-sim: Optionen, Hilfe, falsche Aufrufe, Meldungen.
#include "SimAufruf.h"

#include "cli/CsvAusgabe.h"
#include "cli/KonsolenMeldung.h"
#include "cli/Optionen.h"

#include <cmath>

using namespace simtest;

TEST(Kommandozeile, OptionenLesen) {
    const std::vector<std::string> argumente = {
        "--methode",           "euler", "--startzeit=1", "--endzeit", "20", "--dt",    "-0,5",
        "--speicherintervall", "2",     "--spalten",     "A,Bä,C",    "-o", "aus.csv", "--saat",
        "4294967295",          "--",    "-modell.dyn"};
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
    EXPECT_EQ(o.Saat, 4294967295u);
    EXPECT_FALSE(o.KonvertiereNach);

    ASSERT_TRUE(
        LiesOptionen(std::vector<std::string>{"m.dyn", "--methode=runge-kutta"}, o, fehler));
    EXPECT_EQ(o.Euler, false);
    EXPECT_FALSE(o.MitNumerik());
}

TEST(Kommandozeile, FalscheAufrufe) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* grund;
    };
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
    };
    for (const auto& f : faelle) {
        const Ergebnis e = Sim(f.argumente);
        EXPECT_EQ(e.Status, SimAufruffehler) << f.grund;
        EXPECT_EQ(e.Aus, "");
        EXPECT_EQ(e.Fehler, std::string("kelvora-sim: ") + f.grund +
                                "\nAufruf: kelvora-sim [Optionen] MODELL.dyn (--hilfe zeigt alle "
                                "Optionen)\n");
    }
}

TEST(Kommandozeile, Hilfe) {
    for (const char* h : {"--hilfe", "-h"}) {
        const Ergebnis e = Sim({h});
        EXPECT_EQ(e.Status, SimErfolg);
        EXPECT_EQ(e.Aus, KelvoraSimHilfe);
        EXPECT_EQ(e.Fehler, "");
    }
    const std::string hilfe = KelvoraSimHilfe;
    for (const char* option :
         {"--methode", "--startzeit", "--endzeit", "--dt", "--speicherintervall", "--spalten",
          "-o DATEI", "--saat", "--konvertiere", "--hilfe", "Rückgabewert"})
        EXPECT_NE(hilfe.find(option), std::string::npos) << option;
}

TEST(Kommandozeile, MeldungAlsTitelUndText) {
    std::ostringstream fehler;
    KonsolenMeldung m(fehler);
    Meldung& meldung = m;
    meldung.Zeige("Division durch Null!\n\r\n\rÜberprüfen Sie das Modell.", "Simulation",
                  MeldungSymbol::Stopp);
    meldung.Zeige("ReadError", "Konstruktion öffnen");
    EXPECT_EQ(meldung.Zeige("Speichern?", "Frage", MeldungSymbol::Frage, MeldungKnoepfe::JaNein),
              MeldungAntwort::Ja);
    EXPECT_EQ(fehler.str(), "Simulation: Division durch Null!\n\nÜberprüfen Sie das Modell.\n"
                            "Konstruktion öffnen: ReadError\n"
                            "Frage: Speichern?\n");
}

TEST(Kommandozeile, ZahlenKurzUndGenau) {
    struct Fall {
        double x;
        const char* text;
    };
    const Fall faelle[] = {
        {0.0, "0"},
        {100.0, "100"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "1e+20"},
        {123456789012.0, "123456789012"},
        {1.7014118346031449e38, "1.7014118346031449e+38"},
        {2.938735877055719e-39, "2.938735877055719e-39"},
    };
    for (const auto& f : faelle) {
        std::string text;
        HaengeZahlAn(text, f.x);
        EXPECT_EQ(text, f.text);
        double zurueck = 0;
        std::from_chars(text.data(), text.data() + text.size(), zurueck);
        EXPECT_EQ(zurueck, f.x);
    }
}
