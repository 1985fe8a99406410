#include "app/Sitzung.h"

#include "app/Einstellungen.h"
#include "model/Modelldatei.h"
#include "model/Objekte.h"
#include "platform/Dateiauswahl.h"
#include "platform/Meldung.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Title and text of a report are joined by a line break, so one StartsWith can check the title
// together with the beginning of the text.
struct AufzeichnendeAnzeige : Modellanzeige {
    void SetzeEditorTitel(const std::string& titel) override { Titel.push_back(titel); }
    void ZeigeBericht(const std::string& titel, const std::string& text) override {
        Berichte.push_back(titel + "\n" + text);
    }
    std::vector<std::string> Berichte;
    void ZeichneEditorNeu() override { ++Neuzeichnungen; }
    void VergissAusgabefenster() override { ++Vergessen; }
    std::vector<std::string> Titel;
    int Neuzeichnungen = 0;
    int Vergessen = 0;
};

// Runs with both settings because the flag is inverted on its way: RungeKutta true must arrive in
// the model as Euler false. The remaining start values do not depend on it.
TEST(Sitzung, AmAnfangLeeresModellUnbenanntUndEingebauteNamen) {
    for (bool rungeKutta : {true, false}) {
        Einstellungen einst;
        einst.RungeKutta = rungeKutta;
        AufzeichnendeMeldung box;
        AufzeichnendeDateiauswahl auswahl;
        Sitzung sitzung(einst, box, auswahl);
        const NumerikParameter& n = sitzung.Aktuell().Numerik;
        EXPECT_EQ(n.Euler, !rungeKutta);
        EXPECT_EQ(n.Startzeit, 0.0);
        EXPECT_EQ(n.Endzeit, 100.0);
        EXPECT_EQ(n.Dt, 1.0);
        EXPECT_EQ(n.Speicherintervall, 1.0);
        const ObjektListe& liste = sitzung.Aktuell().Objekte;
        EXPECT_TRUE(liste.Leer());
        EXPECT_EQ(liste.Limit, 50);
        EXPECT_EQ(liste.Delta, 10);
        EXPECT_FALSE(sitzung.Datei().Geaendert);
        EXPECT_TRUE(sitzung.Datei().Unbenannt);
        EXPECT_EQ(sitzung.Datei().Dateiname, " -neu- ");
        // Nothing has been bound or translated yet, so finding SIN shows that the constructor
        // alone provides the built-in names.
        const Symboleintrag* sinus = sitzung.Sprache().SucheSymbol("SIN");
        ASSERT_NE(sinus, nullptr);
        EXPECT_EQ(sinus->Art, SymbolArt::Funktion1);
        EXPECT_TRUE(box.Eintraege.empty());
    }
}

// Löscht der Editor ein Objekt, zeigt nichts der Sitzung mehr darauf.
TEST(Sitzung, LoeschenVergisstAchsenUndGebundeneNamen) {
    Einstellungen einst;
    AufzeichnendeMeldung box;
    AufzeichnendeDateiauswahl auswahl;
    Sitzung sitzung(einst, box, auswahl);
    Modellbearbeitung& b = sitzung.Bearbeitung();
    // The pointers are non-owning; both objects belong to the model's list and x is invalid after
    // Loesche.
    auto* x = b.SetzeZustand({100, 100}, "X");
    auto* y = b.SetzeWert({300, 100}, "Y");
    // One axis points to the object to be deleted and one to another, so the test can tell a
    // targeted reset from clearing both.
    einst.Ausgabe.PhasenX = x;
    einst.Ausgabe.PhasenY = y;
    // The binding stores addresses inside x. If it outlived the object, a later calculation would
    // read freed memory.
    sitzung.Sprache().BindeVariable("X", &x->Wert, &x->VerzoegerungBenutzt, &x->Verlauf);
    b.Loesche(*x);
    EXPECT_EQ(einst.Ausgabe.PhasenX, nullptr);
    EXPECT_EQ(einst.Ausgabe.PhasenY, y);
    // Y was never bound, so removing X has to leave the list empty.
    EXPECT_TRUE(sitzung.Sprache().Modellvariablen().Leer());
    // The editor must work on the session's own list; with a copy, its changes would never reach
    // saving or the simulation.
    EXPECT_EQ(&b.Objekte(), &sitzung.Aktuell().Objekte);
}

