#pragma once
// Das Kaffeemodell aus dem Kapitel "Ein erstes Modell": so weit gebaut wie im
// Schritt 1 (ein Zustand) bis 4 (fertig benannt und mit Gleichungen). Die Bilder
// des Handbuchs zeigen es, ein Test rechnet die Zahlen der Seiten nach.

#include "model/Modell.h"
#include "model/Objekte.h"
#include "platform/Zeichensatz.h"

#include <memory>

inline void BaueKaffeemodell(Modell& m, int schritt) {
    const auto w = [](const char* utf8) { return Utf8NachWindows1252(utf8); };
    m.Objekte.Leere();
    auto* temperatur =
        m.Objekte.Einfuegen(std::make_unique<ZustandObjekt>(120, 130, w("namenslos_1")));
    if (schritt < 2) return;
    auto* wolke = m.Objekte.Einfuegen(std::make_unique<Wolke>(360, 130));
    auto* abkuehlung = m.Objekte.Einfuegen(
        std::make_unique<VentilObjekt>(0, 0, w("namenslos_2"), temperatur, wolke));
    wolke->SetzeFluss(abkuehlung, m.Objekte);
    if (schritt < 3) return;
    auto* raum = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(170, 240, w("namenslos_3")));
    auto* zeit = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(310, 240, w("namenslos_4")));
    for (SimuObjekt* quelle : {static_cast<SimuObjekt*>(temperatur), static_cast<SimuObjekt*>(raum),
                               static_cast<SimuObjekt*>(zeit)})
        m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(quelle, abkuehlung));
    if (schritt < 4) return;
    const auto setze = [&w](SimuObjekt* o, const char* name, const char* gleichung) {
        o->SetzeName(w(name));
        o->Gleichung = w(gleichung);
        o->Definiert = true;
    };
    setze(temperatur, "Temperatur", "90");
    setze(raum, "Raumtemperatur", "20");
    setze(zeit, "Abkühlzeit", "10");
    setze(abkuehlung, "Abkühlung", "(Temperatur-Raumtemperatur)/Abkühlzeit");
}
