#include "app/Dateibefehle.h"

#include "equations/Uebersetzer.h"
#include "model/Modelldatei.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Titles are kept in order rather than just the last one, so ElementsAre also notices a title set
// once too often.
struct AufzeichnendeAnzeige : Modellanzeige {
    void SetzeEditorTitel(const std::string& titel) override { Titel.push_back(titel); }
    void ZeichneEditorNeu() override { ++Neuzeichnungen; }
    void VergissAusgabefenster() override { ++Vergessen; }
    std::vector<std::string> Titel;
    int Neuzeichnungen = 0;
    int Vergessen = 0;
};

class Dateibefehle : public ::testing::Test {
protected:
    // The process number in the directory name keeps test processes running side by side apart.
    // The directory must exist before current_path() is set, as that call throws for a missing
    // path.
    void SetUp() override {
        vorher_ = fs::current_path();
        verzeichnis_ = fs::temp_directory_path() / ("kelvora_datei_" + std::to_string(::getpid()));
        fs::create_directories(verzeichnis_ / "unter");
        fs::current_path(verzeichnis_);
        // Two recognisable marks: Endzeit shows whether the numerics survived a command, the
        // single line of ModellInfo whether the information was cleared.
        modell_.Numerik.Endzeit = 42.0;
        modell_.Numerik.ModellInfo = {"Zeile"};
    }
    // The working directory is restored before the deletion; otherwise the process would be left
    // standing in a directory that is gone.
    void TearDown() override {
        fs::current_path(vorher_);
        fs::remove_all(verzeichnis_);
    }
    void WaehleZumSpeichern(const std::string& name, const fs::path& ordner) {
        auswahl_.Antworte({true, ordner.string(), name});
    }

    fs::path vorher_;
    fs::path verzeichnis_;
    Einstellungen einst_;
    Modell modell_;
    AufzeichnendeMeldung box_;
    Uebersetzer sprache_{box_};
    AufzeichnendeDateiauswahl auswahl_;
    AufzeichnendeAnzeige anzeige_;
    // Declared last because members are initialised in declaration order and this one takes all
    // six before it.
    Dateiumgebung u_{einst_, modell_, sprache_, box_, auswahl_, anzeige_};
};

// A refused question must leave everything as it was. The second run answers Ja and separates what
// is cleared (ModellInfo) from what is kept (Endzeit).
TEST_F(Dateibefehle, NeuFragtBeiAenderungenUndBehaeltDieNumerik) {
    einst_.Geaendert = true;
    box_.Antworte(MeldungAntwort::Nein);
    Neu(u_);
    ASSERT_EQ(box_.Eintraege.size(), 1u);
    EXPECT_EQ(box_.Eintraege[0].Text, "Vorhandenes Modell wirklich löschen?");
    EXPECT_EQ(box_.Eintraege[0].Titel, "Datei neu");
    EXPECT_EQ(box_.Eintraege[0].Symbol, MeldungSymbol::Frage);
    EXPECT_EQ(box_.Eintraege[0].Knoepfe, MeldungKnoepfe::JaNein);
    EXPECT_TRUE(anzeige_.Titel.empty());
    EXPECT_EQ(modell_.Numerik.ModellInfo.size(), 1u);

    // Geaendert is still true after the refusal, so the second call asks again and uses up this
    // answer.
    box_.Antworte(MeldungAntwort::Ja);
    Neu(u_);
    EXPECT_THAT(anzeige_.Titel, ::testing::ElementsAre("Modell-Editor  -neu-"));
    EXPECT_EQ(anzeige_.Neuzeichnungen, 1);
    EXPECT_TRUE(modell_.Numerik.ModellInfo.empty());
    EXPECT_EQ(modell_.Numerik.Endzeit, 42.0);
    EXPECT_TRUE(einst_.Unbenannt);
    // No blanks around the name here, while a fresh Einstellungen holds " -neu- " with them, as
    // the tests below expect.
    EXPECT_EQ(einst_.Dateiname, "-neu-");
    EXPECT_TRUE(einst_.Geaendert) << "Neu lässt Geaendert stehen";
}

// Nein ends the command before the file selection and without a redraw. A cancelled selection, in
// the next test, does redraw. The blank at the end of the question is part of the expected text.
TEST_F(Dateibefehle, OeffnenMitAenderungenUndNeinZeigtKeinenDialog) {
    einst_.Geaendert = true;
    box_.Antworte(MeldungAntwort::Nein);
    Oeffnen(u_);
    ASSERT_EQ(box_.Eintraege.size(), 1u);
    EXPECT_EQ(box_.Eintraege[0].Text, "Aktuelle Konstruktion wirklich löschen ? ");
    EXPECT_EQ(box_.Eintraege[0].Titel, "Konstruktion öffnen");
    EXPECT_EQ(box_.Eintraege[0].Symbol, MeldungSymbol::Frage);
    EXPECT_EQ(box_.Eintraege[0].Knoepfe, MeldungKnoepfe::JaNein);
    EXPECT_TRUE(auswahl_.Aufrufe.empty());
    EXPECT_EQ(anzeige_.Neuzeichnungen, 0);
}

