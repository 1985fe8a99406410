#pragma once
// Ein Modell: Objektliste und Numerik.

#include "model/NumerikParameter.h"
#include "model/ObjektListe.h"

struct Modell {
    ObjektListe Objekte;
    NumerikParameter Numerik;
};
