#pragma once
// Zustand des Modells gegenüber seiner Datei. Der Editor setzt Geaendert, die
// Dateibefehle lesen und löschen es; Ausgabefenster zeigen den Dateinamen.

#include <string>

inline constexpr const char* NeuerDateiname = " -neu- ";

struct Dateizustand {
    bool Geaendert = false;
    bool Unbenannt = true;
    // Angezeigter Name (nach Laden und Speichern klein geschrieben).
    std::string Dateiname = NeuerDateiname;
    // Ort der Modelldatei, wie der Benutzer sie gewählt hat (absolut): Laden und
    // Speichern gehen hierhin, nicht an den klein geschriebenen Anzeigenamen.
    std::string Dateipfad;
};
