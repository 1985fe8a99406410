#include "Installerhilfe.h"

#include "installer/Kopieren.h"
#include "installer/Szdd.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::string Muster(std::size_t n, char anfang = 'a') {
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(anfang + static_cast<char>(i % 23));
    return s;
}

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Quelle und Ziel in einem Arbeitsordner; das Skript nennt die Dateien.
struct Kopierstand {
    explicit Kopierstand(const std::string& name) : Ordner(name) {
        Zustand.Quellverzeichnis = Ordner / "quelle/";
        Zustand.Zielverzeichnis = Ordner / "ziel/";
        Zustand.Windowsverzeichnis = Ordner / "xdg/windows/";
        Zustand.Systemverzeichnis = Ordner / "xdg/windows/system/";
        Zustand.Unterverzeichnisse = {Ordner / "ziel/BEISPIEL/", ""};
        Zustand.Plattenbedarf = 200000;
        fs::create_directories(Ordner / "ziel/BEISPIEL");
        fs::create_directories(Ordner / "quelle");
    }
    void Quelle(const std::string& name, const std::string& inhalt) {
        SchreibeTestdatei(Ordner / ("quelle/" + name), inhalt);
    }
    void GepackteQuelle(const std::string& name, const std::string& inhalt) {
        const auto [gepackt, zeichen] = GepackterName(name);
        SchreibeTestdatei(Ordner / ("quelle/" + gepackt),
                          PackeSzdd(Bytes(inhalt), zeichen).value());
    }
    bool Kopiere(const std::string& dateien) {
        Skript = Installationsskript("[Dateien]\n" + dateien);
        Installationsumgebung u{Zustand, Skript, Anzeige, Meldung_};
        return KopiereDateien(u);
    }
    std::vector<std::string> Texte() const { return Meldung_.Texte(); }
    std::vector<std::string> Zeilen() const {
        std::vector<std::string> z;
        for (const auto& e : Anzeige.Ereignisse)
            if (e.rfind("Zeilen ", 0) == 0) z.push_back(e.substr(7));
        return z;
    }

    Arbeitsordner Ordner;
    Installationszustand Zustand;
    Installationsskript Skript;
    AufzeichnendeAnzeige Anzeige;
    AufzeichnendeMeldung Meldung_;
};

TEST(Kopieren, BloeckeVon50000BytesMitFortschrittUndAbschluss) {
    Kopierstand k("bloecke");
    const std::string inhalt = Muster(120000);
    k.Quelle("PROG.DAT", inhalt);
    EXPECT_TRUE(k.Kopiere("PROG.DAT=0,Programmdaten,N,N\n"));
    EXPECT_EQ(LiesTestdatei(k.Ordner / "ziel/PROG.DAT"), inhalt);
    // 50000, 100000, 120000 Bytes von 200000: Teiler 2000.
    EXPECT_EQ(k.Anzeige.Prozente, (std::vector<std::uint16_t>{25, 50, 60}));
    EXPECT_EQ(k.Anzeige.Ereignisse.front(), "Wartezeiger");
    EXPECT_EQ(k.Anzeige.Ereignisse[1], "Beschreibung Programmdaten");
    EXPECT_EQ(k.Anzeige.Ereignisse[2], "Zeilen Kopiere PROG.DAT|");
    const std::vector<std::string> schluss(k.Anzeige.Ereignisse.end() - 3,
                                           k.Anzeige.Ereignisse.end());
    EXPECT_EQ(schluss, (std::vector<std::string>{"Piep", "Warte 1500", "Zeiger zurück"}));
    EXPECT_TRUE(k.Meldung_.Eintraege.empty());
}

TEST(Kopieren, GenauEinBlockMeldetAuchDasLeereEnde) {
    Kopierstand k("einblock");
    k.Quelle("A.DAT", Muster(50000));
    EXPECT_TRUE(k.Kopiere("A.DAT=0,A,N,N\n"));
    EXPECT_EQ(k.Anzeige.Prozente, (std::vector<std::uint16_t>{25, 25}));
}

