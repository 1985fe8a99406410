// kelvora-sim --gleichungen und --tabelle: die Zeilen der Fenster als Text.
#include "SimAufruf.h"

#include "simulation/TestModell.h"

using namespace simtest;
using namespace testmodell;

namespace {

// "Räuber" (Windows-1252) = 100 mit dem Abfluss F = Räuber·0,1, Euler, 0 bis 3.
std::string Modelldatei() {
    Modell m;
    auto* s = Zustand(m, "R\xE4uber", "100");
    auto* f = Fluss(m, "F", "R\xE4uber*0.1", s, nullptr);
    Pfeil(m, s, f);
    m.Numerik = NumerikParameter(0, 3, 1, 1, true);
    // The folder is emptied on each call, so a test calls this once and keeps the path if it needs
    // several runs.
    return Speichere(Arbeitsordner() / "abfluss.dyn", m);
}

std::string R(const std::string& text) {
    // Right-aligns in a field of 15. The length is unsigned, so the text must not exceed 15 bytes.
    // It also counts bytes, not characters, which is why the header below spells out Räuber by
    // hand.
    return std::string(15 - text.size(), ' ') + text;
}

std::string Zeile(const std::string& text) {
    // Fills a row to 240 characters, that is 16 fields of 15: the time and 15 columns. Text longer
    // than that would make the unsigned difference wrap.
    return text + std::string(240 - text.size(), ' ') + '\n';
}

} // namespace

TEST(Textausgaben, Gleichungen) {
    const Ergebnis e = Sim({Modelldatei(), "--gleichungen"});
    EXPECT_EQ(e.Status, SimErfolg);
    EXPECT_EQ(e.Fehler, "");
    // F leaves Räuber and therefore appears as -F. The headings for constants and intermediate
    // values are printed although the model has neither, and the lines between sections contain
    // blanks that belong to the comparison.
    EXPECT_EQ(e.Aus, " Zustandsgleichungen \n"
                     "     Räuber.neu <-- Räuber.alt + dt*(-F)\n"
                     "       Startwert  = 100\n"
                     "  \n"
                     " Zustandsänderungen \n"
                     "      F = Räuber*0.1\n"
                     " \n"
                     " Konstanten \n"
                     "  \n"
                     " Zwischenwerte \n");
}

TEST(Textausgaben, TabelleMitSpaltenUndStellen) {
    const std::string datei = Modelldatei();
    // F doppelt: behält Spalte 1, Spalte 3 bleibt frei.
    const Ergebnis e = Sim({datei, "--tabelle", "--spalten", "F,Räuber,F", "--nachkommastellen=3"});
    EXPECT_EQ(e.Status, SimErfolg);
    EXPECT_EQ(e.Fehler, "");
    // "ä" ist ein Zeichen: Felder zu 15 Zeichen, in UTF-8 ein Byte mehr.
    const std::string kopf =
        "         Zeit  " + R("F") + "         Räuber" + std::string(13 * 15, ' ') + "\n";
    // The rule is 45 characters long, three fields for the time, F and Räuber; the repeated F adds
    // nothing. The places apply to the values only, the time stays a plain 0 to 3.
    EXPECT_EQ(e.Aus, kopf + std::string(45, '-') + "\n" +
                         Zeile(R("0") + R("10.000") + R("100.000")) +
                         Zeile(R("1") + R("9.000") + R("90.000")) +
                         Zeile(R("2") + R("8.100") + R("81.000")) +
                         Zeile(R("3") + R("7.290") + R("72.900")));
    // Ohne --spalten wie "Alle auswählen": erst der Zustand; zwei Stellen.
    const Ergebnis alle = Sim({datei, "--tabelle"});
    EXPECT_EQ(alle.Status, SimErfolg);
    // The search starts before the final newline and so finds the end of the last row but one. The
    // 45 characters after it are time, Räuber and F at time 3.
    EXPECT_EQ(alle.Aus.substr(alle.Aus.rfind('\n', alle.Aus.size() - 2) + 1, 45),
              R("3") + R("72.90") + R("7.29"));
}

TEST(Textausgaben, FalscheAufrufe) {
    const std::string datei = Modelldatei();
    // The text 2,0 is refused although its value is whole: unlike --dt, this option takes no
    // decimal comma.
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        {{"--nachkommastellen", "3"}, "--nachkommastellen gilt nur mit --tabelle."},
        {{"--tabelle", "--nachkommastellen", "2,0"},
         "--nachkommastellen erwartet eine ganze Zahl, nicht 2,0."},
        {{"--gleichungen", "--tabelle"}, "--gleichungen und --tabelle schließen einander aus."},
        {{"--gleichungen", "--konvertiere", "neu.dyn"},
         "--konvertiere schreibt nur das Modell um und nimmt keine Laufoptionen."},
    };
    for (const auto& [argumente, grund] : faelle) {
        std::vector<std::string> aufruf = argumente;
        aufruf.push_back(datei);
        const Ergebnis e = Sim(aufruf);
        EXPECT_EQ(e.Status, SimAufruffehler) << grund;
        EXPECT_EQ(e.Aus, "");
        // Only the first line is compared, as the usage line follows it.
        EXPECT_EQ(e.Fehler.substr(0, e.Fehler.find('\n')), "kelvora-sim: " + grund);
    }
}

TEST(Textausgaben, HilfeNenntBeide) {
    const Ergebnis e = Sim({"--hilfe"});
    // The blanks around each name demand the form of an entry in the option list, so a longer
    // option that merely begins the same does not match.
    for (const char* option : {"  --gleichungen ", "  --tabelle ", "  --nachkommastellen N "})
        EXPECT_NE(e.Aus.find(option), std::string::npos) << option;
}
