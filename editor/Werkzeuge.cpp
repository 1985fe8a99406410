/*
 * Turns mouse events into changes of the model, one class per tool. Placing and deleting act at
 * once in Druecke; flow, arrow and hand start a drag with BeginneZug, follow the pointer in Bewege
 * and change the model in Beende. Callers end a drag through Loslasse, which clears the drag state
 * and checks that the start object still exists before it calls Beende. Hits are looked up in
 * model coordinates, while the drag rectangle is kept in client coordinates. All tools share one
 * Werkzeugumgebung, including the name and number for new objects.
 */
#include "editor/Werkzeuge.h"

#include "model/Verweisliste.h"
#include "platform/Zeichensatz.h"

namespace {

// An empty box at the pressed point: Werkzeug::Bewege moves just the right and lower values, so
// the rubber band stays fixed here at its other end.
Kasten Punktkasten(Punkt p) {
    return {p.X, p.Y, p.X, p.Y};
}

// The same distance on both sides of p, so that Hand::Beende gets the point back exactly as the
// mean of the edges.
Kasten Fokusrahmen(Punkt p) {
    return {p.X - 20, p.Y - 15, p.X + 20, p.Y + 15};
}

bool IstZustand(const SimuObjekt* o) {
    return o != nullptr && o->Art == ArtZustand;
}

// Pfeilwerkzeug: wählt nichts; der Doppelklick öffnet den Dialog der Objektart.
class Auswahl final : public Werkzeug {
public:
    using Werkzeug::Werkzeug;
    void Druecke(const Mauspunkt&) override {}
    void Doppelklick(const Mauspunkt& p) override {
        SimuObjekt* o = u_.Bearbeitung.Objekte().FindeAnPunkt(p.Modell.X, p.Modell.Y);
        if (o == nullptr) return;
        if (auto* z = dynamic_cast<ZustandObjekt*>(o)) return u_.Dialoge.Zustandsdialog(*z);
        if (auto* w = dynamic_cast<WertObjekt*>(o); w && w->Art == ArtWert) {
            // Kind 1 is the table drawn in the editor. Kind 2, set by UebernimmWertetabelle for a
            // table from a file, goes to the value dialog like an object without a table.
            if (w->Tabellenart == 1) return u_.Dialoge.Tabelleneditor(*w);
            return u_.Dialoge.Wertdialog(*w);
        }
        if (o->Art == ArtVentil) u_.Dialoge.Wertdialog(*o);
    }
};

// Zustand oder Hilfsgröße an den Druckpunkt setzen, wenn dort noch nichts liegt.
class Setzen final : public Werkzeug {
public:
    Setzen(Werkzeugumgebung& u, bool zustand) : Werkzeug(u), zustand_(zustand) {}
    void Druecke(const Mauspunkt& p) override {
        if (u_.Bearbeitung.Objekte().FindeAnPunkt(p.Modell.X, p.Modell.Y) != nullptr) {
            if (zustand_)
                u_.Box.Zeige("Bitte keine Symbole aufeinander legen!", "Zustand zeichnen",
                             MeldungSymbol::Information);
            else
                u_.Box.Zeige("Bitte keine Symbole übereinander legen!", "Hilfsgröße zeichnen",
                             MeldungSymbol::Information);
            return;
        }
        if (zustand_)
            u_.Bearbeitung.SetzeZustand(p.Modell, u_.Namenspuffer);
        else
            u_.Bearbeitung.SetzeWert(p.Modell, u_.Namenspuffer);
        // Counted only after placing, so a refused press uses up no number.
        ++u_.NamensZaehler;
    }

private:
    bool zustand_;
};

// Fluss von einem Zustand oder aus dem Leeren (Wolke) zu einem Zustand, oder von
// einem Zustand ins Leere (Wolke). Jeder Druck verbraucht eine Nummer.
class Ventil final : public Werkzeug {
public:
    using Werkzeug::Werkzeug;
    void Druecke(const Mauspunkt& p) override {
        ++u_.NamensZaehler;
        // Copied because the flow is created only on release, when the shared buffer may already
        // hold another name.
        name_ = u_.Namenspuffer;
        SimuObjekt* start = u_.Bearbeitung.Objekte().FindeAnPunkt(p.Modell.X, p.Modell.Y);
        if (start != nullptr && !IstZustand(start)) return;
        BeginneZug(Ziehform::Fluss, Punktkasten(p.Client), start);
        if (start == nullptr) {
            // Entered after BeginneZug, which overwrites the whole of bild_ and would clear the
            // cloud again.
            bild_.MitWolke = true;
            bild_.Wolke = p.Modell;
        }
    }

protected:
    void Beende(const Mauspunkt& p, const Ziehbild& bild, SimuObjekt* start) override {
        SimuObjekt* z = u_.Bearbeitung.Objekte().FindeAnPunkt(p.Modell.X, p.Modell.Y);
        // A release on another object makes a flow only if that object is a state. From empty
        // space to empty space, or back onto the starting state, nothing is created.
        if (z != nullptr && z != start) {
            // Die Wolke entsteht, wo die vorläufige stand (Druckpunkt im Modell).
            if (IstZustand(z)) u_.Bearbeitung.VerbindeFluss(start, bild.Wolke, z, {}, name_);
        } else if (IstZustand(start) && z == nullptr) {
            u_.Bearbeitung.VerbindeFluss(start, {}, nullptr, p.Modell, name_);
        }
    }

private:
    std::string name_;
};

// Wirkungspfeil von einem Zustand, einer Hilfsgröße oder einem Fluss zu einer
// Hilfsgröße oder einem Fluss.
class Verbindung final : public Werkzeug {
public:
    using Werkzeug::Werkzeug;
    void Druecke(const Mauspunkt& p) override {
        SimuObjekt* start = u_.Bearbeitung.Objekte().FindeAnPunkt(p.Modell.X, p.Modell.Y);
        // The drag never begins without an object, which is why Beende may dereference start.
        if (start == nullptr || start->Art == ArtPfeil || start->Art == ArtWolke) return;
        BeginneZug(Ziehform::Pfeil, Punktkasten(p.Client), start);
    }

protected:
    void Beende(const Mauspunkt& p, const Ziehbild&, SimuObjekt* start) override {
        SimuObjekt* z = u_.Bearbeitung.Objekte().FindeAnPunkt(p.Modell.X, p.Modell.Y);
        if (z == nullptr || z == start) return;
        if (IstZustand(z)) {
            u_.Box.Zeige("Ein Zustand hat keinen Informationseingang!",
                         Windows1252NachUtf8(z->Name), MeldungSymbol::Information);
            return;
        }
        // Looks only at the arrows leaving the start, so an arrow in the opposite direction does
        // not count as a duplicate.
        if (WirktSchonAuf(*start, z)) {
            u_.Box.Zeige("Diese Wirkung existiert bereits!", ModelleditorTitel,
                         MeldungSymbol::Information);
            return;
        }
        // An arrow or a cloud as target ends here without a message.
        if (z->Art == ArtWert || z->Art == ArtVentil) u_.Bearbeitung.VerbindePfeil(*start, *z);
    }

private:
    static bool WirktSchonAuf(const SimuObjekt& quelle, const SimuObjekt* ziel) {
        const int n = GueltigeAnzahl(quelle.AnzahlWirkungen, MaxPfeile);
        for (int i = 0; i < n; ++i) {
            const auto* pfeil = dynamic_cast<const WirkPfeilObjekt*>(
                quelle.Wirkungen[static_cast<std::size_t>(i)].Objekt);
            if (pfeil != nullptr && pfeil->Ziel == ziel) return true;
        }
        return false;
    }
};

// Löscht das getroffene Objekt mit allem, was daran hängt; Wolken nie allein.
class Loeschen final : public Werkzeug {
public:
    using Werkzeug::Werkzeug;
    void Druecke(const Mauspunkt& p) override {
        SimuObjekt* o = u_.Bearbeitung.Objekte().FindeAnPunkt(p.Modell.X, p.Modell.Y);
        // Acts on the press itself; as no drag begins, the later Loslasse returns at once.
        if (o != nullptr && o->Art != ArtWolke) u_.Bearbeitung.Loesche(*o);
    }
};

// Verschiebt Zustände, Hilfsgrößen und Flüsse: die Mitte landet dort, wo der
// Zeiger zuletzt im Fenster war, auch wenn er sich nicht bewegt hat.
class Hand final : public Werkzeug {
public:
    using Werkzeug::Werkzeug;
    void Druecke(const Mauspunkt& p) override {
        SimuObjekt* start = u_.Bearbeitung.Objekte().FindeAnPunkt(p.Modell.X, p.Modell.Y);
        if (start == nullptr || start->Art == ArtPfeil || start->Art == ArtWolke) return;
        BeginneZug(Ziehform::Rahmen, Fokusrahmen(p.Client), start);
    }
    void Bewege(const Mauspunkt& p, bool imFenster) override {
        // Outside the window the frame keeps its last place inside, and Beende takes the target
        // from that frame.
        if (imFenster) bild_.Rechteck = Fokusrahmen(p.Client);
    }

protected:
    void Beende(const Mauspunkt& p, const Ziehbild& bild, SimuObjekt* start) override {
        // The release point supplies only the scroll offset, not the target. A frame around client
        // point (100, 80) with an offset of (0, 200) puts the centre at (100, 280) in the model.
        const Punkt versatz = p.Versatz();
        const Kasten& r = bild.Rechteck;
        u_.Bearbeitung.Verschiebe(
            *start, {(r.Links + r.Rechts) / 2 + versatz.X, (r.Oben + r.Unten) / 2 + versatz.Y});
    }
};

} // namespace

