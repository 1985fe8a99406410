/*
 * Checks the number handling of the model: the range test for reals, rounding to whole numbers,
 * conversion to and from the six-byte Real48 format, and number text in fixed and exponential
 * form. PruefeReell and the two integer functions return success as a bool and deliver their value
 * through a reference. NachReal48 gives no such signal: it clamps values that are too large and
 * turns values that are too small into 0.
 */
#include "model/Reell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Reell, Bereichspruefung) {
    // The argument is passed by reference because a successful check may change it: values below
    // the smallest real become 0. NaN and infinity are refused like values that are too large.
    double x = 1e39;
    EXPECT_FALSE(PruefeReell(x));
    x = -1.8e38;
    EXPECT_FALSE(PruefeReell(x));
    x = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(PruefeReell(x));
    x = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(PruefeReell(x));
    x = GroessteReelle;
    EXPECT_TRUE(PruefeReell(x));
    EXPECT_EQ(x, GroessteReelle);
    x = 2.9e-39; // knapp unter 2^-128
    EXPECT_TRUE(PruefeReell(x));
    EXPECT_EQ(x, 0.0);
    x = -1e-45;
    EXPECT_TRUE(PruefeReell(x));
    // −0.0 == 0.0 holds in floating point, so only signbit shows that the sign is gone.
    EXPECT_FALSE(std::signbit(x)) << "keine negative Null";
    x = -0.0;
    EXPECT_TRUE(PruefeReell(x));
    EXPECT_FALSE(std::signbit(x));
    x = 2.938735877055719e-39;
    EXPECT_TRUE(PruefeReell(x));
    EXPECT_EQ(x, KleinsteReelle);
}

TEST(Reell, RundenHaelftenWegVonNull) {
    EXPECT_EQ(Runde(2.5), 3.0);
    EXPECT_EQ(Runde(-2.5), -3.0);
    EXPECT_EQ(Runde(3.33), 3.0);
    EXPECT_EQ(Runde(-0.4), -0.0);
    std::int32_t n = 0;
    // The limit applies after rounding: …647.4 rounds down to the largest 32-bit integer and fits,
    // …647.5 rounds up to 2147483648 and does not.
    EXPECT_TRUE(RundeGanz32(2147483647.4, n));
    EXPECT_EQ(n, 2147483647);
    EXPECT_FALSE(RundeGanz32(2147483647.5, n));
    EXPECT_FALSE(RundeGanz32(std::nan(""), n));
    // Cuts towards zero, whereas rounding would give −3.
    EXPECT_TRUE(SchneideGanz32(-2.7, n));
    EXPECT_EQ(n, -2);
}

