/*
 * Checks an owning list of model objects: lookup by point and name, growth, compaction, deletion,
 * sorting by dependency and the replacement of constants. The tests build small models through
 * Einfuegen, which takes over a unique_ptr and returns the raw pointer the test goes on using.
 * Flows and arrows enter themselves in the objects they join when they are constructed. Deletion
 * takes two steps: MarkiereGeloescht marks an object and what hangs on it, then Packe destroys the
 * marked entries, and pointers to them are dead from then on. Sortiere moves entries but not the
 * objects, so held pointers stay good and IndexVon gives the new place.
 */
#include "model/ObjektListe.h"
#include "model/Objekte.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Reads the names in list order, so one comparison with a literal vector checks contents, order
// and count together.
std::vector<std::string> Namen(const ObjektListe& l) {
    std::vector<std::string> n;
    for (const auto& o : l) n.push_back(o->Name);
    return n;
}

// The arrow runs from q to z, meaning that z reads q. Its constructor enters it in the effects of
// q and the inputs of z, so both must exist already; q and z may be the same object.
WirkPfeilObjekt* Pfeil(ObjektListe& l, SimuObjekt* q, SimuObjekt* z) {
    return l.Einfuegen(std::make_unique<WirkPfeilObjekt>(q, z));
}

// Fluss aus einer neuen Wolke in den Zustand, wie der Editor ihn anlegt.
VentilObjekt* FlussAusWolke(ObjektListe& l, ZustandObjekt* z, const char* name) {
    // The cloud sits 200 to the left of the state and at its height. Its address stays valid after
    // the move below, because moving a unique_ptr does not move the object.
    auto w = std::make_unique<Wolke>(z->Mitte().X - 200, z->Mitte().Y);
    auto f = std::make_unique<VentilObjekt>(0, 0, name, w.get(), z);
    // Flow and cloud must know each other: the flow got the cloud through its constructor, the
    // cloud gets the flow here. This has to come before the moves, which leave w and f empty.
    w->SetzeFluss(f.get(), l);
    l.Einfuegen(std::move(w));
    return l.Einfuegen(std::move(f));
}

// Mirror image of FlussAusWolke: the state is the source and the cloud, 200 to its right, the
// target, so the flow counts among the outflows of the state.
VentilObjekt* FlussInWolke(ObjektListe& l, ZustandObjekt* z, const char* name) {
    auto w = std::make_unique<Wolke>(z->Mitte().X + 200, z->Mitte().Y);
    auto f = std::make_unique<VentilObjekt>(0, 0, name, z, w.get());
    w->SetzeFluss(f.get(), l);
    l.Einfuegen(std::move(w));
    return l.Einfuegen(std::move(f));
}

TEST(ObjektListe, FindeAnPunktNimmtDenErstenTreffer) {
    ObjektListe l;
    auto* a = l.Einfuegen(std::make_unique<ZustandObjekt>(100, 100, "A"));
    auto* b = l.Einfuegen(std::make_unique<WertObjekt>(200, 100, "B"));
    // Das Rechteck des Pfeils A → B liegt um (150, 100) und deckt B nicht; einer über B:
    auto* c = l.Einfuegen(std::make_unique<WertObjekt>(200, 200, "C"));
    // This arrow covers 184 to 216 by 139 to 161 and touches neither B nor C. The next one shares
    // its centre with B, so at (200, 100) list order alone decides: B at index 1 wins over q at
    // index 4 until sorting.
    auto* p = Pfeil(l, c, b); // Mitte (200, 150)
    auto* q = Pfeil(l, b, b); // Mitte (200, 100), über B
    EXPECT_EQ(l.FindeAnPunkt(100, 100), a);
    EXPECT_EQ(l.FindeAnPunkt(200, 100), b);
    EXPECT_EQ(l.FindeAnPunkt(200, 150), p);
    EXPECT_EQ(l.FindeAnPunkt(500, 500), nullptr);
    ASSERT_TRUE(l.Sortiere());
    EXPECT_EQ(l.FindeAnPunkt(200, 100), q) << "nach dem Sortieren stehen Pfeile vorn";
}

