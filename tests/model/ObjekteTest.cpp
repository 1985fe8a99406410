/*
 * Checks how model objects are built and linked. Simple objects derive their rectangle from a
 * centre point and a size set by their class; flows and arrows derive theirs from the two objects
 * they join and enter themselves in the reference lists of those objects. The lists hold
 * non-owning pointers and have a fixed capacity. Removing an entry that is not there is reported
 * through a message object passed in, which the tests use to record the calls. The last test
 * covers Genau, a cast that goes by both kind and class.
 */
#include "model/Objekte.h"
#include "model/Verweisliste.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

struct GeometrieFall {
    const char* Name;
    // A factory instead of a finished object: each test run builds its own, and the concrete class
    // is named in the lambda while the result is held as the common base.
    std::function<std::unique_ptr<SimuObjekt>()> Baue;
    std::int16_t Art;
    const char* TypName;
    Kasten Rechteck;
    bool Definiert;
};

// Kurzer, fester Testname statt der Bytes des Falls (mit Zeigern darin).
void PrintTo(const GeometrieFall& f, std::ostream* os) {
    *os << f.Name;
}

class Konstruktor : public ::testing::TestWithParam<GeometrieFall> {};

// Everything is read through the base pointer, so TypName has to answer for the concrete class.
// The constant is the exception: its Art is ArtKonst, but its type name is WertObjekt.
TEST_P(Konstruktor, ArtTypnameUndRechteck) {
    const auto& f = GetParam();
    const auto o = f.Baue();
    EXPECT_EQ(o->Art, f.Art);
    EXPECT_STREQ(o->TypName(), f.TypName);
    EXPECT_EQ(o->Rechteck, f.Rechteck);
    EXPECT_EQ(o->Definiert, f.Definiert);
    EXPECT_FALSE(o->Geloescht);
    EXPECT_EQ(o->Kurve, -1);
    EXPECT_EQ(o->Spalte, -1);
    EXPECT_EQ(o->Phasenrolle, -1);
}

// The rectangles are centre ± half size. At (100, 80) a state gives 100 ± 16 and 80 ± 11, so 84,
// 69, 116, 91; a value uses ± 11 both ways and a cloud ± 9. The lambda at the end turns the case
// name into the test name, which GoogleTest requires to be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Objekte, Konstruktor,
    ::testing::Values(GeometrieFall{"Zustand",
                                    [] { return std::make_unique<ZustandObjekt>(100, 80, "Z"); },
                                    ArtZustand,
                                    "ZustandObjekt",
                                    {84, 69, 116, 91},
                                    false},
                      // ganzzahlig zur Null hin: −5 − 16 und −5 + 16, −5 − 11 und −5 + 11
                      GeometrieFall{"ZustandNegativ",
                                    [] { return std::make_unique<ZustandObjekt>(-5, -5, "Z"); },
                                    ArtZustand,
                                    "ZustandObjekt",
                                    {-21, -16, 11, 6},
                                    false},
                      GeometrieFall{"Wert",
                                    [] { return std::make_unique<WertObjekt>(100, 80, "W"); },
                                    ArtWert,
                                    "WertObjekt",
                                    {89, 69, 111, 91},
                                    false},
                      GeometrieFall{"Konst",
                                    [] { return std::make_unique<KonstObjekt>(100, 80, "K"); },
                                    ArtKonst,
                                    "WertObjekt",
                                    {84, 69, 116, 91},
                                    false},
                      GeometrieFall{"Wolke",
                                    [] { return std::make_unique<Wolke>(100, 80); },
                                    ArtWolke,
                                    "Wolke",
                                    {91, 71, 109, 89},
                                    true},
                      GeometrieFall{"Basis",
                                    [] { return std::make_unique<SimuObjekt>(100, 80, "S"); },
                                    ArtPfeil,
                                    "SimuObjekt",
                                    {84, 69, 116, 91},
                                    false}),
    [](const ::testing::TestParamInfo<GeometrieFall>& p) { return std::string(p.param.Name); });

// The limit holds in the constructor: 40 characters come out as 32. A cloud takes no name and
// carries the fixed YYY.
TEST(Objekte, NameHoechstens32Zeichen) {
    ZustandObjekt z(0, 0, std::string(40, 'a'));
    EXPECT_EQ(z.Name, std::string(32, 'a'));
    z.SetzeName("kurz");
    EXPECT_EQ(z.Name, "kurz");
    Wolke w(0, 0);
    EXPECT_EQ(w.Name, "YYY");
}

// (−3 + 0) / 2 is −1.5 and becomes −1, (3 + 6) / 2 is 4.5 and becomes 4. A shift to the right
// instead of the division would give −2 for the first.
TEST(Objekte, MitteTeiltZurNullHin) {
    SimuObjekt o(0, 0, "o");
    o.Rechteck = Kasten{-3, -3, 0, 0};
    EXPECT_EQ(o.Mitte(), (Punkt{-1, -1}));
    o.Rechteck = Kasten{3, 3, 6, 6};
    EXPECT_EQ(o.Mitte(), (Punkt{4, 4}));
}

