/*
 * Builds the model objects, links them after loading and takes them out of the model on deletion.
 * The constructors of flows and arrows enter the new object at its ends, while Verknuepfe turns
 * stored list positions into pointers and returns false when one does not fit. Deletion sets
 * Geloescht and spreads: a state takes its flows along, a flow its clouds, and an arrow leaves the
 * lists of its ends. Nothing is freed here; ObjektListe::Packe later drops the marked objects.
 */
#include "model/Objekte.h"

#include "model/Verweisliste.h"

// ---- ZustandObjekt ----

ZustandObjekt::ZustandObjekt(int x, int y, std::string_view name) : SimuObjekt(x, y, name) {
    Art = ArtZustand;
}

// The flag is set before the flows are visited, because they call back through EntferneAbfluss or
// EntferneZufluss. A flow that leads from this state back to it stands in both copies; its second
// call returns at its own flag.
void ZustandObjekt::MarkiereGeloescht(Meldung& meldung) {
    if (Geloescht) return;
    Geloescht = true;
    MarkierePfeile(meldung);
    // Über Kopien: jeder gelöschte Fluss trägt sich hier selbst aus.
    const auto zu = Zufluesse;
    const int nz = GueltigeAnzahl(AnzahlZufluesse, MaxFluesse);
    const auto ab = Abfluesse;
    const int na = GueltigeAnzahl(AnzahlAbfluesse, MaxFluesse);
    for (int i = 0; i < nz; ++i)
        if (SimuObjekt* f = zu[static_cast<std::size_t>(i)].Objekt) f->MarkiereGeloescht(meldung);
    for (int i = 0; i < na; ++i)
        if (SimuObjekt* f = ab[static_cast<std::size_t>(i)].Objekt) f->MarkiereGeloescht(meldung);
}

// The chain stops at the first list that cannot be linked, and the later ones stay untouched.
bool ZustandObjekt::Verknuepfe(const ObjektListe& liste, Verweispositionen& positionen) {
    // Die Datei führt die Abflüsse vor den Zuflüssen.
    return VerknuepfeBasis(liste, positionen) &&
           VerknuepfeListe<VentilObjekt>(Abfluesse, AnzahlAbfluesse, liste, positionen) &&
           VerknuepfeListe<VentilObjekt>(Zufluesse, AnzahlZufluesse, liste, positionen);
}

void ZustandObjekt::NeuerZufluss(SimuObjekt* fluss) {
    HaengeVerweisAn(Zufluesse, AnzahlZufluesse, fluss);
}

void ZustandObjekt::NeuerAbfluss(SimuObjekt* fluss) {
    HaengeVerweisAn(Abfluesse, AnzahlAbfluesse, fluss);
}

void ZustandObjekt::EntferneZufluss(SimuObjekt* fluss, Meldung& meldung) {
    EntferneVerweis(Zufluesse, AnzahlZufluesse, fluss, meldung, "ZustandObjekt");
}

void ZustandObjekt::EntferneAbfluss(SimuObjekt* fluss, Meldung& meldung) {
    EntferneVerweis(Abfluesse, AnzahlAbfluesse, fluss, meldung, "ZustandObjekt");
}

// ---- WertObjekt, KonstObjekt ----

WertObjekt::WertObjekt(int x, int y, std::string_view name) : SimuObjekt(x, y, name) {
    Art = ArtWert;
    Breite = 22;
    Hoehe = 22;
    // The base constructor centred the rectangle before the size became 22, so it is centred
    // again: x = 100 gives Links 89 and Rechts 111.
    ZentriereRechteck(x, y);
}

KonstObjekt::KonstObjekt(int x, int y, std::string_view name) : SimuObjekt(x, y, name) {
    Art = ArtKonst;
}

// ---- VentilObjekt ----

namespace {

bool IstWolke(const SimuObjekt* o) {
    return o && o->Art == ArtWolke;
}

} // namespace

// A cloud at either end does not learn of the flow here; that takes Wolke::SetzeFluss, which looks
// up the flow's position in the list.
VentilObjekt::VentilObjekt(int x, int y, std::string_view name, SimuObjekt* quelle,
                           SimuObjekt* senke)
    : SimuObjekt(x, y, name), Quelle(quelle), Senke(senke) {
    Art = ArtVentil;
    if (auto* z = Genau<ZustandObjekt>(Quelle)) z->NeuerAbfluss(this);
    if (auto* z = Genau<ZustandObjekt>(Senke)) z->NeuerZufluss(this);
    Breite = 40;
    Hoehe = 30;
    // Ein fehlendes Ende zählt als Punkt (x, y).
    const Punkt q = Quelle ? Quelle->Mitte() : Punkt{x, y};
    const Punkt s = Senke ? Senke->Mitte() : Punkt{x, y};
    // The valve sits midway between the ends: (100, 50) and (200, 80) give VentilX 150 and,
    // without a cloud, VentilY 65. The rectangle then spans 130 to 170 across and 66 to 96 down.
    VentilX = (q.X + s.X) / 2;
    // With a cloud at one end the valve takes that cloud's height instead of the mean; if both
    // ends are clouds, the source decides.
    if (IstWolke(Quelle))
        VentilY = q.Y;
    else if (IstWolke(Senke))
        VentilY = s.Y;
    else
        VentilY = (q.Y + s.Y) / 2;
    ZentriereRechteck(VentilX, VentilY + 16);
}

