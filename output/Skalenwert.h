#pragma once
// Runde Enden für die Bereiche der Diagramme.

// Rundet auf das nächste Vielfache von vier Einheiten der zweiten gültigen Ziffer
// (0,4 Einheiten der ersten, wenn die zwei führenden Ziffern höchstens 10 sind).
// 0 bleibt 0; Beträge unter 0,00001 bleiben unverändert.
double RundeSkalenwert(double x);
