// Eine gebaute Verteilung (dist/mache-verteilung) wird mit der Logik des
// Installers in ein leeres Ziel und ein leeres HOME installiert; danach laufen
// die installierten Programme, und das Anwendungsmenü kennt Kelvora.

#include "installer/Installerhilfe.h"

#include "installer/Installation.h"
#include "installer/Installtexte.h"
#include "installer/Menueeintraege.h"
#include "installer/Optionen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Both folders come from macros set by the build: the finished distribution and the build tree
// whose programs serve as the reference.
const std::string Verteilung = KELVORA_VERTEILUNG;
const std::string Bau = KELVORA_BAU;

// A status of -1 means that the command could not be started or did not end by itself; otherwise
// it is the exit code.
struct Ausgabe {
    int Status = -1;
    std::string Text;
};

// Runs the command through the shell and collects its standard output. Error output is included
// only if the command redirects it with 2>&1.
Ausgabe Fuehre(const std::string& befehl) {
    Ausgabe a;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (rohr == nullptr) return a;
    char puffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) a.Text.append(puffer, n);
    // The pipe is read to its end first. Closing it earlier could cut off a program that is still
    // writing, and pclose also waits for the process and delivers its status.
    const int status = ::pclose(rohr);
    // The exit code is meaningful only after a normal end; a program stopped by a signal gives -1.
    a.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return a;
}

TEST(Verteilung, InstallierenStartenUndImMenue) {
    ASSERT_TRUE(fs::exists(Verteilung + "/INSTALL.INI")) << "erst dist/mache-verteilung";
    Arbeitsordner o("verteilung");
    XdgOrte orte;
    orte.Heim = o / "heim";
    orte.Daten = o / "heim/.local/share";
    orte.Konfiguration = o / "heim/.config";
    orte.Konfigurationsorte = {o / "etc/xdg"};
    // Without this file HatMenuesystem would return false, no group would be requested and the
    // result expected below could not come about.
    SchreibeTestdatei(o / "etc/xdg/menus/applications.menu", std::string("<Menu/>"));

    Installationszustand z;
    Installationsskript skript;
    AufzeichnendeMeldung meldung;
    AufzeichnendeAnzeige anzeige;
    // State and script are filled here, so everything that reads from them has to come afterwards.
    ASSERT_TRUE(BereiteInstallationVor(z, skript, Verteilung + "/INSTALL", orte, meldung, anzeige));
    EXPECT_EQ(z.Fenstertitel, "Install - Kelvora");

    // Der Dialog: vorgeschlagener Pfad unter dem HOME, neue Gruppe, OK.
    EXPECT_EQ(skript.Lies("Anwendung", "Pfad", "", 79), "~/Kelvora");
    // These lines stand in for what a user would choose in the dialog.
    z.GruppeAnlegen = orte.HatMenuesystem();
    z.Gruppenname = skript.Lies("Anwendung", "GruppenName", "", 79);
    Dateisysteme platten;
    // Real drives are queried this time, and orte.Heim makes "~" point into the work folder.
    Optionspruefung pruefung{z, skript, platten, meldung, anzeige, orte.Heim};
    // Fixes the target folder in the state, which has to happen before the installation copies
    // anything.
    ASSERT_TRUE(BestaetigeOptionen(pruefung, "~/Kelvora"));

    Menueverwaltung verwaltung(orte, LiesDateitypen(skript, z));
    Installationsumgebung u{z, skript, anzeige, meldung};
    EXPECT_EQ(Installiere(u, verwaltung), InstalliertMitGruppe);
    ASSERT_EQ(meldung.Eintraege.size(), 1u);
    EXPECT_EQ(meldung.Eintraege[0].Text,
              "'Kelvora' wurde erfolgreich installiert und eine Programmgruppe angelegt.");
    // The last progress value may be 99 or 100, so the check leaves room for rounding.
    EXPECT_GE(anzeige.Prozente.back(), 99);
    EXPECT_LE(anzeige.Prozente.back(), 100);

    const std::string ziel = o / "heim/Kelvora";
    // The installed file was unpacked from the distribution, so equal content shows that packing
    // and unpacking lost nothing.
    EXPECT_EQ(LiesTestdatei(ziel + "/kelvora"), LiesTestdatei(Bau + "/kelvora"));

    // Das installierte kelvora-sim rechnet ein installiertes Beispiel wie das gebaute.
    const Ausgabe installiert =
        Fuehre("'" + ziel + "/kelvora-sim' '" + ziel + "/beispiele/raeuber_beute.dyn'");
    // The reference run takes both program and example from outside the installation, so a
    // difference in either would show in the text. The single quotes keep blanks in the paths
    // together for the shell.
    const Ausgabe gebaut = Fuehre("'" + Bau + "/kelvora-sim' '" + std::string(KELVORA_QUELLEN) +
                                  "/examples/raeuber_beute.dyn'");
    // Status 0 also shows that the installed file is executable; the shell would otherwise report
    // 126.
    EXPECT_EQ(installiert.Status, 0);
    EXPECT_EQ(installiert.Text, gebaut.Text);
    // Two empty outputs would be equal as well, so a minimum length makes sure that something was
    // calculated.
    EXPECT_GT(installiert.Text.size(), 100u);

    // Das installierte kelvora besteht seine Selbstprüfung (entpackt Byte für Byte).
    const Ausgabe start =
        Fuehre("KELVORA_PRUEFLAUF=1 QT_QPA_PLATFORM=offscreen '" + ziel + "/kelvora' 2>&1");
    // Error output was joined to the text and appears in the message if the self-check fails. The
    // offscreen platform lets Qt start without a display.
    EXPECT_EQ(start.Status, 0) << start.Text;

    // Das Menü: Gruppe, Eintrag mit Dateityp.
    EXPECT_EQ(Menueverwaltung::BestehendeGruppen(orte), std::vector<std::string>{"Kelvora"});
    std::string eintrag;
    // Other files in this folder are passed over by their extension, and the entry's text is
    // printed if a search below fails.
    for (const auto& e : fs::directory_iterator(orte.Daten + "/applications"))
        if (e.path().extension() == ".desktop") eintrag = LiesTestdatei(e.path().string());
    EXPECT_NE(eintrag.find("Name=Kelvora\n"), std::string::npos) << eintrag;
    // The expected paths use the expanded home folder: a "~" left in the entry would make this
    // search fail.
    EXPECT_NE(eintrag.find("Exec=\"" + ziel + "/kelvora\" %f\n"), std::string::npos) << eintrag;
    EXPECT_NE(eintrag.find("Icon=" + ziel + "/Kelvora.xpm\n"), std::string::npos) << eintrag;
    EXPECT_NE(eintrag.find("MimeType=application/x-kelvora-modell;\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(orte.Daten + "/mime/packages/" + Gruppenkennung("Kelvora") + ".xml"));
}

} // namespace
