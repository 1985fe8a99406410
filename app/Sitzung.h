#pragma once
// Die Sitzung: das eine Modell des Programms, sein Uebersetzer und der Zustand
// seiner Datei, unter den Fenstern. Die Dateibefehle Neu, Öffnen, Speichern und
// Speichern unter sind ihre Operationen; die Fenster bekommen Verweise und
// erfahren über Modellanzeige, was sich an ihnen ändert.

#include "editor/Editortitel.h"
#include "editor/Modellbearbeitung.h"
#include "equations/Uebersetzer.h"
#include "model/Dateizustand.h"
#include "model/Modell.h"

#include <string>

struct Einstellungen;
class Dateiauswahl;
class Meldung;

// Was die Befehle an den Fenstern ändern.
class Modellanzeige {
public:
    virtual ~Modellanzeige() = default;
    virtual void SetzeEditorTitel(const std::string& titel) = 0; // UTF-8
    virtual void ZeichneEditorNeu() = 0;
    // Die drei aktuellen Ausgabefenster vergessen (sie bleiben offen).
    virtual void VergissAusgabefenster() = 0;
    // Der Bericht einer Übernahme aus XMILE oder einer Ausgabe nach XMILE (UTF-8).
    virtual void ZeigeBericht(const std::string& /*titel*/, const std::string& /*text*/) {}
};

inline constexpr const char* XmileUnbenannt = "unbenannt";

// "Modell-Editor - " und der (klein geschriebene) Dateiname.
std::string EditorTitel(const std::string& dateiname);

class Sitzung {
public:
    // Ein leeres Modell mit der Numerik des Anfangs (Verfahren nach RungeKutta
    // der Einstellungen) und ein Uebersetzer mit den eingebauten Namen.
    Sitzung(Einstellungen& einstellungen, Meldung& meldung, Dateiauswahl& auswahl);
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    Modell& Aktuell() { return modell_; }
    Uebersetzer& Sprache() { return sprache_; }
    Dateizustand& Datei() { return datei_; }
    // Jede Änderung des Modells im Editor geht hierüber.
    Modellbearbeitung& Bearbeitung() { return bearbeitung_; }
    // Die Dateiauswahl der Sitzung (auch für andere Dateien, etwa den Druck in eine Datei).
    Dateiauswahl& Auswahl() { return auswahl_; }

    // nullptr: keine Anzeige (die Befehle ändern dann nur Modell und Zustand).
    void SetzeAnzeige(Modellanzeige* anzeige);

    void Neu();
    void Oeffnen();
    // Liest die Datei (relativ zum Arbeitsverzeichnis). Misslingt es, bleiben das
    // bisherige Modell, sein Name und sein Zustand; die Box zeigt das Wort des Fehlers.
    bool LadeModell(const std::string& dateiname);
    // Übernimmt ein XMILE-Modell; es bleibt unbenannt, bis es als .dyn gespeichert ist.
    bool LadeXmile(const std::string& dateiname);
    // XMILE (.xmile, .stmx, .xml) über LadeXmile, sonst LadeModell.
    bool Lade(const std::string& dateiname);
    void Speichern();
    void SpeichernUnter();

private:
    Modellanzeige& Anzeige();
    // Objekte des alten Modells dürfen nirgends mehr gemerkt sein.
    void VergissObjekte();

    Einstellungen& einst_;
    Meldung& box_;
    Dateiauswahl& auswahl_;
    Modellanzeige* anzeige_ = nullptr;
    Modell modell_;
    Uebersetzer sprache_;
    Dateizustand datei_;
    Modellbearbeitung bearbeitung_;
};
