#pragma once
// Hilfetexte der Statuszeile: die Stringtabelle und welche Nummer eine
// Menüauswahl zeigt.

#include <string>

// Text der Stringtabelle (UTF-8); leer für eine Nummer ohne Text.
std::string HilfeText(int id);

enum class Auswahlart {
    Geschlossen,   // das Menü wurde geschlossen
    Systemmenue,   // ein Systemmenü selbst
    Systemeintrag, // ein Befehl eines Systemmenüs (Id ist der Systembefehl)
    Eintrag,       // ein gewöhnlicher Menüpunkt
    Popup,         // eine Spalte der Menüleiste an Position
};

struct Menueauswahl {
    Auswahlart Art = Auswahlart::Geschlossen;
    int Id = 0;
    // Popup: Stelle in der Menüleiste, wie sie gerade ist (ab 0); ist ein
    // Kindfenster maximiert, steht dessen Systemmenü an Stelle 0.
    int Position = 0;
    bool KindSystemmenue = false; // Systemmenü eines Kindfensters
};

// Nummer des Textes; -1 beim Schließen des Menüs (dann zeigt die Zeile " ").
int HilfeTextId(const Menueauswahl& auswahl, bool kindMaximiert);
// Der Text, den die Statuszeile bekommt (vor ihrer Kürzung auf 80 Zeichen).
std::string Statustext(const Menueauswahl& auswahl, bool kindMaximiert);