// Geaendert is false at the start, so no question appears. No selection is queued either, and the
// recorder then reports a cancelled dialog.
TEST_F(Dateibefehle, OeffnenAbgebrochenBehaeltModellUndZeichnetNeu) {
    Oeffnen(u_);
    ASSERT_EQ(auswahl_.Aufrufe.size(), 1u);
    const auto& a = auswahl_.Aufrufe[0];
    EXPECT_EQ(a.Richtung, Dateirichtung::Oeffnen);
    EXPECT_EQ(a.Titel, "Modell laden");
    EXPECT_THAT(a.Typen, ::testing::ElementsAre(Dateityp{"Modelle (*.dyn)", "*.dyn"},
                                                Dateityp{"Alle Dateien (*.*)", "*.*"}));
    EXPECT_EQ(anzeige_.Neuzeichnungen, 1);
    EXPECT_EQ(einst_.Dateiname, " -neu- ");
    EXPECT_EQ(modell_.Numerik.Endzeit, 42.0);
    EXPECT_TRUE(box_.Eintraege.empty());
}

// The name exists in two forms: Dateiname is lower case for display, while the file keeps the
// spelling chosen by the user. On a case-sensitive file system these name two different files, so
// both are checked.
TEST_F(Dateibefehle, SpeichernUnterSchreibtDenGewaehltenNamenUndZeigtIhnKlein) {
    einst_.Geaendert = true;
    WaehleZumSpeichern("Mein Modell.DYN", verzeichnis_ / "unter");
    Speichern(u_); // unbenannt: wie Speichern unter
    ASSERT_EQ(auswahl_.Aufrufe.size(), 1u);
    EXPECT_EQ(auswahl_.Aufrufe[0].Richtung, Dateirichtung::Speichern);
    EXPECT_EQ(auswahl_.Aufrufe[0].Titel, "Modell speichern");
    EXPECT_EQ(auswahl_.Aufrufe[0].NameVorher, " -neu- ");
    EXPECT_TRUE(fs::exists(verzeichnis_ / "unter" / "Mein Modell.DYN"));
    EXPECT_FALSE(fs::exists(verzeichnis_ / "unter" / "mein modell.dyn"));
    EXPECT_EQ(einst_.Dateiname, "mein modell.dyn");
    EXPECT_THAT(anzeige_.Titel, ::testing::ElementsAre("Modell-Editor - mein modell.dyn"));
    EXPECT_FALSE(einst_.Geaendert);
    EXPECT_FALSE(einst_.Unbenannt);

    // Ein späterer Wechsel des Arbeitsverzeichnisses lenkt das Speichern nicht um.
    fs::current_path(verzeichnis_);
    // A new value tells the second write from the first. No selection is queued, so this save has
    // to find its target in the stored path; reading back 77.0 instead of 42.0 proves the same
    // file was rewritten.
    modell_.Numerik.Endzeit = 77.0;
    einst_.Geaendert = true;
    Speichern(u_);
    EXPECT_TRUE(box_.Eintraege.empty());
    EXPECT_FALSE(fs::exists(verzeichnis_ / "mein modell.dyn"));
    Modell gelesen;
    ASSERT_EQ(LiesModell((verzeichnis_ / "unter" / "Mein Modell.DYN").string(), gelesen), 0);
    EXPECT_EQ(gelesen.Numerik.Endzeit, 77.0);

    // Speichern unter schlägt den Namen vor, wie er gewählt wurde.
    WaehleZumSpeichern("Mein Modell.DYN", verzeichnis_ / "unter");
    SpeichernUnter(u_);
    // The proposal keeps the capital letters although Dateiname is "mein modell.dyn", so it cannot
    // come from the display name.
    EXPECT_EQ(auswahl_.Aufrufe.back().NameVorher, "Mein Modell.DYN");
    EXPECT_TRUE(box_.Eintraege.empty()) << "Überschreiben ohne Frage";
}

// Cancelling empties Dateiname, which is why the second dialog proposes "" instead of " -neu- ".
// Unbenannt stays true, and that sends the next save to the dialog again.
TEST_F(Dateibefehle, SpeichernUnterAbgebrochenLaesstDasModellUnbenannt) {
    Speichern(u_);
    EXPECT_TRUE(einst_.Unbenannt);
    EXPECT_EQ(einst_.Dateiname, "");
    EXPECT_TRUE(anzeige_.Titel.empty());
    Speichern(u_);
    EXPECT_EQ(auswahl_.Aufrufe.size(), 2u) << "das nächste Speichern fragt wieder";
    EXPECT_EQ(auswahl_.Aufrufe[1].NameVorher, "");
}

