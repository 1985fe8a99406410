#pragma once
// Der Dialog "Optionen" ohne Oberfläche: was er beim Öffnen zeigt und was OK
// in die Einstellungen schreibt. Geschrieben wird die Datei erst am Ende des
// Programms; Vollbild, Statuszeile und Verfahren wirken beim nächsten Start.

#include <cstdint>
#include <string>

struct Einstellungen;

struct Optionenwahl {
    bool Vollbild = false;
    bool Statuszeile = false;
    bool SchwarzWeiss = false;
    bool ZeigeDatum = false;
    bool RungeKutta = false;    // sonst Euler-Cauchy
    std::string Dezimalstellen; // Text des Eingabefelds (UTF-8)
};

Optionenwahl OptionenZeigen(const Einstellungen& einstellungen);
void UebernimmOptionen(const Optionenwahl& wahl, Einstellungen& einstellungen);

// Nur das erste Zeichen zählt: eine Ziffer gibt ihren Wert, alles andere 0
// ("12" gibt 1, "x" und "-3" geben 0).
std::int16_t DezimalstellenAus(const std::string& eingabe);
