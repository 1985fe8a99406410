#pragma once
// Der eine Einstellungssatz des Programms: Zustand von Editor und Modell,
// Vorgaben der Ausgabe und die sechs Optionen, die in "KELVORA.INI" bleiben.

#include <cstdint>
#include <string>

class SimuObjekt;
class ModellEditor;

// Mauszeiger des Editors: der Zeiger des Werkzeugs mit dieser Nummer
// (0 der Pfeil des Systems, 1 bis 6 die Zeiger der Werkzeuge).
enum class Zeigerform : std::int8_t { Pfeil, Zustand, Ventil, Wert, Verbindung, Loesch, Hand };

inline constexpr const char* NeuerDateiname = " -neu- ";

struct Einstellungen {
    Zeigerform Mauszeiger = Zeigerform::Pfeil;
    std::int16_t Werkzeug = 0;
    bool Geaendert = false;
    bool Unbenannt = true;
    // Angezeigter Name (nach Laden und Speichern klein geschrieben).
    std::string Dateiname = NeuerDateiname;
    // Ort der Modelldatei, wie der Benutzer sie gewählt hat (absolut): Laden und
    // Speichern gehen hierhin, nicht an den klein geschriebenen Anzeigenamen.
    std::string Dateipfad;
    ModellEditor* EditorFenster = nullptr;
    bool GleicheSkala = true;
    bool AutoSkala = false;
    bool Farbe = true;
    bool Linienbreite = false;
    double SkalaMin = 0.0;
    double SkalaMax = 100.0;
    std::int16_t Nachkommastellen = 1;
    SimuObjekt* PhasenX = nullptr;
    SimuObjekt* PhasenY = nullptr;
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
