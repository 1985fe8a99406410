/*
 * Moves an object in the model and takes along what hangs on it. Verschiebe picks the path by
 * class: a state moves first and then sends its flows through VerschiebeFluss, a flow settles its
 * valve and a cloud at one end, and other objects just move their rectangle. Each path recentres
 * the attached arrows last, because they must follow the final positions.
 */
#include "editor/Verschiebe.h"

#include "editor/Symbolgeometrie.h"
#include "model/Objekte.h"

#include <algorithm>

namespace {

template <std::size_t N>
void ZentrierePfeile(const std::array<Verweis, N>& liste, std::int16_t anzahl) {
    // The stored count is limited to the size of the array, so a negative or too large one cannot
    // lead outside it.
    const int n = std::clamp<int>(anzahl, 0, static_cast<int>(N));
    for (int i = 0; i < n; ++i)
        if (auto* pfeil = dynamic_cast<WirkPfeilObjekt*>(liste[static_cast<std::size_t>(i)].Objekt))
            ZentrierePfeil(*pfeil);
}

void ZentriereAnhaengendePfeile(SimuObjekt& o) {
    ZentrierePfeile(o.Eingaenge, o.AnzahlEingaenge);
    ZentrierePfeile(o.Wirkungen, o.AnzahlWirkungen);
}

// Ein Pfeil zeichnete sich danach neu und säße wieder zwischen seinen Enden.
void VerschiebeBasis(SimuObjekt& o, int x, int y) {
    o.ZentriereRechteck(x, y);
    if (auto* pfeil = dynamic_cast<WirkPfeilObjekt*>(&o)) ZentrierePfeil(*pfeil);
    ZentriereAnhaengendePfeile(o);
}

bool IstWolke(const SimuObjekt* o) {
    return o != nullptr && o->Art == ArtWolke;
}
bool IstZustand(const SimuObjekt* o) {
    return dynamic_cast<const ZustandObjekt*>(o) != nullptr;
}

void VerschiebeFluss(VentilObjekt& v, int x, int y, Meldung& meldung) {
    v.ZentriereRechteck(x, y);
    v.VentilX = x;
    v.VentilY = y - 16;
    if (IstWolke(v.Quelle) && v.Senke != nullptr) {
        // Keeps the valve midway between both ends: valve at 100 and sink at 150 put the cloud at
        // 50.
        v.Quelle->SetzePosition(2 * v.VentilX - v.Senke->Mitte().X, v.VentilY);
    } else if (IstWolke(v.Senke) && v.Quelle != nullptr) {
        v.Senke->SetzePosition(2 * v.VentilX - v.Quelle->Mitte().X, v.VentilY);
    } else if (IstZustand(v.Quelle) && IstZustand(v.Senke)) {
        const int s = v.Quelle->Mitte().X;
        const int t = v.Senke->Mitte().X;
        // Between states at 100 and 200 a valve at 250 comes back to 180, and one at 50 to 120.
        if (v.VentilX > s && v.VentilX > t) v.VentilX = std::max(s, t) - 20;
        if (v.VentilX < s && v.VentilX < t) v.VentilX = std::min(s, t) + 20;
    } else {
        meldung.Zeige("Verschiebe Ventile!", "Interner Fehler", MeldungSymbol::Keins);
    }
    // Places the rectangle again because VentilX may have been changed above; the 16 undoes the
    // offset taken from y.
    v.ZentriereRechteck(v.VentilX, v.VentilY + 16);
    // Erst nach dem Festlegen des Ventils, damit die Pfeile auf seine endgültige Lage zeigen.
    ZentriereAnhaengendePfeile(v);
}

template <std::size_t N>
void VerschiebeFluesse(const std::array<Verweis, N>& liste, std::int16_t anzahl, int dx, int dy,
                       Meldung& meldung) {
    const int n = std::clamp<int>(anzahl, 0, static_cast<int>(N));
    for (int i = 0; i < n; ++i) {
        if (auto* v = dynamic_cast<VentilObjekt*>(liste[static_cast<std::size_t>(i)].Objekt)) {
            const Punkt m = v->Mitte();
            VerschiebeFluss(*v, m.X + dx, m.Y + dy, meldung);
        }
    }
}

void VerschiebeZustand(ZustandObjekt& z, int x, int y, Meldung& meldung) {
    const Punkt alt = z.Mitte();
    z.ZentriereRechteck(x, y);
    const Punkt neu = z.Mitte();
    // Measured between the centres before and after, so the flows follow the distance the state
    // really moved.
    const int dx = neu.X - alt.X;
    const int dy = neu.Y - alt.Y;
    // The flows come after the state because VerschiebeFluss reads the state's new centre for the
    // cloud and the limits. With the state at 200, the flow at 150 and its cloud at 100, a move by
    // 30 gives 230, 180 and 130.
    VerschiebeFluesse(z.Zufluesse, z.AnzahlZufluesse, dx, dy, meldung);
    VerschiebeFluesse(z.Abfluesse, z.AnzahlAbfluesse, dx, dy, meldung);
    ZentriereAnhaengendePfeile(z);
}

} // namespace

void Verschiebe(SimuObjekt& objekt, int x, int y, Meldung& meldung) {
    if (auto* z = dynamic_cast<ZustandObjekt*>(&objekt))
        return VerschiebeZustand(*z, x, y, meldung);
    if (auto* v = dynamic_cast<VentilObjekt*>(&objekt)) return VerschiebeFluss(*v, x, y, meldung);
    VerschiebeBasis(objekt, x, y);
}
