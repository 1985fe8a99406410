#pragma once
// Bilder und Mauszeiger der sieben Werkzeuge des Editors.

#include "editor/Editorzustand.h"

#include <QCursor>
#include <QPixmap>

inline constexpr int AnzahlWerkzeuge = 7;
inline constexpr int Werkzeugzelle = 32;

// Bild der Zelle n (0 Pfeil, 1 Zustand, 2 Ventil, 3 Wert, 4 Verbindung, 5 Löschen, 6 Hand).
QPixmap Werkzeugbild(int werkzeug);
// Zeiger über der Zeichenfläche; Pfeil ist der Pfeil des Systems.
QCursor ZeigerFuer(Zeigerform form);