TEST(Kopieren, VorhandenesZielOhneUeberschreibenBleibtUndDerNaechsteFolgt) {
    Kopierstand k("ueberspringen");
    SchreibeTestdatei(k.Ordner / "ziel/ALT.TXT", std::string("alt"));
    SchreibeTestdatei(k.Ordner / "ziel/NEU.TXT", std::string("alt"));
    k.Quelle("NEU.TXT", "neu");
    k.Quelle("B.TXT", "b");
    // ALT.TXT fehlt in der Quelle: übersprungen, ohne sie zu öffnen.
    EXPECT_TRUE(k.Kopiere("ALT.TXT=0,Alt,N,N\nNEU.TXT=0,Neu,N,J\nB.TXT=1,B,N,nein\n"));
    EXPECT_EQ(LiesTestdatei(k.Ordner / "ziel/ALT.TXT"), "alt");
    EXPECT_EQ(LiesTestdatei(k.Ordner / "ziel/NEU.TXT"), "neu");
    EXPECT_EQ(LiesTestdatei(k.Ordner / "ziel/BEISPIEL/B.TXT"), "b");
    EXPECT_EQ(k.Zeilen(), (std::vector<std::string>{"Kopiere NEU.TXT|", "Kopiere B.TXT|"}));
}

TEST(Kopieren, GepackteDateiUnterIhremEntpacktenNamen) {
    Kopierstand k("gepackt");
    const std::string inhalt = Muster(70000);
    k.GepackteQuelle("PROG.EXE", inhalt);
    k.GepackteQuelle("kelvora", "programm");
    EXPECT_TRUE(k.Kopiere("PROG.EX_=0,Programm,J,J\nkelvora._=0,Kelvora,ja,J\n"));
    EXPECT_EQ(LiesTestdatei(k.Ordner / "ziel/PROG.EXE"), inhalt);
    EXPECT_EQ(LiesTestdatei(k.Ordner / "ziel/kelvora"), "programm");
    EXPECT_FALSE(fs::exists(k.Ordner / "ziel/PROG.EX_"));
    EXPECT_EQ(k.Zeilen(), (std::vector<std::string>{"Kopiere PROG.EX_ ...|nach PROG.EXE",
                                                    "Kopiere kelvora._ ...|nach kelvora"}));
    // Eine gepackte Datei meldet den Fortschritt einmal, danach.
    EXPECT_EQ(k.Anzeige.Prozente, (std::vector<std::uint16_t>{35, 35}));
}

TEST(Kopieren, GepacktesVorhandenesZielWirdNachDemNamenUebersprungen) {
    Kopierstand k("gepackt-vorhanden");
    k.GepackteQuelle("PROG.EXE", "neu");
    SchreibeTestdatei(k.Ordner / "ziel/PROG.EXE", std::string("alt"));
    EXPECT_TRUE(k.Kopiere("PROG.EX_=0,Programm,J,N\n"));
    EXPECT_EQ(LiesTestdatei(k.Ordner / "ziel/PROG.EXE"), "alt");
    EXPECT_TRUE(k.Zeilen().empty());
}

