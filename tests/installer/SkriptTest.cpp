/*
 * Tests how the installation script is read: values with defaults and length limits, key lists,
 * comma-separated fields, yes/no answers and leading numbers. The limits are sizes of a text
 * buffer including its closing null, so a limit of 79 yields at most 78 characters.
 */
#include "installer/Skript.h"

#include <gtest/gtest.h>

namespace {

TEST(Installationsskript, LiestBisZurPufferlaengeUndMitVorgaben) {
    const std::string lang(100, 'x');
    Installationsskript s("[Anwendung]\n"
                          "Name=" +
                          lang +
                          "\n"
                          "Font=" +
                          lang +
                          "\n"
                          "PlattenBedarf=123456789012345678901234\n"
                          "Größe=72\n");
    // The 100 characters are cut to 78 and, with a limit of 39, to 38. The number is cut in the
    // same way: of its 24 digits, 18 remain for a limit of 19.
    EXPECT_EQ(s.Lies("Anwendung", "Name", "", 79), std::string(78, 'x'));
    EXPECT_EQ(s.Lies("Anwendung", "Font", "Arial", 39), std::string(38, 'x'));
    EXPECT_EQ(s.Lies("Anwendung", "PlattenBedarf", "", 19), "123456789012345678");
    EXPECT_EQ(s.Lies("Anwendung", "Größe", "60", 19), "72");
    // The default takes effect for a missing key and for a missing section alike.
    EXPECT_EQ(s.Lies("Anwendung", "Pfad", "", 79), "");
    EXPECT_EQ(s.Lies("Fehlt", "Font", "Arial", 39), "Arial");
}

TEST(Installationsskript, ZeichenZaehlenNichtBytesUndWindowsZeichensatzWirdGewandelt) {
    // "Größe" und der Name im Windows-Zeichensatz (ö = F6, ß = DF, Ü = DC).
    Installationsskript s("[Anwendung]\nName=\xDC"
                          "bung\nGr\xF6\xDF"
                          "e=48\n");
    EXPECT_EQ(s.Lies("Anwendung", "Name", "", 79), "Übung");
    EXPECT_EQ(s.Lies("Anwendung", "Größe", "60", 19), "48");
    Installationsskript utf8("[Anwendung]\nName=ÄÖÜäöü\n");
    // A limit of 4 leaves room for three characters. They take six bytes in UTF-8, so counting
    // bytes would cut the text after the first one.
    EXPECT_EQ(utf8.Lies("Anwendung", "Name", "", 4), "ÄÖÜ");
}

TEST(Installationsskript, SchluesselPassenInDenPuffer) {
    Installationsskript s("[Dateien]\nA.EX_=0\nBB.DL_=0\nCCC.TXT=0\n");
    EXPECT_EQ(s.Schluessel("Dateien", 9999),
              (std::vector<std::string>{"A.EX_", "BB.DL_", "CCC.TXT"}));
    // "A.EX_\0BB.DL_\0" und die Schlussnull: 14 Zeichen.
    EXPECT_EQ(s.Schluessel("Dateien", 14), (std::vector<std::string>{"A.EX_", "BB.DL_"}));
    // With 13 the second key would fit only without the closing null, so it is left out whole and
    // not shortened.
    EXPECT_EQ(s.Schluessel("Dateien", 13), (std::vector<std::string>{"A.EX_"}));
}

struct FelderFall {
    const char* Wert;
    std::vector<std::string> Felder;
};

class FelderTest : public ::testing::TestWithParam<FelderFall> {};

TEST_P(FelderTest, KommasTrennenMehrereWieEines) {
    EXPECT_EQ(TeileFelder(GetParam().Wert), GetParam().Felder) << GetParam().Wert;
}

// Runs of commas count as one and commas at either end add no empty field, so field positions
// shift when a value is left out. Blanks stay part of the field.
INSTANTIATE_TEST_SUITE_P(
    Werte, FelderTest,
    ::testing::Values(FelderFall{"0,Programm,J,N", {"0", "Programm", "J", "N"}},
                      FelderFall{"Prog,,2", {"Prog", "2"}}, FelderFall{",,Prog,", {"Prog"}},
                      FelderFall{"", {}}, FelderFall{"Prog, PROG.ICO", {"Prog", " PROG.ICO"}}));

TEST(Installationsskript, JeinUndZiffern) {
    // A "j" in any position and either case means yes; all else, including empty text, means no.
    for (const char* ja : {"j", "J", "Ja", "nJ"}) EXPECT_TRUE(EnthaeltJ(ja)) << ja;
    for (const char* nein : {"N", "n", "", "Nein"}) EXPECT_FALSE(EnthaeltJ(nein)) << nein;
    struct {
        const char* Text;
        std::int32_t Zahl;
    } faelle[] = {
        {"2500000", 2500000},      {"12abc", 12}, {"abc", 0}, {"", 0}, {"-5", 0}, {"0", 0},
        {"99999999999", INT32_MAX}};
    // Reading stops at the first character that is not a digit, so "12abc" gives 12 and "-5" gives
    // 0. Numbers too large for 32 bits end at INT32_MAX.
    for (const auto& f : faelle) EXPECT_EQ(FuehrendeZiffern(f.Text), f.Zahl) << f.Text;
}

} // namespace
