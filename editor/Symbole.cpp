#include "editor/Symbole.h"

void Zeichne(Zeichenflaeche& flaeche, const SimuObjekt& objekt) {
    (void)flaeche;
    (void)objekt;
}

void ZeichneModell(Zeichenflaeche& flaeche, const ObjektListe& liste) {
    for (const auto& o : liste)
        if (o->Art != ArtZustand) Zeichne(flaeche, *o);
    for (const auto& o : liste)
        if (o->Art == ArtZustand) Zeichne(flaeche, *o);
}
