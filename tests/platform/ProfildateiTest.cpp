#include "platform/Profildatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

struct ZahlFall {
    const char* Text;
    int Erwartet;
};

class ProfilZahlTest : public ::testing::TestWithParam<ZahlFall> {};

TEST_P(ProfilZahlTest, FuehrendeZiffernSonstNull) {
    EXPECT_EQ(ProfilZahl(GetParam().Text), GetParam().Erwartet) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(Regeln, ProfilZahlTest,
                         ::testing::Values(ZahlFall{"1", 1}, ZahlFall{"-3", -3},
                                           ZahlFall{"12abc", 12}, ZahlFall{"abc", 0},
                                           ZahlFall{"", 0}, ZahlFall{"+7", 7}, ZahlFall{"  5", 5},
                                           ZahlFall{"- 5", 0}, ZahlFall{"0x10", 0},
                                           ZahlFall{"99999999999999999999", 2147483647},
                                           ZahlFall{"-99999999999999999999", -2147483647 - 1}));

TEST(Profildatei, LiestOhneRuecksichtAufGrossKleinUndErsterTrefferGilt) {
    Profildatei p("; Kommentar\n"
                  "[Start]\n"
                  "  vollbild = 1 \n"
                  ";Statuszeile=9\n"
                  "Vollbild=0\n"
                  "Name=\"in Anf\xC3\xBChrung\"\n"
                  "[START]\n"
                  "Statuszeile=7\n");
    EXPECT_EQ(p.LiesGanzzahl("START", "Vollbild", 5), 1);
    // Kommentar zählt nicht; der zweite Abschnitt gleichen Namens auch nicht.
    EXPECT_EQ(p.LiesGanzzahl("START", "Statuszeile", 5), 5);
    EXPECT_EQ(p.LiesText("start", "name").value(), "in Anf\xC3\xBChrung");
    EXPECT_EQ(p.LiesGanzzahl("ANDERS", "Vollbild", 4), 4);
    EXPECT_FALSE(p.LiesText("START", "Fehlt").has_value());
}

TEST(Profildatei, SchluesselInIhrerReihenfolgeJederEinmal) {
    Profildatei p("[Dateien]\n"
                  "KELVORA.EX_=0,Programm,J,J\n"
                  "; KOMMENTAR.TXT=0\n"
                  "ohne Gleichheitszeichen\n"
                  " =leerer Schlüssel\n"
                  "hilfe.htm = 2,Hilfe,N,N\n"
                  "kelvora.ex_=doppelt\n"
                  "[dateien]\n"
                  "ZWEITER.ABS=0\n"
                  "[Anderes]\n"
                  "X=1\n");
    EXPECT_EQ(p.Schluessel("DATEIEN"), (std::vector<std::string>{"KELVORA.EX_", "hilfe.htm"}));
    EXPECT_TRUE(p.Schluessel("Fehlt").empty());
}

TEST(Profildatei, SchreibenAendertNurDieEineZeile) {
    const std::string vorher = "; oben\r\n"
                               "[Farben]\r\n"
                               "Hintergrund=blau\r\n"
                               "\r\n"
                               "[START]\r\n"
                               "; meine Notiz\r\n"
                               "vollbild=0\r\n"
                               "Fremd=x\r\n"
                               "\r\n"
                               "[Ende]\r\n"
                               "a=b";
    Profildatei p(vorher);
    p.SchreibeText("START", "Vollbild", "1"); // vorhanden: an Ort und Stelle
    p.SchreibeText("START", "Neu", "2");      // fehlt: ans Ende des Abschnitts
    p.SchreibeText("Weiteres", "k", "v");     // Abschnitt fehlt: ans Dateiende
    EXPECT_EQ(p.Inhalt(), "; oben\r\n"
                          "[Farben]\r\n"
                          "Hintergrund=blau\r\n"
                          "\r\n"
                          "[START]\r\n"
                          "; meine Notiz\r\n"
                          "Vollbild=1\r\n"
                          "Fremd=x\r\n"
                          "Neu=2\r\n"
                          "\r\n"
                          "[Ende]\r\n"
                          "a=b\r\n"
                          "\r\n"
                          "[Weiteres]\r\n"
                          "k=v\r\n");
}

TEST(Profildatei, LeereDateiUndZeilenumbruchImWert) {
    Profildatei p;
    p.SchreibeText("START", "Wert", "1\n[Boese]\nx=1");
    EXPECT_EQ(p.Inhalt(), "[START]\nWert=1\n");
    EXPECT_FALSE(p.LiesText("Boese", "x").has_value());
}

class ProfildateiAufPlatte : public ::testing::Test {
protected:
    void SetUp() override {
        verzeichnis_ = std::filesystem::temp_directory_path() /
                       ("kelvora_profil_" + std::to_string(::getpid()));
        std::filesystem::create_directories(verzeichnis_);
    }
    void TearDown() override { std::filesystem::remove_all(verzeichnis_); }
    std::string Pfad(const char* name) const { return (verzeichnis_ / name).string(); }
    static std::string Lies(const std::string& pfad) {
        std::ifstream e(pfad, std::ios::binary);
        std::stringstream s;
        s << e.rdbuf();
        return s.str();
    }
    std::filesystem::path verzeichnis_;
};

TEST_F(ProfildateiAufPlatte, FehlendeDateiIstLeerUndWirdAngelegt) {
    Profildatei p;
    EXPECT_TRUE(p.Lade(Pfad("neu.ini")));
    EXPECT_EQ(p.LiesGanzzahl("START", "Vollbild", 3), 3);
    p.SchreibeText("START", "Vollbild", "1");
    ASSERT_TRUE(p.Speichere(Pfad("neu.ini")));
    EXPECT_EQ(Lies(Pfad("neu.ini")), "[START]\nVollbild=1\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(verzeichnis_), {}), 1)
        << "keine temporäre Datei bleibt liegen";
}

TEST_F(ProfildateiAufPlatte, ZuGrosseDateiWirdWederGelesenNochUeberschrieben) {
    const std::string pfad = Pfad("gross.ini");
    {
        std::ofstream a(pfad, std::ios::binary);
        a << "[START]\nVollbild=1\n";
        a << std::string(Profildatei::Hoechstgroesse, 'x');
    }
    auto groesse = std::filesystem::file_size(pfad);
    Profildatei p;
    EXPECT_FALSE(p.Lade(pfad));
    EXPECT_EQ(p.LiesGanzzahl("START", "Vollbild", 0), 0);
    p.SchreibeText("START", "Vollbild", "0");
    EXPECT_FALSE(p.Speichere(pfad));
    EXPECT_EQ(std::filesystem::file_size(pfad), groesse);
}

TEST_F(ProfildateiAufPlatte, VerzeichnisStattDateiWirdNichtUeberschrieben) {
    std::filesystem::create_directories(Pfad("ordner.ini"));
    Profildatei p;
    EXPECT_FALSE(p.Lade(Pfad("ordner.ini")));
    EXPECT_FALSE(p.Speichere(Pfad("ordner.ini")));
    EXPECT_TRUE(std::filesystem::is_directory(Pfad("ordner.ini")));
}

} // namespace
