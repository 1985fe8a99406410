// Gesten mit der Maus, ohne Fenster: Druck, Zug, Loslassen, Doppelklick und
// rechte Taste über die Mausbedienung, geprüft am Modell.

#include "Editorprobe.h"

#include "platform/AufzeichnendeZeichenflaeche.h"

namespace {

using Gesten = Editorprobe;

SimuObjekt* Bei(const Modell& m, int x, int y) {
    return m.Objekte.FindeAnPunkt(x, y);
}

TEST_F(Gesten, ZustandUndHilfsgroesseMitNamenAusDemZaehler) {
    Waehle(1);
    Klick(100, 100);
    Waehle(3);
    Klick(200, 100);
    ASSERT_EQ(modell.Objekte.Anzahl(), 2);
    EXPECT_EQ(modell.Objekte.An(0)->Name, "namenslos_1");
    EXPECT_EQ(modell.Objekte.An(0)->Mitte(), (Punkt{100, 100}));
    EXPECT_EQ(modell.Objekte.An(1)->Name, "namenslos_2");
    EXPECT_EQ(modell.Objekte.An(1)->Art, ArtWert);
    EXPECT_EQ(maus.NamensZaehler(), 3);
    EXPECT_TRUE(meldung.Eintraege.empty());
}

// Nur der Druckpunkt zählt; der Zähler bleibt bei einer Weigerung stehen.
TEST_F(Gesten, KeineSymboleAufeinander) {
    Waehle(1);
    Klick(100, 100);
    Klick(110, 105);
    Waehle(3);
    Klick(90, 95);
    Klick(130, 100); // überlappt, aber der Punkt ist frei
    EXPECT_EQ(modell.Objekte.Anzahl(), 2);
    ASSERT_EQ(meldung.Eintraege.size(), 2u);
    EXPECT_EQ(meldung.Eintraege[0].Text, "Bitte keine Symbole aufeinander legen!");
    EXPECT_EQ(meldung.Eintraege[0].Titel, "Zustand zeichnen");
    EXPECT_EQ(meldung.Eintraege[1].Text, "Bitte keine Symbole übereinander legen!");
    EXPECT_EQ(meldung.Eintraege[1].Titel, "Hilfsgröße zeichnen");
    for (const auto& e : meldung.Eintraege) EXPECT_EQ(e.Symbol, MeldungSymbol::Information);
    EXPECT_EQ(modell.Objekte.An(1)->Name, "namenslos_2");
}

TEST_F(Gesten, FlussVomZustandInsLeereMitWolke) {
    auto* z = Zustand(100, 100, "Lager");
    Waehle(2);
    Ziehe({100, 100}, {300, 120});
    ASSERT_EQ(modell.Objekte.Anzahl(), 3);
    auto* wolke = dynamic_cast<Wolke*>(modell.Objekte.An(1));
    auto* fluss = dynamic_cast<VentilObjekt*>(modell.Objekte.An(2));
    ASSERT_TRUE(wolke && fluss);
    EXPECT_EQ(fluss->Name, "namenslos_1"); // der Zähler beim Druck
    EXPECT_EQ(maus.NamensZaehler(), 2);
    EXPECT_EQ(wolke->Mitte(), (Punkt{300, 120}));
    EXPECT_EQ(wolke->Fluss, fluss);
    EXPECT_EQ(fluss->Quelle, z);
    EXPECT_EQ(fluss->Senke, wolke);
    EXPECT_EQ(z->AnzahlAbfluesse, 1);
    EXPECT_EQ(fluss->VentilX, 200);
    EXPECT_EQ(fluss->VentilY, 120); // auf der Höhe der Wolke
    EXPECT_TRUE(modell.Objekte.VerweiseStimmig());
    EXPECT_FALSE(maus.Zieht());
}

TEST_F(Gesten, FlussAusDemLeerenInEinenZustand) {
    auto* z = Zustand(300, 100, "Lager");
    Waehle(2);
    maus.LinksDruck(P(100, 110));
    EXPECT_TRUE(maus.Bild().MitWolke); // vorläufige Wolke am Druckpunkt
    EXPECT_EQ(maus.Bild().Wolke, (Punkt{100, 110}));
    maus.LinksLos(P(300, 100));
    ASSERT_EQ(modell.Objekte.Anzahl(), 3);
    auto* wolke = dynamic_cast<Wolke*>(modell.Objekte.An(1));
    ASSERT_NE(wolke, nullptr);
    EXPECT_EQ(wolke->Mitte(), (Punkt{100, 110}));
    EXPECT_EQ(z->AnzahlZufluesse, 1);
    EXPECT_TRUE(modell.Objekte.VerweiseStimmig());
}

// Vom Leeren ins Leere, auf eine Hilfsgröße oder zurück auf den Anfang: nichts,
// aber jeder Druck mit dem Flusswerkzeug verbraucht eine Nummer.
TEST_F(Gesten, FlussOhneGueltigesEndeEntstehtNicht) {
    auto* z = Zustand(100, 100, "Lager");
    auto* w = Wert(300, 300, "Rate");
    Waehle(2);
    const struct {
        Punkt Von, Nach;
    } zuege[] = {{{400, 400}, {500, 400}},
                 {{400, 300}, {300, 300}},
                 {{100, 100}, {105, 100}},
                 {{300, 300}, {100, 100}},
                 {{100, 100}, {300, 300}}};
    int zaehler = maus.NamensZaehler();
    for (const auto& zug : zuege) {
        Ziehe(zug.Von, zug.Nach);
        EXPECT_EQ(modell.Objekte.Anzahl(), 2);
        EXPECT_EQ(maus.NamensZaehler(), ++zaehler);
        EXPECT_EQ(maus.Bild(), Ziehbild{}); // keine Wolke bleibt stehen
    }
    EXPECT_EQ(z->AnzahlAbfluesse, 0);
    EXPECT_EQ(w->AnzahlEingaenge, 0);
    EXPECT_TRUE(meldung.Eintraege.empty());
}

TEST_F(Gesten, FlussZwischenZustaenden) {
    auto* a = Zustand(100, 100, "A");
    auto* b = Zustand(300, 200, "B");
    Waehle(2);
    Ziehe({100, 100}, {300, 200});
    ASSERT_EQ(modell.Objekte.Anzahl(), 3);
    auto* f = dynamic_cast<VentilObjekt*>(modell.Objekte.An(2));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Quelle, a);
    EXPECT_EQ(f->Senke, b);
    EXPECT_EQ(a->AnzahlAbfluesse, 1);
    EXPECT_EQ(b->AnzahlZufluesse, 1);
    EXPECT_EQ((Punkt{f->VentilX, f->VentilY}), (Punkt{200, 150}));
}

