#pragma once
// Das Installationsskript "INSTALL.INI": Werte werden bis zu festen Längen
// gelesen (Pufferlänge wie bei den Profilfunktionen: höchstens länge - 1
// Zeichen). Texte kommen als UTF-8 heraus; eine Datei im Windows-Zeichensatz
// wird dabei gewandelt.

#include "platform/Profildatei.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Installationsskript {
public:
    Installationsskript() = default;
    explicit Installationsskript(std::string_view inhalt) : datei_(inhalt) {}

    // false, wenn die Datei fehlt oder nicht gelesen werden kann.
    bool Lade(const std::string& pfad);

    // Wert des Schlüssels, sonst vorgabe; höchstens laenge - 1 Zeichen.
    std::string Lies(std::string_view abschnitt, std::string_view schluessel,
                     std::string_view vorgabe, std::size_t laenge) const;

    // Schlüssel des Abschnitts wie gespeichert, so viele, wie mit ihren
    // Endnullen in einen Puffer dieser Größe passen.
    std::vector<std::string> Schluessel(std::string_view abschnitt, std::size_t puffer) const;

private:
    Profildatei datei_;
};

// Felder eines Werts, getrennt durch ","; mehrere Kommas trennen wie eines.
std::vector<std::string> TeileFelder(std::string_view wert);

// Enthält der Text ein J oder j?
bool EnthaeltJ(std::string_view feld);

// Die führenden Ziffern als Zahl (ohne Vorzeichen), 0 ohne Ziffern; begrenzt
// auf den Bereich von 32 Bit mit Vorzeichen.
std::int32_t FuehrendeZiffern(std::string_view text);

// Text als UTF-8: gültiges UTF-8 bleibt, sonst gilt er als Windows-1252.
std::string AlsUtf8(std::string_view text);

// Die ersten zeichen Zeichen eines UTF-8-Texts.
std::string KuerzeAuf(std::string_view text, std::size_t zeichen);
