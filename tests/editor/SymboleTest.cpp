// Aufgezeichnete Grundelemente der Symbole.

#include "editor/Symbole.h"
#include "editor/Symbolgeometrie.h"
#include "model/Objekte.h"
#include "platform/AufzeichnendeZeichenflaeche.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

// Lesbare Punkte in Fehlermeldungen.
void PrintTo(const Punkt& p, std::ostream* os) {
    *os << "(" << p.X << ", " << p.Y << ")";
}

namespace {

// Expected pens, compared as a whole: colour, width and line style. Blue belongs to states, flows
// and clouds, black to values and arrows, red to the second circle of a constant.
const Stift BlauerStift{Blau, 1, Linienart::Durchgezogen};
const Stift SchwarzerStift{Schwarz, 1, Linienart::Durchgezogen};
const Stift RoterStift{Rot, 1, Linienart::Durchgezogen};

// Gives each test an empty object list and an empty recording. A test builds its objects with the
// helpers, draws them on flaeche and then reads the recorded commands back. The recording keeps
// growing with every call, so a test that draws twice clears Befehle in between.
class Symbole : public testing::Test {
protected:
    // The list takes over ownership and hands back a plain pointer. Tests may use it as long as
    // liste lives and must not delete it.
    template <class T, class... A> T* Neu(A&&... a) {
        return liste.Einfuegen(std::make_unique<T>(std::forward<A>(a)...));
    }
    ZustandObjekt* Zustand(int x, int y, const char* name = "Bestand") {
        return Neu<ZustandObjekt>(x, y, name);
    }
    WertObjekt* Wert(int x, int y, const char* name = "Rate") {
        return Neu<WertObjekt>(x, y, name);
    }
    // The position 0, 0 is no more than a filler: the valve ends up between the two ends. Between
    // a cloud at (40, 100) and a state at (200, 100) it lies at (120, 100).
    VentilObjekt* Fluss(SimuObjekt* q, SimuObjekt* s, const char* name = "Zufluss") {
        return Neu<VentilObjekt>(0, 0, name, q, s);
    }
    Wolke* NeueWolke(int x, int y) { return Neu<Wolke>(x, y); }
    // Creating the arrow is enough to give its target an input; the test on constants relies on
    // this.
    WirkPfeilObjekt* Pfeil(SimuObjekt* q, SimuObjekt* z) { return Neu<WirkPfeilObjekt>(q, z); }

    // Returns a copy of the text commands recorded so far, in drawing order. A result kept in a
    // variable does not follow later drawing, nor does it vanish with Befehle.clear().
    std::vector<Zeichenbefehl> Texte() const { return flaeche.Nur(Grundelement::Text); }

    ObjektListe liste;
    // Measures text by a fixed width per character, so the expected boxes do not depend on
    // installed fonts. "Bestand" is 7 × 7 = 49 wide and fits the 92 wide name box of a state.
    AufzeichnendeZeichenflaeche flaeche; // 7 Pixel je Zeichen, Zeilenhöhe 14 + 2
};

} // namespace

TEST_F(Symbole, ZustandMitNamenskastenUndFragezeichen) {
    ZustandObjekt* z = Zustand(100, 80);
    // Checked first because the boxes below derive from it: 100 ± 16 and 80 ± 11.
    ASSERT_EQ(z->Rechteck, (Kasten{84, 69, 116, 91}));
    Zeichne(flaeche, *z);

    const auto rechtecke = flaeche.Nur(Grundelement::Rechteck);
    ASSERT_EQ(rechtecke.size(), 1u);
    EXPECT_EQ(rechtecke[0].Kasten_, (Kasten{84, 69, 116, 91}));
    EXPECT_EQ(rechtecke[0].Stift_, BlauerStift);
    EXPECT_EQ(rechtecke[0].Pinsel_, Pinsel{}); // weiß gefüllt

    const auto texte = Texte();
    // An undefined state writes two texts, the name first and the question mark second. Other
    // tests count on this order and number.
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].Text, "Bestand");
    // 30 wider than the state on both sides (84 − 30, 116 + 30), starting one pixel below its
    // bottom edge 91 and one text line of 16 high.
    EXPECT_EQ(texte[0].Kasten_, (Kasten{54, 92, 146, 92 + 16}));
    EXPECT_EQ(texte[0].Ausrichtung, TextAusrichtung::Mitte);
    EXPECT_FALSE(texte[0].SenkrechtMittig);
    EXPECT_TRUE(texte[0].Transparent);
    EXPECT_EQ(texte[0].Schrift_, (Schrift{"Arial", 14, 400}));
    EXPECT_EQ(texte[0].Textfarbe, Schwarz);
    EXPECT_EQ(texte[1].Text, "?");
    EXPECT_EQ(texte[1].Kasten_, (Kasten{84, 69, 116, 91}));
    EXPECT_EQ(texte[1].Ausrichtung, TextAusrichtung::Mitte);
    EXPECT_TRUE(texte[1].SenkrechtMittig);

    // Stift und Schrift sind danach wie vorher.
    EXPECT_EQ(flaeche.AktuellerStift(), Stift{});
    // Compared with default values because nothing was selected before drawing. A pen or font left
    // behind would carry over into whatever is drawn next.
    EXPECT_EQ(flaeche.AktuelleSchrift(), Schrift{});
}

