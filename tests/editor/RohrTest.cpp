// Jede Zeile der drei Rohrfälle mit festen Koordinaten.
// Zustände 32 × 22, Wolken 18 × 18; Ventil (vx, vy).

#include "editor/Symbolgeometrie.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// One table row. S, SWolke, T, TWolke and V go to BerechneRohr in this order; Linien and Spitze
// are the expected result. The rows are filled by position, so moving a field here means changing
// the rows of all three tests.
struct Zeile {
    std::string Name;
    Kasten S;
    bool SWolke;
    Kasten T;
    bool TWolke;
    Punkt V;
    // Compared index by index, so the order of the lines counts as well as their course. A pipe
    // with a cloud at one end has two lines, a pipe between two states has four.
    std::vector<Linienzug> Linien;
    Linienzug Spitze;
};

// Zustand um (x, y), Wolke um (x, y)
Kasten Z(int x, int y) {
    // The order is left, top, right, bottom: Z(300, 200) gives 284, 189, 316, 211.
    return {x - 16, y - 11, x + 16, y + 11};
}
// W(40, 100) gives 31, 91, 49, 109. The pipes out of this cloud therefore start at x = 49, its
// right edge.
Kasten W(int x, int y) {
    return {x - 9, y - 9, x + 9, y + 9};
}

// Closed triangle: the tip is repeated as the fourth point. Rechts(184, 100) gives (184,100),
// (177,106), (177,94), (184,100), so it is 7 long and 12 wide. The order of the two back corners
// matters, because the comparison runs over the whole sequence of points.
Linienzug Rechts(int a, int b) {
    return {{a, b}, {a - 7, b + 6}, {a - 7, b - 6}, {a, b}};
}
Linienzug Links(int a, int b) {
    return {{a, b}, {a + 7, b + 6}, {a + 7, b - 6}, {a, b}};
}
// The two upright tips are 6 long and 14 wide, the two lying ones 7 long and 12 wide; turning one
// by 90 degrees does not give the other. Runter(191, 89) has its back corners at (198,83) and
// (184,83).
Linienzug Runter(int a, int b) {
    return {{a, b}, {a + 7, b - 6}, {a - 7, b - 6}, {a, b}};
}
Linienzug Hoch(int a, int b) {
    return {{a, b}, {a + 7, b + 6}, {a - 7, b + 6}, {a, b}};
}

// Turns a polyline into text such as "(49,98)(177,98)". The checks compare these texts, so a
// failure shows both courses in full, and a different number of points also makes them unequal.
std::string Text(const Linienzug& l) {
    std::string s;
    for (const auto& p : l) s += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    return s;
}

// Calculates each row with BerechneRohr and compares lines and tip. A wrong coordinate is reported
// and the loop goes on, so one run can show several wrong rows.
void Pruefe(const std::vector<Zeile>& tabelle) {
    for (const auto& z : tabelle) {
        SCOPED_TRACE(z.Name);
        const Rohrfigur f = BerechneRohr(z.S, z.SWolke, z.T, z.TWolke, z.V);
        // Must be an ASSERT: the loop below reads f.Linien with the indices of the expected lines.
        // On a mismatch it leaves Pruefe, and the remaining rows of the table are not checked.
        ASSERT_EQ(f.Linien.size(), z.Linien.size());
        for (std::size_t i = 0; i < z.Linien.size(); ++i)
            EXPECT_EQ(Text(f.Linien[i]), Text(z.Linien[i])) << "Linie " << i;
        EXPECT_EQ(Text(f.Spitze), Text(z.Spitze));
    }
}

} // namespace

