#include "editor/Druckbild.h"

#include "editor/Symbole.h"

void ZeichneDruckbild(Zeichenflaeche& f, const ObjektListe& liste, Druckseite seite) {
    f.Beschneide({0, 0, seite.Breite, seite.Hoehe});
    ZeichneModell(f, liste);
    f.HebeBeschneidungAuf();
}