TEST(Kopieren, AusfuehrbarBleibtAusfuehrbar) {
    Kopierstand k("rechte");
    k.Quelle("skript", "#!/bin/sh\n");
    fs::permissions(k.Ordner / "quelle/skript", fs::perms::owner_exec, fs::perm_options::add);
    k.GepackteQuelle("gepackt", "#!/bin/sh\n");
    fs::permissions(k.Ordner / "quelle/gepackt._", fs::perms::owner_exec, fs::perm_options::add);
    k.Quelle("daten", "x");
    EXPECT_TRUE(k.Kopiere("skript=0,S,N,J\ngepackt._=0,G,J,J\ndaten=0,D,N,J\n"));
    auto rechte = [&](const char* n) { return fs::status(k.Ordner / n).permissions(); };
    EXPECT_NE(rechte("ziel/skript") & fs::perms::owner_exec, fs::perms::none);
    EXPECT_NE(rechte("ziel/gepackt") & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(rechte("ziel/daten") & fs::perms::owner_exec, fs::perms::none);
}

TEST(Kopieren, WindowsUndSystemverzeichnisEntstehenBeiBedarf) {
    Kopierstand k("windows");
    k.Quelle("W.INI", "w");
    k.Quelle("S.DLL", "s");
    EXPECT_TRUE(k.Kopiere("W.INI=W,W,N,J\nS.DLL=Sys,S,N,J\n"));
    EXPECT_EQ(LiesTestdatei(k.Ordner / "xdg/windows/W.INI"), "w");
    EXPECT_EQ(LiesTestdatei(k.Ordner / "xdg/windows/system/S.DLL"), "s");
}

struct FehlerFall {
    const char* Name;
    const char* Dateien;
    std::string Text;
};

// Der erste Fehler beendet das Kopieren; davor Kopiertes bleibt, kein halbes Ziel.
TEST(Kopieren, FehlerBeendenMitIhrerMeldung) {
    const FehlerFall faelle[] = {
        {"quelle-fehlt", "FEHLT.TXT=0,X,N,J\n", "Fehler beim Öffnen der Eingabedatei"},
        {"pfad-im-namen", "../draussen.txt=0,X,N,J\n", "Fehler beim Öffnen der Eingabedatei"},
        {"pfad-gepackt", "..=0,X,J,J\n", "Fehler beim Öffnen der Eingabedatei"},
        {"nummer-zu-gross", "A.TXT=7,X,N,J\n", "Fehler beim Anlegen der Ausgabedatei"},
        {"verweigertes-ziel", "A.TXT=2,X,N,J\n", "Fehler beim Anlegen der Ausgabedatei"},
        {"gepackt-fehlt", "FEHLT.EX_=0,X,J,J\n", ""},
        {"nicht-gepackt", "A.TXT=0,X,J,J\n", "Fehler beim Öffnen der LZE-Datei"},
        {"beschaedigt", "KAPUTT.EX_=0,X,J,J\n", "Fehler beim Öffnen der LZE-Datei"},
        {"boeser-name", "BOESE.EX_=0,X,J,J\n", "Fehler beim Öffnen der LZE-Datei"},
    };
    for (const auto& f : faelle) {
        Kopierstand k(std::string("fehler-") + f.Name);
        k.Quelle("VORHER.TXT", "vorher");
        k.Quelle("A.TXT", "a");
        k.Quelle("NACHHER.TXT", "nachher");
        auto kaputt = PackeSzdd(Bytes(Muster(5000)), 'E').value();
        kaputt.resize(kaputt.size() / 2);
        SchreibeTestdatei(k.Ordner / "quelle/KAPUTT.EX_", kaputt);
        SchreibeTestdatei(k.Ordner / "ziel/KAPUTT.EXE", std::string("alt"));
        // Das Zeichen im Kopf machte aus BOESE.EX_ den Namen "BOESE.EX/".
        SchreibeTestdatei(k.Ordner / "quelle/BOESE.EX_", PackeSzdd(Bytes("x"), '/').value());
        const bool gut =
            k.Kopiere(std::string("VORHER.TXT=0,V,N,J\n") + f.Dateien + "NACHHER.TXT=0,N,N,J\n");
        EXPECT_FALSE(gut) << f.Name;
        const std::string text = f.Text.empty() ? k.Zustand.Quellverzeichnis +
                                                      "FEHLT.EX_ konnte dekomprimiert "
                                                      "werden\r\nNicht vorhanden?"
                                                : f.Text;
        EXPECT_EQ(k.Texte(), std::vector<std::string>{text}) << f.Name;
        EXPECT_EQ(k.Meldung_.Eintraege[0].Titel, "Fehler");
        EXPECT_EQ(k.Meldung_.Eintraege[0].Symbol, MeldungSymbol::Stopp);
        // Meldung 280 kommt ohne Stoppton.
        const bool ton = std::find(k.Anzeige.Ereignisse.begin(), k.Anzeige.Ereignisse.end(),
                                   "Stoppton") != k.Anzeige.Ereignisse.end();
        EXPECT_EQ(ton, !f.Text.empty()) << f.Name;
        EXPECT_EQ(LiesTestdatei(k.Ordner / "ziel/VORHER.TXT"), "vorher") << f.Name;
        EXPECT_FALSE(fs::exists(k.Ordner / "ziel/NACHHER.TXT")) << f.Name;
        EXPECT_FALSE(fs::exists(k.Ordner / "draussen.txt")) << f.Name;
        EXPECT_EQ(LiesTestdatei(k.Ordner / "ziel/KAPUTT.EXE"), "alt") << f.Name;
        // Keine liegengebliebene temporäre Datei.
        for (const auto& e : fs::directory_iterator(k.Ordner / "ziel"))
            EXPECT_NE(e.path().filename().string()[0], '.') << f.Name << e.path();
    }
}

TEST(Kopieren, OhneDateienIstNichtsInstalliert) {
    Kopierstand k("leer");
    EXPECT_FALSE(k.Kopiere(""));
    EXPECT_TRUE(k.Meldung_.Eintraege.empty());
}

TEST(Kopieren, ProzentVomPlattenbedarf) {
    struct {
        std::int64_t Kopiert;
        std::int32_t Bedarf;
        std::uint16_t Prozent;
    } faelle[] = {
        {0, 1000, 0},      {500, 1000, 50},
        {999, 1000, 99},   {199, 10000, 1},
        {1500, 1000, 150},               // Bedarf zu klein: über 100
        {50, 50, 100},     {10, 99, 10}, // unter 100 Bytes genau gerechnet
        {100, 0, 0},       {1'000'000'000, 100, 65535},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Prozent(f.Kopiert, f.Bedarf), f.Prozent) << f.Kopiert << " von " << f.Bedarf;
}

} // namespace
