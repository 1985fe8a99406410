#pragma once
// Das Startbild: mittig auf dem Bildschirm, ohne Rahmen, für eine feste Zeit.

// Blockiert, bis die Zeit um ist; Eingaben werden währenddessen nicht bearbeitet.
void ZeigeStartbild(int millisekunden);
