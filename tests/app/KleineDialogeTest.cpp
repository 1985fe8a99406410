// Regeln der kleinen Dialoge: Optionen, Modellinformation, Info-Box.
#include "app/Einstellungen.h"
#include "app/Infobox.h"
#include "app/Modellinformation.h"
#include "app/Optionen.h"
#include "platform/Meldung.h"
#include "platform/Systemzustand.h"
#include "platform/Version.h"

#include <gtest/gtest.h>

// Later characters are ignored, so "12" gives 1 and "7a" gives 7. If the first is not a digit the
// result is 0, which also covers the minus sign of "-3", a leading blank and an empty text.
TEST(Optionen, DezimalstellenNurAusDemErstenZeichen) {
    const std::pair<const char*, int> faelle[] = {{"12", 1}, {"x", 0}, {"", 0},  {"-3", 0},
                                                  {" 5", 0}, {"9", 9}, {"0", 0}, {"7a", 7}};
    for (const auto& [eingabe, erwartet] : faelle)
        EXPECT_EQ(DezimalstellenAus(eingabe), erwartet) << eingabe;
}

TEST(Optionen, ZeigenUndUebernehmen) {
    Einstellungen e;
    e.Vollbild = true;
    e.Statuszeile = false;
    e.SchwarzWeiss = true;
    e.ZeigeDatum = false;
    e.RungeKutta = false;
    // A negative value can come from the file. It is shown unchanged as "-3", although
    // DezimalstellenAus would turn that text into 0.
    e.Dezimalstellen = -3;
    Optionenwahl w = OptionenZeigen(e);
    EXPECT_TRUE(w.Vollbild);
    EXPECT_FALSE(w.Statuszeile);
    EXPECT_TRUE(w.SchwarzWeiss);
    EXPECT_FALSE(w.ZeigeDatum);
    EXPECT_FALSE(w.RungeKutta);
    EXPECT_EQ(w.Dezimalstellen, "-3");

    // Jedes Kästchen gibt genau sein Feld; das Übrige der Einstellungen bleibt.
    e.Ausgabe.Nachkommastellen = 4;
    // Optionenwahl has no place for these two, so UebernimmOptionen must write single fields and
    // may not replace the whole record.
    e.Editor.Werkzeug = 3;
    // Each flag is now the opposite of what e holds, so one that was not taken over shows up.
    w = {false, true, false, true, true, "5"};
    UebernimmOptionen(w, e);
    EXPECT_FALSE(e.Vollbild);
    EXPECT_TRUE(e.Statuszeile);
    EXPECT_FALSE(e.SchwarzWeiss);
    EXPECT_TRUE(e.ZeigeDatum);
    EXPECT_TRUE(e.RungeKutta);
    EXPECT_EQ(e.Dezimalstellen, 5);
    EXPECT_EQ(e.Ausgabe.Nachkommastellen, 4);
    EXPECT_EQ(e.Editor.Werkzeug, 3);

    // Eine zweistellige Zahl aus der Datei wird beim OK zur ersten Ziffer.
    e.Dezimalstellen = 12;
    // Confirming without any change still alters the value: 12 is shown as "12", and its first
    // digit 1 is stored.
    UebernimmOptionen(OptionenZeigen(e), e);
    EXPECT_EQ(e.Dezimalstellen, 1);
}

// Each line gets "\r\n", the last one too, and no lines give an empty text. The byte e4 passes
// through without conversion.
TEST(Modellinformation, TextDesFeldsBeimOeffnen) {
    EXPECT_EQ(ModellInfoText({}), "");
    EXPECT_EQ(ModellInfoText({"R\xe4uber", "Beute"}), "R\xe4uber\r\nBeute\r\n");
}

// Lines are cut at 255 characters: 600 becomes 255 + 255 + 90. The result tells whether the stored
// information changed, hence true here. The second call passes the finished pieces plus an empty
// line, which yields the same list and so false.
TEST(Modellinformation, LeereZeilenFallenWegLangeWerdenGeteilt) {
    AufzeichnendeMeldung m;
    std::vector<std::string> info{"alt"};
    const std::string lang(600, 'x');
    EXPECT_TRUE(UebernimmModellInfo({"Erste", "", "Dritte", lang, ""}, info, m));
    EXPECT_EQ(info, (std::vector<std::string>{"Erste", "Dritte", std::string(255, 'x'),
                                              std::string(255, 'x'), std::string(90, 'x')}));
    EXPECT_TRUE(m.Eintraege.empty());
    // Dasselbe noch einmal ändert nichts.
    EXPECT_FALSE(UebernimmModellInfo(
        {"Erste", "Dritte", lang.substr(0, 255), lang.substr(0, 255), lang.substr(0, 90), ""}, info,
        m));
}

// An empty list and a list of empty lines both clear the information, but only the first brings up
// the message. The recorder is not cleared in between, so the count of 1 at the end proves that
// the second call stayed silent.
TEST(Modellinformation, OhneZeileFragtWasDasIst) {
    AufzeichnendeMeldung m;
    std::vector<std::string> info{"alt"};
    EXPECT_TRUE(UebernimmModellInfo({}, info, m));
    EXPECT_TRUE(info.empty());
    ASSERT_EQ(m.Eintraege.size(), 1u);
    EXPECT_EQ(m.Eintraege[0].Text, "Was ist das?");
    EXPECT_EQ(m.Eintraege[0].Titel, "Modell-Information");
    EXPECT_EQ(m.Eintraege[0].Symbol, MeldungSymbol::Keins);
    EXPECT_EQ(m.Eintraege[0].Knoepfe, MeldungKnoepfe::Ok);
    // Nur leere Zeilen: keine Frage, die Information ist danach leer.
    info = {"alt"};
    EXPECT_TRUE(UebernimmModellInfo({"", ""}, info, m));
    EXPECT_TRUE(info.empty());
    EXPECT_EQ(m.Eintraege.size(), 1u);
}

TEST(Infobox, Felder) {
    Systemzustand z;
    z.FreierSpeicherKB = 123456;
    z.FreieDateigriffeProzent = 97;
    z.System = "Linux";
    z.Maschine = "x86_64";
    Infotexte t = InfoTexte(z, "X11");
    EXPECT_EQ(t.Version, std::string("Version ") + KelvoraVersion);
    EXPECT_EQ(t.Speicher, "123456 KB");
    EXPECT_EQ(t.Ressourcen, "97 %");
    EXPECT_EQ(t.Betriebsmodus, "Linux x86_64, X11");

    // A Systemzustand without values gives "unbekannt" in each field. If just the window system is
    // known, it stands alone, without the comma that otherwise separates it.
    t = InfoTexte(Systemzustand{}, "");
    EXPECT_EQ(t.Speicher, "unbekannt");
    EXPECT_EQ(t.Ressourcen, "unbekannt");
    EXPECT_EQ(t.Betriebsmodus, "unbekannt");
    EXPECT_EQ(InfoTexte(Systemzustand{}, "Wayland").Betriebsmodus, "Wayland");
}
