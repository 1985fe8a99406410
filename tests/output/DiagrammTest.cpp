/*
 * Checks a diagram by what it draws. Each test sets up a Diagramm with ranges, curves and titles,
 * lets it draw onto a recording surface and compares the recorded commands with coordinates worked
 * out by hand. Helpers pick commands by kind or by pen, so grid, axes and curves are told apart by
 * their pens alone. Text widths on the recording surface are fixed, which makes the label width,
 * and with it the origin and the scale, predictable. The later tests feed in reversed, empty, huge
 * and very dense data.
 */
#include "output/Diagramm.h"
#include "Zeichnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace zeichnung;

namespace {

const Schrift Arial14{"Arial", 14, 400};
// This pen and the next must equal those the diagram itself uses for grid and axes. If they
// differ, the lookups by pen find nothing.
const Stift Raster{Knopfschatten, 1, Linienart::Gepunktet};
const Stift Achse{Fenstertext, 1, Linienart::Durchgezogen};

// 500 × 330 an (0, 0): Rand 20; x von 0 bis 100 in 20ern, y von 0 bis 100 in 25ern.
// Die Aufzeichnung misst 7 Einheiten je Zeichen und 16 je Zeile (h = 13).
Diagramm Neu(bool gemeinsam = true, bool automatik = true) {
    Diagramm d(0, 0, 500, 330, 0, 100, 0, 100, 20, 25, "", "Zeit", "", gemeinsam, automatik);
    d.SetzeSchrift(Arial14);
    // With a brush of its own the diagram draws its texts transparently. Without one it puts a
    // filled rectangle behind each text, which would show up among the recorded commands.
    d.SetzePinsel({Weiss, false});
    return d;
}

AufzeichnendeZeichenflaeche Gezeichnet(Diagramm& d) {
    AufzeichnendeZeichenflaeche f;
    d.ZeichneDiagramm(f);
    return f;
}

// Returns the first polyline drawn with this pen, or an empty list if there is none. Curves in one
// test therefore need different pens.
std::vector<Punkt> Gezogen(const AufzeichnendeZeichenflaeche& f, const Stift& stift) {
    for (const auto& b : f.Nur(Grundelement::Polylinie))
        if (b.Stift_ == stift) return b.Punkte;
    return {};
}

} // namespace