class Dateibefehle : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        verzeichnis_ = fs::temp_directory_path() / ("kelvora_datei_" + std::to_string(::getpid()));
        fs::create_directories(verzeichnis_ / "unter");
        fs::current_path(verzeichnis_);
        // The display is attached after construction, since the constructor takes only settings,
        // message box and file selection.
        sitzung_.SetzeAnzeige(&anzeige_);
        modell_.Numerik.Endzeit = 42.0;
        modell_.Numerik.ModellInfo = {"Zeile"};
    }
    void TearDown() override {
        fs::current_path(vorher_);
        fs::remove_all(verzeichnis_);
    }
    // Die Achsen des Phasendiagramms zeigen in das aktuelle Modell.
    void MerkePhasenachsen() {
        // The list takes ownership of the object and hands back a plain pointer. Call this after
        // the last replacement of modell_ in a test, or the axes would point to an object that no
        // longer exists.
        auto* z = modell_.Objekte.Einfuegen(std::make_unique<ZustandObjekt>(10, 10, "Z"));
        einst_.Ausgabe.PhasenX = z;
        einst_.Ausgabe.PhasenY = z;
    }
    void WaehleZumSpeichern(const std::string& name, const fs::path& ordner) {
        auswahl_.Antworte({true, ordner.string(), name});
    }

    fs::path vorher_;
    fs::path verzeichnis_;
    Einstellungen einst_;
    AufzeichnendeMeldung box_;
    AufzeichnendeDateiauswahl auswahl_;
    AufzeichnendeAnzeige anzeige_;
    Sitzung sitzung_{einst_, box_, auswahl_};
    // Both references are bound to sitzung_ and so must be declared after it. The tests use them
    // across Neu and Oeffnen, which works because these replace the contents of the model and not
    // the object itself.
    Modell& modell_ = sitzung_.Aktuell();
    Dateizustand& datei_ = sitzung_.Datei();
};

// The refused run comes first and must change nothing. The confirmed one drops objects,
// information and axes but keeps Endzeit.
TEST_F(Dateibefehle, NeuFragtBeiAenderungenUndBehaeltDieNumerik) {
    datei_.Geaendert = true;
    box_.Antworte(MeldungAntwort::Nein);
    sitzung_.Neu();
    ASSERT_EQ(box_.Eintraege.size(), 1u);
    EXPECT_EQ(box_.Eintraege[0].Text, "Vorhandenes Modell wirklich löschen?");
    EXPECT_EQ(box_.Eintraege[0].Titel, "Datei neu");
    EXPECT_EQ(box_.Eintraege[0].Symbol, MeldungSymbol::Frage);
    EXPECT_EQ(box_.Eintraege[0].Knoepfe, MeldungKnoepfe::JaNein);
    EXPECT_TRUE(anzeige_.Titel.empty());
    EXPECT_EQ(modell_.Numerik.ModellInfo.size(), 1u);

    box_.Antworte(MeldungAntwort::Ja);
    // Set only now, so that the axes point into the model the second Neu discards. Leaving them
    // would make the phase diagram read a deleted object.
    MerkePhasenachsen();
    sitzung_.Neu();
    EXPECT_EQ(einst_.Ausgabe.PhasenX, nullptr);
    EXPECT_EQ(einst_.Ausgabe.PhasenY, nullptr);
    EXPECT_THAT(anzeige_.Titel, ::testing::ElementsAre("Modell-Editor  -neu-"));
    EXPECT_EQ(anzeige_.Neuzeichnungen, 1);
    EXPECT_TRUE(modell_.Numerik.ModellInfo.empty());
    EXPECT_EQ(modell_.Numerik.Endzeit, 42.0);
    EXPECT_TRUE(datei_.Unbenannt);
    EXPECT_EQ(datei_.Dateiname, "-neu-");
    EXPECT_TRUE(datei_.Geaendert) << "Neu lässt Geaendert stehen";
}