// Zustand T bei (200, 100): 184, 89, 216, 111; Mitte x 200.
TEST(Rohr, FallA_AusWolke) {
    // The two lines lie 2 above and 2 below vy, the upper one first. A bent pipe meets the state 9
    // beside its centre, at 191 from the left and 209 from the right, again 2 to each side. Which
    // line takes which x depends on the bend: in "links, oben" the upper line is the outer one and
    // goes to 193, in "links, unten" it is the inner one and stops at 189. Mixed up, the lines
    // would cross.
    Pruefe({
        {"links, gerade",
         W(40, 100),
         true,
         Z(200, 100),
         false,
         {120, 100},
         {{{49, 98}, {177, 98}}, {{49, 102}, {177, 102}}},
         Rechts(184, 100)},
        {"links, oben",
         W(40, 50),
         true,
         Z(200, 100),
         false,
         {120, 50},
         {{{49, 48}, {193, 48}, {193, 83}}, {{49, 52}, {189, 52}, {189, 83}}},
         Runter(191, 89)},
        {"links, unten",
         W(40, 150),
         true,
         Z(200, 100),
         false,
         {120, 150},
         {{{49, 148}, {189, 148}, {189, 117}}, {{49, 152}, {193, 152}, {193, 117}}},
         Hoch(191, 111)},
        // vy = TT ist nicht gerade und nicht oben: dritte Zeile
        {"links, vy = TT",
         W(40, 89),
         true,
         Z(200, 100),
         false,
         {120, 89},
         {{{49, 87}, {189, 87}, {189, 117}}, {{49, 91}, {193, 91}, {193, 117}}},
         Hoch(191, 111)},
        {"rechts, gerade",
         W(360, 100),
         true,
         Z(200, 100),
         false,
         {280, 100},
         {{{351, 98}, {222, 98}}, {{351, 102}, {222, 102}}},
         Links(216, 100)},
        {"rechts, oben",
         W(360, 50),
         true,
         Z(200, 100),
         false,
         {280, 50},
         {{{351, 48}, {207, 48}, {207, 83}}, {{351, 52}, {211, 52}, {211, 83}}},
         Runter(209, 89)},
        {"rechts, unten",
         W(360, 150),
         true,
         Z(200, 100),
         false,
         {280, 150},
         {{{351, 148}, {211, 148}, {211, 117}}, {{351, 152}, {207, 152}, {207, 117}}},
         Hoch(209, 111)},
        // vx = tc zählt zu rechts
        {"vx = tc",
         W(280, 100),
         true,
         Z(200, 100),
         false,
         {200, 100},
         {{{271, 98}, {222, 98}}, {{271, 102}, {222, 102}}},
         Links(216, 100)},
    });
}

// Zustand S bei (200, 100): 184, 89, 216, 111; Mitte x 200.
TEST(Rohr, FallB_InWolke) {
    // At the state the lines start right on its edge, since the tip sits at the cloud. There they
    // stop short of the edge: 7 before it when straight (56 for the edge 49), 6 before it when
    // bent (55). Straight pipes list the upper line first, bent ones the line with the larger x,
    // whichever side the cloud is on.
    Pruefe({
        {"links, gerade",
         Z(200, 100),
         false,
         W(40, 100),
         true,
         {120, 100},
         {{{184, 98}, {56, 98}}, {{184, 102}, {56, 102}}},
         Links(49, 100)},
        {"links, oben",
         Z(200, 100),
         false,
         W(40, 50),
         true,
         {120, 50},
         {{{193, 89}, {193, 48}, {55, 48}}, {{189, 89}, {189, 52}, {55, 52}}},
         Links(49, 50)},
        {"links, unten",
         Z(200, 100),
         false,
         W(40, 150),
         true,
         {120, 150},
         {{{193, 111}, {193, 152}, {55, 152}}, {{189, 111}, {189, 148}, {55, 148}}},
         Links(49, 150)},
        {"rechts, gerade",
         Z(200, 100),
         false,
         W(360, 100),
         true,
         {280, 100},
         {{{216, 98}, {344, 98}}, {{216, 102}, {344, 102}}},
         Rechts(351, 100)},
        {"rechts, oben",
         Z(200, 100),
         false,
         W(360, 50),
         true,
         {280, 50},
         {{{211, 89}, {211, 52}, {345, 52}}, {{207, 89}, {207, 48}, {345, 48}}},
         Rechts(351, 50)},
        {"rechts, unten",
         Z(200, 100),
         false,
         W(360, 150),
         true,
         {280, 150},
         {{{211, 111}, {211, 148}, {345, 148}}, {{207, 111}, {207, 152}, {345, 152}}},
         Rechts(351, 150)},
        // geknickt zielt die Spitze auf die Mitte der Wolke, nicht auf das Rohr
        {"rechts, oben, Wolke tiefer",
         Z(200, 100),
         false,
         W(360, 60),
         true,
         {280, 50},
         {{{211, 89}, {211, 52}, {345, 52}}, {{207, 89}, {207, 48}, {345, 48}}},
         Rechts(351, 60)},
    });
}