// Beschriftungsbreite 21 ("100"): x 0..100 auf Spalten 31..480, y 0..100 auf Zeilen 295..35.
TEST(Diagramm, LageRasterAchsenUndBeschriftung) {
    Diagramm d = Neu();
    const auto f = Gezeichnet(d);
    EXPECT_EQ(d.Beschriftungsbreite(), 21);
    EXPECT_EQ(d.NullX(), 31);
    EXPECT_EQ(d.NullY(), 295);

    const auto rechteck = f.Nur(Grundelement::Rechteck).at(0);
    // The frame reaches one unit beyond the size of 500 × 330, and the clipping area lies one unit
    // inside the frame on each side.
    EXPECT_EQ(rechteck.Kasten_, (Kasten{0, 0, 501, 331}));
    EXPECT_EQ(rechteck.Pinsel_, (Pinsel{Weiss, false}));
    EXPECT_EQ(rechteck.Stift_, Achse);
    EXPECT_EQ(f.Befehle.back().Beschneidung, (Kasten{1, 1, 500, 330}));

    // One x unit is 449 / 100 = 4.49 columns, so 20 lands on 31 + 89.8, rounded to 121. One y unit
    // is 260 / 100 = 2.6 rows, so 25 lands on 295 − 65 = 230. Grid lines run across the whole
    // area, not just between the axes.
    const int spalten[] = {31, 121, 211, 300, 390, 480};
    const int zeilen[] = {295, 230, 165, 100, 35};
    std::vector<std::vector<Punkt>> raster;
    for (int s : spalten) raster.push_back({{s, 0}, {s, 330}});
    for (int z : zeilen) raster.push_back({{0, z}, {500, z}});
    EXPECT_EQ(Linien(f, Raster), raster);

    // The x axis starts 11 left of the origin and ends one unit past its tip at 480. Each
    // arrowhead consists of three pairs of lines that spread by 1 to 3 units and meet at the tip.
    // The order matters, since the whole list is compared.
    std::vector<std::vector<Punkt>> achsen{{{20, 295}, {481, 295}}};
    for (int i = 1; i <= 3; ++i) {
        achsen.push_back({{474, 295 + i}, {480, 295}});
        achsen.push_back({{474, 295 - i}, {480, 295}});
    }
    achsen.push_back({{31, 310}, {31, 19}});
    for (int i = 1; i <= 3; ++i) {
        achsen.push_back({{31 + i, 26}, {31, 20}});
        achsen.push_back({{31 - i, 26}, {31, 20}});
    }
    // Ticks are uneven: 2 above and 3 below the x axis, 2 left and 3 right of the y axis.
    for (int s : spalten) achsen.push_back({{s, 293}, {s, 298}});
    for (int z : zeilen) achsen.push_back({{29, z}, {34, z}});
    EXPECT_EQ(Linien(f, Achse), achsen);

    std::vector<Textstelle> texte;
    const char* xt[] = {"0", "20", "40", "60", "80", "100"};
    // Labels on the x axis are centred 3 below it. Those on the y axis end 4 left of it, at 31 − 4
    // = 27, and start 2 above their grid line.
    for (int i = 0; i < 6; ++i) texte.push_back({xt[i], spalten[i], 298, TextAusrichtung::Mitte});
    const char* yt[] = {"0", "25", "50", "75", "100"};
    for (int i = 0; i < 5; ++i)
        texte.push_back({yt[i], 27, zeilen[i] - 2, TextAusrichtung::Rechts});
    texte.push_back({"Zeit", 490, 292 - 16, TextAusrichtung::Rechts}); // unten bei NullY − 3
    EXPECT_EQ(Texte(f), texte);
    for (const auto& b : f.Nur(Grundelement::Text)) {
        EXPECT_TRUE(b.Transparent);
        EXPECT_EQ(b.Schrift_, Arial14);
    }
}

TEST(Diagramm, BeschriftungNachSchritt) {
    // The step decides the form of the labels: 25 needs no decimals, 2.5 one, 0.25 two. At 0.005
    // the x axis stays at two decimals, so neighbouring labels can read the same, while the y axis
    // changes to exponential form. At 1e7 both use the exponential form, but zero stays a plain 0.
    const struct {
        double von, bis, schritt;
        std::vector<std::string> x, y;
    } faelle[] = {
        {0, 100, 25, {"0", "25", "50", "75", "100"}, {"0", "25", "50", "75", "100"}},
        {0, 10, 2.5, {"0.0", "2.5", "5.0", "7.5", "10.0"}, {"0.0", "2.5", "5.0", "7.5", "10.0"}},
        {0,
         1,
         0.25,
         {"0.00", "0.25", "0.50", "0.75", "1.00"},
         {"0.00", "0.25", "0.50", "0.75", "1.00"}},
        {0,
         0.02,
         0.005,
         {"0.00", "0.01", "0.01", "0.02", "0.02"},
         {" 0.0E+00", " 5.0E-03", " 1.0E-02", " 1.5E-02", " 2.0E-02"}},
        {0,
         4e7,
         1e7,
         {"0", " 1.0E+07", " 2.0E+07", " 3.0E+07", " 4.0E+07"},
         {"0", " 1.0E+07", " 2.0E+07", " 3.0E+07", " 4.0E+07"}},
        // Werte nahe 0 werden 0 und zählen von dort weiter.
        {-0.4,
         0.4,
         0.1,
         {"-0.40", "-0.30", "-0.20", "-0.10", "0.00", "0.10", "0.20", "0.30", "0.40"},
         {"-0.40", "-0.30", "-0.20", "-0.10", "0.00", "0.10", "0.20", "0.30", "0.40"}},
        {-100, 100, 50, {"-100", "-50", "0", "50", "100"}, {"-100", "-50", "0", "50", "100"}},
    };
    for (const auto& fall : faelle) {
        Diagramm d = Neu();
        d.SetzeBereich(fall.von, fall.bis, fall.von, fall.bis, fall.schritt, fall.schritt);
        // Titles are texts too and would land among the labels compared below.
        d.SetzeAchsentitel("", "");
        const auto texte = Nur(Texte(Gezeichnet(d)));
        // Labels of the x axis are drawn before those of the y axis, so the expected number of x
        // labels marks the split.
        const auto mitte = texte.begin() + static_cast<std::ptrdiff_t>(fall.x.size());
        const std::vector<std::string> x(texte.begin(), mitte);
        const std::vector<std::string> y(mitte, texte.end());
        EXPECT_EQ(x, fall.x) << fall.schritt;
        EXPECT_EQ(y, fall.y) << fall.schritt;
    }
}

