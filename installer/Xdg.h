#pragma once
// Die Orte der freedesktop-Verzeichnisse eines Benutzers. Das Windows- und das
// Systemverzeichnis des Skripts (Ziele "W" und "S") liegen fest darunter:
//   W = $XDG_DATA_HOME/windows/,  S = $XDG_DATA_HOME/windows/system/
// ($XDG_DATA_HOME ist sonst ~/.local/share).

#include <functional>
#include <string>
#include <vector>

struct XdgOrte {
    std::string Heim;
    std::string Daten;                           // XDG_DATA_HOME
    std::string Konfiguration;                   // XDG_CONFIG_HOME
    std::vector<std::string> Konfigurationsorte; // XDG_CONFIG_DIRS

    // Aus Umgebungsvariablen; lies liefert nullptr für fehlende.
    static XdgOrte AusUmgebung(const std::function<const char*(const char*)>& lies);
    static XdgOrte AusUmgebung();

    std::string Windowsverzeichnis() const; // endet auf "/"
    std::string Systemverzeichnis() const;  // endet auf "/"

    // Gibt es ein Anwendungsmenü (eine Datei "*applications.menu" unter menus/)?
    bool HatMenuesystem() const;
};