TEST_F(Gesten, PfeilRegelnUndMeldungen) {
    auto* quelle = Wert(100, 100, "Rate");
    auto* raeuber = Zustand(300, 100, "R\xe4uber");
    auto* ziel = Wert(100, 300, "Ziel");
    Waehle(4);
    Ziehe({100, 100}, {300, 100}); // in einen Zustand
    Ziehe({100, 100}, {102, 101}); // auf sich selbst: nichts
    Ziehe({100, 100}, {500, 500}); // ins Leere: nichts
    ziel->Definiert = true;
    Ziehe({100, 100}, {100, 300});
    Ziehe({100, 100}, {100, 300}); // derselbe noch einmal
    Ziehe({100, 300}, {100, 100}); // die Gegenrichtung ist erlaubt
    ASSERT_EQ(meldung.Eintraege.size(), 2u);
    EXPECT_EQ(meldung.Eintraege[0].Text, "Ein Zustand hat keinen Informationseingang!");
    EXPECT_EQ(meldung.Eintraege[0].Titel, "Räuber"); // der Name des Zustands, als UTF-8
    EXPECT_EQ(meldung.Eintraege[1].Text, "Diese Wirkung existiert bereits!");
    EXPECT_EQ(meldung.Eintraege[1].Titel, "Modelleditor");
    EXPECT_EQ(Anzahl(ArtPfeil), 2);
    EXPECT_EQ(raeuber->AnzahlEingaenge, 0);
    EXPECT_FALSE(ziel->Definiert); // zeigt "?"
    EXPECT_EQ(quelle->AnzahlWirkungen, 1);
    EXPECT_EQ(quelle->AnzahlEingaenge, 1);
    EXPECT_TRUE(modell.Objekte.VerweiseStimmig());
}

TEST_F(Gesten, PfeilAufDasVentilMachtDenFlussUndefiniert) {
    auto* z = Zustand(100, 100, "Lager");
    Waehle(2);
    Ziehe({100, 100}, {300, 100});
    auto* f = dynamic_cast<VentilObjekt*>(modell.Objekte.An(2));
    ASSERT_NE(f, nullptr);
    f->Definiert = true;
    Waehle(4);
    const Punkt ventil = f->Mitte();
    Ziehe({100, 100}, ventil);
    // Wolken und Pfeile beginnen keinen Pfeil.
    Ziehe({300, 100}, ventil);
    EXPECT_EQ(z->AnzahlWirkungen, 1);
    EXPECT_EQ(f->AnzahlEingaenge, 1);
    EXPECT_FALSE(f->Definiert);
    EXPECT_EQ(Anzahl(ArtPfeil), 1);
}

