// Verschieben als Modellgeometrie, ohne zu zeichnen.

#include "editor/Verschiebe.h"
#include "model/ObjektListe.h"
#include "model/Objekte.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Verschieben : public testing::Test {
protected:
    template <class T, class... A> T* Neu(A&&... a) {
        return liste.Einfuegen(std::make_unique<T>(std::forward<A>(a)...));
    }
    ZustandObjekt* Zustand(int x, int y) { return Neu<ZustandObjekt>(x, y, "Z"); }
    VentilObjekt* Fluss(SimuObjekt* q, SimuObjekt* s) { return Neu<VentilObjekt>(0, 0, "F", q, s); }
    // Fluss über sein Ventil bewegen: das Rechteck liegt 16 Pixel darunter.
    void VentilNach(VentilObjekt* v, int x, int y) { Verschiebe(*v, x, y + 16, meldung); }

    ObjektListe liste;
    AufzeichnendeMeldung meldung;
};

} // namespace

// Ventil zwischen Zuständen bei x = 100 und x = 300 bleibt 20 Pixel innerhalb.
TEST_F(Verschieben, VentilZwischenZustaendenBleibtInnen) {
    VentilObjekt* v = Fluss(Zustand(100, 100), Zustand(300, 100));
    const struct {
        int Nach, Erwartet;
    } faelle[] = {{350, 280}, {50, 120}, {200, 200}, {290, 290}, {300, 300}, {301, 280}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Nach);
        VentilNach(v, f.Nach, 60);
        EXPECT_EQ(v->VentilX, f.Erwartet);
        EXPECT_EQ(v->VentilY, 60); // die Höhe folgt frei
        EXPECT_EQ(v->Rechteck, (Kasten{f.Erwartet - 20, 61, f.Erwartet + 20, 91}));
    }
    EXPECT_TRUE(meldung.Eintraege.empty());
}

TEST_F(Verschieben, WolkeSpiegeltSichUmDasVentil) {
    Wolke* quelle = Neu<Wolke>(100, 100);
    ZustandObjekt* z = Zustand(300, 100);
    VentilObjekt* zu = Fluss(quelle, z);
    ASSERT_EQ(zu->VentilX, 200);

    // 30 nach links: die Wolke wandert 60, das Ventil bleibt in der Mitte
    VentilNach(zu, 170, 100);
    EXPECT_EQ(quelle->Mitte(), (Punkt{40, 100}));
    EXPECT_EQ(zu->VentilX, 170);
    // auf andere Höhe: die Wolke geht mit auf die Höhe des Rohrs
    VentilNach(zu, 170, 130);
    EXPECT_EQ(quelle->Mitte(), (Punkt{40, 130}));

    Wolke* senke = Neu<Wolke>(500, 100);
    VentilObjekt* ab = Fluss(z, senke);
    ASSERT_EQ(ab->VentilX, 400);
    VentilNach(ab, 450, 100);
    EXPECT_EQ(senke->Mitte(), (Punkt{600, 100}));
    EXPECT_TRUE(meldung.Eintraege.empty());
}

// Ein Zustand nimmt seine Flüsse mit; die Wolken spiegeln sich, Ventile zwischen
// Zuständen bleiben, wo sie zwischen den neuen Mitten liegen dürfen.
TEST_F(Verschieben, ZustandNimmtSeineFluesseMit) {
    Wolke* wolke = Neu<Wolke>(100, 100);
    ZustandObjekt* z = Zustand(300, 100);
    ZustandObjekt* rechts = Zustand(500, 100);
    VentilObjekt* zu = Fluss(wolke, z);  // Ventil 200
    VentilObjekt* ab = Fluss(z, rechts); // Ventil 400

    Verschiebe(*z, 350, 140, meldung);
    EXPECT_EQ(z->Rechteck, (Kasten{334, 129, 366, 151}));
    EXPECT_EQ(zu->VentilX, 250);
    EXPECT_EQ(zu->VentilY, 140);
    EXPECT_EQ(wolke->Mitte(), (Punkt{150, 140}));
    EXPECT_EQ(ab->VentilX, 450);
    EXPECT_EQ(ab->VentilY, 140);
    EXPECT_EQ(ab->Rechteck, (Kasten{430, 141, 470, 171}));
    EXPECT_EQ(rechts->Mitte(), (Punkt{500, 100}));

    // Über den Nachbarn hinaus: das Ventil bleibt 20 Pixel vor dessen Mitte.
    Verschiebe(*z, 700, 100, meldung);
    EXPECT_EQ(ab->VentilX, 680);
    EXPECT_TRUE(meldung.Eintraege.empty());
}

