// kelvora-sim auf Modelldateien: CSV, Optionen, Fehlerwege, fremde Dateien.
#include "SimAufruf.h"

#include "cli/Zahlform.h"
#include "simulation/TestModell.h"

#include <cstdint>

using namespace simtest;
using namespace testmodell;

namespace {

// S = 100 mit dem Abfluss F = S·0,1, Euler, 0 bis 3.
Modell Abfluss() {
    // F drains S and has no target, so S loses a tenth of itself per unit of time. With Euler and
    // a step of 1 that gives 100, 90, 81, 72.9, the values and the column order that several tests
    // below expect.
    Modell m;
    auto* s = Zustand(m, "S", "100");
    auto* f = Fluss(m, "F", "S*0.1", s, nullptr);
    Pfeil(m, s, f);
    m.Numerik = NumerikParameter(0, 3, 1, 1, true);
    return m;
}

const char* const Aufrufhinweis =
    "Aufruf: kelvora-sim [Optionen] MODELL.dyn (--hilfe zeigt alle Optionen)\n";

} // namespace

TEST(KelvoraSim, CsvMitEuler) {
    const auto ordner = Arbeitsordner();
    const std::string datei = Speichere(ordner / "abfluss.dyn", Abfluss());
    // Needs --exakt: a number rounded to 12 digits need not read back as the double that was
    // computed, and the rows below are compared without tolerance.
    const Ergebnis e = Sim({datei, "--exakt"});
    EXPECT_EQ(e.Status, SimErfolg);
    EXPECT_EQ(e.Fehler, "");
    // The 18 characters are the header and the first row, nine each including the newline.
    ASSERT_EQ(e.Aus.substr(0, 18), "Zeit;S;F\n0;100;10\n");
    const Tabelle t = LiesCsv(e.Aus);
    ASSERT_EQ(t.Zeilen.size(), 4u);
    // Dieselbe Rechnung in double: mit --exakt liest sich jede Zahl genau so zurück.
    double s = 100;
    for (std::size_t k = 0; k < t.Zeilen.size(); ++k) {
        const double f = s * 0.1;
        EXPECT_EQ(t.Zeilen[k], (std::vector<double>{double(k), s, f}));
        // Old value plus step times inflow minus outflow. The comparison is exact, so another
        // order of operations could round differently and fail although the run is right.
        s = s + 1 * (0 - f);
    }
}

TEST(KelvoraSim, CsvGerundetAufZwoelfStellen) {
    // dt = 0,1 steht in der Datei als nächste 6-Byte-Reelle: die Zeiten weichen ab der
    // 14. Stelle ab, ebenso die Werte.
    const auto ordner = Arbeitsordner();
    Modell m = Abfluss();
    m.Numerik = NumerikParameter(0, 0.5, 0.1, 0.1, true);
    const std::string datei = Speichere(ordner / "abfluss.dyn", m);
    const Ergebnis gerundet = Sim({datei});
    const Ergebnis exakt = Sim({datei, "--exakt"});
    ASSERT_EQ(gerundet.Status, SimErfolg) << gerundet.Fehler;
    ASSERT_EQ(exakt.Status, SimErfolg) << exakt.Fehler;
    EXPECT_EQ(gerundet.Aus, "Zeit;S;F\n0;100;10\n0.1;99;9.9\n0.2;98.01;9.801\n0.3;97.0299;9.70299\n"
                            "0.4;96.059601;9.6059601\n0.5;95.09900499;9.509900499\n");
    // Cut before the row for 0.2, so the header and two rows remain. The step of
    // 0.10000000000002274 takes ten times itself from S, hence 98.99999999999977 instead of 99.
    EXPECT_EQ(exakt.Aus.substr(0, exakt.Aus.find("\n0.2")),
              "Zeit;S;F\n0;100;10\n0.10000000000002274;98.99999999999977;9.899999999999977");

    // Jedes Feld ist das exakte, auf 12 Stellen gerundet.
    std::istringstream g(gerundet.Aus), x(exakt.Aus);
    std::string zeileG, zeileX;
    std::size_t felder = 0;
    while (std::getline(g, zeileG) && std::getline(x, zeileX)) {
        if (zeileG.starts_with("Zeit")) continue;
        const auto teileG = Teile(zeileG), teileX = Teile(zeileX);
        ASSERT_EQ(teileG.size(), teileX.size());
        for (std::size_t i = 0; i < teileG.size(); ++i, ++felder) {
            std::string erwartet;
            // Appends to the text, so the string starts empty for each field. Both sides go
            // through the same rounding here; the literals above are what pin the digits.
            HaengeZahlAn(erwartet, std::stod(teileX[i]), Zahlform::Gerundet);
            EXPECT_EQ(teileG[i], erwartet) << teileX[i];
        }
    }
    // Six rows of three fields. Without this count the loop would also pass if one output ended
    // early, since it stops at the shorter one.
    EXPECT_EQ(felder, 18u);
}

