#pragma once
// Das Modell auf der Druckseite: ein Modellpunkt ist 0,25 mm auf dem Papier, der
// Ursprung liegt in der Ecke des bedruckbaren Bereichs. Kein Rollen, kein
// Einpassen: was über die Seite hinausragt, wird am Rand abgeschnitten.

#include "model/ObjektListe.h"
#include "platform/Ausdruck.h"

// Länge eines Modellpunkts auf dem Papier in Mikrometern.
inline constexpr int MikrometerJeModellpunkt = 250;

void ZeichneDruckbild(Zeichenflaeche& f, const ObjektListe& liste, Druckseite seite);