TEST_F(Gesten, LoeschenEinerHilfsgroesseDieZweiFluesseSpeist) {
    auto* z = Zustand(100, 100, "Lager");
    Wert(200, 300, "Rate");
    Waehle(2);
    Ziehe({100, 100}, {300, 100});
    Ziehe({20, 100}, {100, 100});
    ASSERT_EQ(Anzahl(ArtVentil), 2);
    Waehle(4);
    std::vector<SimuObjekt*> fluesse;
    for (const auto& o : modell.Objekte)
        if (o->Art == ArtVentil) fluesse.push_back(o.get());
    for (SimuObjekt* f : fluesse) {
        Ziehe({200, 300}, f->Mitte());
        f->Definiert = true;
    }
    Waehle(5);
    Klick(200, 300);
    EXPECT_EQ(Bei(modell, 200, 300), nullptr);
    EXPECT_EQ(Anzahl(ArtPfeil), 0);
    EXPECT_EQ(Anzahl(ArtWert), 0);
    for (SimuObjekt* f : fluesse) {
        EXPECT_FALSE(f->Definiert);
        EXPECT_EQ(f->AnzahlEingaenge, 0);
    }
    EXPECT_EQ(z->AnzahlZufluesse + z->AnzahlAbfluesse, 2);
    EXPECT_TRUE(modell.Objekte.VerweiseStimmig());
}

TEST_F(Gesten, LoeschenEinesZustandsNimmtFluesseUndWolkenMit) {
    Zustand(100, 100, "A");
    auto* b = Zustand(300, 100, "B");
    Waehle(2);
    Ziehe({100, 100}, {300, 100});
    Ziehe({100, 100}, {100, 300});
    Ziehe({20, 100}, {100, 100});
    Waehle(5);
    Klick(100, 300); // eine Wolke allein: nichts
    EXPECT_EQ(modell.Objekte.Anzahl(), 7);
    Klick(100, 100);
    ASSERT_EQ(modell.Objekte.Anzahl(), 1);
    EXPECT_EQ(modell.Objekte.An(0), b);
    EXPECT_EQ(b->AnzahlZufluesse, 0);
    EXPECT_TRUE(meldung.Eintraege.empty());
}

TEST_F(Gesten, HandOhneBewegungSetztDieMitteAufDenDruckpunkt) {
    auto* w = Wert(100, 100, "Rate");
    Waehle(6);
    maus.LinksDruck(P(105, 108));
    EXPECT_TRUE(maus.ZeigtVerschiebezeiger());
    EXPECT_EQ(maus.Bild().Rechteck, (Kasten{85, 93, 125, 123}));
    maus.LinksLos(P(105, 108));
    EXPECT_EQ(w->Mitte(), (Punkt{105, 108}));
    EXPECT_FALSE(maus.ZeigtVerschiebezeiger());
}

// Außerhalb des Fensters bleibt der Rahmen, wo der Zeiger zuletzt drinnen war.
TEST_F(Gesten, HandNimmtDenLetztenPunktImFenster) {
    auto* a = Zustand(100, 100, "A");
    Waehle(2);
    Ziehe({100, 100}, {300, 100});
    auto* f = dynamic_cast<VentilObjekt*>(modell.Objekte.An(2));
    Waehle(6);
    maus.LinksDruck(P(100, 100));
    maus.Bewegung(P(150, 160), true);
    maus.Bewegung(P(900, 900), false);
    maus.LinksLos(P(900, 900));
    EXPECT_EQ(a->Mitte(), (Punkt{150, 160}));
    EXPECT_EQ(f->VentilY, 160); // der Fluss wandert mit
    EXPECT_TRUE(modell.Objekte.VerweiseStimmig());
    // Pfeile und Wolken bleiben liegen.
    maus.LinksDruck(P(300, 100));
    EXPECT_FALSE(maus.Zieht());
}

TEST_F(Gesten, RollversatzGiltFuerModellpunkte) {
    Waehle(1);
    const Mauspunkt p{{10, 10}, {40, 25}};
    maus.LinksDruck(p);
    maus.LinksLos(p);
    ASSERT_EQ(modell.Objekte.Anzahl(), 1);
    EXPECT_EQ(modell.Objekte.An(0)->Mitte(), (Punkt{40, 25}));
    // Die Wolke eines Flusses aus dem Leeren entsteht, wo die vorläufige stand:
    // am Druckpunkt im Modell, auch wenn inzwischen gerollt wurde.
    Waehle(2);
    maus.LinksDruck({{200, 30}, {230, 45}});
    maus.LinksLos({{40, 25}, {40, 25}}); // wieder ungerollt, auf dem Zustand
    ASSERT_EQ(modell.Objekte.Anzahl(), 3);
    EXPECT_EQ(modell.Objekte.An(1)->Mitte(), (Punkt{230, 45}));
}

