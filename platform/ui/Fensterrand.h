#pragma once
// Der Rand, den das Fenstersystem um ein Fenster legt: links und rechts die
// Rahmenbreite F, oben Titelleiste und Rahmen C + F, unten F. Unter X11 kennt
// Qt ihn oft erst, wenn das Fenster zu sehen ist.

#include <QMargins>
#include <QSize>
#include <functional>

class QWidget;

// Ruft tu mit dem Rand, sobald das System ihn kennt: gleich (Rückgabe true)
// oder einmal, wenn das Fenster zum ersten Mal zu sehen ist (false).
bool MitRand(QWidget& fenster, std::function<void(QMargins)> tu);

// Was der Stil für Titelleiste und Rahmen angibt, solange das System nichts weiß.
QMargins GeschaetzterRand(QWidget& fenster);

// Das ganze Fenster samt Rand soll aussen groß sein (ein Maximieren bleibt).
void SetzeAussenmass(QWidget& fenster, QSize aussen);