// The question comes before the file selection: after Nein the list of dialog calls is empty and
// nothing is redrawn.
TEST_F(Dateibefehle, OeffnenMitAenderungenUndNeinZeigtKeinenDialog) {
    datei_.Geaendert = true;
    box_.Antworte(MeldungAntwort::Nein);
    sitzung_.Oeffnen();
    ASSERT_EQ(box_.Eintraege.size(), 1u);
    EXPECT_EQ(box_.Eintraege[0].Text, "Aktuelle Konstruktion wirklich löschen ? ");
    EXPECT_EQ(box_.Eintraege[0].Titel, "Konstruktion öffnen");
    EXPECT_EQ(box_.Eintraege[0].Symbol, MeldungSymbol::Frage);
    EXPECT_EQ(box_.Eintraege[0].Knoepfe, MeldungKnoepfe::JaNein);
    EXPECT_TRUE(auswahl_.Aufrufe.empty());
    EXPECT_EQ(anzeige_.Neuzeichnungen, 0);
}

// An unchanged model is not asked about. With no answer queued the selection counts as cancelled;
// the editor is still redrawn once, but name and model stay.
TEST_F(Dateibefehle, OeffnenAbgebrochenBehaeltModellUndZeichnetNeu) {
    sitzung_.Oeffnen();
    ASSERT_EQ(auswahl_.Aufrufe.size(), 1u);
    const auto& a = auswahl_.Aufrufe[0];
    EXPECT_EQ(a.Richtung, Dateirichtung::Oeffnen);
    EXPECT_EQ(a.Titel, "Modell laden");
    // The order is checked as well. The XMILE entry packs three patterns into one string,
    // separated by semicolons.
    EXPECT_THAT(a.Typen, ::testing::ElementsAre(
                             Dateityp{"Modelle (*.dyn)", "*.dyn"},
                             Dateityp{"XMILE-Modelle (*.xmile;*.stmx;*.xml)", "*.xmile;*.stmx;*.xml"},
                             Dateityp{"Alle Dateien (*.*)", "*.*"}));
    EXPECT_EQ(anzeige_.Neuzeichnungen, 1);
    EXPECT_EQ(datei_.Dateiname, " -neu- ");
    EXPECT_EQ(modell_.Numerik.Endzeit, 42.0);
    EXPECT_TRUE(box_.Eintraege.empty());
}