TEST_F(Gesten, DoppelklickMitDemZustandswerkzeugSetztEinenZustand) {
    Waehle(1);
    maus.LinksDruck(P(100, 100));
    maus.LinksLos(P(100, 100));
    maus.Doppelklick(P(100, 100));
    maus.LinksLos(P(100, 100));
    EXPECT_EQ(modell.Objekte.Anzahl(), 1);
    EXPECT_TRUE(dialoge.Aufrufe.empty());
    EXPECT_TRUE(meldung.Eintraege.empty());
}

TEST_F(Gesten, DoppelklickOeffnetDenDialogDerArt) {
    auto* z = Zustand(100, 100, "Lager");
    auto* w = Wert(100, 300, "Rate");
    auto* t = Wert(300, 300, "Kurve");
    t->Tabellenart = 1;
    auto* d = Wert(500, 300, "Datei");
    d->Tabellenart = 2;
    Waehle(2);
    Ziehe({100, 100}, {300, 100});
    auto* f = modell.Objekte.An(5);
    Waehle(4);
    Ziehe({100, 300}, f->Mitte());
    Waehle(0);
    for (Punkt p : {z->Mitte(), w->Mitte(), t->Mitte(), d->Mitte(), f->Mitte(), Punkt{300, 100},
                    Punkt{700, 700}})
        maus.Doppelklick(P(p.X, p.Y));
    const std::vector<Dialogaufruf> erwartet{
        {"Zustand", z}, {"Wert", w}, {"Tabelle", t}, {"Wert", d}, {"Wert", f}};
    EXPECT_EQ(dialoge.Aufrufe, erwartet); // Wolke und leerer Platz: keiner
}

TEST_F(Gesten, RechteTasteOeffnetDenNamensdialog) {
    auto* z = Zustand(100, 100, "Lager");
    auto* w = Wert(100, 300, "Rate");
    Waehle(4);
    Ziehe({100, 300}, {102, 300}); // nichts
    Waehle(2);
    Ziehe({100, 100}, {300, 100});
    Waehle(4);
    Ziehe({100, 300}, modell.Objekte.An(3)->Mitte());
    const Punkt pfeil = modell.Objekte.An(4)->Mitte();
    for (int werkzeug : {0, 5}) {
        Waehle(werkzeug);
        for (Punkt p : {z->Mitte(), w->Mitte(), pfeil, Punkt{300, 100}, Punkt{700, 700}})
            maus.RechtsDruck(P(p.X, p.Y));
    }
    const std::vector<Dialogaufruf> erwartet{{"Name", z}, {"Name", w}, {"Name", z}, {"Name", w}};
    EXPECT_EQ(dialoge.Aufrufe, erwartet);
    EXPECT_EQ(modell.Objekte.Anzahl(), 5); // die rechte Taste löscht nichts
}

TEST_F(Gesten, GeaendertBeiJederGeste) {
    const auto pruefe = [this](const char* was, auto geste, bool erwartet) {
        datei.Geaendert = false;
        geste();
        EXPECT_EQ(datei.Geaendert, erwartet) << was;
    };
    Waehle(0);
    pruefe(
        "Druck ins Leere", [&] { maus.LinksDruck(P(5, 5)); }, true);
    pruefe(
        "Loslassen ohne Zug", [&] { maus.LinksLos(P(5, 5)); }, false);
    pruefe(
        "Bewegung", [&] { maus.Bewegung(P(9, 9), true); }, false);
    pruefe(
        "Rechts ins Leere", [&] { maus.RechtsDruck(P(5, 5)); }, true);
    Waehle(3);
    pruefe(
        "Doppelklick", [&] { maus.Doppelklick(P(5, 5)); }, true);
    Waehle(2);
    maus.LinksDruck(P(50, 50));
    pruefe(
        "Loslassen am Ende eines Zugs", [&] { maus.LinksLos(P(80, 50)); }, true);
    maus.LinksDruck(P(50, 50));
    pruefe(
        "Escape", [&] { maus.Abbrechen(); }, false);
}

