#include "app/Dateibefehle.h"

#include "equations/Uebersetzer.h"
#include "model/Modelldatei.h"

#include <filesystem>
#include <system_error>

namespace {

const Dateityp Modelltyp{"Modelle (*.dyn)", "*.dyn"};
const std::vector<Dateityp> Weitere{{"Alle Dateien (*.*)", "*.*"}};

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

// Objekte des alten Modells dürfen nirgends mehr gemerkt sein.
void VergissObjekte(Einstellungen& e) {
    e.PhasenX = nullptr;
    e.PhasenY = nullptr;
}

} // namespace

std::string EditorTitel(const std::string& dateiname) {
    return "Modell-Editor - " + dateiname;
}

void Neu(Dateiumgebung& u) {
    if (u.Einst.Geaendert &&
        u.Box.Zeige("Vorhandenes Modell wirklich löschen?", "Datei neu", MeldungSymbol::Frage,
                    MeldungKnoepfe::JaNein) != MeldungAntwort::Ja)
        return;
    u.Sprache.LeereModellvariablen();
    VergissObjekte(u.Einst);
    u.Aktuell.Objekte.Leere();
    u.Aktuell.Numerik.ModellInfo.clear();
    u.Anzeige.SetzeEditorTitel(EditorTitelNeu);
    u.Anzeige.ZeichneEditorNeu();
    u.Einst.Unbenannt = true;
    u.Einst.Dateiname = "-neu-";
    u.Einst.Dateipfad.clear();
}

void Oeffnen(Dateiumgebung& u) {
    if (u.Einst.Geaendert &&
        u.Box.Zeige("Aktuelle Konstruktion wirklich löschen ? ", "Konstruktion öffnen",
                    MeldungSymbol::Frage, MeldungKnoepfe::JaNein) != MeldungAntwort::Ja)
        return;
    std::string name = u.Einst.Dateiname;
    if (u.Auswahl.Waehle(Dateirichtung::Oeffnen, "Modell laden", Modelltyp, Weitere, name))
        LadeModell(u, name);
    u.Anzeige.ZeichneEditorNeu();
}

bool LadeModell(Dateiumgebung& u, const std::string& dateiname) {
    // Gebundene Namen zeigen in die alten Objekte; der Lauf bindet neu.
    u.Sprache.LeereModellvariablen();
    Modell neu;
    int status = LiesModell(dateiname, neu);
    if (status != StromOk) {
        MeldeLesestatus(u.Box, status);
        return false;
    }
    VergissObjekte(u.Einst);
    u.Aktuell = std::move(neu);
    u.Einst.Geaendert = false;
    u.Einst.Unbenannt = false;
    u.Anzeige.VergissAusgabefenster();
    u.Einst.Dateipfad = AbsoluterPfad(dateiname);
    u.Einst.Dateiname = dateiname;
    KleinAZ(u.Einst.Dateiname);
    u.Anzeige.SetzeEditorTitel(EditorTitel(u.Einst.Dateiname));
    return true;
}

void Speichern(Dateiumgebung& u) {
    if (u.Einst.Unbenannt) {
        SpeichernUnter(u);
        return;
    }
    const std::string& ziel = u.Einst.Dateipfad.empty() ? u.Einst.Dateiname : u.Einst.Dateipfad;
    int status = SchreibeModell(ziel, u.Aktuell.Objekte, u.Aktuell.Numerik);
    if (status != StromOk) {
        MeldeSchreibstatus(u.Box, status);
        return;
    }
    u.Einst.Geaendert = false;
}

void SpeichernUnter(Dateiumgebung& u) {
    // Vorgeschlagen wird der Name, wie er gewählt wurde, nicht die Kleinschreibung.
    std::string name =
        u.Einst.Dateipfad.empty() ? u.Einst.Dateiname : NameOhneVerzeichnis(u.Einst.Dateipfad);
    if (!u.Auswahl.Waehle(Dateirichtung::Speichern, "Modell speichern", Modelltyp, Weitere, name)) {
        u.Einst.Dateiname = name; // leer
        u.Einst.Dateipfad.clear();
        u.Einst.Unbenannt = true;
        return;
    }
    u.Einst.Unbenannt = false;
    u.Einst.Dateiname = name;
    u.Einst.Dateipfad = AbsoluterPfad(name);
    Speichern(u);
    KleinAZ(u.Einst.Dateiname);
    u.Anzeige.SetzeEditorTitel(EditorTitel(u.Einst.Dateiname));
}