// Follows one model through three saves: first with a dialog because it is unnamed, then directly
// to the stored path, then with a dialog again through SpeichernUnter.
TEST_F(Dateibefehle, SpeichernUnterSchreibtDenGewaehltenNamenUndZeigtIhnKlein) {
    datei_.Geaendert = true;
    WaehleZumSpeichern("Mein Modell.DYN", verzeichnis_ / "unter");
    sitzung_.Speichern(); // unbenannt: wie Speichern unter
    ASSERT_EQ(auswahl_.Aufrufe.size(), 1u);
    EXPECT_EQ(auswahl_.Aufrufe[0].Richtung, Dateirichtung::Speichern);
    EXPECT_EQ(auswahl_.Aufrufe[0].Titel, "Modell speichern");
    EXPECT_EQ(auswahl_.Aufrufe[0].NameVorher, " -neu- ");
    EXPECT_TRUE(fs::exists(verzeichnis_ / "unter" / "Mein Modell.DYN"));
    // The lower-case spelling is for the title and Dateiname; it must not appear as a second file.
    EXPECT_FALSE(fs::exists(verzeichnis_ / "unter" / "mein modell.dyn"));
    EXPECT_EQ(datei_.Dateiname, "mein modell.dyn");
    EXPECT_THAT(anzeige_.Titel, ::testing::ElementsAre("Modell-Editor - mein modell.dyn"));
    EXPECT_FALSE(datei_.Geaendert);
    EXPECT_FALSE(datei_.Unbenannt);

    // Ein späterer Wechsel des Arbeitsverzeichnisses lenkt das Speichern nicht um.
    fs::current_path(verzeichnis_);
    // Changed after the first save, so reading back 77.0 shows that the second one wrote to the
    // same file in "unter".
    modell_.Numerik.Endzeit = 77.0;
    datei_.Geaendert = true;
    sitzung_.Speichern();
    EXPECT_TRUE(box_.Eintraege.empty());
    EXPECT_FALSE(fs::exists(verzeichnis_ / "mein modell.dyn"));
    Modell gelesen;
    ASSERT_EQ(LiesModell((verzeichnis_ / "unter" / "Mein Modell.DYN").string(), gelesen), 0);
    EXPECT_EQ(gelesen.Numerik.Endzeit, 77.0);

    // Speichern unter schlägt den Namen vor, wie er gewählt wurde.
    WaehleZumSpeichern("Mein Modell.DYN", verzeichnis_ / "unter");
    sitzung_.SpeichernUnter();
    // back() is the newest dialog call; the direct save before it added none.
    EXPECT_EQ(auswahl_.Aufrufe.back().NameVorher, "Mein Modell.DYN");
    EXPECT_TRUE(box_.Eintraege.empty()) << "Überschreiben ohne Frage";
}

// After the first cancel Dateiname is empty and Unbenannt still true. The second save therefore
// opens a dialog again, this time without a proposed name.
TEST_F(Dateibefehle, SpeichernUnterAbgebrochenLaesstDasModellUnbenannt) {
    sitzung_.Speichern();
    EXPECT_TRUE(datei_.Unbenannt);
    EXPECT_EQ(datei_.Dateiname, "");
    EXPECT_TRUE(anzeige_.Titel.empty());
    sitzung_.Speichern();
    EXPECT_EQ(auswahl_.Aufrufe.size(), 2u) << "das nächste Speichern fragt wieder";
    EXPECT_EQ(auswahl_.Aufrufe[1].NameVorher, "");
}

TEST_F(Dateibefehle, LadenSetztZustandTitelUndVergisstAusgabefenster) {
    ASSERT_EQ(SchreibeModell("Beispiel.DYN", modell_.Objekte, modell_.Numerik), 0);
    Modell leer;
    // Empties the session's model in place through the reference, so Endzeit 42.0 can only return
    // by reading the file.
    modell_ = std::move(leer);
    datei_.Geaendert = true;
    auswahl_.Antworte({true, verzeichnis_.string(), "Beispiel.DYN"});
    box_.Antworte(MeldungAntwort::Ja);
    // Placed after the emptying, so the axes point into the model that Oeffnen is about to
    // replace.
    MerkePhasenachsen();
    sitzung_.Oeffnen();
    EXPECT_EQ(einst_.Ausgabe.PhasenX, nullptr);
    EXPECT_EQ(einst_.Ausgabe.PhasenY, nullptr);
    EXPECT_EQ(modell_.Numerik.Endzeit, 42.0);
    EXPECT_FALSE(datei_.Geaendert);
    EXPECT_FALSE(datei_.Unbenannt);
    // Output windows show results of the old model, so a successful load must make the display
    // forget them, exactly once.
    EXPECT_EQ(anzeige_.Vergessen, 1);
    EXPECT_EQ(datei_.Dateiname, "beispiel.dyn");
    // The path keeps the capitals that Dateiname loses; a later save needs it to hit the same
    // file.
    EXPECT_EQ(fs::path(datei_.Dateipfad), verzeichnis_ / "Beispiel.DYN");
    EXPECT_THAT(anzeige_.Titel, ::testing::ElementsAre("Modell-Editor - beispiel.dyn"));
    EXPECT_EQ(anzeige_.Neuzeichnungen, 1);
}

