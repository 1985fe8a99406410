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

TEST(Einstellungen, AnfangswerteVorDemLesen) {
    Einstellungen e;
    EXPECT_EQ(e.Editor.Mauszeiger, Zeigerform::Pfeil);
    EXPECT_EQ(e.Editor.Werkzeug, 0);
    const Ausgabewahl& a = e.Ausgabe;
    EXPECT_TRUE(a.GleicheSkala);
    EXPECT_FALSE(a.AutoSkala);
    EXPECT_TRUE(a.Farbe);
    EXPECT_FALSE(a.Linienbreite);
    EXPECT_EQ(a.SkalaMin, 0.0);
    EXPECT_EQ(a.SkalaMax, 100.0);
    EXPECT_EQ(a.Nachkommastellen, 1);
    EXPECT_EQ(a.PhasenX, nullptr);
    EXPECT_EQ(a.PhasenY, nullptr);
    EXPECT_TRUE(e.ZeigeDatum);
}

TEST_F(EinstellungenDatei, OhneDateiGeltenDieVorgaben) {
    Einstellungen e;
    e.Vollbild = true;
    e.Statuszeile = false;
    e.RungeKutta = false;
    e.Dezimalstellen = 9;
    LeseEinstellungen(e, pfad_);
    EXPECT_FALSE(e.Vollbild);
    EXPECT_TRUE(e.Statuszeile);
    EXPECT_FALSE(e.SchwarzWeiss);
    EXPECT_TRUE(e.RungeKutta);
    EXPECT_EQ(e.Dezimalstellen, 2);
    EXPECT_FALSE(e.ZeigeDatum) << "nach dem Lesen ohne Datei: kein Datum";
}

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

TEST_F(EinstellungenDatei, DezimalstellenWieEine16BitZahl) {
    Schreibe("[START]\nDezimalstellen=65533\n");
    Einstellungen e;
    LeseEinstellungen(e, pfad_);
    EXPECT_EQ(e.Dezimalstellen, -3);
}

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

TEST_F(EinstellungenDatei, LegtDasVerzeichnisUnterXdgAn) {
    std::string pfad = (verzeichnis_ / "konfig" / "kelvora" / "KELVORA.INI").string();
    Einstellungen e;
    EXPECT_TRUE(SchreibeEinstellungen(e, pfad));
    EXPECT_TRUE(std::filesystem::exists(pfad));
}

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

TEST(KleinAZ, NurGrossbuchstabenAbisZ) {
    std::string s = "MODELL\xC4.DYN";
    KleinAZ(s);
    EXPECT_EQ(s, "modell\xC4.dyn");
}

} // namespace
