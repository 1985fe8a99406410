#pragma once
// Die Dateibefehle Neu, Öffnen, Speichern, Speichern unter und das Laden eines
// Modells: Fragen, Dialoge, Fehlerboxen, Titel und der Zustand in Einstellungen.

#include "app/Einstellungen.h"
#include "model/Modell.h"
#include "platform/Dateiauswahl.h"
#include "platform/Meldung.h"

#include <string>

class Uebersetzer;

// Was die Befehle an den Fenstern ändern.
class Modellanzeige {
public:
    virtual ~Modellanzeige() = default;
    virtual void SetzeEditorTitel(const std::string& titel) = 0; // UTF-8
    virtual void ZeichneEditorNeu() = 0;
    // Die drei aktuellen Ausgabefenster vergessen (sie bleiben offen).
    virtual void VergissAusgabefenster() = 0;
};

struct Dateiumgebung {
    Einstellungen& Einst;
    Modell& Aktuell;
    Uebersetzer& Sprache;
    Meldung& Box;
    Dateiauswahl& Auswahl;
    Modellanzeige& Anzeige;
};

inline constexpr const char* EditorTitelNeu = "Modell-Editor  -neu-";
// "Modell-Editor - " und der (klein geschriebene) Dateiname.
std::string EditorTitel(const std::string& dateiname);

void Neu(Dateiumgebung& u);
void Oeffnen(Dateiumgebung& u);
// Liest die Datei (relativ zum Arbeitsverzeichnis). Misslingt es, bleiben das
// bisherige Modell, sein Name und sein Zustand; die Box zeigt das Wort des Fehlers.
bool LadeModell(Dateiumgebung& u, const std::string& dateiname);
void Speichern(Dateiumgebung& u);
void SpeichernUnter(Dateiumgebung& u);