// Das Gummiband einer Verbindung endet am Zeiger.
void Werkzeug::Bewege(const Mauspunkt& p, bool) {
    bild_.Rechteck.Rechts = p.Client.X;
    bild_.Rechteck.Unten = p.Client.Y;
}

void Werkzeug::Beende(const Mauspunkt&, const Ziehbild&, SimuObjekt*) {}

void Werkzeug::BeginneZug(Ziehform form, Kasten rechteck, SimuObjekt* start) {
    // Replaces the whole picture so that nothing, such as a cloud, is left over from an earlier
    // drag.
    bild_ = Ziehbild{form, rechteck, false, {}};
    start_ = start;
}

void Werkzeug::Loslasse(const Mauspunkt& p) {
    if (!Zieht()) return;
    const Ziehbild bild = bild_;
    SimuObjekt* start = start_;
    // Ends the drag before Beende runs, hence the two copies above: while Beende shows a message
    // box, Zieht() is already false.
    Abbrechen();
    // Wurde das Modell unterdessen ersetzt, gibt es den Anfang nicht mehr.
    if (start != nullptr && !u_.Bearbeitung.Enthaelt(start)) return;
    // A null start gets this far only for a flow out of empty space.
    Beende(p, bild, start);
}

void Werkzeug::Abbrechen() {
    bild_ = Ziehbild{};
    start_ = nullptr;
}

// The tool keeps a reference to u, so u must outlive it.
std::unique_ptr<Werkzeug> ErzeugeWerkzeug(int nummer, Werkzeugumgebung& u) {
    switch (nummer) {
    case 1:
        return std::make_unique<Setzen>(u, true);
    case 2:
        return std::make_unique<Ventil>(u);
    case 3:
        return std::make_unique<Setzen>(u, false);
    case 4:
        return std::make_unique<Verbindung>(u);
    case 5:
        return std::make_unique<Loeschen>(u);
    case 6:
        return std::make_unique<Hand>(u);
    default:
        // Number 0 and any unknown number give the selection tool, so the caller never receives a
        // null pointer.
        return std::make_unique<Auswahl>(u);
    }
}