TEST(KelvoraSim, MethodeUndNumerikAusOptionen) {
    const auto ordner = Arbeitsordner();
    const std::string datei = Speichere(ordner / "abfluss.dyn", Abfluss());
    // These options override Euler, end time 3 and interval 1 from the file, while the step stays
    // 1. Saving at 0, 2, 4, 6, 8 and 10 gives six rows.
    Ergebnis e =
        Sim({datei, "--methode", "runge-kutta", "--endzeit", "10", "--speicherintervall", "2"});
    ASSERT_EQ(e.Status, SimErfolg) << e.Fehler;
    Tabelle t = LiesCsv(e.Aus);
    ASSERT_EQ(t.Zeilen.size(), 6u);
    EXPECT_EQ(t.Zeilen[5][0], 10.0);
    // A fourth-order step of 1 multiplies S by 1 - 0.1 + 0.005 - 0.0001666... + 0.0000041666... =
    // 0.9048375. The second row lies two steps on, so the factor counts twice and S is about
    // 81.873; Euler would give 81.
    EXPECT_NEAR(t.Zeilen[1][1], 100 * 0.9048375 * 0.9048375, 1e-9);

    // Dezimalkomma wie im Dialog; ein Intervall unter dt wird dt.
    e = Sim({datei, "--dt", "0,5", "--speicherintervall", "0.25"});
    ASSERT_EQ(e.Status, SimErfolg) << e.Fehler;
    t = LiesCsv(e.Aus);
    // Times 0 to 3 in steps of 0.5 make seven rows; an interval of 0.25 taken literally would make
    // 13. The first half step removes 0.5 * 10, which leaves 95.
    ASSERT_EQ(t.Zeilen.size(), 7u);
    EXPECT_EQ(t.Zeilen[1][0], 0.5);
    EXPECT_DOUBLE_EQ(t.Zeilen[1][1], 95);
}

TEST(KelvoraSim, NumerikOptionenMitDenMeldungenDesDialogs) {
    const auto ordner = Arbeitsordner();
    const std::string datei = Speichere(ordner / "abfluss.dyn", Abfluss());
    struct Fall {
        std::vector<std::string> optionen;
        const char* meldung;
    };
    // A setting not named in a case keeps its value from the file: start 0, end 3, step and
    // interval 1. So --startzeit 5 fails because it lies after the end, and --endzeit 5001 because
    // it needs 5001 intervals of 1. 1e39 is a well-formed number, but above the range of a 6-byte
    // real, which ends near 1.7e38.
    const Fall faelle[] = {
        {{"--dt", "abc"}, "Numerik: Fehlerhafte Zahleingabe !\n"},
        {{"--endzeit", "1e39"}, "Numerik: Fehlerhafte Zahleingabe !\n"},
        {{"--endzeit", "10", "--dt", "6"},
         "Numerik: Die gewählten Parameter sind nicht zulässig!\n Verkeinern Sie dt oder wählen "
         "Sie ein anderes Zeitintervall.\n"},
        {{"--startzeit", "5"},
         "Numerik: Die gewählten Parameter sind nicht zulässig!\n Verkeinern Sie dt oder wählen "
         "Sie ein anderes Zeitintervall.\n"},
        {{"--speicherintervall", "0"},
         "Numerik: Die gewählten Parameter sind nicht zulässig!\n dt und Intervall müssen größer "
         "als 0 sein.\n"},
        {{"--endzeit", "5001", "--dt", "0,1"},
         "Numerik: Die gewählten Parameter sind nicht zulässig!\n Intervall ist zu klein "
         "gewählt.\n"},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> argumente = f.optionen;
        argumente.push_back(datei);
        const Ergebnis e = Sim(argumente);
        EXPECT_EQ(e.Status, SimAufruffehler) << f.meldung;
        EXPECT_EQ(e.Fehler, f.meldung);
        // The numerics are rejected before any output, so not even the header appears.
        EXPECT_EQ(e.Aus, "");
    }
    // Genau 5000 Intervalle gehen noch.
    EXPECT_EQ(Sim({datei, "--endzeit", "5000", "--dt", "0,1", "--spalten", "S"}).Status, SimErfolg);
}