// Name löschen: weiß, Hintergrundmodus unverändert, danach wieder schwarz.
TEST_F(Symbole, LoescheNameInWeiss) {
    ZustandObjekt* z = Zustand(100, 80);
    // Red shows what happens to the colour afterwards: the check at the end expects black, so the
    // previous colour is not brought back.
    flaeche.SetzeTextfarbe(Rot);
    LoescheName(flaeche, *z);
    const auto texte = Texte();
    // The state is undefined, so its question mark has to be wiped together with the name.
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].Kasten_, (Kasten{54, 92, 146, 108}));
    for (const auto& t : texte) {
        EXPECT_EQ(t.Textfarbe, Weiss);
        // Drawing the name sets a transparent background, wiping it does not touch the mode. The
        // surface starts out opaque, so false is what remains.
        EXPECT_FALSE(t.Transparent);
    }
    EXPECT_EQ(flaeche.AktuelleTextfarbe(), Schwarz);

    // Without clearing, the two texts of the state would still be recorded and hide whether the
    // cloud wrote anything.
    flaeche.Befehle.clear();
    LoescheName(flaeche, *NeueWolke(40, 40));
    EXPECT_TRUE(flaeche.Befehle.empty());
}

TEST_F(Symbole, DefinierterZustandOhneFragezeichen) {
    ZustandObjekt* z = Zustand(100, 80);
    // This flag alone removes the question mark; the name stays.
    z->Definiert = true;
    Zeichne(flaeche, *z);
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_EQ(Texte()[0].Text, "Bestand");
}

