/*
 * Checks which help number and status text belong to a menu selection, which commands count as
 * frame commands, and where the toolbar buttons sit. The selection cases form a parameterised
 * table that feeds HilfeTextId; Statustext and HilfeText are then compared with literal texts. Two
 * tests walk the real menu and button tables, so a new entry there is covered without touching the
 * tests. The layout tests compare OrdneKnoepfe with fixed pixel positions.
 */
#include "app/Statushilfe.h"
#include "app/Befehle.h"
#include "app/Menue.h"
#include "app/Schnellleiste.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AuswahlFall {
    const char* Name;
    Menueauswahl Auswahl;
    bool KindMaximiert;
    int Id;
};

// Runs once per AuswahlFall; Name becomes the test name, so it must be unique and may hold only
// letters, digits and underscores.
class HilfeTextIdTest : public ::testing::TestWithParam<AuswahlFall> {};

TEST_P(HilfeTextIdTest, WaehltDieNummer) {
    const auto& f = GetParam();
    EXPECT_EQ(HilfeTextId(f.Auswahl, f.KindMaximiert), f.Id) << f.Name;
}

using A = Auswahlart;
// The pairs pin the edges: 3841 to 3849 share 1021, while 3850 keeps its own number. A system
// command gains 1000 when it concerns the child, as 61728 becomes 62728, yet 24329 stays unchanged
// with a maximised child. A maximised child also puts its system menu at popup position 0, so the
// others move by one: position 6 gives 1005, as 5 does otherwise.
INSTANTIATE_TEST_SUITE_P(
    Auswahlen, HilfeTextIdTest,
    ::testing::Values(
        AuswahlFall{"Geschlossen", {A::Geschlossen, 0, 0, false}, false, -1},
        AuswahlFall{"Eintrag", {A::Eintrag, 24329, 0, false}, false, 24329},
        AuswahlFall{"EintragKindMax", {A::Eintrag, 24329, 0, false}, true, 24329},
        AuswahlFall{"Fensterliste", {A::Eintrag, 3841, 0, false}, false, 1021},
        AuswahlFall{"FensterlisteEnde", {A::Eintrag, 3849, 0, false}, true, 1021},
        AuswahlFall{"NachFensterliste", {A::Eintrag, 3850, 0, false}, false, 3850},
        AuswahlFall{"SystembefehlImMenue", {A::Eintrag, 61536, 0, false}, false, 61536},
        AuswahlFall{"SystembefehlMaxKind", {A::Eintrag, 61728, 0, false}, true, 62728},
        AuswahlFall{"Systemmenue", {A::Systemmenue, 0, 0, false}, false, 1020},
        AuswahlFall{"KindSystemmenue", {A::Systemmenue, 0, 0, true}, true, 2020},
        AuswahlFall{"Systemeintrag", {A::Systemeintrag, 61456, 0, false}, false, 61456},
        AuswahlFall{"KindSystemeintrag", {A::Systemeintrag, 61536, 0, true}, false, 62536},
        AuswahlFall{"PopupDatei", {A::Popup, 0, 0, false}, false, 1000},
        AuswahlFall{"PopupHilfe", {A::Popup, 0, 5, false}, false, 1005},
        AuswahlFall{"PopupKindSystemmenue", {A::Popup, 0, 0, false}, true, 2020},
        AuswahlFall{"PopupDateiVerschoben", {A::Popup, 0, 1, false}, true, 1000},
        AuswahlFall{"PopupHilfeVerschoben", {A::Popup, 0, 6, false}, true, 1005}),
    [](const ::testing::TestParamInfo<AuswahlFall>& fall) { return std::string(fall.param.Name); });

