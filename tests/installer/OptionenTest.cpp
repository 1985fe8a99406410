/*
 * Tests the checks behind the options dialog and the preparation before it: splitting and
 * accepting a target path, comparing needed with free disk space, creating subfolders and locating
 * the script and the XDG folders. Pruefstand bundles state, script, fake drives and recording
 * message and display objects; the check functions work on these, and the tests then read what was
 * stored, reported or sounded. BestaetigeOptionen ties the single checks together, and its tests
 * look at how a failure in one affects the others. The tests for the start and for the environment
 * build their own objects.
 */
#include "Installerhilfe.h"

#include "installer/Optionen.h"
#include "installer/Pfade.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace fs = std::filesystem;

// One input and the drive and folder expected from it after a closing separator has been added.
struct PfadFall {
    const char* Eingabe;
    const char* Laufwerk;
    const char* Verzeichnis;
};

class ZielpfadTeilen : public ::testing::TestWithParam<PfadFall> {};

// Wie früher: mit und ohne Schlusstrenner dasselbe Verzeichnis.
TEST_P(ZielpfadTeilen, LaufwerkUndVerzeichnis) {
    // The separator comes first so that the last part counts as a folder and not as a file name:
    // "C:\PROG" becomes "C:\PROG\", which splits into "C:", "\PROG\" and an empty name.
    const Pfadteile t = TeilePfad(MitTrenner(GetParam().Eingabe));
    EXPECT_EQ(t.Laufwerk, GetParam().Laufwerk) << GetParam().Eingabe;
    EXPECT_EQ(t.Verzeichnis, GetParam().Verzeichnis) << GetParam().Eingabe;
    EXPECT_EQ(t.Name, "");
}

// The added separator follows the style of the path: "/opt/kelvora" gets a slash, while "PROG",
// which has no separator to go by, gets a backslash. The drive letter keeps its case.
INSTANTIATE_TEST_SUITE_P(Eingaben, ZielpfadTeilen,
                         ::testing::Values(PfadFall{"C:\\PROG", "C:", "\\PROG\\"},
                                           PfadFall{"C:\\PROG\\", "C:", "\\PROG\\"},
                                           PfadFall{"c:\\A\\B", "c:", "\\A\\B\\"},
                                           PfadFall{"\\PROG", "", "\\PROG\\"},
                                           PfadFall{"PROG", "", "PROG\\"},
                                           PfadFall{"/opt/kelvora", "", "/opt/kelvora/"},
                                           PfadFall{"/opt/kelvora/", "", "/opt/kelvora/"}));