// Der Kasten ist Breite + 60 = 92 breit; ein breiterer Name wächst nur nach rechts.
TEST_F(Symbole, LangerNameBeginnt30PixelLinks) {
    // With 4 pixels per character a name can hit the limit exactly: 23 × 4 = 92. At the preset 7
    // no length would, since 92 is not a multiple of 7.
    flaeche.Zeichenbreite = 4;
    const struct {
        std::string Name;
        Kasten Erwartet;
    } faelle[] = {
        {std::string(23, 'x'), {54, 92, 146, 108}}, // 92: passt genau
        {std::string(24, 'x'), {54, 92, 150, 108}}, // 96
        // Windows-1252 "Ä" wird UTF-8 und zählt als ein Zeichen
        {"\xC4" + std::string(31, 'x'), {54, 92, 182, 108}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        // Each round adds another state at the same place. The earlier ones stay in the list but
        // do not interfere, because ZeichneName draws the one object it is given.
        flaeche.Befehle.clear();
        ZustandObjekt* z = Zustand(100, 80, f.Name.c_str());
        z->Definiert = true;
        ZeichneName(flaeche, *z);
        ASSERT_EQ(Texte().size(), 1u);
        EXPECT_EQ(Texte()[0].Kasten_, f.Erwartet);
    }
    // Still the recording of the last case. The single byte C4 has become the two bytes C3 84.
    // Counted in bytes the name would be 33 × 4 = 132 wide and end at 186; counted in characters
    // it is 32 × 4 = 128 and ends at 182.
    EXPECT_EQ(Texte()[0].Text, "\xC3\x84" + std::string(31, 'x'));
}

TEST_F(Symbole, KonstanteRotUndMitEingangSchwarz) {
    WertObjekt* w = Wert(100, 80);
    WertObjekt* quelle = Wert(40, 80);
    ASSERT_EQ(w->Rechteck, (Kasten{89, 69, 111, 91}));
    Zeichne(flaeche, *w);
    auto ellipsen = flaeche.Nur(Grundelement::Ellipse);
    // Two circles on the same rectangle, black first and red over it. The order decides, since the
    // second one is what remains visible.
    ASSERT_EQ(ellipsen.size(), 2u);
    EXPECT_EQ(ellipsen[0].Kasten_, w->Rechteck);
    EXPECT_EQ(ellipsen[0].Stift_, SchwarzerStift);
    EXPECT_EQ(ellipsen[1].Kasten_, w->Rechteck);
    EXPECT_EQ(ellipsen[1].Stift_, RoterStift);
    EXPECT_EQ(flaeche.AktuellerStift(), Stift{});

    // From here on w has an input and is no longer a constant. It still gets two circles, but the
    // second is black as well.
    Pfeil(quelle, w);
    flaeche.Befehle.clear();
    Zeichne(flaeche, *w);
    ellipsen = flaeche.Nur(Grundelement::Ellipse);
    ASSERT_EQ(ellipsen.size(), 2u);
    EXPECT_EQ(ellipsen[0].Stift_, SchwarzerStift);
    EXPECT_EQ(ellipsen[1].Stift_, SchwarzerStift);
}

TEST_F(Symbole, TabellenmarkenMitNamensschrift) {
    WertObjekt* w = Wert(100, 80);
    // Keeps the question mark out, so that besides the name at most the table mark is recorded.
    w->Definiert = true;
    const std::pair<std::uint8_t, std::string> faelle[] = {{0, ""}, {1, "~"}, {2, "-"}};
    for (const auto& [art, marke] : faelle) {
        SCOPED_TRACE(marke);
        w->Tabellenart = art;
        flaeche.Befehle.clear();
        Zeichne(flaeche, *w);
        const auto texte = Texte();
        ASSERT_EQ(texte.size(), marke.empty() ? 1u : 2u);
        // Without a mark the name is the only text, and texte[1] below would read past the end.
        if (marke.empty()) continue;
        EXPECT_EQ(texte[0].Text, marke);
        EXPECT_EQ(texte[0].Kasten_, w->Rechteck);
        EXPECT_TRUE(texte[0].SenkrechtMittig);
        EXPECT_EQ(texte[0].Schrift_, Namensschrift());
        EXPECT_EQ(texte[1].Text, "Rate");
    }
}

TEST_F(Symbole, GeradesRohrVonWolkeZuZustand) {
    Wolke* wolke = NeueWolke(40, 100);
    ZustandObjekt* z = Zustand(200, 100); // 184, 89, 216, 111
    VentilObjekt* v = Fluss(wolke, z);
    // Halfway between the two centres: (40 + 200) / 2. The coordinates that follow are all built
    // on this valve.
    ASSERT_EQ(v->VentilX, 120);
    ASSERT_EQ(v->VentilY, 100);
    Zeichne(flaeche, *v);

    const auto linien = flaeche.Nur(Grundelement::Polylinie);
    // A pipe out of a cloud has two lines plus the closed triangle of the tip. All three are
    // recorded as polylines, the tip last.
    ASSERT_EQ(linien.size(), 3u);
    // vom rechten Rand der Wolke bis 7 Pixel vor den Zustand, Spitze berührt ihn
    EXPECT_EQ(linien[0].Punkte, (Linienzug{{49, 98}, {177, 98}}));
    EXPECT_EQ(linien[1].Punkte, (Linienzug{{49, 102}, {177, 102}}));
    EXPECT_EQ(linien[2].Punkte, (Linienzug{{184, 100}, {177, 106}, {177, 94}, {184, 100}}));
    for (const auto& l : linien) EXPECT_EQ(l.Stift_, BlauerStift);

    const auto striche = flaeche.Nur(Grundelement::Linie);
    ASSERT_EQ(striche.size(), 2u);
    // The valve hangs below the middle of the pipe: a stem from 5 below to 5 above vy, a bar 3 to
    // each side on its upper end, and a circle of 22 × 22 that starts where the stem ends.
    EXPECT_EQ(striche[0].Punkte, (Linienzug{{120, 105}, {120, 95}}));
    EXPECT_EQ(striche[1].Punkte, (Linienzug{{117, 95}, {123, 95}}));
    const auto kreise = flaeche.Nur(Grundelement::Ellipse);
    ASSERT_EQ(kreise.size(), 1u);
    EXPECT_EQ(kreise[0].Kasten_, (Kasten{109, 105, 131, 127}));
    EXPECT_EQ(kreise[0].Stift_, BlauerStift);

    // Name unter dem Rechteck des Flusses (100, 101, 140, 131), "?" im Ventilkreis
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].Kasten_, (Kasten{70, 132, 170, 148}));
    EXPECT_EQ(texte[1].Text, "?");
    // The question mark is centred in the rectangle of the flow, not in the circle. Both have
    // their centre at (120, 116), so it still lands in the middle of the circle.
    EXPECT_EQ(texte[1].Kasten_, (Kasten{100, 101, 140, 131}));
}

