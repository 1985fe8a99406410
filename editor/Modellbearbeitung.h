#pragma once
// Die eine Stelle, an der sich das Modell ändert: Setzen, Verbinden, Löschen,
// Verschieben, Benennen, Gleichung. Werkzeuge und Dialoge rufen je Änderung
// genau eine Operation, damit ein späteres Rückgängig sie hier aufnehmen kann.
// Eine Verbindung, die eine Verweisliste überlaufen ließe, wird ganz verweigert:
// nichts entsteht halb.

#include "model/ObjektListe.h"
#include "model/Objekte.h"
#include "platform/Geometrie.h"
#include "platform/Meldung.h"

#include <functional>
#include <string_view>

inline constexpr const char* ZuVielePfeile =
    "Ein Objekt hat höchstens 10 Wirkungen und 10 Eingänge!";
inline constexpr const char* ZuVieleFluesse =
    "Ein Zustand hat höchstens 5 Zuflüsse und 5 Abflüsse!";
inline constexpr const char* ModelleditorTitel = "Modelleditor";

class Modellbearbeitung {
public:
    Modellbearbeitung(ObjektListe& objekte, Meldung& meldung);
    Modellbearbeitung(const Modellbearbeitung&) = delete;
    Modellbearbeitung& operator=(const Modellbearbeitung&) = delete;

    ObjektListe& Objekte() const { return objekte_; }
    // Das Objekt steht (noch) in der Liste.
    bool Enthaelt(const SimuObjekt* objekt) const;

    ZustandObjekt* SetzeZustand(Punkt mitte, std::string_view name);
    WertObjekt* SetzeWert(Punkt mitte, std::string_view name);
    // Fluss zwischen zwei Zuständen; ein Ende nullptr wird eine neue Wolke an
    // seinem Punkt (Wolke vor dem Fluss in der Liste). nullptr: nichts entstanden
    // (kein Zustand an einem Ende, zweimal dasselbe Ende, oder verweigert, weil
    // ein Zustand schon 5 Zu- bzw. Abflüsse hat: dann mit Meldung).
    VentilObjekt* VerbindeFluss(SimuObjekt* quelle, Punkt quellpunkt, SimuObjekt* senke,
                                Punkt senkenpunkt, std::string_view name);
    // Wirkungspfeil; das Ziel gilt danach als undefiniert. nullptr mit Meldung,
    // wenn die Quelle schon 10 Wirkungen oder das Ziel 10 Eingänge hat.
    WirkPfeilObjekt* VerbindePfeil(SimuObjekt& quelle, SimuObjekt& ziel);
    // Mit allem, was daran hängt (Pfeile, Flüsse, deren Wolken). Danach zeigt
    // kein Verweis mehr auf die entfernten Objekte.
    void Loesche(SimuObjekt& objekt);
    // Mitte nach (x, y); Zustände nehmen ihre Flüsse mit.
    void Verschiebe(SimuObjekt& objekt, Punkt mitte);
    // Neuer Name; die Gleichungen der Objekte, die es speist, folgen, wo sie können.
    void Benenne(SimuObjekt& objekt, std::string_view name);
    // Die Gleichung gilt nicht mehr: übersetzte Bäume weg, Definiert false.
    void Verwirf(SimuObjekt& objekt);
    // Angenommene Eingabe eines Dialogs: Name (weitergetragen), Gleichung, Definiert.
    void Definiere(SimuObjekt& objekt, std::string_view name, std::string_view gleichung);

    // Wird für jedes Objekt gerufen, bevor Loesche es entsorgt: wer Zeiger hält,
    // vergisst sie hier.
    std::function<void(const SimuObjekt&)> VorDemEntfernen;

private:
    ObjektListe& objekte_;
    Meldung& meldung_;
};
