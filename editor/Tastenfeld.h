#pragma once
// Das Tastenfeld des Zustands- und des Wertdialogs und was eine Taste mit dem
// Gleichungsfeld macht. Lagen in Dialogeinheiten, wie im Wertdialog; der
// Zustandsdialog verschiebt das Feld um 77 Einheiten nach rechts.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

struct Taste {
    int Id;
    const char* Beschriftung;
    const char* Einfuegung; // nullptr: "CE", leert das Feld
    int X, Y, Breite, Hoehe;
};

inline constexpr int TastenfeldVersatzZustand = 77;
inline constexpr int TasteCE = 521;

extern const std::array<Taste, 22> Tastenfeld;
// Die Taste mit dieser Nummer, sonst nullptr.
const Taste* TasteMitId(int id);

// Text eines Gleichungsfelds (Windows-1252) mit Markierung (Anker, Marke) und
// der Zahl der Zeichen, die es höchstens fasst.
struct Eingabefeld {
    std::string Text;
    std::size_t Anker = 0;
    std::size_t Marke = 0;
    std::size_t Grenze = 255;

    // Ersetzt die Markierung (oder fügt an der Marke ein); was nicht mehr
    // hineinpasst, fällt weg. Die Marke steht danach hinter dem Eingefügten.
    void Ersetze(std::string_view einfuegung);
    void Leere();
    // Eine Taste des Tastenfelds.
    void Druecke(const Taste& taste);
};
