#pragma once
// Modelldateien von Hand: eine Beschreibung Feld für Feld, die ein Test vor dem
// Schreiben verändern kann. Bytes ohne Bedeutung bekommen den Füllwert "muell".

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SatzBeschreibung {
    std::int16_t Typ = 151;
    std::int16_t Breite = 32;
    std::int16_t Hoehe = 22;
    std::string Name;
    std::string Gleichung;
    std::int16_t Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    std::uint8_t Definiert = 1;
    std::vector<std::int16_t> Wirkungen, Eingaenge;
    std::optional<std::int16_t> AnzahlWirkungen, AnzahlEingaenge;
    // Zustand
    std::vector<std::int16_t> Zufluesse, Abfluesse;
    std::optional<std::int16_t> AnzahlZufluesse, AnzahlAbfluesse;
    // Wolke: Index1 = FlussIndex; Ventil: Quelle, Senke; Pfeil: Quelle, Ziel
    std::int16_t Index1 = 0, Index2 = 0;
    // Wert
    std::uint8_t Tabellenart = 0;
    double XMin = 0, XMax = 10, YMin = 0, YMax = 10;
    std::int16_t TabellenTyp = 50;
    std::vector<std::pair<double, double>> Punkte;
    std::int16_t PunktTyp = 158;
    std::int16_t PunktLimit = 11, PunktDelta = 5;
};

struct DateiBeschreibung {
    std::int16_t ListenTyp = 50;
    std::optional<std::int16_t> Anzahl;
    std::int16_t Limit = 50, Delta = 10;
    std::vector<SatzBeschreibung> Saetze;
    std::int16_t NumerikTyp = 157;
    double Startzeit = 0, Endzeit = 100, Dt = 1, Speicherintervall = 1;
    std::uint8_t Euler = 0;
    std::optional<std::int16_t> Zeilenzahl;
    std::vector<std::string> Zeilen;
};

std::vector<std::uint8_t> DateiBytes(const DateiBeschreibung& d, std::uint8_t muell = 0);

// Zustand Z (0), Wolke (1), Fluss F Wolke → Z (2), Hilfsgröße W mit Tabelle (3),
// Pfeil Z → F (4), Pfeil W → F (5); zwei Zeilen Modellinformation mit Umlauten.
DateiBeschreibung BeispielDatei();