TEST(Objekte, FlussZwischenZweiZustaenden) {
    ZustandObjekt q(100, 100, "Q");
    ZustandObjekt s(201, 150, "S");
    // The coordinates (7, 7) leave no trace in the results: the position follows from the two
    // states alone.
    VentilObjekt f(7, 7, "F", &q, &s);
    EXPECT_EQ(f.Art, ArtVentil);
    EXPECT_EQ(f.Breite, 40);
    EXPECT_EQ(f.Hoehe, 30);
    EXPECT_EQ(f.VentilX, 150); // (100 + 201) / 2
    EXPECT_EQ(f.VentilY, 125);
    // The box hangs below the valve point: its top is VentilY + 1 = 126, and with a height of 30
    // it ends at 156. Across, it is 150 ± 20.
    EXPECT_EQ(f.Rechteck, (Kasten{130, 126, 170, 156})); // um (150, 141)
    ASSERT_EQ(q.AnzahlAbfluesse, 1);
    EXPECT_EQ(q.Abfluesse[0].Objekt, &f);
    EXPECT_EQ(q.AnzahlZufluesse, 0);
    ASSERT_EQ(s.AnzahlZufluesse, 1);
    EXPECT_EQ(s.Zufluesse[0].Objekt, &f);
}

// Across, the valve lies halfway, (300 + 100) / 2 = 200 and (100 + 0) / 2 = 50. Its height is not
// averaged as between two states but taken from the cloud, whether that is the source (40) or the
// target (180).
TEST(Objekte, FlussAnWolkenLiegtAufDerHoeheDerWolke) {
    ZustandObjekt z(100, 100, "Z");
    Wolke quelle(300, 40);
    VentilObjekt aus(0, 0, "aus", &quelle, &z);
    EXPECT_EQ(aus.VentilX, 200);
    EXPECT_EQ(aus.VentilY, 40);
    Wolke senke(0, 180);
    VentilObjekt ab(0, 0, "ab", &z, &senke);
    EXPECT_EQ(ab.VentilX, 50);
    EXPECT_EQ(ab.VentilY, 180);
    EXPECT_EQ(ab.Rechteck, (Kasten{30, 181, 70, 211}));
    // Wolken führen keine Flusslisten; nur der Zustand trägt ein.
    EXPECT_EQ(z.AnzahlZufluesse, 1);
    EXPECT_EQ(z.AnzahlAbfluesse, 1);
}

TEST(Objekte, PfeilZwischenDenMittelpunkten) {
    ZustandObjekt q(100, 100, "Q");
    WertObjekt z(151, 201, "Z");
    // The centre is halved towards zero in both directions: (100 + 151) / 2 = 125 and (100 + 201)
    // / 2 = 150. The constructor also enters the arrow at both ends, so q and z must already
    // exist.
    WirkPfeilObjekt p(&q, &z);
    EXPECT_EQ(p.Art, ArtPfeil);
    EXPECT_STREQ(p.TypName(), "WirkPfeilObjekt");
    EXPECT_EQ(p.Name, "XXX");
    EXPECT_TRUE(p.Definiert);
    EXPECT_EQ(p.Rechteck, (Kasten{109, 139, 141, 161})); // um (125, 150), 32 × 22
    ASSERT_EQ(q.AnzahlWirkungen, 1);
    EXPECT_EQ(q.Wirkungen[0].Objekt, &p);
    ASSERT_EQ(z.AnzahlEingaenge, 1);
    EXPECT_EQ(z.Eingaenge[0].Objekt, &p);
}

// Left and top edges belong to the object, right and bottom do not: 115 still hits, 116 no longer
// does. Objects that share an edge therefore never both claim a point on it. A hit returns the
// object itself, hence the comparison with its address.
TEST(Objekte, TrefferLinksObenJaRechtsUntenNein) {
    ZustandObjekt z(100, 80, "Z"); // 84, 69, 116, 91
    struct Fall {
        int x, y;
        bool trifft;
    };
    for (const Fall f :
         {Fall{84, 69, true}, Fall{115, 90, true}, Fall{100, 80, true}, Fall{116, 80, false},
          Fall{100, 91, false}, Fall{83, 80, false}, Fall{100, 68, false}, Fall{116, 91, false}})
        EXPECT_EQ(z.Trifft(f.x, f.y) == &z, f.trifft) << f.x << ", " << f.y;
}

// Only the cloud moves here, to 50 ± 9 and 60 ± 9. On a state the same call has no effect, so
// callers cannot rely on it to move one.
TEST(Objekte, WolkeSetztPosition) {
    Wolke w(0, 0);
    w.SetzePosition(50, 60);
    EXPECT_EQ(w.Rechteck, (Kasten{41, 51, 59, 69}));
    ZustandObjekt z(0, 0, "Z");
    z.SetzePosition(50, 60); // die Basis tut nichts
    EXPECT_EQ(z.Rechteck, (Kasten{-16, -11, 16, 11}));
}

