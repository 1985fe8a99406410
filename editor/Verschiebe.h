#pragma once
// Verschieben eines Objekts als reine Modellgeometrie; neu zeichnet der Aufrufer
// (Neuzeichnen statt Übermalen).

#include "model/SimuObjekt.h"
#include "platform/Meldung.h"

// Verschiebt die Mitte des Objekts nach (x, y):
// - Zustand: seine Zu- und Abflüsse wandern um dieselbe Strecke mit (als Fluss).
// - Fluss: (x, y) ist die Mitte seines Rechtecks, das Ventil liegt 16 Pixel
//   darüber; eine Wolke an einem Ende springt an das Spiegelbild des anderen Endes
//   um das Ventil, zwischen zwei Zuständen bleibt das Ventil 20 Pixel innerhalb
//   der äußeren Mitte. Passt keins davon, "Verschiebe Ventile!" (Titel
//   "Interner Fehler").
// - sonst: nur das Rechteck.
// Die Trefferrechtecke der Pfeile am Objekt (und an mitgewanderten Flüssen)
// werden nachgeführt.
void Verschiebe(SimuObjekt& objekt, int x, int y, Meldung& meldung);
