#pragma once
// Was der Maschinencode einer Gleichung braucht, bevor er erzeugt wird: Register
// des Zwischenwertstapels, Größe, Aufrufe. Dazu die eingebauten Routinen, die er
// selbst rechnet.

#include "equations/Knoten.h"

#include <cstddef>
#include <cstdint>

inline constexpr int XmmRegister = 16;
// Mehr Register, als es gibt: die Gleichung ruft ihren Schritt.
inline constexpr int Unmoeglich = 1 << 20;

inline bool IstBlatt(const Knoten& k) {
    return k.Art == SymbolArt::Zahl || k.Art == SymbolArt::Variable ||
           k.Art == SymbolArt::Modellvariable;
}

// Eingebaute Routinen, die der Code selbst rechnet (bitgleich mit der Routine).
enum class Selbst : std::uint8_t { Nein, Max, Min, Abs, Sign, Sqr, Sqrt, Wenn, Switch, Clip };
Selbst Eigen(const Knoten& k);

std::size_t Argumentzahl(SymbolArt art);

struct Bedarf {
    std::size_t Knoten = 0;
    std::size_t Aufrufe = 0;
    bool Ruft = false; // ruft eine Routine, die Zufallszahlen ziehen kann
};

// Register, wie der Codeerzeuger sie verbraucht (Unmoeglich: kann er nicht);
// zählt Knoten und Aufrufe in b.
int Registerbedarf(const Knoten& k, Bedarf& b);
