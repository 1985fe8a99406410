/*
 * Holds what the kinds of model objects share: name, rectangle, hit test and the lists of arrows
 * that leave (Wirkungen) and enter (Eingaenge) an object. Arrows add and remove themselves through
 * the four methods at the end. Deleting an object marks it first and then its arrows, which in
 * turn leave the lists at both their ends.
 */
#include "model/SimuObjekt.h"

#include "model/Objekte.h"
#include "model/Verweisliste.h"

SimuObjekt::SimuObjekt(int x, int y, std::string_view name) {
    SetzeName(name);
    ZentriereRechteck(x, y);
}

SimuObjekt::~SimuObjekt() = default;

const char* SimuObjekt::TypName() const {
    return "SimuObjekt";
}

void SimuObjekt::MarkiereGeloescht(Meldung& meldung) {
    if (Geloescht) return;
    // Zuerst markieren: ein Kreis in den Verweisen endet so hier.
    Geloescht = true;
    MarkierePfeile(meldung);
}

void SimuObjekt::MarkierePfeile(Meldung& meldung) {
    // Über Kopien: jeder gelöschte Pfeil nimmt sich selbst aus diesen Listen.
    const auto eingaenge = Eingaenge;
    // An arrow whose source and target are this object stands in both copies; its second call ends
    // at its own flag.
    const int ne = GueltigeAnzahl(AnzahlEingaenge, MaxPfeile);
    const auto wirkungen = Wirkungen;
    const int nw = GueltigeAnzahl(AnzahlWirkungen, MaxPfeile);
    for (int i = 0; i < ne; ++i)
        if (SimuObjekt* p = eingaenge[static_cast<std::size_t>(i)].Objekt)
            p->MarkiereGeloescht(meldung);
    for (int i = 0; i < nw; ++i)
        if (SimuObjekt* p = wirkungen[static_cast<std::size_t>(i)].Objekt)
            p->MarkiereGeloescht(meldung);
}

void SimuObjekt::SetzePosition(int, int) {}

bool SimuObjekt::Verknuepfe(const ObjektListe& liste, Verweispositionen& positionen) {
    return VerknuepfeBasis(liste, positionen);
}

// The overriding Verknuepfe methods run this first and resolve their own references after it
// succeeds.
bool SimuObjekt::VerknuepfeBasis(const ObjektListe& liste, Verweispositionen& positionen) {
    return VerknuepfeListe<WirkPfeilObjekt>(Wirkungen, AnzahlWirkungen, liste, positionen) &&
           VerknuepfeListe<WirkPfeilObjekt>(Eingaenge, AnzahlEingaenge, liste, positionen);
}

void SimuObjekt::SetzeName(std::string_view name) {
    Name.assign(name.substr(0, MaxNamenslaenge));
}

SimuObjekt* SimuObjekt::Trifft(int x, int y) {
    // The left and top edges count as inside, the right and bottom do not: from 89 to 111, x = 89
    // hits and x = 111 misses.
    if (x >= Rechteck.Links && x < Rechteck.Rechts && y >= Rechteck.Oben && y < Rechteck.Unten)
        return this;
    return nullptr;
}

// Works with the current Breite and Hoehe, so a constructor that changes them must call it again.
void SimuObjekt::ZentriereRechteck(int x, int y) {
    Rechteck = Kasten{x - Breite / 2, y - Hoehe / 2, x + Breite / 2, y + Hoehe / 2};
}

Punkt SimuObjekt::Mitte() const {
    return Punkt{(Rechteck.Links + Rechteck.Rechts) / 2, (Rechteck.Oben + Rechteck.Unten) / 2};
}

void SimuObjekt::NeuerEingang(SimuObjekt* pfeil) {
    HaengeVerweisAn(Eingaenge, AnzahlEingaenge, pfeil);
}

void SimuObjekt::NeueWirkung(SimuObjekt* pfeil) {
    HaengeVerweisAn(Wirkungen, AnzahlWirkungen, pfeil);
}

void SimuObjekt::EntferneWirkung(SimuObjekt* pfeil, Meldung& meldung) {
    EntferneVerweis(Wirkungen, AnzahlWirkungen, pfeil, meldung, "SimuObjekt");
}

void SimuObjekt::EntferneEingang(SimuObjekt* pfeil, Meldung& meldung) {
    EntferneVerweis(Eingaenge, AnzahlEingaenge, pfeil, meldung, "SimuObjekt");
}
