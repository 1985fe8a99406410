#pragma once
// Was ein Zug mit der Maus über die Zeichnung legt: das Gummiband des Flusses
// (Doppellinie mit Ventil) oder des Pfeils, den Fokusrahmen der Hand und die
// vorläufige Wolke eines Flusses aus dem Leeren. Gezeichnet als Überlagerung
// nach dem Modell; Gummibänder und Rahmen kehren die Farben darunter um.

#include "platform/Geometrie.h"
#include "platform/Zeichenflaeche.h"

enum class Ziehform { Keine, Fluss, Pfeil, Rahmen };

struct Ziehbild {
    Ziehform Form = Ziehform::Keine;
    // Gummiband: links/oben Anfang, rechts/unten aktueller Punkt; Rahmen: 40 × 30
    // um den Zeiger. Client-Koordinaten.
    Kasten Rechteck;
    bool MitWolke = false;
    Punkt Wolke; // Modellkoordinaten
    bool operator==(const Ziehbild&) const = default;
};

// Auf einer Fläche mit Ursprung im Client-Bereich; versatz = Modell − Client.
void ZeichneZiehbild(Zeichenflaeche& flaeche, const Ziehbild& bild, Punkt versatz);
