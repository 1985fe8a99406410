#include "selbstpruefung/Selbstpruefung.h"
#include "selbstpruefung/Referenzwerte.h"
#include "selbstpruefung/Sha256.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Hex(const std::array<std::uint8_t, 32>& s) {
    std::string t;
    char b[3];
    for (auto x : s) {
        std::snprintf(b, sizeof b, "%02x", x);
        t += b;
    }
    return t;
}

std::string Summe(const std::string& text) {
    Sha256 s;
    s.Fuege(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return Hex(s.Ende());
}

// Die Beispiele aus FIPS 180-4 und Längen an den Blockgrenzen.
TEST(Sha256, BekannteWerte) {
    EXPECT_EQ(Summe(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Summe("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Summe("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Summe(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_EQ(Summe(std::string(55, 'a')),
              "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
    EXPECT_EQ(Summe(std::string(64, 'a')),
              "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
    // Stückweise dasselbe wie in einem Zug.
    Sha256 s;
    const std::string t(1000, 'x');
    for (std::size_t i = 0; i < t.size(); i += 7)
        s.Fuege(reinterpret_cast<const std::uint8_t*>(t.data()) + i,
                std::min<std::size_t>(7, t.size() - i));
    EXPECT_EQ(Hex(s.Ende()), Summe(t));
}

const std::string Bau = KELVORA_BAU;

class Selbstpruefung : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Bau + "/kelvora") || !fs::exists(Bau + "/" + KelvocrcDatei))
            GTEST_SKIP() << "kelvora ist nicht gebaut";
        ordner_ =
            fs::temp_directory_path() / ("kelvora-selbstpruefung-" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        fs::copy_file(Bau + "/kelvora", ordner_ / "kelvora");
        fs::copy_file(Bau + "/" + KelvocrcDatei, ordner_ / KelvocrcDatei);
    }
    void TearDown() override {
        std::error_code f;
        fs::remove_all(ordner_, f);
    }
    std::string Programm() const { return (ordner_ / "kelvora").string(); }
    std::string Bibliothek() const { return (ordner_ / KelvocrcDatei).string(); }

    // Ändert ein Byte im Vermerk des Übersetzers: das Programm läuft noch, ist aber verändert.
    void AendereEinByte() {
        std::fstream datei(Programm(), std::ios::in | std::ios::out | std::ios::binary);
        const std::string inhalt((std::istreambuf_iterator<char>(datei)),
                                 std::istreambuf_iterator<char>());
        const std::size_t stelle = inhalt.find("GCC: (");
        ASSERT_NE(stelle, std::string::npos);
        datei.seekp(static_cast<std::streamoff>(stelle));
        datei.put('X');
    }

    // Startet die Kopie im Prüflauf; Status und Standardfehlerausgabe.
    std::pair<int, std::string> Starte() {
        const std::string fehler = (ordner_ / "fehler.txt").string();
        const std::string befehl = "cd / && KELVORA_PRUEFLAUF=1 QT_QPA_PLATFORM=offscreen '" +
                                   Programm() + "' 2>'" + fehler + "'";
        const int status = std::system(befehl.c_str());
        std::ifstream ein(fehler);
        const std::string text((std::istreambuf_iterator<char>(ein)),
                               std::istreambuf_iterator<char>());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
    }

    fs::path ordner_;
};

TEST_F(Selbstpruefung, BibliothekHaeltDieWerteDesGebautenProgramms) {
    Pruefergebnis fehler = Pruefergebnis::Veraendert;
    const auto soll = LiesReferenz(Bibliothek(), fehler);
    ASSERT_TRUE(soll.has_value());
    EXPECT_EQ(fehler, Pruefergebnis::Gut);
    EXPECT_EQ(soll, BerechneReferenz(Programm()));
    EXPECT_EQ(soll->Laenge, fs::file_size(Programm()));
}

TEST_F(Selbstpruefung, ErgebnisseUndStoppbox) {
    EXPECT_EQ(PruefeProgramm(Programm(), Bibliothek()), Pruefergebnis::Gut);
    EXPECT_EQ(PruefeProgramm(Programm(), (ordner_ / "fehlt.so").string()),
              Pruefergebnis::BibliothekFehlt);
    EXPECT_EQ(PruefeProgramm((ordner_ / "fehlt").string(), Bibliothek()),
              Pruefergebnis::ProgrammUnlesbar);
    std::ofstream((ordner_ / "kaputt.so").string()) << "keine Bibliothek";
    EXPECT_EQ(PruefeProgramm(Programm(), (ordner_ / "kaputt.so").string()),
              Pruefergebnis::BibliothekUnbrauchbar);
    AendereEinByte();
    EXPECT_EQ(PruefeProgramm(Programm(), Bibliothek()), Pruefergebnis::Veraendert);

    AufzeichnendeMeldung m;
    EXPECT_FALSE(::Selbstpruefung(m, Programm(), Bibliothek()));
    ASSERT_EQ(m.Eintraege.size(), 1u);
    EXPECT_EQ(m.Eintraege[0].Titel, "Selbstprüfung");
    EXPECT_EQ(m.Eintraege[0].Symbol, MeldungSymbol::Stopp);
    EXPECT_EQ(m.Eintraege[0].Text, Prueftext(Pruefergebnis::Veraendert));
}

// Der echte Start: unverändert läuft das Programm an, verändert oder ohne
// Bibliothek endet es nach der Meldung.
TEST_F(Selbstpruefung, EchterStart) {
    auto [status, text] = Starte();
    EXPECT_EQ(status, 0) << text;
    EXPECT_EQ(text.find("Selbstprüfung"), std::string::npos) << text;

    AendereEinByte();
    std::tie(status, text) = Starte();
    EXPECT_EQ(status, 1);
    EXPECT_NE(text.find("Selbstprüfung: Die Programmdatei wurde verändert"), std::string::npos)
        << text;

    fs::remove(Bibliothek());
    std::tie(status, text) = Starte();
    EXPECT_EQ(status, 1);
    EXPECT_NE(text.find("Die Prüfbibliothek kelvocrc fehlt"), std::string::npos) << text;
}

} // namespace