TEST(Diagramm, OhneAutomatikJedeVierteRasterzeileBeschriftet) {
    Diagramm d = Neu(true, false);
    d.SetzeAchsentitel("", "");
    const auto texte = Texte(Gezeichnet(d));
    // Six x labels and two y labels. Of the five grid rows at 0, 25, 50, 75 and 100, only the
    // first and the fifth carry text.
    ASSERT_EQ(texte.size(), 8u);
    EXPECT_EQ(texte[6], (Textstelle{"0", 27, 293, TextAusrichtung::Rechts}));
    EXPECT_EQ(texte[7], (Textstelle{"100", 27, 33, TextAusrichtung::Rechts}));
}

TEST(Diagramm, BereichUmgekehrtOderMitSchritt0) {
    Diagramm vorwaerts = Neu();
    // The reference drawing. Swapped limits and negative steps must lead to the same points and
    // texts, because the diagram stores the limits in rising order and uses the steps as positive.
    vorwaerts.SetzeBereich(0, 10, 0, 4, 2, 1);
    const auto erwartet = Gezeichnet(vorwaerts).Befehle;
    const struct {
        double xvon, xbis, yvon, ybis, xs, ys;
    } gleich[] = {{10, 0, 4, 0, 2, 1}, {0, 10, 0, 4, -2, -1}};
    for (const auto& g : gleich) {
        Diagramm d = Neu();
        EXPECT_TRUE(d.SetzeBereich(g.xvon, g.xbis, g.yvon, g.ybis, g.xs, g.ys));
        EXPECT_EQ(d.Xvon(), 0);
        EXPECT_EQ(d.Ybis(), 4);
        const auto befehle = Gezeichnet(d).Befehle;
        // Stops here if the counts differ, as the loop indexes both lists with one counter.
        ASSERT_EQ(befehle.size(), erwartet.size());
        for (std::size_t i = 0; i < befehle.size(); ++i) {
            EXPECT_EQ(befehle[i].Punkte, erwartet[i].Punkte) << i;
            EXPECT_EQ(befehle[i].Text, erwartet[i].Text) << i;
        }
    }
    Diagramm d = Neu();
    // A step of 0 would never get from one grid line to the next; it is replaced, here by 1 on
    // both axes.
    d.SetzeBereich(0, 3, 0, 4, 0, 0);
    EXPECT_EQ(d.XSchritt(), 1);
    EXPECT_EQ(d.YSchritt(), 1);
    const auto texte = Nur(Texte(Gezeichnet(d)));
    EXPECT_EQ(std::vector<std::string>(texte.begin(), texte.begin() + 4),
              (std::vector<std::string>{"0", "1", "2", "3"}));
}

TEST(Diagramm, LeererBereichWirdAbgelehnt) {
    Diagramm d = Neu();
    // Each axis is checked on its own. x has no extent and keeps 0 to 100 with step 20, y is taken
    // over, and the result is false because one of the two was refused.
    EXPECT_FALSE(d.SetzeBereich(5, 5, 0, 10, 1, 2));
    EXPECT_EQ(d.Xvon(), 0);
    EXPECT_EQ(d.Xbis(), 100);
    EXPECT_EQ(d.XSchritt(), 20);
    EXPECT_EQ(d.Ybis(), 10); // die andere Achse gilt
    EXPECT_EQ(d.YSchritt(), 2);
    EXPECT_FALSE(d.SetzeBereich(0, 50, 3, 3, 10, 1));
    EXPECT_EQ(d.Xbis(), 50);
    EXPECT_EQ(d.Ybis(), 10);
    // The width is above 0, but dividing some hundred columns by 1e-320 overflows to infinity, so
    // the scale could not be used.
    EXPECT_FALSE(d.SetzeBereich(0, 1e-320, 0, 10, 1, 1)); // Faktor nicht endlich
    EXPECT_EQ(d.Xbis(), 50);
    EXPECT_FALSE(Gezeichnet(d).Befehle.empty());
}