// Escape bricht den Zug jedes Werkzeugs ab; das Modell bleibt, wie es war.
TEST_F(Gesten, EscapeBrichtDenZugAb) {
    auto* z = Zustand(100, 100, "Lager");
    auto* w = Wert(100, 300, "Rate");
    for (int werkzeug : {2, 4, 6}) {
        SCOPED_TRACE(werkzeug);
        Waehle(werkzeug);
        maus.LinksDruck(P(100, werkzeug == 4 ? 300 : 100));
        EXPECT_TRUE(maus.Zieht());
        maus.Bewegung(P(300, 200), true);
        EXPECT_TRUE(maus.Abbrechen());
        EXPECT_FALSE(maus.Zieht());
        maus.LinksLos(P(300, 200));
        EXPECT_EQ(modell.Objekte.Anzahl(), 2);
        EXPECT_EQ(z->Mitte(), (Punkt{100, 100}));
    }
    EXPECT_FALSE(maus.Abbrechen());
    EXPECT_EQ(w->AnzahlEingaenge, 0);
}

// Ein Zug, dessen Anfang verschwindet (neues Modell während des Zugs), endet ohne Folgen.
TEST_F(Gesten, ZugUeberlebtDasErsetzteModell) {
    Zustand(100, 100, "Lager");
    Waehle(6);
    maus.LinksDruck(P(100, 100));
    modell.Objekte.Leere();
    maus.LinksLos(P(200, 200));
    EXPECT_EQ(modell.Objekte.Anzahl(), 0);
}

// Ein Name, den das Modell schon trägt, wird nicht noch einmal vergeben.
TEST_F(Gesten, VergebeneNamenWerdenUebersprungen) {
    Zustand(100, 100, "namenslos_1");
    Zustand(100, 200, "namenslos_2");
    Waehle(3);
    Klick(300, 100);
    EXPECT_EQ(modell.Objekte.An(2)->Name, "namenslos_3");
    EXPECT_EQ(maus.NamensZaehler(), 4);
}

TEST_F(Gesten, ZiehbildDesFlussesAlsUeberlagerung) {
    Waehle(2);
    maus.LinksDruck({{10, 20}, {40, 35}});
    maus.Bewegung({{110, 60}, {140, 75}}, true);
    const Ziehbild bild = maus.Bild();
    EXPECT_EQ(bild.Form, Ziehform::Fluss);
    EXPECT_EQ(bild.Rechteck, (Kasten{10, 20, 110, 60}));
    AufzeichnendeZeichenflaeche f;
    ZeichneZiehbild(f, bild, {30, 15});
    // Wolke aus vier Kreisen (nicht umgekehrt), zwei Linien und das Ventil (umgekehrt).
    const auto kreise = f.Nur(Grundelement::Ellipse);
    ASSERT_EQ(kreise.size(), 5u);
    EXPECT_EQ(kreise[0].Kasten_, (Kasten{9, 12, 18, 21})); // um (10, 20) im Client
    EXPECT_FALSE(kreise[0].Invertierend);
    EXPECT_EQ(kreise[4].Kasten_, (Kasten{49, 45, 71, 67})); // Ventil in der Mitte (60, 40)
    const auto linien = f.Nur(Grundelement::Linie);
    ASSERT_EQ(linien.size(), 4u);
    EXPECT_EQ(linien[0].Punkte, (std::vector<Punkt>{{10, 18}, {110, 58}}));
    EXPECT_EQ(linien[1].Punkte, (std::vector<Punkt>{{10, 22}, {110, 62}}));
    for (const auto& l : linien) EXPECT_TRUE(l.Invertierend);
    EXPECT_TRUE(kreise[4].Invertierend);
}

TEST_F(Gesten, ZiehbildDerHandIstEinGepunkteterRahmen) {
    Wert(100, 100, "Rate");
    Waehle(6);
    maus.LinksDruck(P(100, 100));
    AufzeichnendeZeichenflaeche f;
    ZeichneZiehbild(f, maus.Bild(), {0, 0});
    ASSERT_EQ(f.Befehle.size(), 1u);
    EXPECT_EQ(f.Befehle[0].Element, Grundelement::Rechteck);
    EXPECT_EQ(f.Befehle[0].Kasten_, (Kasten{80, 85, 120, 115}));
    EXPECT_TRUE(f.Befehle[0].Invertierend);
    EXPECT_EQ(f.Befehle[0].Stift_.Art, Linienart::Gepunktet);
    EXPECT_EQ(f.AktuellerStift(), Stift{}); // Zustand der Fläche zurück
    AufzeichnendeZeichenflaeche leer;
    ZeichneZiehbild(leer, Ziehbild{}, {0, 0});
    EXPECT_TRUE(leer.Befehle.empty());
}

} // namespace