TEST(KelvoraSim, Spalten) {
    const auto ordner = Arbeitsordner();
    Modell m;
    // The hex escape ends at the first character that is not a hex digit, here r. A following a to
    // f would be swallowed, and the literal would have to be split.
    auto* b = Zustand(m, "B\xE4r", "1"); // "Bär" in Windows-1252
    auto* a = Zustand(m, "A", "2");
    Hilfsgroesse(m, "H", "3");
    // F moves 4 per step from Bär to A, so Bär runs 1, -3, -7 in the output below.
    Fluss(m, "F", "4", b, a);
    m.Numerik = NumerikParameter(0, 2, 1, 1, true);
    const std::string datei = Speichere(ordner / "spalten.dyn", m);

    Ergebnis e = Sim({datei});
    ASSERT_EQ(e.Status, SimErfolg);
    EXPECT_EQ(e.Aus.substr(0, e.Aus.find('\n')), "Zeit;Bär;A;H;F"); // Zustände zuerst

    // Columns follow the order of the option, not that of the model, and the time stays in front.
    // The UTF-8 name from the command line has to find the Windows-1252 name of the file.
    e = Sim({datei, "--spalten", "F,Bär"});
    ASSERT_EQ(e.Status, SimErfolg) << e.Fehler;
    EXPECT_EQ(e.Aus, "Zeit;F;Bär\n0;4;1\n1;4;-3\n2;4;-7\n");

    // A is known, so the message must single out the second name. The last case shows that upper
    // and lower case differ.
    for (const char* unbekannt : {"X", "YYY", "bär"}) {
        e = Sim({datei, "--spalten", std::string("A,") + unbekannt});
        EXPECT_EQ(e.Status, SimAufruffehler);
        EXPECT_EQ(e.Fehler, std::string("kelvora-sim: Unbekannter Name in --spalten: ") +
                                unbekannt + "\n" + Aufrufhinweis);
        EXPECT_EQ(e.Aus, "");
    }
}

TEST(KelvoraSim, AusgabeInDatei) {
    const auto ordner = Arbeitsordner();
    const std::string datei = Speichere(ordner / "abfluss.dyn", Abfluss());
    const Ergebnis nachStdout = Sim({datei});
    Ergebnis e = Sim({"-o", (ordner / "aus.csv").string(), datei});
    EXPECT_EQ(e.Status, SimErfolg);
    EXPECT_EQ(e.Aus, "");
    EXPECT_EQ(LiesText(ordner / "aus.csv"), nachStdout.Aus);

    // Eine vorhandene Datei wird ersetzt, auch durch eine kürzere.
    e = Sim({"-o", (ordner / "aus.csv").string(), "--spalten", "S", datei});
    EXPECT_EQ(e.Status, SimErfolg);
    EXPECT_EQ(LiesText(ordner / "aus.csv"), "Zeit;S\n0;100\n1;90\n2;81\n3;72.9\n");
}

TEST(KelvoraSim, LauffehlerLassenDieZeilenDavorStehen) {
    const auto ordner = Arbeitsordner();
    Modell m;
    auto* s = Zustand(m, "S", "0");
    Fluss(m, "F", "1", nullptr, s);
    // Defined for times 0, 1 and 2; at 3 it becomes LN(0) and the run breaks off.
    Hilfsgroesse(m, "A", "LN(3-ZEIT)");
    m.Numerik = NumerikParameter(0, 10, 1, 1, false);
    const std::string datei = Speichere(ordner / "fehler.dyn", m);
    // A is not among the columns and still stops the run: the choice of columns limits the output,
    // not what is calculated.
    const Ergebnis e = Sim({datei, "--spalten", "S"});
    EXPECT_EQ(e.Status, SimLauffehler);
    EXPECT_EQ(e.Aus, "Zeit;S\n0;0\n1;1\n2;2\n");
    EXPECT_EQ(e.Fehler, "Simulation: Zahl liegt außerhalb des erlaubten Bereichs!\n\nÜberprüfen "
                        "Sie das Modell.\n");
}