TEST(Diagramm, KurvenAufGemeinsamerSkala) {
    Diagramm d = Neu();
    const Stift rot{Rot, 1, Linienart::Durchgezogen};
    const int n = d.NeueKurve(rot);
    const int leer = d.NeueKurve();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(leer, 2);
    for (auto [x, y] :
         {std::pair{0.0, 0.0}, {50.0, 50.0}, {100.0, 100.0}, {100.0, 3000.0}, {100.0, 5000.0}})
        d.NeuerPunkt(n, x, y);
    const auto f = Gezeichnet(d);
    // 3000 · 2,6 = 7800 liegt noch im Bild; 5000 · 2,6 > 10000 steht 1000 über dem Ursprung.
    EXPECT_EQ(Gezogen(f, rot),
              (std::vector<Punkt>{{31, 295}, {256, 165}, {480, 35}, {480, -7505}, {480, -705}}));
    EXPECT_EQ(f.Nur(Grundelement::Polylinie).size(), 1u); // die leere Kurve zeichnet nichts
    d.EntferneKurve(n);
    EXPECT_EQ(d.Kurve(n), nullptr);
    // Numbers start at 1 and are not given out again: after curve 1 is removed the next one is 3,
    // so a number kept from before cannot point to a different curve.
    EXPECT_EQ(d.NeueKurve(), 3);
}

TEST(Diagramm, LegendeMitAbstand) {
    Diagramm d = Neu();
    const Stift rot{Rot, 1, Linienart::Durchgezogen};
    const Stift blau{Blau, 2, Linienart::Durchgezogen};
    d.SetzeKurvenname(d.NeueKurve(rot), "A"); // ohne Punkte: nur in der Legende
    const int zwei = d.NeueKurve(blau);
    d.SetzeKurvenname(zwei, "Langer_Name");
    d.NeuerPunkt(zwei, 0, 0);
    d.SetzeAchsentitel("", "");
    const auto f = Gezeichnet(d);
    // lx beginnt bei 3 · Rand; Unterkante der Namen bei 2 · h = 26.
    const auto texte = Texte(f);
    EXPECT_EQ(texte[texte.size() - 2], (Textstelle{"A", 60, 10, TextAusrichtung::Links}));
    EXPECT_EQ(texte.back(), (Textstelle{"Langer_Name", 130, 10, TextAusrichtung::Links}));
    // A sample line is as long as its name, 11 · 7 = 77 for the second, but the name A of width 7
    // still gets 50. The next entry follows 20 further on, 110 + 20 = 130.
    EXPECT_EQ(Linien(f, rot), (std::vector<std::vector<Punkt>>{{{60, 29}, {110, 29}}}));
    EXPECT_EQ(Linien(f, blau), (std::vector<std::vector<Punkt>>{{{130, 29}, {207, 29}}}));
}

