#pragma once
// Der eine Einstellungssatz des Programms: Zustand des Editors, Vorgaben der
// Ausgabe und die sechs Optionen, die in "KELVORA.INI" bleiben. Der Zustand des
// Modells und seiner Datei gehört der Sitzung.

#include "editor/Editorzustand.h"
#include "output/Ausgabewahl.h"

#include <cstdint>
#include <string>

struct Einstellungen {
    Editorzustand Editor;
    Ausgabewahl Ausgabe;
    bool Vollbild = false;
    bool Statuszeile = true;
    bool SchwarzWeiss = false;
    std::int16_t Dezimalstellen = 2;
    bool RungeKutta = true;
    bool ZeigeDatum = true; // bis die Datei gelesen ist
};

inline constexpr const char* Einstellungsdateiname = "KELVORA.INI";

// Ort der Einstellungsdatei: neben dem Programm, wenn dort geschrieben werden
// darf, sonst $XDG_CONFIG_HOME/kelvora/ (ohne die Variable ~/.config/kelvora/).
// Gelesen und geschrieben wird dieselbe Datei.
std::string Einstellungsdatei(const std::string& programmverzeichnis, bool beschreibbar,
                              const char* xdgConfigHome, const char* home);
// Dasselbe für dieses Programm: prüft das Verzeichnis und liest die Umgebung.
std::string Einstellungsdatei(const std::string& programmverzeichnis);

// Die sechs Optionen aus Abschnitt "START"; fehlende Datei oder Schlüssel geben
// die Vorgaben (Vollbild 0, Statuszeile 1, SchwarzWeiss 0, RungeKutta 1,
// Dezimalstellen 2, ZeigeDatum 0).
void LeseEinstellungen(Einstellungen& einstellungen, const std::string& pfad);
// Schreibt alle sechs Schlüssel; andere Abschnitte und Zeilen bleiben. Ein
// Fehler wird nicht gemeldet (false für Tests).
bool SchreibeEinstellungen(const Einstellungen& einstellungen, const std::string& pfad);

// Nur A bis Z werden klein, alles andere bleibt.
void KleinAZ(std::string& text);
