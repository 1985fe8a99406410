#pragma once
// Einen Dialog mitten auf den Bildschirm setzen. Mit F, der Breite des Rahmens,
// C, der Höhe der Titelleiste, und (w, h), der Größe des Client-Bereichs:
// außen links (Bildschirmbreite − w) / 2, oben (Bildschirmhöhe − h) / 2 −
// (C + 2F) / 2, außen w + 2F breit und h + C + 2F hoch.

#include <QMargins>
#include <QRect>

class QWidget;

// Die äußere Lage im Bildschirm; raender: links und rechts F, oben C + F, unten F.
QRect Zentrierlage(const QRect& bildschirm, QSize client, const QMargins& raender);

// Bewegt den Dialog (vor dem Zeigen: Qt legt ihn dann nicht mehr selbst hin).
// Den Rand meldet das Fenstersystem; solange es keinen kennt, schätzt der Stil.
void Zentriere(QWidget& dialog);
