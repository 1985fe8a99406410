#pragma once
// Wie die Ausgaben eines Laufs die jüngsten Ausgabefenster des Rahmens erreichen.

#include "output/Diagrammfenster.h"
#include "output/Tabellenziel.h"

// Ein offenes Zeit- oder Phasendiagramm.
class Diagrammziel {
public:
    virtual ~Diagrammziel() = default;
    virtual Diagrammfenster& Diagrammbild() = 0;
    // Das ganze Fenster mit gelöschtem Hintergrund neu zeichnen.
    virtual void NeuZeichnen() = 0;
};

// Das jüngste Fenster jeder Art, nur solange es noch offen ist (sonst nullptr).
// Gefragt wird bei jedem Aufruf neu.
class Ausgabefenster {
public:
    virtual ~Ausgabefenster() = default;
    virtual Diagrammziel* AktuellesZeitdiagramm() = 0;
    virtual Diagrammziel* AktuellesPhasendiagramm() = 0;
    virtual Tabellenziel* AktuelleTabelle() = 0;
};
