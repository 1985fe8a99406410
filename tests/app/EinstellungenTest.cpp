/*
 * Tests reading and writing of the settings file, the choice of its location and the lower-casing
 * of names. Files are written and read back as raw bytes in a temporary directory, so line ends,
 * key order and foreign lines are compared exactly. Reading is checked with fields set to wrong
 * values beforehand; writing is checked against the complete file text. The last two tests need no
 * files and call pure functions.
 */
#include "app/Einstellungen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

class EinstellungenDatei : public ::testing::Test {
protected:
    void SetUp() override {
        verzeichnis_ = std::filesystem::temp_directory_path() /
                       ("kelvora_einst_" + std::to_string(::getpid()));
        std::filesystem::create_directories(verzeichnis_);
        pfad_ = (verzeichnis_ / "KELVORA.INI").string();
    }
    void TearDown() override { std::filesystem::remove_all(verzeichnis_); }
    // Binary mode here and in Lies() keeps "\r\n" and "\n" as they are, which the comparisons of
    // whole files depend on.
    void Schreibe(const std::string& inhalt) const {
        std::ofstream a(pfad_, std::ios::binary);
        a << inhalt;
    }
    std::string Lies() const {
        std::ifstream e(pfad_, std::ios::binary);
        std::stringstream s;
        s << e.rdbuf();
        return s.str();
    }
    std::filesystem::path verzeichnis_;
    std::string pfad_;
};

// Fehlende Datei, fehlender Abschnitt, fehlende Schlüssel: jeder fehlende Wert ist
// die Vorgabe des Lesens, gleich was der Satz vorher hielt.
TEST_F(EinstellungenDatei, FehlendeOderUnvollstaendigeDatei) {
    struct Fall {
        const char* name;
        const char* inhalt; // nullptr: keine Datei
        bool vollbild, statuszeile, schwarzWeiss, rungeKutta;
        int dezimalstellen;
        bool zeigeDatum;
    } const faelle[] = {
        {"keine Datei", nullptr, false, true, false, true, 2, false},
        {"leere Datei", "", false, true, false, true, 2, false},
        {"nur ein anderer Abschnitt", "[Drucker]\nVollbild=1\nZeigeDatum=1\n", false, true,
         false, true, 2, false},
        {"Abschnitt ohne Schlüssel", "[START]\n", false, true, false, true, 2, false},
        {"zwei Schlüssel", "[START]\nVollbild=1\nDezimalstellen=5\n", true, true, false, true,
         5, false},
        {"letzte Zeile ohne Ende", "[START]\r\nStatuszeile=0\r\nZeigeDatum=1", false, false,
         false, true, 2, true},
        {"Schlüssel im falschen Abschnitt", "[START]\nRungeKutta=0\n[ANDERS]\nSchwarzWeiss=1\n",
         false, true, false, false, 2, false},
    };
    // Each flag starts as the opposite of what is expected and Dezimalstellen as -7, which no case
    // expects. A field that LeseEinstellungen skipped would therefore fail. In the last case
    // RungeKutta=0 counts because it stands under [START], while SchwarzWeiss=1 under [ANDERS] is
    // ignored and stays false.
    for (const Fall& f : faelle) {
        // Without this the file of the previous case would remain, and a case with nullptr would
        // read it.
        std::filesystem::remove(pfad_);
        if (f.inhalt != nullptr) Schreibe(f.inhalt);
        Einstellungen e;
        e.Vollbild = !f.vollbild;
        e.Statuszeile = !f.statuszeile;
        e.SchwarzWeiss = !f.schwarzWeiss;
        e.RungeKutta = !f.rungeKutta;
        e.Dezimalstellen = -7;
        e.ZeigeDatum = !f.zeigeDatum;
        LeseEinstellungen(e, pfad_);
        EXPECT_EQ(e.Vollbild, f.vollbild) << f.name;
        EXPECT_EQ(e.Statuszeile, f.statuszeile) << f.name;
        EXPECT_EQ(e.SchwarzWeiss, f.schwarzWeiss) << f.name;
        EXPECT_EQ(e.RungeKutta, f.rungeKutta) << f.name;
        EXPECT_EQ(e.Dezimalstellen, f.dezimalstellen) << f.name;
        EXPECT_EQ(e.ZeigeDatum, f.zeigeDatum) << f.name;
    }
}

