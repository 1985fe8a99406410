#pragma once
// Wann eine Ausgabe die Werte der Objekte liest. Der Lauf rechnet in einem
// eigenen Feld und schreibt die Werte vor jedem SchrittAusgeben in die Objekte
// zurück, weil eine Ausgabe sie in jedem Schritt lesen darf. Eine Ausgabe, die
// zusätzlich Ausgabetakt ist, liest sie nur in gespeicherten Schritten (U teilt
// k) und in den übrigen höchstens die Objekte aus ImmerGelesen(); dann schreibt
// der Lauf nur so viel zurück.

#include "model/SimuObjekt.h"

#include <vector>

class Ausgabetakt {
public:
    virtual ~Ausgabetakt() = default;
    // Gefragt nach AusgabenBeschriften.
    virtual std::vector<const SimuObjekt*> ImmerGelesen() const { return {}; }
};