TEST(Statushilfe, TexteDerTabelle) {
    EXPECT_EQ(Statustext({A::Popup, 0, 0, false}, false),
              "Befehle für Dateioperationen(Öffnen, Speichern, Drucken...)");
    EXPECT_EQ(Statustext({A::Popup, 0, 1, false}, true),
              "Befehle für Dateioperationen(Öffnen, Speichern, Drucken...)");
    // A closed menu yields one space, not the empty string that HilfeText returns for a number
    // without text.
    EXPECT_EQ(Statustext({A::Geschlossen, 0, 0, false}, false), " ");
    EXPECT_EQ(Statustext({A::Eintrag, 3842, 0, false}, false), "Dieses Fenster aktivieren");
    EXPECT_EQ(HilfeText(909),
              "Hinweis des  Autors und Informationen zu Speicher- bzw. Ressourcenauslastung");
    EXPECT_EQ(HilfeText(62728), "Vorherige Größe des aktiven Fensters wiederherstellen");
    // "Neu zeichnen" und "Optionen" haben keinen Text: die Leerlaufzeile bleibt.
    EXPECT_EQ(HilfeText(405), "");
    EXPECT_EQ(HilfeText(406), "");
    EXPECT_EQ(HilfeText(0), "");
}

TEST(Statushilfe, JederMenuepunktUndKnopfHatEinenTextAusserNeuZeichnenUndOptionen) {
    for (const auto& spalte : Menue100())
        for (const auto& punkt : spalte.Punkte) {
            // Id 0 marks menu items without a command, so no text is expected for them.
            if (punkt.Id == 0 || punkt.Id == befehl::NeuZeichnen || punkt.Id == befehl::Optionen)
                continue;
            EXPECT_FALSE(HilfeText(punkt.Id).empty()) << punkt.Text;
        }
    for (const auto& k : SchnellKnoepfe()) {
        if (k.Id != 0) {
            EXPECT_FALSE(HilfeText(k.Id).empty()) << k.Id;
        }
    }
}

TEST(Befehle, NurDruckenUndKopierenGehenAnsKindfenster) {
    for (const auto& spalte : Menue100())
        for (const auto& punkt : spalte.Punkte) {
            if (punkt.Id == 0) continue;
            bool kind = punkt.Id == befehl::Drucken || punkt.Id == befehl::Kopieren;
            EXPECT_EQ(IstRahmenbefehl(punkt.Id), !kind) << punkt.Text;
        }
    // 0 is no command at all and must not pass as a frame command either.
    EXPECT_FALSE(IstRahmenbefehl(0));
}

TEST(Schnellleiste, KnoepfeAnIhrenPlaetzen) {
    // A button advances X by 22, an entry with Id 0 by only 8: 2 + 22 = 24, then 24 + 8 = 32.
    const std::vector<int> xErwartet{2,   24,  32,  54,  76,  98,  120, 128, 150,
                                     158, 180, 202, 224, 232, 254, 276, 298};
    const std::vector<int> idErwartet{998, 0,   24329, 24330, 24333, 107, 0,   24340, 0,
                                      402, 403, 404,   0,     302,   303, 304, 305};
    int hoehe = 0;
    auto plaetze = OrdneKnoepfe(std::vector<bool>(17, true), &hoehe);
    ASSERT_EQ(plaetze.size(), 17u);
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        EXPECT_EQ(plaetze[i].X, xErwartet[i]) << i;
        EXPECT_EQ(plaetze[i].Y, 2);
        // Knopf is an index into SchnellKnoepfe, not a command number, so the Id is looked up
        // through it.
        EXPECT_EQ(SchnellKnoepfe()[static_cast<std::size_t>(plaetze[i].Knopf)].Id, idErwartet[i]);
    }
    EXPECT_EQ(hoehe, SchnellleisteHoehe);
}

TEST(Schnellleiste, FehlendesBildNimmtKeinenPlatz) {
    std::vector<bool> geladen(17, true);
    geladen[0] = false; // Hilfe
    auto plaetze = OrdneKnoepfe(geladen);
    ASSERT_EQ(plaetze.size(), 16u);
    // Entry 1 has Id 0 and moves up to X = 2; being 8 wide, it puts the next button at 10.
    EXPECT_EQ(plaetze[0].Knopf, 1);
    EXPECT_EQ(plaetze[0].X, 2);
    EXPECT_EQ(plaetze[1].X, 10);
}

} // namespace