// The section name matches in lower case too. Numbers are read from the start of the value: 2
// counts as true, "1x" as 1, "nein" as 0. Statuszeile shows that an unreadable value is not the
// same as a missing key, since a missing key would give true.
TEST_F(EinstellungenDatei, LiestWerteNachDenRegelnDerProfilfunktionen) {
    Schreibe("[start]\n"
             "Vollbild=2\n"
             "Statuszeile=nein\n"
             "SchwarzWeiss=1x\n"
             "RungeKutta=0\n"
             "Dezimalstellen=-3\n"
             "ZeigeDatum=\n");
    Einstellungen e;
    LeseEinstellungen(e, pfad_);
    EXPECT_TRUE(e.Vollbild);
    EXPECT_FALSE(e.Statuszeile) << "kein Zahlanfang liest als 0";
    EXPECT_TRUE(e.SchwarzWeiss);
    EXPECT_FALSE(e.RungeKutta);
    EXPECT_EQ(e.Dezimalstellen, -3);
    EXPECT_FALSE(e.ZeigeDatum);
}

// Values above 32767 wrap into the negative range: 65533 - 65536 = -3.
TEST_F(EinstellungenDatei, DezimalstellenWieEine16BitZahl) {
    Schreibe("[START]\nDezimalstellen=65533\n");
    Einstellungen e;
    LeseEinstellungen(e, pfad_);
    EXPECT_EQ(e.Dezimalstellen, -3);
}

// No file exists beforehand, so the write creates it, with "\n" as line end. Vollbild, Statuszeile
// and RungeKutta are not set here and appear with the values of a fresh Einstellungen.
TEST_F(EinstellungenDatei, SchreibtAlleSechsInIhrerReihenfolge) {
    Einstellungen e;
    e.Dezimalstellen = -3;
    e.SchwarzWeiss = true;
    e.ZeigeDatum = false;
    ASSERT_TRUE(SchreibeEinstellungen(e, pfad_));
    EXPECT_EQ(Lies(), "[START]\n"
                      "Vollbild=0\n"
                      "SchwarzWeiss=1\n"
                      "Statuszeile=1\n"
                      "Dezimalstellen=-3\n"
                      "RungeKutta=1\n"
                      "ZeigeDatum=0\n");
    Einstellungen wieder;
    LeseEinstellungen(wieder, pfad_);
    EXPECT_EQ(wieder.Dezimalstellen, -3);
    EXPECT_TRUE(wieder.SchwarzWeiss);
}

// An existing key is replaced where it stands, and the five missing ones follow in the fixed
// order. Added lines take over the "\r\n" of the file. The comment, the other section and the
// unknown key Eigenes survive unchanged.
TEST_F(EinstellungenDatei, AndereAbschnitteUndZeilenBleiben) {
    Schreibe("; Kelvora\r\n[Drucker]\r\nName=PDF\r\n\r\n[START]\r\nEigenes=ja\r\nVollbild=1\r\n");
    Einstellungen e;
    LeseEinstellungen(e, pfad_);
    EXPECT_TRUE(e.Vollbild);
    ASSERT_TRUE(SchreibeEinstellungen(e, pfad_));
    EXPECT_EQ(Lies(), "; Kelvora\r\n[Drucker]\r\nName=PDF\r\n\r\n[START]\r\nEigenes=ja\r\n"
                      "Vollbild=1\r\nSchwarzWeiss=0\r\nStatuszeile=1\r\nDezimalstellen=2\r\n"
                      "RungeKutta=1\r\nZeigeDatum=0\r\n");
}

// Two directory levels are missing here, and writing has to create both.
TEST_F(EinstellungenDatei, LegtDasVerzeichnisUnterXdgAn) {
    std::string pfad = (verzeichnis_ / "konfig" / "kelvora" / "KELVORA.INI").string();
    Einstellungen e;
    EXPECT_TRUE(SchreibeEinstellungen(e, pfad));
    EXPECT_TRUE(std::filesystem::exists(pfad));
}

// With true the program directory wins although an XDG value is given. With false the XDG value is
// used if it is absolute; otherwise, as for nullptr, ".config" below the home directory.
TEST(Einstellungsdatei, NebenDemProgrammOderUnterXdgConfigHome) {
    EXPECT_EQ(Einstellungsdatei("/opt/kelvora", true, "/x", "/home/u"), "/opt/kelvora/KELVORA.INI");
    EXPECT_EQ(Einstellungsdatei("/opt/kelvora/", false, "/x/konf", "/home/u"),
              "/x/konf/kelvora/KELVORA.INI");
    EXPECT_EQ(Einstellungsdatei("/usr/bin", false, nullptr, "/home/u"),
              "/home/u/.config/kelvora/KELVORA.INI");
    // Ein relativer Wert der Variablen gilt nach der XDG-Regel nicht.
    EXPECT_EQ(Einstellungsdatei("/usr/bin", false, "rel", "/home/u"),
              "/home/u/.config/kelvora/KELVORA.INI");
}

// The byte C4 is a capital umlaut in Latin-1. It must stay as it is, so the conversion may not
// depend on a locale that would turn it into E4.
TEST(KleinAZ, NurGrossbuchstabenAbisZ) {
    std::string s = "MODELL\xC4.DYN";
    KleinAZ(s);
    EXPECT_EQ(s, "modell\xC4.dyn");
}

} // namespace