// Owns everything a check refers to. An empty value for frei stands for a drive whose free space
// cannot be determined; the default of 1,000,000,000 bytes is ample for tests that don't deal with
// space.
struct Pruefstand {
    explicit Pruefstand(std::string skript, std::optional<std::int64_t> frei = 1'000'000'000)
        : Skript(skript), Platten(frei) {}
    // The returned check writes into this object's members, which is how p.Zustand shows results
    // afterwards, so the Pruefstand has to outlive it. The last value is the home folder that
    // replaces "~".
    Optionspruefung Pruefung() {
        return {Zustand, Skript, Platten, Meldung_, Anzeige, "/home/test"};
    }
    std::vector<std::string> Texte() const { return Meldung_.Texte(); }

    Installationszustand Zustand;
    Installationsskript Skript;
    FesteLaufwerke Platten;
    AufzeichnendeMeldung Meldung_;
    AufzeichnendeAnzeige Anzeige;
};

// Verzeichnis is the stored target even where Gut is false, because a rejected path still leaves
// its folder part in the state.
struct ZielFall {
    const char* Feld;
    bool Gut;
    const char* Verzeichnis;
};

class Zielpfad : public ::testing::TestWithParam<ZielFall> {};

TEST_P(Zielpfad, NurAbsolutePfadeDiesesSystems) {
    Pruefstand p("");
    auto pruefung = p.Pruefung();
    EXPECT_EQ(PruefeZielpfad(pruefung, GetParam().Feld), GetParam().Gut) << GetParam().Feld;
    // For "C:\PROG" the state then holds "\PROG\": the drive has been split off, and the path is
    // refused all the same.
    EXPECT_EQ(p.Zustand.Zielverzeichnis, GetParam().Verzeichnis);
    if (GetParam().Gut) {
        EXPECT_TRUE(p.Meldung_.Eintraege.empty());
    } else {
        // A refusal must produce exactly one message and one stop tone, a success neither.
        ASSERT_EQ(p.Meldung_.Eintraege.size(), 1u);
        EXPECT_EQ(p.Meldung_.Eintraege[0].Text, "Der angegebene Pfad ist ungültig!");
        EXPECT_EQ(p.Meldung_.Eintraege[0].Titel, "Fehler");
        EXPECT_EQ(p.Meldung_.Eintraege[0].Symbol, MeldungSymbol::Stopp);
        EXPECT_EQ(p.Anzeige.Ereignisse, std::vector<std::string>{"Stoppton"});
    }
}

// Only paths that start at the root, directly or through "~", are accepted. The empty input turns
// into a lone backslash by the added separator and so fails like the other backslash paths.
INSTANTIATE_TEST_SUITE_P(Felder, Zielpfad,
                         ::testing::Values(ZielFall{"/opt/kelvora", true, "/opt/kelvora/"},
                                           ZielFall{"~/Kelvora", true, "/home/test/Kelvora/"},
                                           ZielFall{"~", true, "/home/test/"},
                                           ZielFall{"kelvora", false, "kelvora\\"},
                                           ZielFall{"", false, "\\"},
                                           ZielFall{"C:\\PROG", false, "\\PROG\\"},
                                           ZielFall{"\\PROG", false, "\\PROG\\"}));

TEST(Zielpfad, LiestHoechstens77Zeichen) {
    Pruefstand p("");
    auto pruefung = p.Pruefung();
    // The input has 81 characters. The first 77, a slash and 76 letters, are kept and the closing
    // slash is added after the cut, so the stored folder is 78 characters long.
    const std::string lang = "/" + std::string(80, 'a');
    EXPECT_TRUE(PruefeZielpfad(pruefung, lang));
    EXPECT_EQ(p.Zustand.Zielverzeichnis, lang.substr(0, 77) + "/");
}

TEST(Plattenplatz, BedarfUndFreierPlatz) {
    // Bedarf is a whole script line, so an empty string means that the key is missing. Zero, a
    // missing key and "abc" all count as a need of 0 and give the same message. A need equal to
    // the free space, 1000 against 1000, passes.
    struct Fall {
        const char* Bedarf;
        std::optional<std::int64_t> Frei;
        bool Gut;
        std::string Text;
    } faelle[] = {
        {"PlattenBedarf=0", 5000, false, "Der angegebene Plattenspeicher ist 0."},
        {"", 5000, false, "Der angegebene Plattenspeicher ist 0."},
        {"PlattenBedarf=abc", 5000, false, "Der angegebene Plattenspeicher ist 0."},
        {"PlattenBedarf=1000", std::nullopt, false, "Plattenspeicher nicht verfügbar"},
        {"PlattenBedarf=2500000", 1234, false,
         "\"2500000 Bytes werden benötigt. Auf Laufwerk /: sind jedoch nur 1234 Bytes "
         "verfügbar.\n\""},
        {"PlattenBedarf=1000", 1000, true, ""},
        // mehr als 32 Bit frei: keine Verwechslung mit wenig Platz
        {"PlattenBedarf=1000", 5'000'000'000, true, ""},
    };
    for (const auto& f : faelle) {
        Pruefstand p(std::string("[Anwendung]\n") + f.Bedarf + "\n", f.Frei);
        // The target is set by hand because the path check, which otherwise fills it, does not run
        // here.
        p.Zustand.Zielverzeichnis = "/ziel/";
        auto pruefung = p.Pruefung();
        EXPECT_EQ(PruefePlattenplatz(pruefung), f.Gut) << f.Bedarf;
        EXPECT_EQ(p.Texte(), f.Gut ? std::vector<std::string>{} : std::vector<std::string>{f.Text})
            << f.Bedarf;
        // Der Stoppton gehört zu 140 und 150, nicht zu 290.
        const bool ton = !f.Gut && f.Text.rfind("\"", 0) != 0;
        // The message about too little space is the one case text that begins with a quotation
        // mark, which is how ton tells it from the others.
        EXPECT_EQ(p.Anzeige.Ereignisse.size(), ton ? 1u : 0u) << f.Bedarf;
    }
}

TEST(Optionen, AlleDreiPruefungenLaufenUndNurGueltigeZieleEntstehen) {
    Arbeitsordner ordner("optionen");
    // The folder keys are read from 1 upwards until one is missing. Key 3 is absent here, so key 4
    // is not reached. The need of 0 makes the space check fail in both parts of the test.
    const std::string skript = "[Anwendung]\nPlattenBedarf=0\n"
                               "[Verzeichnisse]\n1=BEISPIEL\n2=BEISPIEL\\MODELLE\n4=VIER\n";
    {
        // Pfad ungültig und Bedarf 0: zwei Meldungen, kein Verzeichnis.
        Pruefstand p(skript);
        auto pruefung = p.Pruefung();
        // Two messages from one call show that the space check runs although the path has already
        // failed.
        EXPECT_FALSE(BestaetigeOptionen(pruefung, "relativ"));
        EXPECT_FALSE(p.Zustand.DialogOK);
        EXPECT_EQ(p.Texte(), (std::vector<std::string>{"Der angegebene Pfad ist ungültig!",
                                                       "Der angegebene Plattenspeicher ist 0."}));
        // A relative target would appear in the current working directory, so that is where its
        // absence is checked.
        EXPECT_FALSE(fs::exists("relativ"));
    }
    // Pfad gut, Bedarf 0: die Verzeichnisse entstehen trotzdem, Schlüssel 4 nicht.
    Pruefstand p(skript);
    auto pruefung = p.Pruefung();
    // The result is still false because of the space check, but creating folders depends on the
    // path check alone.
    EXPECT_FALSE(BestaetigeOptionen(pruefung, ordner / "ziel"));
    // The backslash in the script value separates folders here too, so "BEISPIEL\MODELLE" becomes
    // a nested folder and not one odd name.
    EXPECT_TRUE(fs::is_directory(ordner / "ziel/BEISPIEL/MODELLE"));
    EXPECT_FALSE(fs::exists(ordner / "ziel/VIER"));
    EXPECT_EQ(
        p.Zustand.Unterverzeichnisse,
        (std::vector<std::string>{ordner / "ziel/BEISPIEL/", ordner / "ziel/BEISPIEL/MODELLE/"}));
}

TEST(Optionen, UnterverzeichnisseBleibenImZiel) {
    Arbeitsordner ordner("unterverzeichnisse");
    // One entry climbs out of the target, one is absolute and one stays inside. The first two are
    // refused without a failure of the whole call and without ending the loop.
    Pruefstand p("[Anwendung]\nPlattenBedarf=10\n"
                 "[Verzeichnisse]\n1=../draussen\n2=/tmp/absolut\n3=gut/./tief\n");
    auto pruefung = p.Pruefung();
    EXPECT_TRUE(BestaetigeOptionen(pruefung, ordner / "ziel"));
    EXPECT_FALSE(fs::exists(ordner / "draussen"));
    // A refused folder keeps its place as an empty string, so index n - 1 still belongs to key n:
    // key 3 is found at index 2. The "." in its path is dropped from the stored form.
    ASSERT_EQ(p.Zustand.Unterverzeichnisse.size(), 3u);
    EXPECT_EQ(p.Zustand.Unterverzeichnisse[0], "");
    EXPECT_EQ(p.Zustand.Unterverzeichnisse[1], "");
    EXPECT_EQ(p.Zustand.Unterverzeichnisse[2], ordner / "ziel/gut/tief/");
}

TEST(Optionen, HoechstensZwanzigUnterverzeichnisse) {
    Arbeitsordner ordner("zwanzig");
    std::string skript = "[Verzeichnisse]\n";
    // The 25 keys have no gap, so the stop after 20 can come only from the upper limit, not from a
    // missing key.
    for (int n = 1; n <= 25; ++n) skript += std::to_string(n) + "=U" + std::to_string(n) + "\n";
    Pruefstand p(skript);
    auto pruefung = p.Pruefung();
    // The path check is evaluated as an argument and therefore runs before any folder is created,
    // which leaves the target in the state in time.
    LegeVerzeichnisseAn(pruefung, PruefeZielpfad(pruefung, ordner / "ziel"));
    EXPECT_EQ(p.Zustand.Unterverzeichnisse.size(), 20u);
    EXPECT_FALSE(fs::exists(ordner / "ziel/U21"));
}

TEST(Start, OhneSkriptMeldung100MitStopptonSonstNameUndOrte) {
    Arbeitsordner ordner("start");
    XdgOrte orte;
    orte.Daten = "/home/test/.local/share";
    {
        Installationszustand z;
        Installationsskript s;
        AufzeichnendeMeldung m;
        AufzeichnendeAnzeige a;
        // The path is given without an extension; ".INI" is added to it. With no such file yet in
        // the work folder, the preparation reports this and returns false.
        EXPECT_FALSE(BereiteInstallationVor(z, s, ordner / "INSTALL", orte, m, a));
        ASSERT_EQ(m.Eintraege.size(), 1u);
        EXPECT_EQ(m.Eintraege[0].Text,
                  "INSTALL.INI nicht vorhanden. Installation wird abgebrochen!");
        EXPECT_EQ(m.Eintraege[0].Titel, "Fehler");
        EXPECT_EQ(a.Ereignisse, std::vector<std::string>{"Stoppton"});
    }
    // From here the same call finds the script, so new state and recording objects are used to
    // keep the first result out of the checks.
    SchreibeTestdatei(ordner / "INSTALL.INI", "[Anwendung]\nName=Kelvora\n");
    Installationszustand z;
    Installationsskript s;
    AufzeichnendeMeldung m;
    AufzeichnendeAnzeige a;
    EXPECT_TRUE(BereiteInstallationVor(z, s, ordner / "INSTALL", orte, m, a));
    EXPECT_TRUE(m.Eintraege.empty());
    EXPECT_EQ(z.Skriptdatei, ordner / "INSTALL.INI");
    // The source folder is the script's own folder with a closing slash.
    EXPECT_EQ(z.Quellverzeichnis, ordner.Pfad.string() + "/");
    EXPECT_EQ(z.Fenstertitel, "Install - Kelvora");
    // The Windows and system folders are derived from the user's data folder, one nested in the
    // other.
    EXPECT_EQ(z.Windowsverzeichnis, "/home/test/.local/share/windows/");
    EXPECT_EQ(z.Systemverzeichnis, "/home/test/.local/share/windows/system/");
}

TEST(Start, XdgOrteAusDerUmgebung) {
    // Replaces getenv by a lookup in a map and returns null for an unset name, as getenv does. The
    // text lives in one static string, so a returned pointer is good only until the next lookup
    // and the reader has to copy each value before asking for another.
    auto aus = [](std::map<std::string, std::string> umgebung) {
        return XdgOrte::AusUmgebung([umgebung](const char* name) -> const char* {
            static std::string wert;
            auto it = umgebung.find(name);
            if (it == umgebung.end()) return nullptr;
            wert = it->second;
            return wert.c_str();
        });
    };
    // The closing slash of HOME must not show up doubled in the derived paths. Unset XDG variables
    // lead to the usual defaults below HOME and to /etc/xdg.
    const XdgOrte vorgabe = aus({{"HOME", "/home/u/"}});
    EXPECT_EQ(vorgabe.Daten, "/home/u/.local/share");
    EXPECT_EQ(vorgabe.Konfiguration, "/home/u/.config");
    EXPECT_EQ(vorgabe.Konfigurationsorte, std::vector<std::string>{"/etc/xdg"});
    // Relative Angaben zählen nicht.
    const XdgOrte gesetzt = aus({{"HOME", "/home/u"},
                                 {"XDG_DATA_HOME", "/d"},
                                 {"XDG_CONFIG_HOME", "relativ"},
                                 {"XDG_CONFIG_DIRS", "/a:rel:/b/"}});
    // The relative XDG_CONFIG_HOME falls back to the default below HOME, whereas the relative part
    // of "/a:rel:/b/" is merely left out. "/b/" loses its closing slash.
    EXPECT_EQ(gesetzt.Daten, "/d");
    EXPECT_EQ(gesetzt.Konfiguration, "/home/u/.config");
    EXPECT_EQ(gesetzt.Konfigurationsorte, (std::vector<std::string>{"/a", "/b"}));
}

} // namespace
