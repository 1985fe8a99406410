/*
 * Paints the picture of a running drag on top of the drawn model. A cloud comes first in normal
 * mode, converted from model to client coordinates, then the band or frame in inverting mode at
 * client coordinates as they are. Inverting is switched off and the caller's pen put back at the
 * end.
 */
#include "editor/Ziehbild.h"

#include "editor/Symbolgeometrie.h"

namespace {

void FlussGummiband(Zeichenflaeche& f, const Kasten& r) {
    f.Linie({r.Links, r.Oben - 2}, {r.Rechts, r.Unten - 2});
    f.Linie({r.Links, r.Oben + 2}, {r.Rechts, r.Unten + 2});
    // Integer halves: Links 10 and Rechts 25 put the valve at x 17.
    const Ventilfigur v = BerechneVentil({(r.Links + r.Rechts) / 2, (r.Oben + r.Unten) / 2});
    f.Linie(v.StielUnten, v.StielOben);
    f.Linie(v.QuerLinks, v.QuerRechts);
    f.Ellipse(v.Kreis);
}

} // namespace

void ZeichneZiehbild(Zeichenflaeche& f, const Ziehbild& bild, Punkt versatz) {
    // Without a form nothing is drawn, not even a cloud with MitWolke set.
    if (bild.Form == Ziehform::Keine) return;
    const Stift alterStift = f.AktuellerStift();
    if (bild.MitWolke) {
        // Die vorläufige Wolke gehört zum Bild des Modells: schwarz, nicht umgekehrt.
        f.SetzeStift(Stift{});
        // With versatz.X 150, a cloud at model x 400 lands at client x 250.
        const Punkt mitte{bild.Wolke.X - versatz.X, bild.Wolke.Y - versatz.Y};
        for (const Kasten& k : Wolkenkreise(mitte)) f.Ellipse(k);
    }
    f.SetzeInvertierend(true);
    switch (bild.Form) {
    case Ziehform::Fluss:
        f.SetzeStift(Stift{});
        FlussGummiband(f, bild.Rechteck);
        break;
    case Ziehform::Pfeil:
        f.SetzeStift(Stift{});
        f.Linie({bild.Rechteck.Links, bild.Rechteck.Oben},
                {bild.Rechteck.Rechts, bild.Rechteck.Unten});
        break;
    case Ziehform::Rahmen:
        f.SetzeStift(Stift{Schwarz, 1, Linienart::Gepunktet});
        f.Rechteck(bild.Rechteck);
        break;
    case Ziehform::Keine:
        break;
    }
    f.SetzeInvertierend(false);
    f.SetzeStift(alterStift);
}
