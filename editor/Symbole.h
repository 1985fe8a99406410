#pragma once
// Zeichnen der Modellobjekte über eine Zeichenfläche (Symbole des Editors).

#include "model/ObjektListe.h"
#include "platform/Zeichenflaeche.h"

// Zeichnet ein Objekt mit dem Stift seiner Art.
void Zeichne(Zeichenflaeche& flaeche, const SimuObjekt& objekt);

// Erst alle Objekte außer Zuständen in Listenreihenfolge, dann alle Zustände,
// damit Zustandskästen über Rohren und Pfeilen liegen.
void ZeichneModell(Zeichenflaeche& flaeche, const ObjektListe& liste);
