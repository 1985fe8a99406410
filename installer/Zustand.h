#pragma once
// Der Zustand des Installers: beim Start aus dem eigenen Programmpfad und dem
// Skript gesetzt, im Optionsdialog ergänzt, beim Kopieren benutzt.

#include <cstdint>
#include <string>
#include <vector>

struct Installationszustand {
    std::string Skriptdatei;
    std::string Quelllaufwerk;
    std::string Quellverzeichnis;
    std::string Anwendungsname;
    std::string Fenstertitel;
    std::string Windowsverzeichnis;
    std::string Systemverzeichnis;
    std::string Ziellaufwerk;
    std::string Zielverzeichnis;
    // Eintrag n steht an Stelle n - 1; ein leerer Eintrag wurde verweigert
    // (er hätte das Zielverzeichnis verlassen).
    std::vector<std::string> Unterverzeichnisse;
    std::int32_t Plattenbedarf = 0;
    std::string Gruppenname;
    bool GruppeAnlegen = true;
    bool DialogOK = false;
    std::int64_t KopierteBytes = 0;
};

inline constexpr std::size_t HoechstzahlUnterverzeichnisse = 20;
