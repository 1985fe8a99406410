#include "output/Linienzug.h"

#include <gtest/gtest.h>

namespace {

std::vector<Punkt> Zug(bool verdichten, const std::vector<Punkt>& ein) {
    Linienzug zug(verdichten);
    for (Punkt p : ein) zug.Neu(p);
    return zug.Fertig();
}

} // namespace

TEST(Linienzug, JeSpalteAnfangEndenUndSchluss) {
    const struct {
        std::vector<Punkt> ein, aus;
    } faelle[] = {
        // Auf und ab in Spalte 0: erster, dann die Enden in ihrer Folge, dann letzter.
        {{{0, 5}, {0, 9}, {0, 2}, {0, 6}, {0, 7}, {1, 7}, {1, 7}, {2, 3}},
         {{0, 5}, {0, 9}, {0, 2}, {0, 7}, {1, 7}, {2, 3}}},
        // Stetig steigend: nur erster und letzter.
        {{{4, 5}, {4, 6}, {4, 7}, {4, 8}}, {{4, 5}, {4, 8}}},
        // Jeder Punkt in eigener Spalte bleibt.
        {{{0, 1}, {1, 9}, {2, 1}}, {{0, 1}, {1, 9}, {2, 1}}},
        // Zurück in eine frühere Spalte ist eine neue Folge.
        {{{0, 1}, {1, 1}, {0, 1}, {0, 4}}, {{0, 1}, {1, 1}, {0, 1}, {0, 4}}},
        {{}, {}},
    };
    for (const auto& f : faelle) EXPECT_EQ(Zug(true, f.ein), f.aus);
}

TEST(Linienzug, UnverdichtetBleibtJederPunkt) {
    const std::vector<Punkt> ein{{0, 5}, {0, 5}, {0, 6}, {0, 2}, {1, 2}};
    EXPECT_EQ(Zug(false, ein), ein);
}