// Getrennte Skalen: jede Kurve mit Punkten bildet ihren Bereich auf die ganze Höhe ab,
// ihre Beschriftung steht eine Textzeile über der der vorigen Kurve.
TEST(Diagramm, GetrennteSkalenMitLeeremBereich) {
    Diagramm d = Neu(false);
    d.SetzeAchsentitel("", "");
    const Stift rot{Rot, 1, Linienart::Durchgezogen};
    const Stift blau{Blau, 1, Linienart::Durchgezogen};
    const int null = d.NeueKurve(rot);
    const int zwei = d.NeueKurve(blau);
    for (double x : {0.0, 50.0, 100.0}) d.NeuerPunkt(null, x, 0);
    // Equal limits would leave no height to scale by. The upper limit becomes 1, which gives the
    // labels 0.0, 0.5 and 1.0 on the rows 295, 165 and 35.
    d.SetzeKurvenbereich(null, 0, 0); // alle Werte 0, automatisch gerundet
    d.NeuerPunkt(zwei, 0, 10);
    d.NeuerPunkt(zwei, 100, 30);
    d.SetzeKurvenbereich(zwei, 10, 30);
    const auto f = Gezeichnet(d);
    // Breite: die leere Kurve misst Ybis in E (" 1.0E+02", 56).
    EXPECT_EQ(d.Beschriftungsbreite(), 56);
    EXPECT_EQ(d.NullX(), 66);
    EXPECT_EQ(d.Kurve(null)->Obergrenze, 1); // bleibt nach dem Zeichnen
    const auto texte = Texte(f);
    const std::vector<Textstelle> erwartet{
        {"0.0", 62, 295, TextAusrichtung::Rechts}, {"0.5", 62, 165, TextAusrichtung::Rechts},
        {"1.0", 62, 35, TextAusrichtung::Rechts},  {"1.5", 62, -95, TextAusrichtung::Rechts},
        {"10", 62, 282, TextAusrichtung::Rechts},  {"20", 62, 152, TextAusrichtung::Rechts},
        {"30", 62, 22, TextAusrichtung::Rechts},   {"40", 62, -108, TextAusrichtung::Rechts}};
    // The first six texts are the x labels. Each curve then writes four labels, 130 rows apart;
    // the fourth lies above the picture at a negative row. The second curve's labels sit 13 higher
    // than the first's, 282 against 295.
    EXPECT_EQ(std::vector<Textstelle>(texte.begin() + 6, texte.end()), erwartet);
    EXPECT_EQ(Linien(f, rot).at(0), (std::vector<Punkt>{{62, 309}, {36, 309}}));
    EXPECT_EQ(Linien(f, blau).at(0), (std::vector<Punkt>{{62, 296}, {36, 296}}));
    EXPECT_EQ(Gezogen(f, rot), (std::vector<Punkt>{{66, 295}, {273, 295}, {480, 295}}));
    // 10 and 30 are this curve's own limits, so they land on the bottom and top rows, 295 and 35,
    // although the diagram itself runs from 0 to 100.
    EXPECT_EQ(Gezogen(f, blau), (std::vector<Punkt>{{66, 295}, {480, 35}}));
}

TEST(Diagramm, EigenerPinselTexteAufKnopfflaeche) {
    Diagramm d(0, 0, 500, 330, 0, 100, 0, 100, 20, 25, "", "Zeit", "", true, true);
    AufzeichnendeZeichenflaeche f;
    d.ZeichneDiagramm(f);
    const auto rechtecke = f.Nur(Grundelement::Rechteck);
    EXPECT_EQ(rechtecke[0].Pinsel_, (Pinsel{Knopfflaeche, false}));
    // Hinter jedem der 12 Texte ein Feld der Hintergrundfarbe, so breit wie der Text.
    ASSERT_EQ(rechtecke.size(), 13u);
    EXPECT_EQ(rechtecke[1].Pinsel_, (Pinsel{Knopfflaeche, false}));
    EXPECT_EQ(rechtecke[1].Stift_.Art, Linienart::Keine);
    const auto erster = f.Nur(Grundelement::Text).at(0);
    EXPECT_EQ(rechtecke[1].Kasten_.Rechts - rechtecke[1].Kasten_.Links, 7);
    EXPECT_EQ(rechtecke[1].Kasten_.Oben, erster.Kasten_.Oben);
}