TEST_F(Dateibefehle, LadenSetztZustandTitelUndVergisstAusgabefenster) {
    // The relative name ends up in verzeichnis_, the working directory. A result of 0 means
    // success.
    ASSERT_EQ(SchreibeModell("Beispiel.DYN", modell_.Objekte, modell_.Numerik), 0);
    Modell leer;
    // The model is emptied after writing, so the 42.0 expected below can only come from the file.
    u_.Aktuell = std::move(leer);
    einst_.Geaendert = true;
    auswahl_.Antworte({true, verzeichnis_.string(), "Beispiel.DYN"});
    box_.Antworte(MeldungAntwort::Ja);
    Oeffnen(u_);
    EXPECT_EQ(modell_.Numerik.Endzeit, 42.0);
    EXPECT_FALSE(einst_.Geaendert);
    EXPECT_FALSE(einst_.Unbenannt);
    EXPECT_EQ(anzeige_.Vergessen, 1);
    EXPECT_EQ(einst_.Dateiname, "beispiel.dyn");
    // Dateipfad keeps the real spelling for later saves. Comparing as paths goes element by
    // element, so a doubled separator would not matter.
    EXPECT_EQ(fs::path(einst_.Dateipfad), verzeichnis_ / "Beispiel.DYN");
    EXPECT_THAT(anzeige_.Titel, ::testing::ElementsAre("Modell-Editor - beispiel.dyn"));
    EXPECT_EQ(anzeige_.Neuzeichnungen, 1);
}

// Covers two ways to fail: a file that does not exist and one with no bytes. Neither may touch the
// model, its name, the changed flag, the title or the output windows.
TEST_F(Dateibefehle, MisslungenesLadenBehaeltModellNamenUndZustand) {
    einst_.Geaendert = true;
    einst_.Dateiname = "alt.dyn";
    einst_.Unbenannt = false;
    { std::ofstream("leer.dyn"); }
    for (const char* name : {"fehlt.dyn", "leer.dyn"}) {
        // Cleared in each round so that index 0 belongs to the current file. After the loop it
        // therefore holds the message for leer.dyn.
        box_.Eintraege.clear();
        EXPECT_FALSE(LadeModell(u_, name));
        ASSERT_EQ(box_.Eintraege.size(), 1u) << name;
        EXPECT_EQ(box_.Eintraege[0].Titel, "Konstruktion öffnen");
        EXPECT_EQ(box_.Eintraege[0].Symbol, MeldungSymbol::Keins);
        EXPECT_EQ(box_.Eintraege[0].Knoepfe, MeldungKnoepfe::Ok);
        EXPECT_EQ(modell_.Numerik.Endzeit, 42.0);
        EXPECT_EQ(einst_.Dateiname, "alt.dyn");
        EXPECT_TRUE(einst_.Geaendert);
        EXPECT_TRUE(anzeige_.Titel.empty());
        EXPECT_EQ(anzeige_.Vergessen, 0);
    }
    EXPECT_EQ(box_.Eintraege[0].Text, "ReadError");
}

// Separate from the loop above because the text differs by cause: a file that cannot be opened
// gives InitError, an empty one ReadError.
TEST_F(Dateibefehle, FehlendeDateiZeigtInitError) {
    LadeModell(u_, "fehlt.dyn");
    ASSERT_EQ(box_.Eintraege.size(), 1u);
    EXPECT_EQ(box_.Eintraege[0].Text, "InitError");
}

// The target directory is missing, so the write must fail. Unbenannt is false, which makes
// Speichern use Dateipfad without a dialog. Geaendert has to stay true, or the unsaved model could
// be dropped without a question.
TEST_F(Dateibefehle, SpeicherfehlerLaesstDasModellGeaendert) {
    einst_.Geaendert = true;
    einst_.Unbenannt = false;
    einst_.Dateiname = "x.dyn";
    einst_.Dateipfad = (verzeichnis_ / "gibt_es_nicht" / "x.dyn").string();
    Speichern(u_);
    ASSERT_EQ(box_.Eintraege.size(), 1u);
    EXPECT_EQ(box_.Eintraege[0].Titel, "Modell speichern");
    EXPECT_EQ(box_.Eintraege[0].Knoepfe, MeldungKnoepfe::Ok);
    EXPECT_EQ(box_.Eintraege[0].Symbol, MeldungSymbol::Keins);
    // Three texts are accepted, so the test does not depend on the step at which the write fails.
    EXPECT_THAT(box_.Eintraege[0].Text,
                ::testing::AnyOf("InitError", "Zugriffsfehler", "SchreibFehler"));
    EXPECT_TRUE(einst_.Geaendert);
}

} // namespace