// Inputs and effects hold ten entries, inflows and outflows five. Further entries are dropped
// without an error and the earlier ones stay, so the last slots hold andere[9] and andere[4].
TEST(Verweislisten, ElfterPfeilUndSechsterFlussBleibenDraussen) {
    ZustandObjekt z(0, 0, "Z");
    std::vector<std::unique_ptr<SimuObjekt>> andere;
    for (int i = 0; i < 11; ++i) {
        andere.push_back(std::make_unique<SimuObjekt>(0, 0, "p"));
        z.NeuerEingang(andere.back().get());
        z.NeueWirkung(andere.back().get());
        z.NeuerZufluss(andere.back().get());
        z.NeuerAbfluss(andere.back().get());
    }
    EXPECT_EQ(z.AnzahlEingaenge, 10);
    EXPECT_EQ(z.AnzahlWirkungen, 10);
    EXPECT_EQ(z.AnzahlZufluesse, 5);
    EXPECT_EQ(z.AnzahlAbfluesse, 5);
    EXPECT_EQ(z.Eingaenge[9].Objekt, andere[9].get());
    EXPECT_EQ(z.Zufluesse[4].Objekt, andere[4].get());
}

TEST(Verweislisten, EntfernenRuecktNachUndNimmtDasLetzteVorkommen) {
    ZustandObjekt z(0, 0, "Z");
    SimuObjekt a(0, 0, "a"), b(0, 0, "b"), c(0, 0, "c");
    // The same object may be entered twice. From a, b, a, c the first removal takes the a at index
    // 2 and c moves up, leaving a, b, c; the second takes the a at index 0 and leaves b, c.
    for (SimuObjekt* p : {&a, &b, &a, &c}) z.NeueWirkung(p);
    AufzeichnendeMeldung m;
    z.EntferneWirkung(&a, m);
    ASSERT_EQ(z.AnzahlWirkungen, 3);
    EXPECT_EQ(z.Wirkungen[0].Objekt, &a);
    EXPECT_EQ(z.Wirkungen[1].Objekt, &b);
    EXPECT_EQ(z.Wirkungen[2].Objekt, &c);
    z.EntferneWirkung(&a, m);
    ASSERT_EQ(z.AnzahlWirkungen, 2);
    EXPECT_EQ(z.Wirkungen[0].Objekt, &b);
    EXPECT_EQ(z.Wirkungen[1].Objekt, &c);
    EXPECT_TRUE(m.Eintraege.empty());
}

TEST(Verweislisten, FehlenderVerweisMeldetInternenFehler) {
    ZustandObjekt z(0, 0, "Z");
    SimuObjekt a(0, 0, "a"), fremd(0, 0, "f");
    z.NeuerEingang(&a);
    z.NeuerZufluss(&a);
    AufzeichnendeMeldung m;
    z.EntferneEingang(&fremd, m);
    // a is known as an input and an inflow, but not as an effect or an outflow. Each list is
    // searched on its own, so these calls fail although the object is linked elsewhere.
    z.EntferneWirkung(&a, m);
    z.EntferneZufluss(&fremd, m);
    z.EntferneAbfluss(&a, m);
    ASSERT_EQ(m.Eintraege.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m.Eintraege[i].Text, "Interner Fehler");
        // The first two messages come from the lists every object has, the last two from the flow
        // lists of the state, and the title names the class concerned.
        EXPECT_EQ(m.Eintraege[i].Titel, i < 2 ? "SimuObjekt" : "ZustandObjekt");
        EXPECT_EQ(m.Eintraege[i].Symbol, MeldungSymbol::Keins);
        EXPECT_EQ(m.Eintraege[i].Knoepfe, MeldungKnoepfe::Ok);
    }
    // A failed removal must leave the existing entries untouched.
    EXPECT_EQ(z.AnzahlEingaenge, 1);
    EXPECT_EQ(z.AnzahlZufluesse, 1);
    EXPECT_EQ(z.Eingaenge[0].Objekt, &a);
}

} // namespace

// The arguments are cast to the base so that the check has to work at run time. Art alone is not
// enough, because a plain SimuObjekt carries ArtPfeil and would then be used as an arrow. A null
// pointer gives null, and a const object is asked for with a const type.
TEST(Verweislisten, GenauNachArtUndKlasse) {
    ZustandObjekt z(0, 0, "Z");
    WertObjekt w(50, 0, "W");
    WirkPfeilObjekt pfeil(&z, &w);
    SimuObjekt blosses(0, 0, "p"); // trägt die Art eines Pfeils, ist aber keiner
    ASSERT_EQ(blosses.Art, ArtPfeil);
    EXPECT_EQ(Genau<WirkPfeilObjekt>(&blosses), nullptr);
    EXPECT_EQ(Genau<const WirkPfeilObjekt>(static_cast<const SimuObjekt*>(&pfeil)), &pfeil);
    EXPECT_EQ(Genau<ZustandObjekt>(static_cast<SimuObjekt*>(&z)), &z);
    EXPECT_EQ(Genau<ZustandObjekt>(static_cast<SimuObjekt*>(&w)), nullptr);
    EXPECT_EQ(Genau<VentilObjekt>(static_cast<SimuObjekt*>(nullptr)), nullptr);
    EXPECT_EQ(Genau<SimuObjekt>(&blosses), &blosses);
}