TEST(Diagramm, AnfangMarkieren) {
    Diagramm d(0, 0, 500, 330, 0, 2, 0, 2, 0.5, 0.5, "", "", "", true, true);
    const Stift rot{Rot, 1, Linienart::Durchgezogen};
    const int n = d.NeueKurve(rot);
    AufzeichnendeZeichenflaeche f;
    d.MarkiereAnfang(f, n); // ohne Punkte nichts
    EXPECT_TRUE(f.Befehle.empty());
    d.NeuerPunkt(n, 1, 1);
    d.NeuerPunkt(n, 3, 1);
    d.MarkiereAnfang(f, n);
    const int px = d.XPixel(1);
    const int py = d.YPixel(1);
    ASSERT_EQ(f.Befehle.size(), 1u);
    // The mark is a hollow square reaching 3 units each way around the first point, drawn with the
    // curve's pen. The second point, outside the range, plays no part.
    EXPECT_EQ(f.Befehle[0].Kasten_, (Kasten{px - 3, py - 3, px + 3, py + 3}));
    EXPECT_EQ(f.Befehle[0].Stift_, rot);
    EXPECT_TRUE(f.Befehle[0].Pinsel_.Hohl);
    Diagramm aussen(0, 0, 500, 330, 0, 2, 0, 2, 0.5, 0.5, "", "", "", true, true);
    const int m = aussen.NeueKurve(rot);
    aussen.NeuerPunkt(m, 3, 1); // außerhalb: um −1 herum
    // A value outside the range has no column and gives −1. The mark is still drawn around it, so
    // its left edge is −1 − 3 = −4.
    EXPECT_EQ(aussen.XPixel(3), -1);
    AufzeichnendeZeichenflaeche g;
    aussen.MarkiereAnfang(g, m);
    EXPECT_EQ(g.Befehle.at(0).Kasten_.Links, -4);
}

// Riesige Werte und ein winziger Schritt im Verhältnis zum Bereich: kein Überlauf,
// kein endloses Raster.
TEST(Diagramm, UnsinnigeWerteBleibenBegrenzt) {
    Diagramm d = Neu();
    // Dashed on purpose: a continuous line may be thinned out, while here all four points have to
    // arrive.
    const int n = d.NeueKurve(Stift{Rot, 1, Linienart::Gestrichelt});
    for (double y : {-1e30, 1e300, 0.0}) d.NeuerPunkt(n, 50, y);
    d.NeuerPunkt(n, 1e300, -1e300);
    // Stepping through this range would take 1e33 grid lines, so their number has to be capped.
    // Values such as 1e300 must be limited before they become integers, because converting a
    // double that does not fit is undefined.
    d.SetzeBereich(0, 1e30, 0, 1e30, 1e-3, 1e9);
    const auto f = Gezeichnet(d);
    for (const auto& b : f.Befehle)
        for (Punkt p : b.Punkte) {
            EXPECT_LE(std::abs(p.X), 1 << 20);
            EXPECT_LE(std::abs(p.Y), 1 << 20);
        }
    EXPECT_LE(Linien(f, Raster).size(), 2000u);
    EXPECT_EQ(f.Nur(Grundelement::Polylinie).at(0).Punkte.size(), 4u);
}

// 200 000 Schritte auf 450 Spalten: durchgezogen höchstens vier Punkte je Spalte,
// unterbrochen jeder Punkt (ein verdichteter Zug hätte ein anderes Strichmuster).
TEST(Diagramm, VieleSchritteWenigePunkteJeSpalte) {
    for (Linienart art : {Linienart::Durchgezogen, Linienart::Gestrichelt}) {
        Diagramm d = Neu();
        const int n = d.NeueKurve(Stift{Rot, 1, art});
        const int schritte = 200000;
        // x runs from 0 to just under 100, about 440 points per column. One sine wave takes some
        // 1257 steps, nearly three columns, so the line keeps moving up and down while it is
        // thinned.
        for (int i = 0; i < schritte; ++i) d.NeuerPunkt(n, i * 5e-4, 50 + 40 * std::sin(i * 0.005));
        // Copies the points, because the recording is a temporary that ends with this statement.
        const auto zug = Gezeichnet(d).Nur(Grundelement::Polylinie).at(0).Punkte;
        if (art == Linienart::Durchgezogen) {
            EXPECT_LE(zug.size(), 4u * 450u);
            // Thinning must keep the start of the line: x = 0 is column 31, and y = 50 lies 50 ·
            // 2.6 = 130 above row 295.
            EXPECT_EQ(zug.front(), (Punkt{31, 295 - 130}));
        } else {
            EXPECT_EQ(zug.size(), std::size_t(schritte));
        }
    }
}