// Zwei Zustände übereinander: aus Boden oder Deckel der Quelle heraus, in Deckel
// oder Boden der Senke hinein.
TEST_F(Symbole, SenkrechteKnickeZwischenZustaenden) {
    ZustandObjekt* oben = Zustand(100, 50);   // 84, 39, 116, 61
    ZustandObjekt* unten = Zustand(100, 150); // 84, 139, 116, 161
    VentilObjekt* runter = Fluss(oben, unten);
    VentilObjekt* hoch = Fluss(unten, oben);
    // Here vx equals the centre x of both states, so neither half lies clearly to the left or
    // right. The source half then leaves 9 left of the centre (89 and 93), the sink half enters 9
    // right of it (107 and 111), and the two pairs do not overlap.
    ASSERT_EQ(runter->VentilX, 100);
    ASSERT_EQ(runter->VentilY, 100);

    Zeichne(flaeche, *runter);
    auto linien = flaeche.Nur(Grundelement::Polylinie);
    ASSERT_EQ(linien.size(), 5u);
    EXPECT_EQ(linien[0].Punkte, (Linienzug{{89, 61}, {89, 98}, {100, 98}}));
    EXPECT_EQ(linien[1].Punkte, (Linienzug{{93, 61}, {93, 102}, {100, 102}}));
    // The sink half stops at 132, 7 before the lid at 139; for the pipe upwards it is 68, 7 below
    // the bottom at 61.
    EXPECT_EQ(linien[2].Punkte, (Linienzug{{107, 132}, {107, 98}, {100, 98}}));
    EXPECT_EQ(linien[3].Punkte, (Linienzug{{111, 132}, {111, 102}, {100, 102}}));
    // Taken from Rohrspitze instead of four written-out points. What is checked here is the
    // direction and the place of the tip; its shape is checked with fixed numbers in the pipe
    // tests.
    EXPECT_EQ(linien[4].Punkte, Rohrspitze(Richtung::Runter, {109, 139}));

    flaeche.Befehle.clear();
    Zeichne(flaeche, *hoch);
    linien = flaeche.Nur(Grundelement::Polylinie);
    ASSERT_EQ(linien.size(), 5u);
    // Against the downward pipe the heights at the valve are swapped: the line at x 89 now ends at
    // 102, the one at 93 at 98. The source lies below, so the outer line of the bend is the other
    // one.
    EXPECT_EQ(linien[0].Punkte, (Linienzug{{89, 139}, {89, 102}, {100, 102}}));
    EXPECT_EQ(linien[1].Punkte, (Linienzug{{93, 139}, {93, 98}, {100, 98}}));
    EXPECT_EQ(linien[2].Punkte, (Linienzug{{107, 68}, {107, 102}, {100, 102}}));
    EXPECT_EQ(linien[3].Punkte, (Linienzug{{111, 68}, {111, 98}, {100, 98}}));
    EXPECT_EQ(linien[4].Punkte, Rohrspitze(Richtung::Hoch, {109, 61}));
}

TEST_F(Symbole, WolkeAusVierKreisen) {
    Wolke* w = NeueWolke(40, 100);
    Zeichne(flaeche, *w);
    const auto kreise = flaeche.Nur(Grundelement::Ellipse);
    ASSERT_EQ(kreise.size(), 4u);
    // Four circles of 9 × 9, starting at the upper right and going anticlockwise. Neighbours
    // overlap by 2 pixels (39 to 41), and together they reach from 32 to 48. The pipe in the test
    // above starts at 49, one pixel outside them.
    EXPECT_EQ(kreise[0].Kasten_, (Kasten{39, 92, 48, 101}));
    EXPECT_EQ(kreise[1].Kasten_, (Kasten{32, 92, 41, 101}));
    EXPECT_EQ(kreise[2].Kasten_, (Kasten{32, 99, 41, 108}));
    EXPECT_EQ(kreise[3].Kasten_, (Kasten{39, 99, 48, 108}));
    EXPECT_EQ(kreise[0].Stift_, BlauerStift);
    EXPECT_TRUE(Texte().empty()); // kein Name
}

