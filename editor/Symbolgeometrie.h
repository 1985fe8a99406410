#pragma once
// Geometrie der Symbole: reine Rechnung ohne Zeichenfläche, damit Zeichnen,
// Treffertests und Tests dieselben Koordinaten sehen.

#include "model/Objekte.h"
#include "platform/Geometrie.h"

#include <array>
#include <vector>

using Linienzug = std::vector<Punkt>;

enum class Richtung { Rechts, Links, Runter, Hoch };

// Geschlossenes Dreieck aus vier Punkten, Spitze (a, b), 7 lang, 12 breit.
Linienzug Rohrspitze(Richtung richtung, Punkt spitze);

// Doppellinie eines Flusses mit ihrer Spitze.
struct Rohrfigur {
    std::vector<Linienzug> Linien;
    Linienzug Spitze; // leer: keine
    bool operator==(const Rohrfigur&) const = default;
};

// Rohr zwischen den Rechtecken der beiden Enden, Ventil bei (vx, vy).
// Fall A: Quelle ist Wolke; Fall B: Senke ist Wolke; sonst Fall C (zwei Zustände,
// Quell- und Senkenhälfte treffen sich bei vx).
Rohrfigur BerechneRohr(const Kasten& quelle, bool quelleIstWolke, const Kasten& senke,
                       bool senkeIstWolke, Punkt ventil);
// Rohr eines Flusses; leer, wenn ein Ende fehlt.
Rohrfigur BerechneRohr(const VentilObjekt& fluss);

// Ventil bei (x, y) auf dem Rohr: Stiel, Querbalken, Kreis 16 Pixel unter dem Rohr.
struct Ventilfigur {
    Punkt StielUnten, StielOben;
    Punkt QuerLinks, QuerRechts;
    Kasten Kreis;
};
Ventilfigur BerechneVentil(Punkt ventil);

// Vier Kreise von 9 Pixeln um die Mitte einer Wolke.
std::array<Kasten, 4> Wolkenkreise(Punkt mitte);

// Wirkungspfeil zwischen den Mitten seiner Enden: Linie 12 Pixel von den Mitten
// entfernt, Spitze am Ende, Trefferrechteck um den Mittelpunkt.
struct Wirkpfeilfigur {
    Punkt Anfang, Ende;
    std::array<Punkt, 3> Spitze; // Spitze, zwei Ecken
    Kasten Trefferrechteck;      // 32 × 22
};
Wirkpfeilfigur BerechneWirkpfeil(Punkt quelle, Punkt ziel);

// Zentriert das Trefferrechteck des Pfeils auf die Mitte zwischen seinen Enden.
// Ohne beide Enden bleibt es, wie es ist.
void ZentrierePfeil(WirkPfeilObjekt& pfeil);

// Kasten des Namens unter einem Symbolrechteck: 30 Pixel beidseitig breiter, eine
// Zeile hoch, ab unten + 1; ein breiterer Name wächst nur nach rechts.
Kasten Namenskasten(const Kasten& rechteck, int zeilenhoehe, int namensbreite);
