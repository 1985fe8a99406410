#pragma once
// Die Kommandozeile von kelvora-sim.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SimOptionen {
    std::string Modelldatei;
    std::optional<bool> Euler; // --methode
    // Numerik als Text, geprüft wie im Numerikdialog; fehlt eine, gilt die gespeicherte.
    std::optional<std::string> Startzeit;
    std::optional<std::string> Endzeit;
    std::optional<std::string> Dt;
    std::optional<std::string> Speicherintervall;
    std::optional<std::vector<std::string>> Spalten; // UTF-8
    std::optional<std::string> Ausgabedatei;         // -o
    std::optional<std::string> KonvertiereNach;
    std::optional<std::uint32_t> Saat;
    bool Exakt = false;                           // Zahlen bitgenau statt auf 12 Stellen gerundet
    bool Gleichungen = false;                     // die Gleichungsliste statt eines Laufs
    bool Tabelle = false;                         // die Zeilen der Wertetabelle statt CSV
    std::optional<std::int16_t> Nachkommastellen; // der Wertetabelle
    bool OhneMaschinencode = false;               // die Schritte rechnen (Vergleiche)
    bool Hilfe = false;
    bool Version = false;

    bool MitNumerik() const { return Startzeit || Endzeit || Dt || Speicherintervall; }
};

// argumente ohne den Programmnamen. false bei einem falschen Aufruf, mit dem Grund.
// "--name WERT" und "--name=WERT" gelten beide; "--" beendet die Optionen.
bool LiesOptionen(std::span<const std::string> argumente, SimOptionen& optionen,
                  std::string& fehler);

// Die Zeilen der Optionen für --hilfe, je Option Name, Wert und Beschreibung.
std::string OptionenHilfe();
