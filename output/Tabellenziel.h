#pragma once
// Die jüngste Wertetabelle, wie ein Lauf sie füllt. Die Ausgaben des Laufs rufen
// diese Operationen nur, solange das Tabellenfenster noch offen ist.

#include "simulation/Ausgaben.h"

class Tabellenziel {
public:
    virtual ~Tabellenziel() = default;
    // Vor der Vorbereitung der Zustände: alle Zeilen entfernen.
    virtual void TabelleLeeren() = 0;
    // Zu Beginn des Laufs: Kopfzeile und Trennlinie (die Zeilen vorher entfernt).
    virtual void Tabellenkopf(const Laufstand& lauf) = 0;
    // Bei jedem gespeicherten Schritt: die Zeile der aktuellen ZEIT anhängen.
    virtual void Tabellenzeile(const Laufstand& lauf) = 0;
    // Nach einem vollständigen Lauf: neu zeichnen.
    virtual void TabelleNeuZeichnen() = 0;
};
