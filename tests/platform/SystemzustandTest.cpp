#include "platform/Systemzustand.h"

#include <gtest/gtest.h>

TEST(Systemzustand, FreierSpeicherAusMeminfo) {
    EXPECT_EQ(FreierSpeicherKB("MemTotal:       16303404 kB\n"
                               "MemFree:          812340 kB\n"
                               "MemAvailable:    9876543 kB\n"),
              9876543);
    // Ältere Kerne kennen MemAvailable nicht.
    EXPECT_EQ(FreierSpeicherKB("MemTotal: 1000 kB\nMemFree: 250 kB"), 250);
    // Ein Schlüssel, der nur so anfängt, zählt nicht.
    EXPECT_EQ(FreierSpeicherKB("MemFreeX: 5 kB\nMemFree: 7 kB\n"), 7);
    EXPECT_EQ(FreierSpeicherKB(""), std::nullopt);
    EXPECT_EQ(FreierSpeicherKB("MemAvailable: viel\n"), std::nullopt);
    EXPECT_EQ(FreierSpeicherKB("MemAvailable: -5 kB\n"), std::nullopt);
}

TEST(Systemzustand, FreierAnteil) {
    EXPECT_EQ(FreiProzent(0, 1024), 100);
    EXPECT_EQ(FreiProzent(20, 1024), 98); // abgerundet
    EXPECT_EQ(FreiProzent(1024, 1024), 0);
    EXPECT_EQ(FreiProzent(2000, 1024), 0);
    EXPECT_EQ(FreiProzent(1, 0), std::nullopt);
}

TEST(Systemzustand, DiesesSystem) {
    const Systemzustand z = LiesSystemzustand();
    EXPECT_EQ(z.System, "Linux");
    EXPECT_FALSE(z.Maschine.empty());
    ASSERT_TRUE(z.FreierSpeicherKB.has_value());
    EXPECT_GT(*z.FreierSpeicherKB, 0);
    ASSERT_TRUE(z.FreieDateigriffeProzent.has_value());
    EXPECT_GE(*z.FreieDateigriffeProzent, 0);
    EXPECT_LT(*z.FreieDateigriffeProzent, 100); // die Standardkanäle sind offen
}