TEST(ObjektListe, NamenGrossUndKleinUnterschieden) {
    ObjektListe l;
    EXPECT_EQ(l.FindeName("Bestand"), nullptr);
    EXPECT_FALSE(l.NameVergeben("Bestand"));
    auto* z = l.Einfuegen(std::make_unique<ZustandObjekt>(0, 0, "Bestand"));
    // Fills the limit of 32 characters exactly. The object below is therefore stored under lang
    // alone, and a search for lang + "zzz" is cut to the same name. Shorter prefixes such as
    // "Besta" still do not match.
    const std::string lang(32, 'x');
    auto* w = l.Einfuegen(std::make_unique<WertObjekt>(0, 0, lang + "abc"));
    EXPECT_EQ(l.FindeName("Bestand"), z);
    EXPECT_EQ(l.FindeName("bestand"), nullptr);
    EXPECT_EQ(l.FindeName("Besta"), nullptr);
    EXPECT_TRUE(l.NameVergeben("Bestand"));
    EXPECT_FALSE(l.NameVergeben("BESTAND"));
    EXPECT_FALSE(l.NameVergeben("Bestan"));
    // nur die ersten 32 Zeichen zählen
    EXPECT_TRUE(l.NameVergeben(lang + "zzz"));
    EXPECT_EQ(l.FindeName(lang), w);
}

// An empty list counts as defined. A cloud is defined from construction and changes nothing, while
// a new state starts undefined and is enough on its own to turn the answer to false.
TEST(ObjektListe, AlleDefiniert) {
    ObjektListe l;
    EXPECT_TRUE(l.AlleDefiniert());
    l.Einfuegen(std::make_unique<Wolke>(0, 0));
    EXPECT_TRUE(l.AlleDefiniert());
    auto* z = l.Einfuegen(std::make_unique<ZustandObjekt>(0, 0, "Z"));
    EXPECT_FALSE(l.AlleDefiniert());
    z->Definiert = true;
    EXPECT_TRUE(l.AlleDefiniert());
}

TEST(ObjektListe, EinfuegenLaesstLimitUmDeltaWachsen) {
    ObjektListe l;
    // Two entries fit; the third raises the limit once by Delta, 2 + 3 = 5. The empty pointer
    // inserted afterwards must not become an entry, since loops such as the one in Namen
    // dereference each element.
    l.Limit = 2;
    l.Delta = 3;
    for (int i = 0; i < 3; ++i) l.Einfuegen(std::make_unique<WertObjekt>(0, 0, "w"));
    EXPECT_EQ(l.Limit, 5);
    l.Einfuegen(std::unique_ptr<WertObjekt>());
    EXPECT_EQ(l.Anzahl(), 3) << "keine leeren Einträge";
}

// Zählt, wie oft Objekte enden: jedes genau einmal, ob es in den Blöcken der
// Liste liegt oder von außen kam.
struct Gezaehlt : WertObjekt {
    Gezaehlt(const std::string& name, int& enden) : WertObjekt(0, 0, name), Enden(enden) {}
    // Overrides the virtual destructor of the base, so the end is counted even when the object is
    // destroyed through a base pointer.
    ~Gezaehlt() override { ++Enden; }
    int& Enden;
};