TEST(KelvoraSim, ModellFehlerGebenStatusEins) {
    const auto ordner = Arbeitsordner();
    struct Fall {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing. Each one
        // puts a single fault into an empty model.
        void (*baue)(Modell&);
        const char* meldung;
    };
    const Fall faelle[] = {
        {"unvollstaendig", [](Modell& m) { Zustand(m, "S", "1")->Definiert = false; },
         "Simulation: Simulation kann nicht gestartet werden!\nDas Modell ist nicht "
         "vollständig!\n"},
        {"kreis",
         [](Modell& m) {
             // Each formula names the other object and both arrows exist, so neither value can be
             // calculated first.
             auto* a = Hilfsgroesse(m, "A", "B");
             auto* b = Hilfsgroesse(m, "B", "A");
             Pfeil(m, a, b);
             Pfeil(m, b, a);
         },
         "Simulation: Simulation kann nicht gestartet werden!\nEs sind Zirkelbezüge vohanden!\n"},
        {"uebersetzen", [](Modell& m) { Hilfsgroesse(m, "A", "3+"); },
         "Simulation: Fataler Fehler beim Übersetzen der Eingabe im Objekt A.\n\n Überprüfen Sie "
         "Ihr Modell!\n"},
        {"dt null in der Datei",
         [](Modell& m) {
             Zustand(m, "S", "1");
             // Set in the model and saved, so the zero comes from the file and not from an option;
             // it gets the same message as --speicherintervall 0.
             m.Numerik.Dt = 0;
         },
         "Numerik: Die gewählten Parameter sind nicht zulässig!\n dt und Intervall müssen größer "
         "als 0 sein.\n"},
    };
    for (const auto& f : faelle) {
        // A fresh model per case keeps the faults apart, while the file of the previous case is
        // simply overwritten.
        Modell m;
        f.baue(m);
        const std::string datei = Speichere(ordner / "modell.dyn", m);
        const Ergebnis e = Sim({datei});
        EXPECT_EQ(e.Status, SimLauffehler) << f.name;
        EXPECT_EQ(e.Aus, "") << f.name;
        EXPECT_EQ(e.Fehler, f.meldung);
    }
}

TEST(KelvoraSim, StartNachEndeGibtKeinenSchritt) {
    const auto ordner = Arbeitsordner();
    Modell m = Abfluss();
    // From the file, a start after the end counts as a run without steps: success and a header
    // alone. The same order produced by --startzeit is an error, as the numerics test above shows.
    m.Numerik = NumerikParameter(10, 0, 1, 1, true);
    const Ergebnis e = Sim({Speichere(ordner / "rueckwaerts.dyn", m)});
    EXPECT_EQ(e.Status, SimErfolg);
    EXPECT_EQ(e.Aus, "Zeit;S;F\n");
}

TEST(KelvoraSim, SaatMachtZufallWiederholbar) {
    const auto ordner = Arbeitsordner();
    Modell m;
    Hilfsgroesse(m, "R", "ZUFALL(1)");
    m.Numerik = NumerikParameter(0, 20, 1, 1, true);
    const std::string datei = Speichere(ordner / "zufall.dyn", m);
    const Ergebnis a = Sim({datei, "--saat", "42"});
    const Ergebnis b = Sim({datei, "--saat", "42"});
    // Without a second seed the test would also pass for a generator that ignores --saat and gives
    // the same numbers in each run.
    const Ergebnis c = Sim({datei, "--saat", "43"});
    ASSERT_EQ(a.Status, SimErfolg);
    EXPECT_EQ(a.Aus, b.Aus);
    EXPECT_NE(a.Aus, c.Aus);
    const Tabelle t = LiesCsv(a.Aus);
    ASSERT_EQ(t.Zeilen.size(), 21u);
    // Times 0 to 20 give 21 rows. Field 0 is the time and field 1 is R, which may be 0 but must
    // stay below 1.
    for (const auto& z : t.Zeilen) {
        EXPECT_GE(z[1], 0.0);
        EXPECT_LT(z[1], 1.0);
    }
}

