#pragma once
// Die Lage der Objekte eines Imports: aus der ersten Ansicht der Datei, so
// verschoben und verkleinert, dass das Modell auf die Zeichenfläche passt; ohne
// Ansicht in einem Raster (Zustände in Reihen, Hilfsgrößen darunter).

#include "exchange/Plan.h"
#include "platform/Geometrie.h"

#include <optional>
#include <vector>

struct Lage {
    std::vector<std::optional<Punkt>> Mitte;  // je Planobjekt; Flüsse: Ventilpunkt
    std::vector<std::optional<Punkt>> Quelle; // Flüsse: Wolke am Anfang
    std::vector<std::optional<Punkt>> Senke;  // Flüsse: Wolke am Ende
};

Lage Anordnen(const Plan& plan, const XModell& datei, Bericht& bericht);