TEST(ObjektListe, ObjekteInBloeckenEndenGenauEinmal) {
    // Declared outside the inner block because the destructors still write to it while the lists
    // are being torn down.
    int enden = 0;
    {
        ObjektListe a;
        // Starting at 0 and growing by 1 makes the limit follow the count, hence 600 after 600
        // insertions.
        a.Limit = 0;
        a.Delta = 1;
        // Mehr als ein Block, dazwischen Objekte von außen.
        for (int i = 0; i < 600; ++i) {
            // i = 0, 100, …, 500 gives six objects allocated on their own; the other 594 are built
            // by LegeAn. Both kinds share one index sequence, which is why b101 and h200 are found
            // at 101 and 200.
            if (i % 100 == 0)
                a.Einfuegen(std::make_unique<Gezaehlt>("h" + std::to_string(i), enden));
            else
                a.LegeAn<Gezaehlt>("b" + std::to_string(i), enden);
        }
        ASSERT_EQ(a.Anzahl(), 600);
        EXPECT_EQ(a.Limit, 600);
        EXPECT_EQ(a.An(101)->Name, "b101");
        EXPECT_EQ(a.An(200)->Name, "h200");
        // Jedes Objekt an seinem eigenen Platz.
        for (int i = 1; i < a.Anzahl(); ++i) ASSERT_NE(a.An(i - 1), a.An(i));

        // Marks 0, 3, …, 597, so 200 of the 600, among them the outside objects h0 and h300. Packe
        // ends exactly these, and b1 moves up to index 0.
        for (int i = 0; i < 600; i += 3) a.An(i)->Geloescht = true;
        a.Packe();
        EXPECT_EQ(enden, 200);
        EXPECT_EQ(a.An(0)->Name, "b1");

        // Verschieben nimmt die Blöcke mit; die leere Liste bleibt brauchbar.
        ObjektListe b(std::move(a));
        EXPECT_EQ(b.Anzahl(), 400);
        EXPECT_EQ(enden, 200);
        // The source of the move is filled again, so it must not keep building in blocks that now
        // belong to b.
        a.LegeAn<Gezaehlt>("neu", enden);
        EXPECT_EQ(a.Anzahl(), 1);

        // Zuweisen beendet erst die alten Objekte, dann erst ihre Blöcke.
        b = std::move(a);
        // The 400 objects left in b end here, 200 + 400 = 600. The object neu changes lists
        // without ending and is counted only by Leere.
        EXPECT_EQ(enden, 600);
        ASSERT_EQ(b.Anzahl(), 1);
        EXPECT_EQ(b.An(0)->Name, "neu");
        b.Leere();
        EXPECT_EQ(enden, 601);
        // A cleared list accepts objects again. This one ends together with b at the closing
        // brace, which gives 602.
        b.LegeAn<Gezaehlt>("danach", enden);
    }
    EXPECT_EQ(enden, 602);
}

TEST(ObjektListe, VertauscheUndPackeBehaltenDieReihenfolge) {
    ObjektListe l;
    for (const char* n : {"a", "b", "c", "d", "e"})
        l.Einfuegen(std::make_unique<WertObjekt>(0, 0, n));
    l.Vertausche(0, 4);
    l.Vertausche(1, 7); // außerhalb: nichts
    EXPECT_EQ(Namen(l), (std::vector<std::string>{"e", "b", "c", "d", "a"}));
    // After the swap, indexes 1 and 3 hold b and d. The mark sits on the object, and Packe closes
    // both gaps without reordering the rest.
    l.An(1)->Geloescht = true;
    l.An(3)->Geloescht = true;
    l.Packe();
    EXPECT_EQ(Namen(l), (std::vector<std::string>{"e", "c", "a"}));
}

TEST(Loeschen, ZustandNimmtFluesseWolkenUndPfeileMit) {
    ObjektListe l;
    auto* s = l.Einfuegen(std::make_unique<ZustandObjekt>(300, 300, "S"));
    ZustandObjekt* vor[3];
    VentilObjekt* zu[3];
    for (int i = 0; i < 3; ++i) {
        vor[i] = l.Einfuegen(std::make_unique<ZustandObjekt>(100, 100 + 100 * i, "Vor"));
        zu[i] = l.Einfuegen(std::make_unique<VentilObjekt>(0, 0, "zu", vor[i], s));
    }
    auto* ab1 = FlussInWolke(l, s, "ab1");
    auto* ab2 = FlussInWolke(l, s, "ab2");
    auto* w1 = l.Einfuegen(std::make_unique<WertObjekt>(300, 500, "W1"));
    auto* w2 = l.Einfuegen(std::make_unique<WertObjekt>(400, 500, "W2"));
    // Values start undefined, so without this the checks for false further down would show
    // nothing.
    w1->Definiert = w2->Definiert = true;
    Pfeil(l, s, w1);
    Pfeil(l, s, w2);
    Pfeil(l, s, zu[0]);
    Pfeil(l, s, ab1);
    Pfeil(l, w2, ab2);    // an einem Ventil, das mit dem Zustand geht
    Pfeil(l, vor[0], w1); // bleibt
    ASSERT_TRUE(l.VerweiseStimmig());
    ASSERT_EQ(s->AnzahlZufluesse, 3);
    ASSERT_EQ(s->AnzahlAbfluesse, 2);
    ASSERT_EQ(s->AnzahlWirkungen, 4);

    AufzeichnendeMeldung m;
    // The list holds 19 objects here. With S go its five flows, the two clouds, its four arrows
    // and the arrow from W2 to ab2, 13 in total. The six names expected below remain, XXX being
    // the arrow from vor[0] to W1.
    s->MarkiereGeloescht(m);
    l.Packe();

    EXPECT_TRUE(m.Eintraege.empty());
    EXPECT_EQ(Namen(l), (std::vector<std::string>{"Vor", "Vor", "Vor", "W1", "W2", "XXX"}));
    for (ZustandObjekt* v : vor) EXPECT_EQ(v->AnzahlAbfluesse, 0);
    EXPECT_EQ(w1->AnzahlEingaenge, 1) << "nur der Pfeil von Vor bleibt";
    EXPECT_EQ(w2->AnzahlEingaenge, 0);
    EXPECT_EQ(w2->AnzahlWirkungen, 0);
    // W1 still has one input but is undefined all the same: losing one of its two inputs is
    // enough.
    EXPECT_FALSE(w1->Definiert);
    EXPECT_FALSE(w2->Definiert);
    EXPECT_TRUE(l.VerweiseStimmig());
}