// Loading must finish reading before it gives up the old model. Both the missing and the empty
// file have to leave name, flags, title and axes alone.
TEST_F(Dateibefehle, MisslungenesLadenBehaeltModellNamenUndZustand) {
    datei_.Geaendert = true;
    datei_.Dateiname = "alt.dyn";
    datei_.Unbenannt = false;
    { std::ofstream("leer.dyn"); }
    // The counterpart to the successful load: here the axes have to survive, because the object
    // they point to does.
    MerkePhasenachsen();
    for (const char* name : {"fehlt.dyn", "leer.dyn"}) {
        box_.Eintraege.clear();
        EXPECT_FALSE(sitzung_.LadeModell(name));
        ASSERT_EQ(box_.Eintraege.size(), 1u) << name;
        EXPECT_EQ(box_.Eintraege[0].Titel, "Konstruktion öffnen");
        EXPECT_EQ(box_.Eintraege[0].Symbol, MeldungSymbol::Keins);
        EXPECT_EQ(box_.Eintraege[0].Knoepfe, MeldungKnoepfe::Ok);
        EXPECT_EQ(modell_.Numerik.Endzeit, 42.0);
        EXPECT_EQ(datei_.Dateiname, "alt.dyn");
        EXPECT_TRUE(datei_.Geaendert);
        EXPECT_TRUE(anzeige_.Titel.empty());
        EXPECT_EQ(anzeige_.Vergessen, 0);
        EXPECT_NE(einst_.Ausgabe.PhasenX, nullptr)
            << "das alte Modell bleibt, also auch seine Achsen";
    }
    // The entries are cleared in each round, so this is the message for leer.dyn, the last name in
    // the loop.
    EXPECT_EQ(box_.Eintraege[0].Text, "ReadError");
}

// Pins down the text for a missing file, which the loop above does not check.
TEST_F(Dateibefehle, FehlendeDateiZeigtInitError) {
    sitzung_.LadeModell("fehlt.dyn");
    ASSERT_EQ(box_.Eintraege.size(), 1u);
    EXPECT_EQ(box_.Eintraege[0].Text, "InitError");
}

// Name and path are set by hand to imitate a model saved before, so Speichern writes without a
// dialog. The directory in the path does not exist, and the failed write may not reset Geaendert.
TEST_F(Dateibefehle, SpeicherfehlerLaesstDasModellGeaendert) {
    datei_.Geaendert = true;
    datei_.Unbenannt = false;
    datei_.Dateiname = "x.dyn";
    datei_.Dateipfad = (verzeichnis_ / "gibt_es_nicht" / "x.dyn").string();
    sitzung_.Speichern();
    ASSERT_EQ(box_.Eintraege.size(), 1u);
    EXPECT_EQ(box_.Eintraege[0].Titel, "Modell speichern");
    EXPECT_EQ(box_.Eintraege[0].Knoepfe, MeldungKnoepfe::Ok);
    EXPECT_EQ(box_.Eintraege[0].Symbol, MeldungSymbol::Keins);
    EXPECT_THAT(box_.Eintraege[0].Text,
                ::testing::AnyOf("InitError", "Zugriffsfehler", "SchreibFehler"));
    EXPECT_TRUE(datei_.Geaendert);
}

} // namespace