TEST(KelvoraSim, AbgeschnitteneUndZufaelligeBytesStuerzenNie) {
    const auto ordner = Arbeitsordner();
    Modell m;
    auto* s = Zustand(m, "S", "100");
    auto* h = Hilfsgroesse(m, "H", "TABELLE(ZEIT)");
    h->Tabellenart = 1;
    h->Tabelle = std::make_unique<PunktListe>();
    h->Tabelle->Anhaengen({0, 1});
    auto* f = Fluss(m, "F", "H", nullptr, s);
    Pfeil(m, h, f);
    m.Numerik.ModellInfo = {"Info"};
    const auto bytes = ModellBytes(m.Objekte, m.Numerik);
    const auto pfad = ordner / "kaputt.dyn";
    // The length stays below the full size, so each of these files is incomplete, from the empty
    // one upwards. Steps of 7 keep the number of runs down.
    for (std::size_t laenge = 0; laenge < bytes.size(); laenge += 7) {
        SchreibeBytes(pfad, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + long(laenge)));
        const Ergebnis e = Sim({pfad.string(), "--endzeit", "3"});
        EXPECT_EQ(e.Status, SimAufruffehler) << laenge;
        // Searching backwards from position 0 can only match at the start, so this checks the
        // prefix and leaves the rest of the message open.
        EXPECT_EQ(e.Fehler.rfind("Konstruktion öffnen: ", 0), 0u) << laenge;
    }
    // Einzelne Bytes verfälscht: lesen, ablehnen oder rechnen, aber nie abstürzen.
    std::uint32_t zufall = 12345;
    for (int versuch = 0; versuch < 300; ++versuch) {
        // A new copy each time, so damage does not pile up over the attempts.
        auto kaputt = bytes;
        for (int i = 0; i < 3; ++i) {
            zufall = zufall * 134775813u + 1u;
            // The bits from 8 upwards choose the position, the top eight bits the new value.
            // Positions may coincide and a value may equal the old one, so at most three bytes
            // change.
            kaputt[(zufall >> 8) % kaputt.size()] = static_cast<std::uint8_t>(zufall >> 24);
        }
        SchreibeBytes(pfad, kaputt);
        // Feste Numerik: eine verfälschte Schrittweite soll den Test nicht lang machen.
        const Ergebnis e = Sim({pfad.string(), "--startzeit", "0", "--endzeit", "3", "--dt", "1",
                                "--speicherintervall", "1"});
        EXPECT_TRUE(e.Status == SimErfolg || e.Status == SimLauffehler ||
                    e.Status == SimAufruffehler)
            << versuch;
    }
}

TEST(KelvoraSim, KonvertiereAlteKonstanten) {
    const auto ordner = Arbeitsordner();
    Modell m;
    // Must be created first: the byte offsets patched below apply to the first object in the file.
    auto* k = Hilfsgroesse(m, "K", "5"); // steht an 0: wird zur alten Konstante
    auto* s = Zustand(m, "S", "0");
    auto* f = Fluss(m, "F", "K", nullptr, s);
    Pfeil(m, k, f);
    m.Numerik = NumerikParameter(0, 3, 1, 1, true);
    auto alt = ModellBytes(m.Objekte, m.Numerik);
    // Guards the patch: if the layout of the file changes, the test stops here instead of cutting
    // at the wrong place.
    ASSERT_EQ(alt[8], 152);
    alt[8] = 153; // KonstObjekt: nur der Grunddatensatz, ohne Tabellenfelder
    // The first object's data begins at offset 10. Removing its bytes 426 to 450, 25 in all,
    // leaves the shorter old record, and the next object moves up directly behind it.
    alt.erase(alt.begin() + 10 + 426, alt.begin() + 10 + 451);
    SchreibeBytes(ordner / "alt.dyn", alt);

    const std::string neu = (ordner / "neu.dyn").string();
    Ergebnis e = Sim({(ordner / "alt.dyn").string(), "--konvertiere", neu});
    ASSERT_EQ(e.Status, SimErfolg) << e.Fehler;
    EXPECT_EQ(e.Aus, "");
    Modell gelesen;
    ASSERT_EQ(LiesModell(neu, gelesen), 0);
    EXPECT_EQ(gelesen.Objekte.An(0)->Art, ArtWert);
    EXPECT_STREQ(gelesen.Objekte.An(0)->TypName(), "WertObjekt");
    const auto neueBytes = LiesText(neu);
    // The cast matters where char is signed: the byte 152 would otherwise compare as -104.
    EXPECT_EQ(static_cast<unsigned char>(neueBytes.at(8)), 152);

    // Alte und neue Datei rechnen dasselbe.
    const Ergebnis ausAlt = Sim({(ordner / "alt.dyn").string()});
    const Ergebnis ausNeu = Sim({neu});
    ASSERT_EQ(ausAlt.Status, SimErfolg);
    EXPECT_EQ(ausAlt.Aus, ausNeu.Aus);
    // K feeds 5 per step into S, hence 0, 5, 10, 15. The literal keeps two equally wrong results
    // from passing as equal.
    EXPECT_EQ(ausNeu.Aus, "Zeit;S;K;F\n0;0;5;5\n1;5;5;5\n2;10;5;5\n3;15;5;5\n");
}
