#pragma once
// Die Bilder des Installers, hier gezeichnet: das Ausgangsbild "Exit1" und
// gedrückt "Exit2" (je 96 x 64), die Symbole "DISK", "JA" und "NEIN" (32 x 32).

#include <QPixmap>
#include <QString>

QPixmap Ausgangsbild(bool gedrueckt);
// name: "DISK", "JA" oder "NEIN"; sonst ein leeres Bild.
QPixmap Installersymbol(const QString& name);
