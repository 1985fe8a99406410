#include "output/Gleichungsliste.h"

#include "model/Objekte.h"
#include "model/Reell.h"

#include <cstring>

namespace {

bool IstArt(const SimuObjekt& o, const char* typ) {
    return std::strcmp(o.TypName(), typ) == 0;
}

// Die Namen der Flüsse, jeder mit vorzeichen davor (der erste Zufluss ohne).
void HaengeFluesseAn(std::string& zeile, char vorzeichen, const Verweis* fluesse, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        if (i > 0 || vorzeichen == '-') zeile += vorzeichen;
        if (fluesse[i].Objekt != nullptr) zeile += fluesse[i].Objekt->Name;
    }
}

// "B.neu <-- B.alt + dt*(Zu-Ab1-Ab2)" mit fünf Leerzeichen davor.
std::string Bilanz(const ZustandObjekt& z) {
    std::string zeile = "     " + z.Name + ".neu <-- " + z.Name + ".alt + dt*(";
    HaengeFluesseAn(zeile, '+', z.Zufluesse.data(), z.AnzahlZufluesse);
    HaengeFluesseAn(zeile, '-', z.Abfluesse.data(), z.AnzahlAbfluesse);
    return zeile + ')';
}

// Eine alte Konstante heißt auch "WertObjekt", hat aber keine Tabelle.
std::uint8_t Tabellenart(const SimuObjekt& o) {
    const auto* w = dynamic_cast<const WertObjekt*>(&o);
    return w != nullptr ? w->Tabellenart : 0;
}

bool IstZwischenwert(const SimuObjekt& o) {
    return o.AnzahlEingaenge > 0 || Tabellenart(o) != 0;
}

// Die Punkte der Tabelle, jeder als "(X;Y)", umbrochen nach 60 Zeichen.
void Tabellenpunkte(const SimuObjekt& o, std::vector<std::string>& zeilen) {
    std::string zeile = "      (";
    const auto* w = dynamic_cast<const WertObjekt*>(&o);
    if (w != nullptr && w->Tabelle) {
        for (const Tabellenpunkt& p : w->Tabelle->Punkte) {
            zeile += '(' + ZahlText(p.X, 4, 2) + ';' + ZahlText(p.Y, 4, 2) + ')';
            if (zeile.size() > Umbruchlaenge) {
                zeilen.push_back(std::move(zeile));
                zeile = "       ";
            }
        }
    }
    zeilen.push_back(zeile + ')');
}

} // namespace

std::vector<std::string> Gleichungsliste(const ObjektListe& objekte) {
    std::vector<std::string> zeilen{" Zustandsgleichungen "};
    for (const auto& o : objekte) {
        const auto* z = dynamic_cast<const ZustandObjekt*>(o.get());
        if (z == nullptr || !IstArt(*o, "ZustandObjekt")) continue;
        zeilen.push_back(Bilanz(*z));
        zeilen.push_back("       Startwert  = " + o->Gleichung);
    }
    zeilen.insert(zeilen.end(), {"  ", " Zustands\xE4"
                                       "nderungen "}); // Windows-1252
    for (const auto& o : objekte)
        if (IstArt(*o, "VentilObjekt")) zeilen.push_back("      " + o->Name + " = " + o->Gleichung);
    zeilen.insert(zeilen.end(), {" ", " Konstanten "});
    for (const auto& o : objekte)
        if (IstArt(*o, "WertObjekt") && !IstZwischenwert(*o))
            zeilen.push_back("      " + o->Name + " = " + o->Gleichung);
    zeilen.insert(zeilen.end(), {"  ", " Zwischenwerte "});
    for (const auto& o : objekte) {
        if (!IstArt(*o, "WertObjekt") || !IstZwischenwert(*o)) continue;
        zeilen.push_back("      " + o->Name + " = " + o->Gleichung);
        if (Tabellenart(*o) != 0) Tabellenpunkte(*o, zeilen);
    }
    return zeilen;
}
