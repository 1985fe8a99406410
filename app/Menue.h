#pragma once
// Menü 100 und die Tastenkürzel "AccelMenu" als Daten; die Oberfläche baut daraus
// ihre Menüleiste. Texte in UTF-8, "&" vor dem Kennbuchstaben, "\t" vor dem
// angezeigten Tastennamen.

#include <span>

struct Menuepunkt {
    int Id = 0; // 0: Trennlinie
    const char* Text = "";
};

struct Menuespalte {
    const char* Text;
    std::span<const Menuepunkt> Punkte;
};

std::span<const Menuespalte> Menue100();

// Position der Spalte "&Fenster", an die die Liste der offenen Fenster kommt.
inline constexpr int FenstermenuePosition = 4;

struct Tastenkuerzel {
    const char* Taste; // in der Schreibweise "Ctrl+F4"
    int Id;
};

// Strg+F4, F3 bis F8; sonst keine.
std::span<const Tastenkuerzel> AccelMenu();