TEST_F(Dateibefehle, XmileOeffnenBleibtUnbenanntBisZumSpeichernAlsModelldatei) {
    {
        // The inner block closes the stream, so the text is completely on disk before it is
        // opened.
        std::ofstream aus(verzeichnis_ / "unter" / "Wachstum.xmile");
        // A minimal model: stop 5 becomes Endzeit 5.0, and the single stock becomes a state named
        // Bestand with start value 100.
        aus << "<xmile version=\"1.0\" xmlns=\"http://docs.oasis-open.org/xmile/ns/XMILE/v1.0\">"
               "<sim_specs><start>0</start><stop>5</stop><dt>1</dt></sim_specs><model><variables>"
               "<stock name=\"Bestand\"><eqn>100</eqn></stock></variables></model></xmile>";
    }
    MerkePhasenachsen();
    auswahl_.Antworte({true, (verzeichnis_ / "unter").string(), "Wachstum.xmile"});
    sitzung_.Oeffnen();
    EXPECT_TRUE(box_.Eintraege.empty());
    ASSERT_NE(modell_.Objekte.FindeName("Bestand"), nullptr);
    EXPECT_EQ(modell_.Numerik.Endzeit, 5.0);
    EXPECT_EQ(einst_.Ausgabe.PhasenX, nullptr);
    EXPECT_TRUE(datei_.Unbenannt);
    EXPECT_TRUE(datei_.Geaendert) << "Schließen soll nach dem Speichern fragen";
    // The name of the XMILE file is not taken over. Together with Unbenannt this leads the next
    // save to the dialog instead of writing the model format over the imported file.
    EXPECT_EQ(datei_.Dateiname, "unbenannt");
    EXPECT_THAT(anzeige_.Titel, ::testing::ElementsAre("Modell-Editor - unbenannt"));
    EXPECT_EQ(anzeige_.Vergessen, 1);
    // The report says what was taken over. Its first line is the title, joined to the text by the
    // recording display.
    ASSERT_EQ(anzeige_.Berichte.size(), 1u);
    EXPECT_THAT(anzeige_.Berichte[0], ::testing::StartsWith("Bericht: Wachstum.xmile\nImport aus XMILE\n"));
    EXPECT_THAT(anzeige_.Berichte[0], ::testing::HasSubstr("»Bestand« → Zustand Bestand = 100"));

    // Speichern unter ".xmile" schreibt XMILE; das Modell bleibt unbenannt.
    auswahl_.Antworte({true, (verzeichnis_ / "unter").string(), "Kopie.xmile"});
    // The extension chosen in the dialog decides the format. An export is no save of the model
    // itself, so Unbenannt stays true and a second report is shown.
    sitzung_.Speichern();
    EXPECT_TRUE(fs::exists(verzeichnis_ / "unter" / "Kopie.xmile"));
    EXPECT_TRUE(datei_.Unbenannt);
    EXPECT_EQ(anzeige_.Berichte.size(), 2u);
    EXPECT_THAT(anzeige_.Berichte[1], ::testing::StartsWith("Bericht: Kopie.xmile\nExport nach XMILE"));

    // Saving as ".dyn" ends the unnamed state. Both flags fall here, whereas the export before
    // left the model unnamed.
    WaehleZumSpeichern("wachstum.dyn", verzeichnis_ / "unter");
    sitzung_.Speichern();
    EXPECT_FALSE(datei_.Unbenannt);
    EXPECT_FALSE(datei_.Geaendert);
    EXPECT_TRUE(fs::exists(verzeichnis_ / "unter" / "wachstum.dyn"));
}

// The text breaks off with open elements and so is not well-formed XML. The reader has to refuse
// it before anything is replaced: the object Alt and the initial name must still be there.
TEST_F(Dateibefehle, UnbrauchbaresXmileBehaeltDasModell) {
    { std::ofstream(verzeichnis_ / "kaputt.xml") << "<xmile><model>"; }
    modell_.Objekte.Einfuegen(std::make_unique<ZustandObjekt>(10, 10, "Alt"));
    // Called directly with a relative name, so neither the question about changes nor a file
    // selection comes first, and the only entry is the error.
    EXPECT_FALSE(sitzung_.LadeXmile("kaputt.xml"));
    ASSERT_EQ(box_.Eintraege.size(), 1u);
    EXPECT_THAT(box_.Eintraege[0].Text,
                ::testing::StartsWith("Das XMILE-Modell lässt sich nicht übernehmen:\n\rKein gültiges XML"));
    EXPECT_EQ(box_.Eintraege[0].Titel, "Konstruktion öffnen");
    EXPECT_NE(modell_.Objekte.FindeName("Alt"), nullptr);
    EXPECT_EQ(datei_.Dateiname, " -neu- ");
}