TEST_F(Verschieben, PfeileFolgenIhrenEnden) {
    WertObjekt* a = Neu<WertObjekt>(100, 50, "A");
    WertObjekt* b = Neu<WertObjekt>(100, 150, "B");
    ZustandObjekt* z = Zustand(300, 150);
    VentilObjekt* v = Fluss(Neu<Wolke>(200, 300), z);
    auto* ab = Neu<WirkPfeilObjekt>(a, b);
    auto* av = Neu<WirkPfeilObjekt>(a, v);
    auto* zb = Neu<WirkPfeilObjekt>(z, b);

    Verschiebe(*a, 300, 50, meldung);
    EXPECT_EQ(a->Rechteck, (Kasten{289, 39, 311, 61}));
    EXPECT_EQ(ab->Rechteck, (Kasten{184, 89, 216, 111}));

    // Fluss: Pfeile zeigen auf die endgültige Lage des Rechtecks
    VentilNach(v, 260, 280);
    ASSERT_EQ(v->Rechteck, (Kasten{240, 281, 280, 311}));
    EXPECT_EQ(av->Rechteck, (Kasten{264, 162, 296, 184})); // um (280, 173)

    // Zustand mit Pfeil
    Verschiebe(*z, 300, 250, meldung);
    EXPECT_EQ(zb->Rechteck, (Kasten{184, 189, 216, 211}));
}

TEST_F(Verschieben, UnmoeglicherFlussMeldetInternenFehler) {
    ZustandObjekt* z = Zustand(100, 100);
    WertObjekt* w = Neu<WertObjekt>(300, 100, "W");
    VentilObjekt* v = Fluss(z, Zustand(300, 100));
    v->Senke = w; // weder Wolke noch Zustand
    VentilNach(v, 350, 60);
    ASSERT_EQ(meldung.Eintraege.size(), 1u);
    EXPECT_EQ(meldung.Eintraege[0].Text, "Verschiebe Ventile!");
    EXPECT_EQ(meldung.Eintraege[0].Titel, "Interner Fehler");
    EXPECT_EQ(meldung.Eintraege[0].Symbol, MeldungSymbol::Keins);
    EXPECT_EQ(meldung.Eintraege[0].Knoepfe, MeldungKnoepfe::Ok);
    EXPECT_EQ(v->VentilX, 350);
    EXPECT_EQ(v->Rechteck, (Kasten{330, 61, 370, 91}));
}

// Zähler aus einer fremden Datei können lügen: gelesen wird nur innerhalb der Listen.
TEST_F(Verschieben, UnsinnigeZaehlerBleibenInDenListen) {
    ZustandObjekt* z = Zustand(100, 100);
    VentilObjekt* v = Fluss(Neu<Wolke>(20, 100), z);
    z->AnzahlZufluesse = 32767;
    z->AnzahlAbfluesse = -5;
    z->AnzahlEingaenge = 1000;
    z->AnzahlWirkungen = -1;
    Verschiebe(*z, 150, 100, meldung);
    EXPECT_EQ(v->VentilX, 110);
    EXPECT_TRUE(meldung.Eintraege.empty());
}
