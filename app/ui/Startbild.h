#pragma once
// Das Startbild: mittig auf dem Bildschirm, ohne Rahmen, für eine feste Zeit.

#include <QWidget>
#include <memory>

// Das Fenster mit dem Bild "Start", schon an seinem Platz; nullptr ohne Bild.
std::unique_ptr<QWidget> BaueStartbild();
// Blockiert, bis die Zeit um ist; Eingaben werden währenddessen nicht bearbeitet.
void ZeigeStartbild(int millisekunden);
