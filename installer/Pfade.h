#pragma once
// Pfade des Installers. Eingaben im Windows-Stil ("C:\PROG") werden wie früher
// zerlegt; Ziele auf diesem System sind absolute Pfade mit "/".

#include <string>
#include <string_view>

struct Pfadteile {
    std::string Laufwerk;    // "C:" oder leer
    std::string Verzeichnis; // bis zum letzten Trenner einschließlich
    std::string Name;        // der Rest
};

// Zerlegt wie die alte Laufzeitbibliothek: "\" und "/" trennen.
Pfadteile TeilePfad(std::string_view pfad);

// Hängt einen Trenner an, wenn der Text nicht schon auf einen endet: "/" bei
// Pfaden mit "/", sonst "\" wie früher.
std::string MitTrenner(std::string_view pfad);

// "~" oder "~/..." am Anfang wird zum Heimatverzeichnis.
std::string MitHeim(std::string_view pfad, std::string_view heim);

// Ein bloßer Dateiname: nicht leer, kein "/" oder "\", nicht "." oder "..".
bool IstEinfacherName(std::string_view name);

// Ein Unterverzeichnisname aus dem Skript als relativer Pfad mit "/"; leer,
// wenn er das Zielverzeichnis verließe (absolut, Laufwerk oder "..").
std::string SichererUnterpfad(std::string_view name);
