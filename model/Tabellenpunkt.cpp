#include "model/Tabellenpunkt.h"

void PunktListe::Anhaengen(const Tabellenpunkt& p) {
    Punkte.push_back(p);
    const int n = static_cast<int>(Punkte.size());
    int l = Limit;
    if (Delta > 0)
        while (l < n) l += Delta;
    else if (l < n)
        l = n;
    Limit = static_cast<std::int16_t>(l < 32767 ? l : 32767);
}
