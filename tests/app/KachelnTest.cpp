/*
 * Checks how Nebeneinander divides an area among a number of windows, given as count, width and
 * height. Small counts are compared with exact boxes in the order left, top, right, bottom; larger
 * ones are tested for general properties, namely no overlap, nothing outside and hardly any area
 * unused.
 */
#include "app/Kacheln.h"

#include <gtest/gtest.h>

namespace {
// Gives a braced list the vector type EXPECT_EQ needs for its comparison.
std::vector<Kasten> K(std::initializer_list<Kasten> k) {
    return k;
}
} // namespace

// Division rounds down and the rest stays free at the right or bottom. A width of 601 gives two
// columns of 300. A height of 301 gives 150 in the column of two and 100 in the column of three,
// so both end at 300.
TEST(Kacheln, NebeneinanderDannSpalten) {
    EXPECT_TRUE(Nebeneinander(0, 600, 400).empty());
    EXPECT_EQ(Nebeneinander(1, 600, 400), K({{0, 0, 600, 400}}));
    // Zwei und drei Fenster: Spalten über die ganze Höhe.
    EXPECT_EQ(Nebeneinander(2, 601, 400), K({{0, 0, 300, 400}, {300, 0, 600, 400}}));
    EXPECT_EQ(Nebeneinander(3, 600, 400),
              K({{0, 0, 200, 400}, {200, 0, 400, 400}, {400, 0, 600, 400}}));
    // Vier: zwei Spalten zu je zwei, spaltenweise.
    EXPECT_EQ(Nebeneinander(4, 600, 400),
              K({{0, 0, 300, 200}, {0, 200, 300, 400}, {300, 0, 600, 200}, {300, 200, 600, 400}}));
    // Fünf: die letzte Spalte nimmt drei.
    EXPECT_EQ(Nebeneinander(5, 600, 301), K({{0, 0, 300, 150},
                                             {0, 150, 300, 300},
                                             {300, 0, 600, 100},
                                             {300, 100, 600, 200},
                                             {300, 200, 600, 300}}));
}

TEST(Kacheln, VieleFensterFuellenDieFlaecheOhneUeberlappung) {
    for (int n : {7, 10, 17}) {
        const auto plaetze = Nebeneinander(n, 800, 600);
        ASSERT_EQ(static_cast<int>(plaetze.size()), n);
        long long flaeche = 0;
        for (std::size_t i = 0; i < plaetze.size(); ++i) {
            const Kasten& a = plaetze[i];
            EXPECT_GT(a.Rechts, a.Links);
            EXPECT_GT(a.Unten, a.Oben);
            EXPECT_LE(a.Rechts, 800);
            EXPECT_LE(a.Unten, 600);
            flaeche += static_cast<long long>(a.Rechts - a.Links) * (a.Unten - a.Oben);
            for (std::size_t j = i + 1; j < plaetze.size(); ++j) {
                const Kasten& b = plaetze[j];
                // Two boxes are apart if one ends where the other begins, in either direction;
                // touching edges are allowed.
                EXPECT_TRUE(a.Rechts <= b.Links || b.Rechts <= a.Links || a.Unten <= b.Oben ||
                            b.Unten <= a.Oben)
                    << n << ": " << i << " und " << j;
            }
        }
        // For 800 x 600 the limit is 456000 of 480000 pixels.
        EXPECT_GT(flaeche, 800LL * 600 * 95 / 100) << n; // nur Reste der Teilung bleiben frei
    }
}
