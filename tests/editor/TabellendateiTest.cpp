// Wertetabellen aus Textdateien: Zeilen, Trenner, Zahlen, Reihenfolge, und
// Eingaben, die ein Leser nicht erwartet.

#include "editor/Tabellendatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using P = std::vector<std::pair<double, double>>;

// Pairs can be compared and printed by the test library as they are. A result with an error gives
// an empty list.
P Punkte(const Tabellenergebnis& e) {
    P p;
    for (const Tabellenpunkt& t : e.Punkte) p.emplace_back(t.X, t.Y);
    return p;
}

// One input text and what reading it must yield. Rows with an error leave Erwartet empty.
struct Fall {
    const char* Name;
    std::string Inhalt;
    Tabellenfehler Fehler;
    int Zeile; // nur bei Fehlern
    P Erwartet;
};

} // namespace

TEST(Wertetabelle, ZeilenUndFehler) {
    // Worked out: of the y field the 5 and 29 zeros remain, which gives 5e29.
    const std::string lang0 =
        "0;5" + std::string(300, '0'); // Zeile ab 255, y ab 30 Zeichen gekappt
    // Cut to 255 characters, nothing but spaces remains after the semicolon. This counts as an
    // empty y and not as 5.
    const std::string lang1 = "0;" + std::string(300, ' ') + "5"; // die 5 liegt hinter Zeichen 255
    // The rows set the limits: a comma works as a decimal point, equal x values are allowed but
    // falling ones are not, and ±1.7e38 is still accepted while 1.8e38 is refused. Lines count
    // from 1; without any data the line is 0. The row with the NUL byte passes its length of 4,
    // since the string would otherwise end before that byte.
    const Fall faelle[] = {
        {"Komma und Leerzeichen",
         "0;1\n1,5;2\n3 ; 4",
         Tabellenfehler::Keiner,
         0,
         {{0, 1}, {1.5, 2}, {3, 4}}},
        {"fehlendes Semikolon", "1;1\n5 7\n3;3\n", Tabellenfehler::KeinSemikolon, 2, {}},
        {"absteigend", "2;1\n1;5", Tabellenfehler::Unsortiert, 2, {}},
        {"gleiche x-Werte", "2;1\n2;5", Tabellenfehler::Keiner, 0, {{2, 1}, {2, 5}}},
        {"x keine Zahl", "a;1", Tabellenfehler::XKeineZahl, 1, {}},
        {"y keine Zahl", "1;1\n2;b", Tabellenfehler::YKeineZahl, 2, {}},
        {"drei Felder", "1;2;3", Tabellenfehler::YKeineZahl, 1, {}},
        {"leeres y", "1;", Tabellenfehler::YKeineZahl, 1, {}},
        {"leeres x", ";1", Tabellenfehler::XKeineZahl, 1, {}},
        {"leere Datei", "", Tabellenfehler::KeineDaten, 0, {}},
        {"nur Leerzeilen", "\n   \r\n \n", Tabellenfehler::KeineDaten, 0, {}},
        {"CR LF, nur CR, ohne Zeilenende",
         "1;1\r\n2;2\r3;3",
         Tabellenfehler::Keiner,
         0,
         {{1, 1}, {2, 2}, {3, 3}}},
        {"Leerzeilen dazwischen", "\n1;1\n\n \n2;2\n", Tabellenfehler::Keiner, 0, {{1, 1}, {2, 2}}},
        {"Vorzeichen und Exponent",
         "+1;-2\n1e1;2.5E-1\n",
         Tabellenfehler::Keiner,
         0,
         {{1, -2}, {10, 0.25}}},
        {"kleiner als -1E30 vorn", "-2e30;1\n0;1", Tabellenfehler::Keiner, 0, {{-2e30, 1}, {0, 1}}},
        {"winzig wird 0", "1e-45;-1e-45", Tabellenfehler::Keiner, 0, {{0, 0}}},
        {"NaN ausgeschrieben", "nan;1", Tabellenfehler::XKeineZahl, 1, {}},
        {"unendlich", "1;inf", Tabellenfehler::YKeineZahl, 1, {}},
        {"über dem Bereich", "1;1.8e38", Tabellenfehler::YKeineZahl, 1, {}},
        {"Rand des Bereichs", "-1.7e38;1.7e38", Tabellenfehler::Keiner, 0, {{-1.7e38, 1.7e38}}},
        {"Plus vor Minus", "+-1;1", Tabellenfehler::XKeineZahl, 1, {}},
        {"Hexadezimal", "0x10;1", Tabellenfehler::XKeineZahl, 1, {}},
        {"Tabulator ist kein Leerzeichen", "1\t;1", Tabellenfehler::XKeineZahl, 1, {}},
        {"NUL-Byte", std::string("1;2\0", 4), Tabellenfehler::YKeineZahl, 1, {}},
        {"lange Zeile gekappt", lang0, Tabellenfehler::Keiner, 0, {{0, 5e29}}},
        {"y hinter Zeichen 255", lang1, Tabellenfehler::YKeineZahl, 1, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const Tabellenergebnis e = LiesWertetabelle(f.Inhalt);
        EXPECT_EQ(e.Fehler, f.Fehler);
        if (f.Fehler != Tabellenfehler::Keiner) {
            EXPECT_EQ(e.Zeile, f.Zeile);
            EXPECT_TRUE(e.Punkte.empty()); // nie eine halbe Tabelle
        }
        // Applies to the error rows as well, where both sides have to be empty.
        EXPECT_EQ(Punkte(e), f.Erwartet);
    }
}

// Stückweise gelesen (auch "\r\n" über eine Stückgrenze) wie am Stück.
TEST(Wertetabelle, StueckweiseWieAmStueck) {
    // Has all three line ends, an empty line and a last line longer than the 255 character limit.
    // Pieces of 1 and 2 bytes cut a CR LF in half, a piece of 256 ends within the long line.
    const std::string inhalt = "0;1\r\n1,5;2\r\n\r\n3 ; 4\r" + std::string(400, 'x') + "\n";
    const Tabellenergebnis ganz = LiesWertetabelle(inhalt);
    for (std::size_t stueck : {1u, 2u, 3u, 5u, 256u}) {
        SCOPED_TRACE(stueck);
        Tabellenleser leser;
        // At the end substr returns the shorter remainder, so the length need not be a multiple of
        // stueck.
        for (std::size_t i = 0; i < inhalt.size(); i += stueck)
            leser.Lies(std::string_view(inhalt).substr(i, stueck));
        // Comes after the last piece, because a final line without a line end can only be finished
        // here.
        const Tabellenergebnis e = leser.Ende();
        EXPECT_EQ(e.Fehler, ganz.Fehler);
        EXPECT_EQ(e.Zeile, ganz.Zeile);
        EXPECT_EQ(Punkte(e), Punkte(ganz));
    }
    // Comparing the two ways of reading would also succeed if both were wrong in the same way, so
    // the result itself is fixed too. The empty third line counts, which puts the long line at
    // number 5.
    EXPECT_EQ(ganz.Fehler, Tabellenfehler::KeinSemikolon);
    EXPECT_EQ(ganz.Zeile, 5);
}

// Mehr Punkte, als eine Liste der Modelldatei fasst, kämen nie wieder in eine Datei.
TEST(Wertetabelle, HoechstensSoVielePunkteWieDieModelldateiFasst) {
    std::string inhalt;
    // Repeating the same line is enough, since equal x values count as sorted.
    for (std::size_t i = 0; i < MaxTabellenpunkte; ++i) inhalt += "1;1\n";
    EXPECT_EQ(LiesWertetabelle(inhalt).Punkte.size(), MaxTabellenpunkte);
    const Tabellenergebnis e = LiesWertetabelle(inhalt + "1;1\n");
    EXPECT_EQ(e.Fehler, Tabellenfehler::ZuVielePunkte);
    // The error names the first line that is too many, and the limit itself is still accepted.
    EXPECT_EQ(e.Zeile, static_cast<std::int64_t>(MaxTabellenpunkte) + 1);
}

TEST(Wertetabelle, DateiLesenUndDateifehler) {
    // The process number keeps test runs that happen at the same time out of each other's folder.
    const auto ordner = std::filesystem::temp_directory_path() /
                        ("kelvora_tabellendatei_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const auto datei = ordner / "werte.csv";
    {
        // Binary, so that CR LF reaches the file as written on every platform. The inner block
        // closes the file before it is read; otherwise the last part could still sit in the
        // buffer.
        std::ofstream aus(datei, std::ios::binary);
        for (int i = 0; i < 20000; ++i) aus << i << ";" << i * 2 << "\r\n"; // über 64 KiB
    }
    const Tabellenergebnis e = LadeWertetabelle(datei.string());
    ASSERT_TRUE(e.Ok());
    // Guards the access to the last point. It is 19999 with y = 2 × 19999, so nothing was lost or
    // doubled between the blocks read.
    ASSERT_EQ(e.Punkte.size(), 20000u);
    EXPECT_EQ(e.Punkte[19999].Y, 39998.0);
    EXPECT_EQ(LadeWertetabelle((ordner / "fehlt.csv").string()).Fehler,
              Tabellenfehler::Dateifehler);
    // A folder exists under its name but cannot be read as a file. It has to give the same error
    // as a missing file, not an empty table.
    EXPECT_EQ(LadeWertetabelle(ordner.string()).Fehler, Tabellenfehler::Dateifehler);
    std::filesystem::remove_all(ordner);
}