TEST_F(Symbole, SenkrechtePfeileUndNeuZentriertesTrefferrechteck) {
    WertObjekt* a = Wert(100, 50);
    WertObjekt* b = Wert(100, 150);
    WirkPfeilObjekt* hin = Pfeil(a, b);
    WirkPfeilObjekt* zurueck = Pfeil(b, a);

    // Drawing also writes to the object: it sets the hit rectangle afresh around the middle
    // between the two ends, here (100, 100). Without it a click would still be tested against the
    // old place.
    hin->Rechteck = {0, 0, 1, 1}; // veraltet, etwa nach dem Verschieben eines Endes
    Zeichne(flaeche, *hin);
    auto striche = flaeche.Nur(Grundelement::Linie);
    auto spitzen = flaeche.Nur(Grundelement::Polygon);
    ASSERT_EQ(striche.size(), 1u);
    ASSERT_EQ(spitzen.size(), 1u);
    // The line keeps 12 pixels away from both centres, 50 + 12 and 150 − 12, so it stays one pixel
    // clear of the circles with their half height of 11.
    EXPECT_EQ(striche[0].Punkte, (Linienzug{{100, 62}, {100, 138}}));
    EXPECT_EQ(striche[0].Stift_, SchwarzerStift);
    EXPECT_EQ(spitzen[0].Punkte, (Linienzug{{100, 138}, {104, 135}, {96, 135}})); // nach unten
    EXPECT_EQ(spitzen[0].Pinsel_, Pinsel{});
    EXPECT_EQ(hin->Rechteck, (Kasten{84, 89, 116, 111}));
    EXPECT_TRUE(Texte().empty());

    flaeche.Befehle.clear();
    Zeichne(flaeche, *zurueck);
    striche = flaeche.Nur(Grundelement::Linie);
    spitzen = flaeche.Nur(Grundelement::Polygon);
    ASSERT_EQ(striche.size(), 1u);
    EXPECT_EQ(striche[0].Punkte, (Linienzug{{100, 138}, {100, 62}}));
    // The back corners come in mirrored order, left first, because the whole tip is turned by 180
    // degrees.
    EXPECT_EQ(spitzen[0].Punkte, (Linienzug{{100, 62}, {96, 65}, {104, 65}})); // nach oben
}

// Schräge Pfeile: Winkel, Rundung weg von der Null, Richtung nach dem Vorzeichen von dx.
TEST(Wirkpfeil, SchraegUndWaagrecht) {
    // Start and end lie 12 from the centres, measured along the arrow. The corners of the tip are
    // 5 long, turned by 0.8 to either side of the angle, and are subtracted from the end when the
    // arrow runs to the right. In the third case (92, 92) minus (0, 5) gives (92, 87), and minus
    // (5, 0) gives (87, 92).
    const struct {
        Punkt Q, Z, Anfang, Ende;
        std::array<Punkt, 3> Spitze;
    } faelle[] = {
        // a = 0: c = 12, s = 0; Ecken 5·cos(±0,8) = 3,48 → 3, 5·sin(±0,8) = ±3,59 → ±4
        {{0, 0}, {100, 0}, {12, 0}, {88, 0}, {{{88, 0}, {85, -4}, {85, 4}}}},
        {{100, 0}, {0, 0}, {88, 0}, {12, 0}, {{{12, 0}, {15, 4}, {15, -4}}}},
        // a = atan(1) = π/4: c = s = round(8,485) = 8; Ecken (−0,07 → 0, 5) und (5, 0)
        {{0, 0}, {100, 100}, {8, 8}, {92, 92}, {{{92, 92}, {92, 87}, {87, 92}}}},
        // rückwärts nach links oben: gleicher Winkel, Versatz umgekehrt
        {{100, 100}, {0, 0}, {92, 92}, {8, 8}, {{{8, 8}, {8, 13}, {13, 8}}}},
    };
    for (const auto& f : faelle) {
        const Wirkpfeilfigur p = BerechneWirkpfeil(f.Q, f.Z);
        EXPECT_EQ(p.Anfang, f.Anfang);
        EXPECT_EQ(p.Ende, f.Ende);
        EXPECT_EQ(p.Spitze, f.Spitze);
    }
}

