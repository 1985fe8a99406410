#include "output/Skalenwert.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RundeSkalenwert, AufVierEinheitenDerZweitenZiffer) {
    const struct {
        double x, erwartet;
    } faelle[] = {
        {87, 88},
        {89, 88},
        {1234, 1200},
        {250, 240},
        {999, 1000},
        {100, 100},
        {10, 10},
        {5, 5.2},
        {1, 1.2},
        {0.99, 1},
        {0.5, 0.52},
        {-3, -3.2},
        {-47, -48},
        {0.000001, 0.000001},
        {0, 0},
        {1e10, 1e10},
        {-1e10, -1e10},
        {0.7, 0.72},
        {-0.2, -0.2},
        {3e-5, 3.2e-5},
        {123456789, 120000000},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(RundeSkalenwert(f.x), f.erwartet, std::fabs(f.erwartet) * 1e-12) << f.x;
}
