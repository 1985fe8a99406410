#include "app/Sitzung.h"

#include "app/Einstellungen.h"
#include "exchange/Xmile.h"
#include "model/Modelldatei.h"
#include "platform/Dateiauswahl.h"
#include "platform/Meldung.h"

#include <filesystem>
#include <system_error>

namespace {

const Dateityp Modelltyp{"Modelle (*.dyn)", "*.dyn"};
const std::vector<Dateityp> Weitere{
    {"XMILE-Modelle (*.xmile;*.stmx;*.xml)", "*.xmile;*.stmx;*.xml"},
    {"Alle Dateien (*.*)", "*.*"}};

// Der Ort der Datei, wie gewählt: unabhängig von späteren Wechseln des
// Arbeitsverzeichnisses (etwa durch das Laden einer Tabelle).
std::string AbsoluterPfad(const std::string& name) {
    std::error_code fehler;
    auto pfad = std::filesystem::absolute(name, fehler);
    return fehler ? name : pfad.lexically_normal().string();
}

std::string NameOhneVerzeichnis(const std::string& pfad) {
    return std::filesystem::path(pfad).filename().string();
}

// Für eine Sitzung ohne Fenster.
struct KeineAnzeige final : Modellanzeige {
    void SetzeEditorTitel(const std::string&) override {}
    void ZeichneEditorNeu() override {}
    void VergissAusgabefenster() override {}
};

} // namespace

std::string EditorTitel(const std::string& dateiname) {
    return "Modell-Editor - " + dateiname;
}

Sitzung::Sitzung(Einstellungen& einstellungen, Meldung& meldung, Dateiauswahl& auswahl)
    : einst_(einstellungen), box_(meldung), auswahl_(auswahl), sprache_(meldung),
      bearbeitung_(modell_.Objekte, meldung) {
    modell_.Numerik = NumerikParameter(0.0, 100.0, 1.0, 1.0, !einst_.RungeKutta);
    sprache_.LerneFunktionen();
    // Was auf ein gelöschtes Objekt zeigt, darf es nicht überleben.
    bearbeitung_.VorDemEntfernen = [this](const SimuObjekt& objekt) {
        if (einst_.Ausgabe.PhasenX == &objekt) einst_.Ausgabe.PhasenX = nullptr;
        if (einst_.Ausgabe.PhasenY == &objekt) einst_.Ausgabe.PhasenY = nullptr;
        // Gebundene Namen zeigen in die Objekte; der nächste Lauf bindet neu.
        sprache_.LeereModellvariablen();
    };
}

void Sitzung::SetzeAnzeige(Modellanzeige* anzeige) {
    anzeige_ = anzeige;
}

Modellanzeige& Sitzung::Anzeige() {
    static KeineAnzeige keine;
    return anzeige_ != nullptr ? *anzeige_ : keine;
}

void Sitzung::VergissObjekte() {
    einst_.Ausgabe.PhasenX = nullptr;
    einst_.Ausgabe.PhasenY = nullptr;
}

void Sitzung::Neu() {
    if (datei_.Geaendert &&
        box_.Zeige("Vorhandenes Modell wirklich löschen?", "Datei neu", MeldungSymbol::Frage,
                   MeldungKnoepfe::JaNein) != MeldungAntwort::Ja)
        return;
    sprache_.LeereModellvariablen();
    VergissObjekte();
    modell_.Objekte.Leere();
    modell_.Numerik.ModellInfo.clear();
    Anzeige().SetzeEditorTitel(EditorTitelNeu);
    Anzeige().ZeichneEditorNeu();
    datei_.Unbenannt = true;
    datei_.Dateiname = "-neu-";
    datei_.Dateipfad.clear();
}

void Sitzung::Oeffnen() {
    if (datei_.Geaendert &&
        box_.Zeige("Aktuelle Konstruktion wirklich löschen ? ", "Konstruktion öffnen",
                   MeldungSymbol::Frage, MeldungKnoepfe::JaNein) != MeldungAntwort::Ja)
        return;
    std::string name = datei_.Dateiname;
    if (auswahl_.Waehle(Dateirichtung::Oeffnen, "Modell laden", Modelltyp, Weitere, name))
        Lade(name);
    Anzeige().ZeichneEditorNeu();
}

