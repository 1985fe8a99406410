#include "platform/Zeitstempel.h"

#include <gtest/gtest.h>

TEST(Zeitstempel, TagMonatJahrUndUhrzeitMitFuehrenderNull) {
    std::tm t{};
    t.tm_mday = 3;
    t.tm_mon = 2;
    t.tm_year = 95;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    EXPECT_EQ(Zeitstempel(t), "03.03.1995 - 09:05:07");
    t.tm_mday = 31;
    t.tm_mon = 11;
    t.tm_year = 8099; // das Jahr mit allen Ziffern
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 58;
    EXPECT_EQ(Zeitstempel(t), "31.12.9999 - 23:59:58");
}

TEST(Zeitstempel, JetztHatDieForm) {
    std::string s = Zeitstempel();
    ASSERT_EQ(s.size(), 21u);
    EXPECT_EQ(s.substr(2, 1), ".");
    EXPECT_EQ(s.substr(10, 3), " - ");
}