TEST(Loeschen, FlussNimmtSeineWolkenMitUndPfeilMachtZielUndefiniert) {
    ObjektListe l;
    auto* s = l.Einfuegen(std::make_unique<ZustandObjekt>(300, 300, "S"));
    auto* f = FlussAusWolke(l, s, "F");
    auto* w = l.Einfuegen(std::make_unique<WertObjekt>(300, 500, "W"));
    auto* p = Pfeil(l, s, w);
    w->Definiert = true;
    AufzeichnendeMeldung m;
    // Removing the arrow touches both ends: W loses its definition and S its effect. Packe then
    // destroys p, so p is not used again.
    p->MarkiereGeloescht(m);
    l.Packe();
    EXPECT_FALSE(w->Definiert);
    EXPECT_EQ(s->AnzahlWirkungen, 0);
    // The test does not mark the cloud. The flow takes it along, which is why only S and W are
    // left.
    f->MarkiereGeloescht(m);
    l.Packe();
    EXPECT_EQ(Namen(l), (std::vector<std::string>{"S", "W"}));
    EXPECT_EQ(s->AnzahlZufluesse, 0);
    EXPECT_TRUE(m.Eintraege.empty());
}

TEST(Sortiere, HilfsgroesseVorZustand) {
    ObjektListe l;
    l.Einfuegen(std::make_unique<ZustandObjekt>(0, 0, "Z"));
    l.Einfuegen(std::make_unique<WertObjekt>(0, 0, "W"));
    EXPECT_TRUE(l.Sortiere());
    EXPECT_EQ(Namen(l), (std::vector<std::string>{"W", "Z"}));
}

TEST(Sortiere, ArtenStabilGeordnet) {
    ObjektListe l;
    auto* z1 = l.Einfuegen(std::make_unique<ZustandObjekt>(0, 0, "Z1"));
    auto* z2 = l.Einfuegen(std::make_unique<ZustandObjekt>(0, 200, "Z2"));
    l.Einfuegen(std::make_unique<WertObjekt>(0, 0, "W1"));
    l.Einfuegen(std::make_unique<VentilObjekt>(0, 0, "F", z1, z2));
    l.Einfuegen(std::make_unique<WertObjekt>(0, 0, "W2"));
    FlussAusWolke(l, z1, "G");
    EXPECT_TRUE(l.Sortiere());
    // Inserted as Z1, Z2, W1, F, W2, cloud (YYY), G. The kinds are ordered cloud, value, flow,
    // state, and within a kind the insertion order stays.
    EXPECT_EQ(Namen(l), (std::vector<std::string>{"YYY", "W1", "W2", "F", "G", "Z1", "Z2"}));
}

TEST(Sortiere, LesendeStehenHinterIhrenQuellen) {
    ObjektListe l;
    auto* z = l.Einfuegen(std::make_unique<ZustandObjekt>(0, 0, "Z"));
    auto* w1 = l.Einfuegen(std::make_unique<WertObjekt>(0, 0, "W1"));
    auto* w2 = l.Einfuegen(std::make_unique<WertObjekt>(0, 0, "W2"));
    auto* w3 = l.Einfuegen(std::make_unique<WertObjekt>(0, 0, "W3"));
    auto* f1 = FlussAusWolke(l, z, "F1");
    auto* f2 = FlussAusWolke(l, z, "F2");
    // Together the arrows force the chain F2, F1, W3, W2, W1. By kind alone the values would stand
    // before the flows; reading F1 pulls W3 behind it, and W2 and W1 follow.
    Pfeil(l, w2, w1); // W1 liest W2, W2 liest W3
    Pfeil(l, w3, w2);
    Pfeil(l, f2, f1); // F1 liest F2
    Pfeil(l, z, w3);  // Zustände erzwingen nichts
    Pfeil(l, f1, w3); // W3 liest den Fluss F1: muss hinter ihn
    EXPECT_TRUE(l.Sortiere());
    const auto pos = [&l](const SimuObjekt* o) { return l.IndexVon(o); };
    EXPECT_LT(pos(w2), pos(w1));
    EXPECT_LT(pos(w3), pos(w2));
    EXPECT_LT(pos(f2), pos(f1));
    EXPECT_LT(pos(f1), pos(w3));
    EXPECT_EQ(pos(z), l.Anzahl() - 1);
}