TEST_F(Symbole, ModellZeichnetZustaendeZuletzt) {
    // The first state goes into the list before all the other figures. Drawn simply in list order,
    // its rectangle would come before them and the comparison below would fail.
    ZustandObjekt* z1 = Zustand(100, 100);
    Wolke* w = NeueWolke(300, 100);
    Fluss(z1, w, "Abfluss");
    WertObjekt* h = Wert(200, 200);
    Pfeil(h, z1);
    Zustand(100, 300, "Zweiter");

    ZeichneModell(flaeche, liste);
    // Starts behind the last index so that std::min finds the first rectangle. With no rectangle
    // at all it would stay there and the comparison would pass, which is why their number is
    // checked too.
    std::size_t erstesRechteck = flaeche.Befehle.size();
    std::size_t letztesAnderes = 0;
    for (std::size_t i = 0; i < flaeche.Befehle.size(); ++i) {
        const auto e = flaeche.Befehle[i].Element;
        if (e == Grundelement::Rechteck) erstesRechteck = std::min(erstesRechteck, i);
        if (e == Grundelement::Ellipse || e == Grundelement::Polylinie ||
            e == Grundelement::Linie || e == Grundelement::Polygon)
            letztesAnderes = i;
    }
    EXPECT_EQ(flaeche.Nur(Grundelement::Rechteck).size(), 2u);
    EXPECT_GT(erstesRechteck, letztesAnderes);
    // die Namen der Zustände in Listenreihenfolge
    const auto texte = Texte();
    // Guards the access from the end. Both states are undefined and write a name and a question
    // mark each, so the last four texts are "Bestand", "?", "Zweiter", "?".
    ASSERT_GE(texte.size(), 4u);
    EXPECT_EQ(texte[texte.size() - 4].Text, "Bestand");
    EXPECT_EQ(texte[texte.size() - 2].Text, "Zweiter");
}

// Löschen übermalt jede Figur zuletzt in Weiß: ein Modell der Übermalung, das für
// jede Geometrie die Farbe des letzten Zeichnens behält.
TEST_F(Symbole, LoeschenHinterlaesstNurWeiss) {
    ZustandObjekt* z = Zustand(300, 100);
    Wolke* quelle = NeueWolke(100, 100);
    VentilObjekt* v = Fluss(quelle, z);
    WertObjekt* konst = Wert(200, 200);
    // The two table kinds bring their marks into the recording. This one has no input and is
    // therefore drawn black and red, while tab gets an input from the second arrow.
    konst->Tabellenart = 1;
    WertObjekt* tab = Wert(400, 200);
    tab->Tabellenart = 2;
    WirkPfeilObjekt* p = Pfeil(konst, v);
    Pfeil(konst, tab);

    for (SimuObjekt* o : std::vector<SimuObjekt*>{z, quelle, v, konst, tab, p}) {
        SCOPED_TRACE(o->TypName());
        flaeche.Befehle.clear();
        Zeichne(flaeche, *o);
        // Taken between the two calls. It shows that something was drawn at all; otherwise a
        // figure that Zeichne leaves out would count as wiped.
        const std::size_t gezeichnet = flaeche.Befehle.size();
        // Must follow without clearing: drawing and wiping go into the same recording, and the
        // later command for a place wins.
        Loesche(flaeche, *o);
        using Schluessel = std::tuple<int, std::vector<int>, int, int, int, int, std::string>;
        // The key is the exact geometry with kind and text. A figure wiped even one pixel off gets
        // a key of its own, and the drawn one keeps its colour and fails the check. The kind is
        // needed because the rectangle of a state and its question mark share the same box.
        std::map<Schluessel, Farbe> zuletzt;
        for (const auto& b : flaeche.Befehle) {
            std::vector<int> punkte;
            for (const Punkt& q : b.Punkte) punkte.insert(punkte.end(), {q.X, q.Y});
            const Schluessel k{static_cast<int>(b.Element),
                               punkte,
                               b.Kasten_.Links,
                               b.Kasten_.Oben,
                               b.Kasten_.Rechts,
                               b.Kasten_.Unten,
                               b.Text};
            // Overwrites the earlier entry. The two circles of a constant share one key, so wiping
            // them once in white would be enough.
            zuletzt[k] = b.Element == Grundelement::Text ? b.Textfarbe : b.Stift_.Farbe_;
        }
        EXPECT_GT(gezeichnet, 0u);
        for (const auto& [k, farbe] : zuletzt) EXPECT_EQ(farbe, Weiss) << std::get<6>(k);
        EXPECT_EQ(flaeche.AktuelleTextfarbe(), Schwarz);
        EXPECT_EQ(flaeche.AktuellerStift(), Stift{});
    }
}