TEST(Real48, BeispieleDerDatei) {
    struct Fall {
        double wert;
        Real48 bytes;
    };
    const Fall faelle[] = {
        {0.0, {0x00, 0, 0, 0, 0, 0x00}},   {0.5, {0x80, 0, 0, 0, 0, 0x00}},
        {1.0, {0x81, 0, 0, 0, 0, 0x00}},   {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
        {3.0, {0x82, 0, 0, 0, 0, 0x40}},   {10.0, {0x84, 0, 0, 0, 0, 0x20}},
        {100.0, {0x87, 0, 0, 0, 0, 0x48}},
    };
    // Both directions are compared with the table, since a mere round trip would also pass if
    // encoder and decoder shared the same mistake. The values have exact binary forms, so exact
    // comparison is right.
    for (const auto& f : faelle) {
        EXPECT_EQ(NachReal48(f.wert), f.bytes) << f.wert;
        EXPECT_EQ(AusReal48(f.bytes), f.wert) << f.wert;
    }
}

TEST(Real48, RundungUndGrenzen) {
    // 0.1 hat keinen endlichen Binärbruch: auf 39 Bit gerundet, Fehler unter 2^-40 relativ.
    const double z = AusReal48(NachReal48(0.1));
    EXPECT_NEAR(z, 0.1, 0.1 * std::ldexp(1.0, -40));
    EXPECT_NE(z, 0.1);
    // Gerundet, nicht abgeschnitten: 1 + 2^-40 + 2^-41 liegt näher an 1 + 2^-39.
    EXPECT_EQ(AusReal48(NachReal48(1.0 + std::ldexp(1.0, -40) + std::ldexp(1.0, -41))),
              1.0 + std::ldexp(1.0, -39));
    // Übertrag in den Exponenten
    EXPECT_EQ(AusReal48(NachReal48(2.0 - std::ldexp(1.0, -45))), 2.0);
    // Unter 2^-128 wird 0, 2^-128 selbst bleibt.
    EXPECT_EQ(AusReal48(NachReal48(std::ldexp(1.0, -129))), 0.0);
    EXPECT_EQ(AusReal48(NachReal48(std::ldexp(1.0, -128))), std::ldexp(1.0, -128));
    // Zu groß: größte Real48 mit Vorzeichen
    EXPECT_EQ(AusReal48(NachReal48(1e39)), GroessteReelle);
    // Clamped with its sign kept, where PruefeReell would return false.
    EXPECT_EQ(AusReal48(NachReal48(-1e300)), -GroessteReelle);
    EXPECT_EQ(AusReal48(NachReal48(GroessteReelle)), GroessteReelle);
    // Exponent 0 heißt 0, was auch immer die anderen Bytes tragen.
    const Real48 null = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(AusReal48(null), 0.0);
}

TEST(ZahlText, Festkomma) {
    struct Fall {
        double x;
        int breite, stellen;
        const char* text;
    };
    // Each row is value, minimum width, decimals and text. Rounding follows the decimal digits:
    // the double for 2.675 lies slightly below it and still gives 2.68. A width greater than the
    // text pads on the left, so 1.5 in 8 becomes four blanks and 1.50.
    const Fall faelle[] = {
        {0.0, 0, 1, "0.0"},
        {100.0, 0, 1, "100.0"},
        {1.0, 0, 2, "1.00"},
        {-3.25, 0, 1, "-3.3"},      // Hälfte weg von der Null
        {3.25, 0, 1, "3.3"},
        {0.15, 0, 1, "0.2"},        // im Dezimalen eine Hälfte
        {2.675, 0, 2, "2.68"},
        {0.5, 0, 0, "1"},
        {-0.5, 0, 0, "-1"},
        {0.4, 0, 0, "0"},
        {9.96, 0, 1, "10.0"},
        {0.001, 0, 2, "0.00"},
        {123456.789, 0, 2, "123456.79"},
        {1.5, 8, 2, "    1.50"},
        {1.0 / 3.0, 0, 15, "0.33333333333"}, // höchstens 11 Stellen
        {1e15, 0, 0, "1000000000000000"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZahlText(f.x, f.breite, f.stellen), f.text) << f.x << " " << f.stellen;
}

TEST(ZahlText, Exponentialform) {
    struct Fall {
        double x;
        int breite;
        const char* text;
    };
    // With no width given, the mantissa has one decimal. A larger width buys digits: 10 gives
    // three decimals, 15 gives eight. At 20 the limit of 11 digits applies and blanks fill the
    // rest. Positive numbers keep a blank in the sign's place.
    const Fall faelle[] = {
        {15000000.0, 0, " 1.5E+07"},
        {-0.002, 0, "-2.0E-03"},
        {12345678900.0, 15, " 1.23456789E+10"},
        {0.0, 0, " 0.0E+00"},
        {9.96, 0, " 1.0E+01"},    // Übertrag
        {1e-38, 0, " 1.0E-38"},
        {1.5e38, 20, "    1.5000000000E+38"}, // höchstens 11 Ziffern, dann aufgefüllt
        {1.0, 10, " 1.000E+00"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ZahlText(f.x, f.breite, -1), f.text) << f.x;
}
