#include "Installerhilfe.h"

#include "installer/Gruppe.h"
#include "installer/Installation.h"

#include <gtest/gtest.h>

namespace {

struct EintragFall {
    const char* Schluessel;
    const char* Wert;
    const char* Befehl;
};

class Eintragsbefehl : public ::testing::TestWithParam<EintragFall> {};

TEST_P(Eintragsbefehl, WieFuerDenProgrammManager) {
    Installationszustand z;
    z.Ziellaufwerk = "C:";
    z.Zielverzeichnis = "\\PROG\\";
    EXPECT_EQ(EintragBefehl(z, GetParam().Schluessel, GetParam().Wert).Text, GetParam().Befehl);
}

INSTANTIATE_TEST_SUITE_P(
    Werte, Eintragsbefehl,
    ::testing::Values(EintragFall{"PROG.EXE", "Prog", "[AddItem(C:\\PROG\\PROG.EXE,Prog)]"},
                      EintragFall{"PROG.EXE", "Prog,PROG.ICO",
                                  "[AddItem(C:\\PROG\\PROG.EXE,Prog,C:\\PROG\\PROG.ICO,0)]"},
                      EintragFall{"PROG.EXE", "Prog,,2",
                                  "[AddItem(C:\\PROG\\PROG.EXE,Prog,C:\\PROG\\2,0)]"},
                      EintragFall{"PROG.EXE", "Prog,C:\\WIN\\MORICONS.DLL,12",
                                  "[AddItem(C:\\PROG\\PROG.EXE,Prog,C:\\WIN\\MORICONS.DLL,12)]"},
                      EintragFall{"PROG.EXE", "", "[AddItem(C:\\PROG\\PROG.EXE,)]"}));

TEST(Gruppe, BefehleDerGruppeInIhrerReihenfolge) {
    Installationszustand z;
    z.Zielverzeichnis = "/opt/kelvora/";
    z.Gruppenname = "Kelvora";
    Installationsskript s("[GruppenDateien]\nkelvora=Kelvora,Kelvora.xpm\n"
                          "../../bin/sh=Schale\nkelvora-sim=Simulator\n");
    AufzeichnendeAnzeige a;
    AufzeichnendeMeldung m;
    AufzeichnendeVerwaltung v;
    Installationsumgebung u{z, s, a, m};
    LegeGruppeAn(u, v);
    EXPECT_EQ(v.Texte, (std::vector<std::string>{
                           "Beginne", "[CreateGroup(Kelvora)]", "[ShowGroup(Kelvora,1)]",
                           "[AddItem(/opt/kelvora/kelvora,Kelvora,/opt/kelvora/Kelvora.xpm,0)]",
                           "[AddItem(/opt/kelvora/kelvora-sim,Simulator)]", "Beende"}));
    // Ein Programm außerhalb des Ziels wird nicht eingetragen.
    ASSERT_EQ(m.Eintraege.size(), 1u);
    EXPECT_EQ(m.Eintraege[0].Text, "Fehler beim Anlegen der Ausgabedatei");
}

struct Lauf {
    Lauf(bool dialogOk, bool gruppe) {
        ordner.emplace("lauf");
        z.Quellverzeichnis = *ordner / "";
        z.Zielverzeichnis = *ordner / "ziel/";
        z.Anwendungsname = "Kelvora";
        z.Gruppenname = "Kelvora";
        z.Plattenbedarf = 100;
        z.DialogOK = dialogOk;
        z.GruppeAnlegen = gruppe;
        std::filesystem::create_directories(*ordner / "ziel");
        SchreibeTestdatei(*ordner / "A.TXT", std::string("a"));
    }
    int Installiere(const std::string& dateien = "A.TXT=0,A,N,J\n") {
        s = Installationsskript("[Dateien]\n" + dateien + "[GruppenDateien]\nA.TXT=A\n");
        Installationsumgebung u{z, s, a, m};
        return ::Installiere(u, v);
    }
    std::optional<Arbeitsordner> ordner;
    Installationszustand z;
    Installationsskript s;
    AufzeichnendeAnzeige a;
    AufzeichnendeMeldung m;
    AufzeichnendeVerwaltung v;
};

TEST(Installation, SchlussmeldungenNachDialogUndKopieren) {
    struct {
        bool DialogOk;
        bool Gruppe;
        const char* Dateien;
        int Nummer;
        const char* Text;
        bool Befehle;
    } faelle[] = {
        {true, true, "A.TXT=0,A,N,J\n", 230,
         "'Kelvora' wurde erfolgreich installiert und eine Programmgruppe angelegt.", true},
        {true, false, "A.TXT=0,A,N,J\n", 240, "'Kelvora' wurde erfolgreich installiert.", false},
        {false, true, "A.TXT=0,A,N,J\n", 250, "'Kelvora' konnte nicht installiert werden.", false},
        {true, true, "FEHLT.TXT=0,F,N,J\n", 250, "'Kelvora' konnte nicht installiert werden.",
         false},
    };
    for (const auto& f : faelle) {
        Lauf l(f.DialogOk, f.Gruppe);
        EXPECT_EQ(l.Installiere(f.Dateien), f.Nummer);
        ASSERT_FALSE(l.m.Eintraege.empty());
        const auto& schluss = l.m.Eintraege.back();
        EXPECT_EQ(schluss.Text, f.Text);
        EXPECT_EQ(schluss.Titel, "Hinweis");
        EXPECT_EQ(schluss.Symbol, MeldungSymbol::Keins);
        EXPECT_EQ(schluss.Knoepfe, MeldungKnoepfe::Ok);
        EXPECT_EQ(!l.v.Texte.empty(), f.Befehle) << f.Nummer;
        EXPECT_EQ(std::filesystem::exists(*l.ordner / "ziel/A.TXT"), f.DialogOk && f.Nummer != 250);
        EXPECT_EQ(l.a.Ereignisse.back(), "Fenster verbergen");
    }
}

TEST(Installation, AbgebrochenWirdNichtsKopiert) {
    Lauf l(false, true);
    l.Installiere();
    EXPECT_EQ(l.a.Ereignisse, (std::vector<std::string>{"Fenster zeigen", "Fenster verbergen"}));
}

} // namespace