TEST(Sortiere, GegenseitigesLesenIstZirkulaer) {
    ObjektListe l;
    auto* a = l.Einfuegen(std::make_unique<WertObjekt>(0, 0, "A"));
    auto* b = l.Einfuegen(std::make_unique<WertObjekt>(0, 0, "B"));
    Pfeil(l, a, b);
    Pfeil(l, b, a);
    // Each would have to stand behind the other, which no order can satisfy. Sortiere must still
    // end and report false.
    EXPECT_FALSE(l.Sortiere());
}

// Eine Kette W1 ← W2 ← … ← Wn, verkehrt herum eingefügt, braucht n(n−1)/2 Tausche:
// 32 Glieder 496, 33 Glieder 528, also über der Grenze von 500.
TEST(Sortiere, LangeKetteScheitertAnFuenfhundertTauschen) {
    for (const int glieder : {32, 33}) {
        ObjektListe l;
        std::vector<WertObjekt*> w;
        for (int i = 0; i < glieder; ++i)
            w.push_back(l.Einfuegen(std::make_unique<WertObjekt>(0, 0, "W" + std::to_string(i))));
        // Each member reads the next one, so the order needed is the exact reverse of the
        // insertion order and every pair has to be turned round.
        for (int i = 0; i + 1 < glieder; ++i)
            Pfeil(l, w[static_cast<std::size_t>(i) + 1], w[static_cast<std::size_t>(i)]);
        const bool ok = l.Sortiere();
        EXPECT_EQ(ok, glieder == 32) << glieder << " Glieder";
        // False does not only mean a cycle: this chain has none and is merely too long. The order
        // after a failed sort is not checked.
        if (!ok) continue;
        for (std::size_t i = 0; i + 1 < w.size(); ++i)
            EXPECT_LT(l.IndexVon(w[i + 1]), l.IndexVon(w[i]));
    }
}

TEST(WandleKonstanten, ErsetztKonstanteUndLenktVerweiseUm) {
    ObjektListe l;
    auto* vorher = l.Einfuegen(std::make_unique<ZustandObjekt>(0, 0, "Z"));
    auto* k = l.Einfuegen(std::make_unique<KonstObjekt>(50, 60, "K"));
    k->Gleichung = "3";
    k->Definiert = true;
    auto* w = l.Einfuegen(std::make_unique<WertObjekt>(200, 60, "W"));
    auto* p = Pfeil(l, k, w);
    // The constant is replaced at its own index, so the other entries keep their positions. k must
    // not be used after this call.
    l.WandleKonstanten();
    ASSERT_EQ(l.Anzahl(), 4);
    EXPECT_EQ(l.An(0), vorher);
    auto* neu = dynamic_cast<WertObjekt*>(l.An(1));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Art, ArtWert);
    EXPECT_EQ(neu->Name, "K");
    EXPECT_EQ(neu->Gleichung, "3");
    EXPECT_TRUE(neu->Definiert);
    // Centre (50, 60) with ±16 and ±11: the new object keeps the 32 × 22 box of the constant. A
    // value built directly would be 22 × 22, here from 39 to 61.
    EXPECT_EQ(neu->Rechteck, (Kasten{34, 49, 66, 71}));
    EXPECT_EQ(neu->Breite, 32);
    EXPECT_EQ(neu->XMax, 10);
    EXPECT_EQ(neu->AnzahlWirkungen, 1);
    EXPECT_EQ(neu->Wirkungen[0].Objekt, p);
    EXPECT_EQ(p->Quelle, neu) << "kein Verweis auf das entsorgte Objekt";
    EXPECT_TRUE(l.VerweiseStimmig());
}

} // namespace
