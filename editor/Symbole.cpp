#include "editor/Symbole.h"

#include "editor/Symbolgeometrie.h"
#include "model/Objekte.h"
#include "platform/Zeichensatz.h"

namespace {

const Stift WeisserStift{Weiss, 1, Linienart::Durchgezogen};

// Stellt beim Verlassen die Schrift wieder her (gewählt, benutzt, gelöscht).
class SchriftWahl {
public:
    SchriftWahl(Zeichenflaeche& f, const Schrift& s) : f_(f), alt_(f.AktuelleSchrift()) {
        f_.SetzeSchrift(s);
    }
    ~SchriftWahl() { f_.SetzeSchrift(alt_); }
    SchriftWahl(const SchriftWahl&) = delete;
    SchriftWahl& operator=(const SchriftWahl&) = delete;

private:
    Zeichenflaeche& f_;
    Schrift alt_;
};

class StiftWahl {
public:
    StiftWahl(Zeichenflaeche& f, const Stift& s) : f_(f), alt_(f.AktuellerStift()) {
        f_.SetzeStift(s);
    }
    ~StiftWahl() { f_.SetzeStift(alt_); }
    StiftWahl(const StiftWahl&) = delete;
    StiftWahl& operator=(const StiftWahl&) = delete;

private:
    Zeichenflaeche& f_;
    Stift alt_;
};

bool HatNamen(const SimuObjekt& o) {
    return dynamic_cast<const ZustandObjekt*>(&o) != nullptr ||
           dynamic_cast<const WertObjekt*>(&o) != nullptr ||
           dynamic_cast<const VentilObjekt*>(&o) != nullptr;
}

void Marke(Zeichenflaeche& f, const Kasten& rechteck, const char* zeichen) {
    f.Text(rechteck, zeichen, TextAusrichtung::Mitte, true);
}

const char* Tabellenmarke(const WertObjekt& w) {
    if (w.Tabellenart == 1) return "~";
    if (w.Tabellenart == 2) return "-";
    return nullptr;
}

void ZeichneZustand(Zeichenflaeche& f, const ZustandObjekt& z) {
    f.Rechteck(z.Rechteck);
    ZeichneName(f, z);
}

// Ohne eingehende Pfeile (Konstante) kommt der zweite Umriss rot.
void ZeichneWert(Zeichenflaeche& f, const WertObjekt& w) {
    SchriftWahl schrift(f, Namensschrift());
    f.Ellipse(w.Rechteck);
    if (w.AnzahlEingaenge == 0) {
        StiftWahl rot(f, Stift{Rot, 1, Linienart::Durchgezogen});
        f.Ellipse(w.Rechteck);
    } else {
        f.Ellipse(w.Rechteck);
    }
    if (const char* marke = Tabellenmarke(w)) Marke(f, w.Rechteck, marke);
    ZeichneName(f, w);
}

void ZeichneFluss(Zeichenflaeche& f, const VentilObjekt& v) {
    const Rohrfigur rohr = BerechneRohr(v);
    for (const auto& linie : rohr.Linien) f.Polylinie(linie);
    if (!rohr.Spitze.empty()) f.Polylinie(rohr.Spitze);
    const Ventilfigur ventil = BerechneVentil({v.VentilX, v.VentilY});
    f.Linie(ventil.StielUnten, ventil.StielOben);
    f.Linie(ventil.QuerLinks, ventil.QuerRechts);
    f.Ellipse(ventil.Kreis);
    ZeichneName(f, v);
}

void ZeichneWolke(Zeichenflaeche& f, const Wolke& w) {
    for (const Kasten& k : Wolkenkreise(w.Mitte())) f.Ellipse(k);
}

void ZeichnePfeil(Zeichenflaeche& f, WirkPfeilObjekt& p) {
    if (p.Quelle == nullptr || p.Ziel == nullptr) return;
    const Wirkpfeilfigur figur = BerechneWirkpfeil(p.Quelle->Mitte(), p.Ziel->Mitte());
    f.Linie(figur.Anfang, figur.Ende);
    f.Polygon({figur.Spitze.begin(), figur.Spitze.end()});
    ZentrierePfeil(p);
}

// Beim Löschen bleibt der Hintergrundmodus, wie er ist.
void Name(Zeichenflaeche& f, const SimuObjekt& o, bool loeschen) {
    SchriftWahl schrift(f, Namensschrift());
    const int h = f.Zeilenhoehe();
    if (!loeschen) f.SetzeHintergrundTransparent(true);
    const std::string name = Windows1252NachUtf8(o.Name);
    const Kasten kasten = Namenskasten(o.Rechteck, h, f.TextBreite(name));
    f.Text(kasten, name, TextAusrichtung::Mitte, false);
    if (!o.Definiert) Marke(f, o.Rechteck, "?");
}

} // namespace

Schrift Namensschrift() {
    return Schrift{"Arial", 14, 400};
}

Stift StiftFuer(const SimuObjekt& o) {
    const bool blau = dynamic_cast<const ZustandObjekt*>(&o) != nullptr ||
                      dynamic_cast<const VentilObjekt*>(&o) != nullptr ||
                      dynamic_cast<const Wolke*>(&o) != nullptr;
    return Stift{blau ? Blau : Schwarz, 1, Linienart::Durchgezogen};
}

void Zeichne(Zeichenflaeche& f, SimuObjekt& o) {
    StiftWahl stift(f, StiftFuer(o));
    ZeichneSymbol(f, o);
}

void Loesche(Zeichenflaeche& f, SimuObjekt& o) {
    {
        StiftWahl weiss(f, WeisserStift);
        ZeichneSymbol(f, o);
    }
    LoescheName(f, o);
    if (const auto* w = dynamic_cast<const WertObjekt*>(&o)) {
        {
            StiftWahl weiss(f, WeisserStift);
            f.Ellipse(w->Rechteck);
        }
        if (const char* marke = Tabellenmarke(*w)) {
            SchriftWahl schrift(f, Namensschrift());
            f.SetzeTextfarbe(Weiss);
            Marke(f, w->Rechteck, marke);
            f.SetzeTextfarbe(Schwarz);
        }
    }
}

void ZeichneSymbol(Zeichenflaeche& f, SimuObjekt& o) {
    if (auto* z = dynamic_cast<ZustandObjekt*>(&o)) return ZeichneZustand(f, *z);
    if (auto* w = dynamic_cast<WertObjekt*>(&o)) return ZeichneWert(f, *w);
    if (auto* v = dynamic_cast<VentilObjekt*>(&o)) return ZeichneFluss(f, *v);
    if (auto* w = dynamic_cast<Wolke*>(&o)) return ZeichneWolke(f, *w);
    if (auto* p = dynamic_cast<WirkPfeilObjekt*>(&o)) return ZeichnePfeil(f, *p);
    // Die alte Konstante lebt nur beim Laden und hat kein Symbol.
}

void ZeichneName(Zeichenflaeche& f, const SimuObjekt& o) {
    if (HatNamen(o)) Name(f, o, false);
}

void LoescheName(Zeichenflaeche& f, const SimuObjekt& o) {
    if (!HatNamen(o)) return;
    f.SetzeTextfarbe(Weiss);
    Name(f, o, true);
    f.SetzeTextfarbe(Schwarz);
}

void ZeichneModell(Zeichenflaeche& f, const ObjektListe& liste) {
    for (const auto& o : liste)
        if (o->Art != ArtZustand) Zeichne(f, *o);
    for (const auto& o : liste)
        if (o->Art == ArtZustand) Zeichne(f, *o);
}