// Rechtsherum: S bei (100, 100) = 84, 89, 116, 111, T bei (300, 100) = 284, 89, 316, 111.
// Linksherum umgekehrt. Zeilen 0/1 Quellhälfte, 2/3 Senkenhälfte.
TEST(Rohr, FallC_ZwischenZustaenden) {
    // The same two states serve both directions; swapping source and sink turns the pipe round.
    // The last row puts its own, lower sink in place of b.
    const Kasten a = Z(100, 100);
    const Kasten b = Z(300, 100);
    Pruefe({
        {"rechts, gerade / gerade",
         a,
         false,
         b,
         false,
         {200, 100},
         {{{116, 102}, {200, 102}},
          {{116, 98}, {200, 98}},
          {{277, 102}, {200, 102}},
          {{277, 98}, {200, 98}}},
         Rechts(284, 100)},
        // vy = ST und vy = TT gelten als gerade
        {"rechts, vy = ST",
         a,
         false,
         b,
         false,
         {200, 89},
         {{{116, 91}, {200, 91}},
          {{116, 87}, {200, 87}},
          {{277, 91}, {200, 91}},
          {{277, 87}, {200, 87}}},
         Rechts(284, 89)},
        {"rechts, oben / oben",
         a,
         false,
         b,
         false,
         {200, 50},
         {{{107, 89}, {107, 48}, {200, 48}},
          {{111, 89}, {111, 52}, {200, 52}},
          {{289, 82}, {289, 52}, {200, 52}},
          {{293, 82}, {293, 48}, {200, 48}}},
         Runter(291, 89)},
        {"rechts, unten / unten",
         a,
         false,
         b,
         false,
         {200, 150},
         {{{107, 111}, {107, 152}, {200, 152}},
          {{111, 111}, {111, 148}, {200, 148}},
          {{289, 118}, {289, 148}, {200, 148}},
          {{293, 118}, {293, 152}, {200, 152}}},
         Hoch(291, 111)},
        {"links, gerade / gerade",
         b,
         false,
         a,
         false,
         {200, 100},
         {{{284, 102}, {200, 102}},
          {{284, 98}, {200, 98}},
          {{123, 102}, {200, 102}},
          {{123, 98}, {200, 98}}},
         Links(116, 100)},
        {"links, oben / oben",
         b,
         false,
         a,
         false,
         {200, 50},
         {{{289, 89}, {289, 52}, {200, 52}},
          {{293, 89}, {293, 48}, {200, 48}},
          {{107, 82}, {107, 48}, {200, 48}},
          {{111, 82}, {111, 52}, {200, 52}}},
         Runter(109, 89)},
        {"links, unten / unten",
         b,
         false,
         a,
         false,
         {200, 150},
         {{{289, 111}, {289, 148}, {200, 148}},
          {{293, 111}, {293, 152}, {200, 152}},
          {{107, 118}, {107, 152}, {200, 152}},
          {{111, 118}, {111, 148}, {200, 148}}},
         Hoch(109, 111)},
        // Quelle gerade, Senke tiefer: die Hälften wählen ihre Zeile getrennt
        {"rechts, gerade / oben",
         a,
         false,
         Z(300, 200),
         false,
         {200, 100},
         {{{116, 102}, {200, 102}},
          {{116, 98}, {200, 98}},
          {{289, 182}, {289, 102}, {200, 102}},
          {{293, 182}, {293, 98}, {200, 98}}},
         Runter(291, 189)},
    });
}
