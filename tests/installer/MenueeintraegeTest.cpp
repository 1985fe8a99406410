/*
 * Drives Menueverwaltung through small command objects and compares the desktop entries, menu
 * files and file type registrations it leaves on disk with exact text. Orte lays the XDG folders
 * below a work folder, and Ziel supplies the target folder and group name that the commands read.
 * A test passes the group command first, then the entries, calls Beende and reads the files back.
 * Gruppenkennung gives the stem that ties the group's files together, so the tests compute it
 * again to find them.
 */
#include "Installerhilfe.h"

#include "installer/Menueeintraege.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Home, data, configuration and system configuration all lie below the same work folder, so
// nothing here depends on the menus of the account running the tests.
XdgOrte Orte(const Arbeitsordner& o) {
    XdgOrte orte;
    orte.Heim = o / "heim";
    orte.Daten = o / "heim/.local/share";
    orte.Konfiguration = o / "heim/.config";
    orte.Konfigurationsorte = {o / "etc"};
    return orte;
}

// Sets just the two fields these tests need. The folder is passed with its closing slash, since
// the expected Exec line is the folder directly followed by the program name: "/opt/kelvora/" and
// "kelvora" give "/opt/kelvora/kelvora".
Installationszustand Ziel(const std::string& verzeichnis, const std::string& gruppe) {
    Installationszustand z;
    z.Zielverzeichnis = verzeichnis;
    z.Gruppenname = gruppe;
    return z;
}

TEST(Menueeintraege, GruppeWirdUntermenueUndEintragDesktopDatei) {
    Arbeitsordner o("menue");
    const XdgOrte orte = Orte(o);
    // The blank and the quotes in the folder and the ampersand in the group name are chosen to
    // exercise the differing escape rules of the files written below.
    const Installationszustand z = Ziel("/opt/mein \"Kelvora\"/", "Modelle & Co");
    Menueverwaltung v(orte);
    v.Aktualisiere = false;
    v.Beginne();
    v.Fuehre(LegeGruppeAnBefehl(z.Gruppenname));
    v.Fuehre(ZeigeGruppeBefehl(z.Gruppenname));
    // The last argument is a comma-separated value: the part before the comma becomes the Name
    // line, the part after it an icon file looked up in the target folder.
    v.Fuehre(EintragBefehl(z, "kelvora", "Kelvora 100%,Kelvora.xpm"));
    v.Beende();

    const std::string kennung = Gruppenkennung("Modelle & Co");
    // "Modelle & Co" is lowered and the run " & " shrinks to one hyphen, giving "modelle-co". Just
    // the start is compared, because more text follows the last hyphen.
    EXPECT_EQ(kennung.rfind("install-modelle-co-", 0), 0u) << kennung;
    EXPECT_EQ(LiesTestdatei(orte.Daten + "/desktop-directories/" + kennung + ".directory"),
              "[Desktop Entry]\nType=Directory\nName=Modelle & Co\nIcon=folder\n");
    const std::string menue =
        LiesTestdatei(orte.Konfiguration + "/menus/applications-merged/" + kennung + ".menu");
    EXPECT_NE(menue.find("<Name>Applications</Name>"), std::string::npos);
    // The menu file names the .directory file and collects entries by the category X- plus the
    // stem. The desktop entry must repeat that same category, or it would not show up in the
    // group.
    EXPECT_NE(menue.find("<Directory>" + kennung + ".directory</Directory>"), std::string::npos);
    EXPECT_NE(menue.find("<Category>X-" + kennung + "</Category>"), std::string::npos);

    std::vector<fs::path> desktop;
    for (const auto& e : fs::directory_iterator(orte.Daten + "/applications"))
        desktop.push_back(e.path());
    ASSERT_EQ(desktop.size(), 1u);
    // A quote in Exec is escaped twice: quoting the argument turns " into \", then the text rule
    // for desktop files doubles the backslash, giving \\". Path and Icon pass through the text
    // rule alone and keep the bare quote, and the percent sign in Name stays single.
    EXPECT_EQ(LiesTestdatei(desktop[0].string()),
              "[Desktop Entry]\nType=Application\nName=Kelvora 100%\n"
              "Exec=\"/opt/mein \\\\\"Kelvora\\\\\"/kelvora\"\n"
              "Path=/opt/mein \"Kelvora\"/\n"
              "Icon=/opt/mein \"Kelvora\"/Kelvora.xpm\nTerminal=false\n"
              "Categories=X-" +
                  kennung + ";\n");

    // The group is found again under its readable name, not under its stem.
    EXPECT_EQ(Menueverwaltung::BestehendeGruppen(orte), std::vector<std::string>{"Modelle & Co"});
}

