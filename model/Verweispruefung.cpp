// Stimmigkeit der Verweise einer Objektliste: was eine gelesene Datei erfüllen
// muss, damit Löschen und Simulation nie einem Zeiger aus der Liste folgen.

#include "model/ObjektListe.h"
#include "model/Objekte.h"
#include "model/Verweisliste.h"

#include "model/Zeigerverzeichnis.h"

namespace {

// Eine Menge der Listenobjekte (Enthaelt). Nach dem Verknüpfen stammt jeder
// Verweis aus einer Position der Liste; dann genügt, dass er gesetzt ist.
struct AusDerListe {
    bool Enthaelt(const SimuObjekt* o) const { return o != nullptr; }
};

template <std::size_t N>
int Vorkommen(const std::array<Verweis, N>& liste, std::int16_t anzahl, const SimuObjekt* o) {
    int n = 0;
    for (int i = 0; i < GueltigeAnzahl(anzahl, N); ++i)
        if (liste[static_cast<std::size_t>(i)].Objekt == o) ++n;
    return n;
}

template <std::size_t N> bool AnzahlPasst(std::int16_t anzahl) {
    return anzahl >= 0 && anzahl <= static_cast<std::int16_t>(N);
}

// Jeder Eintrag: ein Objekt der Art T in der Liste, genau einmal eingetragen,
// dessen Ende (per ende) der Besitzer ist.
template <class T, std::size_t N, class Menge, class Ende>
bool ListeStimmt(const std::array<Verweis, N>& liste, std::int16_t anzahl,
                 const SimuObjekt& besitzer, const Menge& menge, Ende ende) {
    if (!AnzahlPasst<N>(anzahl)) return false;
    for (int i = 0; i < anzahl; ++i) {
        const SimuObjekt* o = liste[static_cast<std::size_t>(i)].Objekt;
        if (!menge.Enthaelt(o)) return false;
        const auto* t = Genau<const T>(o);
        if (!t || ende(*t) != &besitzer || Vorkommen(liste, anzahl, o) != 1) return false;
    }
    return true;
}

template <class Menge> bool PfeilStimmt(const WirkPfeilObjekt& p, const Menge& menge) {
    for (const SimuObjekt* ende : {p.Quelle, p.Ziel})
        if (!menge.Enthaelt(ende) || ende->Art == ArtPfeil) return false;
    return Vorkommen(p.Quelle->Wirkungen, p.Quelle->AnzahlWirkungen, &p) == 1 &&
           Vorkommen(p.Ziel->Eingaenge, p.Ziel->AnzahlEingaenge, &p) == 1;
}

// Ein Flussende ist ein Zustand, der den Fluss führt, oder eine Wolke, die zu ihm gehört.
template <class Menge>
bool FlussendeStimmt(const VentilObjekt& f, const SimuObjekt* ende, bool istQuelle,
                     const Menge& menge) {
    if (!menge.Enthaelt(ende)) return false;
    if (const auto* z = Genau<const ZustandObjekt>(ende))
        return istQuelle ? Vorkommen(z->Abfluesse, z->AnzahlAbfluesse, &f) == 1
                         : Vorkommen(z->Zufluesse, z->AnzahlZufluesse, &f) == 1;
    if (const auto* w = Genau<const Wolke>(ende)) return w->Fluss == &f;
    return false;
}

template <class Menge> bool ObjektStimmt(const SimuObjekt& o, const Menge& menge) {
    const bool basis =
        ListeStimmt<WirkPfeilObjekt>(o.Wirkungen, o.AnzahlWirkungen, o, menge,
                                     [](const WirkPfeilObjekt& p) { return p.Quelle; }) &&
        ListeStimmt<WirkPfeilObjekt>(o.Eingaenge, o.AnzahlEingaenge, o, menge,
                                     [](const WirkPfeilObjekt& p) { return p.Ziel; });
    if (!basis) return false;
    // Höchstens die Klasse, deren Art das Objekt trägt, kann passen.
    switch (o.Art) {
    case ZustandObjekt::EigeneArt:
        if (const auto* z = Genau<const ZustandObjekt>(&o))
            return ListeStimmt<VentilObjekt>(z->Abfluesse, z->AnzahlAbfluesse, o, menge,
                                             [](const VentilObjekt& f) { return f.Quelle; }) &&
                   ListeStimmt<VentilObjekt>(z->Zufluesse, z->AnzahlZufluesse, o, menge,
                                             [](const VentilObjekt& f) { return f.Senke; });
        break;
    case VentilObjekt::EigeneArt:
        if (const auto* f = Genau<const VentilObjekt>(&o))
            return FlussendeStimmt(*f, f->Quelle, true, menge) &&
                   FlussendeStimmt(*f, f->Senke, false, menge);
        break;
    case Wolke::EigeneArt:
        if (const auto* w = Genau<const Wolke>(&o))
            return menge.Enthaelt(w->Fluss) && (w->Fluss->Quelle == w || w->Fluss->Senke == w);
        break;
    case WirkPfeilObjekt::EigeneArt:
        if (const auto* p = Genau<const WirkPfeilObjekt>(&o)) return PfeilStimmt(*p, menge);
        break;
    default:
        break;
    }
    return true;
}

template <class Menge> bool AlleStimmen(const ObjektListe& liste, const Menge& menge) {
    for (const auto& o : liste)
        if (!ObjektStimmt(*o, menge)) return false;
    return true;
}

} // namespace

bool ObjektListe::VerweiseStimmig() const {
    Zeigerverzeichnis menge(Objekte.size());
    for (int i = 0; i < Anzahl(); ++i) menge.Setze(An(i), i);
    return AlleStimmen(*this, menge);
}

bool ObjektListe::VerweiseStimmigNachVerknuepfen() const {
    return AlleStimmen(*this, AusDerListe{});
}