bool Sitzung::LadeModell(const std::string& dateiname) {
    // Gebundene Namen zeigen in die alten Objekte; der Lauf bindet neu.
    sprache_.LeereModellvariablen();
    Modell neu;
    int status = LiesModell(dateiname, neu);
    if (status != StromOk) {
        MeldeLesestatus(box_, status);
        return false;
    }
    VergissObjekte();
    modell_ = std::move(neu);
    datei_.Geaendert = false;
    datei_.Unbenannt = false;
    Anzeige().VergissAusgabefenster();
    datei_.Dateipfad = AbsoluterPfad(dateiname);
    datei_.Dateiname = dateiname;
    KleinAZ(datei_.Dateiname);
    Anzeige().SetzeEditorTitel(EditorTitel(datei_.Dateiname));
    return true;
}

bool Sitzung::Lade(const std::string& dateiname) {
    return IstXmileDatei(dateiname) ? LadeXmile(dateiname) : LadeModell(dateiname);
}

bool Sitzung::LadeXmile(const std::string& dateiname) {
    Modell neu;
    Bericht bericht;
    std::string grund;
    if (!LiesXmile(dateiname, neu, bericht, grund)) {
        box_.Zeige("Das XMILE-Modell lässt sich nicht übernehmen:\n\r" + grund,
                   "Konstruktion öffnen", MeldungSymbol::Ausruf);
        return false;
    }
    sprache_.LeereModellvariablen();
    VergissObjekte();
    modell_ = std::move(neu);
    // Noch nicht als Modelldatei gespeichert: Schließen fragt danach.
    datei_.Geaendert = true;
    datei_.Unbenannt = true;
    datei_.Dateiname = XmileUnbenannt;
    datei_.Dateipfad.clear();
    Anzeige().VergissAusgabefenster();
    Anzeige().SetzeEditorTitel(EditorTitel(datei_.Dateiname));
    Anzeige().ZeigeBericht("Bericht: " + NameOhneVerzeichnis(dateiname), bericht.Text());
    return true;
}

void Sitzung::Speichern() {
    if (datei_.Unbenannt) {
        SpeichernUnter();
        return;
    }
    const std::string& ziel = datei_.Dateipfad.empty() ? datei_.Dateiname : datei_.Dateipfad;
    int status = SchreibeModell(ziel, modell_.Objekte, modell_.Numerik);
    if (status != StromOk) {
        MeldeSchreibstatus(box_, status);
        return;
    }
    datei_.Geaendert = false;
}

void Sitzung::SpeichernUnter() {
    // Vorgeschlagen wird der Name, wie er gewählt wurde, nicht die Kleinschreibung.
    std::string name =
        datei_.Dateipfad.empty() ? datei_.Dateiname : NameOhneVerzeichnis(datei_.Dateipfad);
    if (!auswahl_.Waehle(Dateirichtung::Speichern, "Modell speichern", Modelltyp, Weitere, name)) {
        datei_.Dateiname = name; // leer
        datei_.Dateipfad.clear();
        datei_.Unbenannt = true;
        return;
    }
    if (IstXmileDatei(name)) {
        // Eine Ausgabe nach XMILE; das Modell selbst bleibt, wie es war.
        Bericht bericht;
        std::string grund;
        if (!SchreibeXmile(AbsoluterPfad(name), modell_, bericht, grund))
            box_.Zeige(grund, "Modell speichern", MeldungSymbol::Ausruf);
        else
            Anzeige().ZeigeBericht("Bericht: " + name, bericht.Text());
        return;
    }
    datei_.Unbenannt = false;
    datei_.Dateiname = name;
    datei_.Dateipfad = AbsoluterPfad(name);
    Speichern();
    KleinAZ(datei_.Dateiname);
    Anzeige().SetzeEditorTitel(EditorTitel(datei_.Dateiname));
}
