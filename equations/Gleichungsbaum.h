#pragma once
// Eine übersetzte Gleichung, wie der Uebersetzer sie baut: die Knoten des
// Parsers (Berechne) und ihre verdichteten Schritte (Auswerten). Außerhalb
// der Gleichungssprache kennt man sie als Ausdrucksbaum.

#include "equations/Knoten.h"
#include "equations/Schrittprogramm.h"

#include <memory>

class Gleichungsbaum final : public Ausdrucksbaum {
public:
    std::unique_ptr<Knoten> Wurzel;
    // Die Schritte dieser einen Gleichung (Ziel: keins).
    Schrittprogramm Schritte;
};

inline const Gleichungsbaum& AlsGleichung(const Ausdrucksbaum& baum) {
    // Nur der Uebersetzer baut Ausdrucksbäume.
    return static_cast<const Gleichungsbaum&>(baum);
}