void VentilObjekt::MarkiereGeloescht(Meldung& meldung) {
    if (Geloescht) return;
    Geloescht = true;
    MarkierePfeile(meldung);
    // A state outlives the flow and merely loses its entry, whereas a cloud goes with it. If the
    // state itself started the deletion, its live list still holds the flow, because it iterates
    // over a copy.
    if (auto* z = Genau<ZustandObjekt>(Quelle))
        z->EntferneAbfluss(this, meldung);
    else if (IstWolke(Quelle))
        Quelle->MarkiereGeloescht(meldung);
    if (auto* z = Genau<ZustandObjekt>(Senke))
        z->EntferneZufluss(this, meldung);
    else if (IstWolke(Senke))
        Senke->MarkiereGeloescht(meldung);
}

bool VentilObjekt::Verknuepfe(const ObjektListe& liste, Verweispositionen& positionen) {
    if (!VerknuepfeBasis(liste, positionen)) return false;
    // Tries the position as a state, then as a cloud; if neither fits, the end stays null and
    // linking fails.
    auto ende = [&liste](std::int16_t position) -> SimuObjekt* {
        if (auto* z = ObjektAn<ZustandObjekt>(liste, position)) return z;
        return ObjektAn<Wolke>(liste, position);
    };
    Quelle = ende(QuellIndex);
    Senke = ende(SenkenIndex);
    return Quelle && Senke;
}

// ---- Wolke ----

Wolke::Wolke(int x, int y) : SimuObjekt(x, y, "YYY") {
    Definiert = true;
    Breite = 18;
    Hoehe = 18;
    ZentriereRechteck(x, y);
    Art = ArtWolke;
}

// The base version ignores a new position; a cloud follows it by moving its rectangle, from which
// Mitte is derived.
void Wolke::SetzePosition(int x, int y) {
    ZentriereRechteck(x, y);
}

bool Wolke::Verknuepfe(const ObjektListe& liste, Verweispositionen& positionen) {
    if (!VerknuepfeBasis(liste, positionen)) return false;
    Definiert = true;
    Fluss = ObjektAn<VentilObjekt>(liste, FlussIndex);
    return Fluss != nullptr;
}

void Wolke::SetzeFluss(VentilObjekt* fluss, const ObjektListe& liste) {
    Fluss = fluss;
    // IndexVon gives -1 for a null flow or one not yet in the list, so insert the flow first.
    // Sortiere, Packe and Vertausche do not update this number when they move objects.
    FlussIndex = static_cast<std::int16_t>(liste.IndexVon(fluss));
}

// ---- WirkPfeilObjekt ----

namespace {

// Takes the ends as parameters because the base class is initialised before Quelle and Ziel are
// set.
Punkt PfeilMitte(const SimuObjekt* quelle, const SimuObjekt* ziel) {
    const Punkt q = quelle ? quelle->Mitte() : Punkt{};
    const Punkt z = ziel ? ziel->Mitte() : Punkt{};
    return Punkt{(z.X + q.X) / 2, (z.Y + q.Y) / 2};
}

} // namespace

WirkPfeilObjekt::WirkPfeilObjekt(SimuObjekt* quelle, SimuObjekt* ziel)
    : SimuObjekt(PfeilMitte(quelle, ziel).X, PfeilMitte(quelle, ziel).Y, "XXX"), Quelle(quelle),
      Ziel(ziel) {
    if (Quelle) Quelle->NeueWirkung(this);
    if (Ziel) Ziel->NeuerEingang(this);
    Definiert = true;
    Art = ArtPfeil;
}

void WirkPfeilObjekt::MarkiereGeloescht(Meldung& meldung) {
    // Without this return a second call would look for the arrow in lists it has already left.
    if (Geloescht) return;
    Geloescht = true;
    if (Quelle) Quelle->EntferneWirkung(this, meldung);
    if (Ziel) {
        Ziel->EntferneEingang(this, meldung);
        // Die Gleichung des Ziels nannte die Quelle.
        Ziel->Definiert = false;
    }
    MarkierePfeile(meldung);
}

bool WirkPfeilObjekt::Verknuepfe(const ObjektListe& liste, Verweispositionen& positionen) {
    if (!VerknuepfeBasis(liste, positionen)) return false;
    Definiert = true;
    // Enden sind Objekte der Liste, aber keine Pfeile.
    auto ende = [&liste](std::int16_t position) -> SimuObjekt* {
        SimuObjekt* o = ObjektAn<SimuObjekt>(liste, position);
        return o && o->Art != ArtPfeil ? o : nullptr;
    };
    // Both ends are looked up before the check, so after a failure one may be set and the other
    // null.
    Quelle = ende(QuellIndex);
    Ziel = ende(ZielIndex);
    return Quelle && Ziel;
}
