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

// Systembefehle (Größe, Verschieben, Symbol, Vollbild, Schließen, Wiederherstellen,
// Nächstes Fenster, Anwendung wechseln); im Kindfenster jeweils + 1000.
namespace systembefehl {
inline constexpr int Groesse = 61440;
inline constexpr int Verschieben = 61456;
inline constexpr int Symbol = 61472;
inline constexpr int Vollbild = 61488;
inline constexpr int NaechstesFenster = 61504;
inline constexpr int Schliessen = 61536;
inline constexpr int Wiederherstellen = 61728;
inline constexpr int Taskliste = 61744;
inline constexpr int Kindfenster = 1000;
} // namespace systembefehl

// Nummer des Textes; -1 beim Schließen des Menüs (dann zeigt die Zeile " ").
int HilfeTextId(const Menueauswahl& auswahl, bool kindMaximiert);
// Der Text, den die Statuszeile bekommt (vor ihrer Kürzung auf 80 Zeichen).
std::string Statustext(const Menueauswahl& auswahl, bool kindMaximiert);