TEST(Menueeintraege, ExecArgumentNachDenRegelnDesDesktops) {
    EXPECT_EQ(ExecArgument("/opt/a b/prog"), "\"/opt/a b/prog\"");
    // Dollar, backtick, quote and backslash each get a backslash in front, while a percent sign is
    // doubled because a single one starts a field code such as %f.
    EXPECT_EQ(ExecArgument("/x/$HOME`a`\"\\%"), "\"/x/\\$HOME\\`a\\`\\\"\\\\%%\"");
    EXPECT_EQ(DesktopText("a\\b\nc"), "a\\\\b\\nc");
}

TEST(Menueeintraege, DateitypWirdMitDerGruppeAngemeldet) {
    Arbeitsordner o("dateityp");
    const XdgOrte orte = Orte(o);
    // A default set earlier for another type must survive the registration, so the file exists
    // before the first command runs.
    SchreibeTestdatei(orte.Konfiguration + "/mimeapps.list",
                      std::string("[Default Applications]\ntext/plain=editor.desktop\n"));
    const Installationszustand z = Ziel("/opt/kelvora/", "Kelvora");
    // Just the first line yields a type. The second has a blank and no slash in its MIME type, the
    // third an extension that contains path characters.
    Installationsskript skript(
        "[Dateitypen]\nkelvora=dyn,application/x-kelvora-modell,Kelvora-Modell\n"
        "boese=dyn,kein mime,X\n../x=dyn,application/x,Y\n");
    const auto typen = LiesDateitypen(skript, z);
    ASSERT_EQ(typen.size(), 1u);
    Menueverwaltung v(orte, typen);
    v.Aktualisiere = false;
    v.Fuehre(LegeGruppeAnBefehl("Kelvora"));
    v.Fuehre(EintragBefehl(z, "kelvora", "Kelvora"));
    v.Fuehre(EintragBefehl(z, "kelvora-sim", "Simulator"));
    v.Beende();

    const std::string kennung = Gruppenkennung("Kelvora");
    std::string programm, simulator;
    // The order of a directory iterator is unspecified, so the two entries are told apart by their
    // Name line.
    for (const auto& e : fs::directory_iterator(orte.Daten + "/applications")) {
        const std::string inhalt = LiesTestdatei(e.path().string());
        (inhalt.find("Name=Kelvora\n") != std::string::npos ? programm : simulator) = inhalt;
        // The default must name the desktop file itself, whose name is known only while the
        // iterator stands on it. Should no entry match, programm stays empty and the searches
        // after the loop fail.
        if (inhalt.find("Name=Kelvora\n") != std::string::npos) {
            EXPECT_EQ(LiesTestdatei(orte.Konfiguration + "/mimeapps.list"),
                      "[Default Applications]\ntext/plain=editor.desktop\n"
                      "application/x-kelvora-modell=" +
                          e.path().filename().string() + "\n");
        }
    }
    // The entry created first takes the file type and therefore gets %f, the place for the opened
    // file. The second entry has no MimeType line and, lacking an icon field, falls back to a
    // generic icon name.
    EXPECT_NE(programm.find("Exec=\"/opt/kelvora/kelvora\" %f\n"), std::string::npos);
    EXPECT_NE(programm.find("MimeType=application/x-kelvora-modell;\n"), std::string::npos);
    EXPECT_EQ(simulator.find("MimeType"), std::string::npos);
    EXPECT_NE(simulator.find("Icon=application-x-executable\n"), std::string::npos);
    const std::string xml = LiesTestdatei(orte.Daten + "/mime/packages/" + kennung + ".xml");
    EXPECT_NE(xml.find("<mime-type type=\"application/x-kelvora-modell\">"), std::string::npos);
    EXPECT_NE(xml.find("<glob pattern=\"*.dyn\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<comment>Kelvora-Modell</comment>"), std::string::npos);
}

TEST(Menueeintraege, MenuesystemNurMitAnwendungsmenue) {
    Arbeitsordner o("menuesystem");
    XdgOrte orte = Orte(o);
    EXPECT_FALSE(orte.HatMenuesystem());
    // Another menu file in the right folder is not enough. The name has to be that of an
    // applications menu, where a prefix such as "xfce-" is accepted.
    SchreibeTestdatei(o / "etc/menus/andere.menu", std::string("<Menu/>"));
    EXPECT_FALSE(orte.HatMenuesystem());
    SchreibeTestdatei(o / "etc/menus/xfce-applications.menu", std::string("<Menu/>"));
    EXPECT_TRUE(orte.HatMenuesystem());
}

} // namespace
