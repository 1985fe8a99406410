// Zahlen der CSV: auf 12 Stellen gerundet oder exakt.
#include "cli/Zahlform.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string Text(double x, Zahlform form) {
    std::string text;
    HaengeZahlAn(text, x, form);
    return text;
}

double Lies(const std::string& text) {
    double x = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), x);
    EXPECT_TRUE(r.ec == std::errc{} && r.ptr == text.data() + text.size()) << text;
    return x;
}

// Unabhängig gerechnet: printf "%.12g" rundet den genauen Wert, nur die genaue Mitte
// zur geraden Ziffer. Dort gilt "von der Null weg": ein double weiter außen.
std::string Erwartet(double x) {
    static char genau[1100];
    std::snprintf(genau, sizeof genau, "%.800e", std::fabs(x)); // alle Ziffern des double
    bool mitte = genau[13] == '5';                              // 13. Ziffer ("d." steht vorn)
    for (const char* p = genau + 14; *p != 'e'; ++p) mitte = mitte && *p == '0';
    const double y = mitte ? std::nextafter(x, x > 0 ? INFINITY : -INFINITY) : x;
    char text[64];
    std::snprintf(text, sizeof text, "%.12g", y);
    return text;
}

} // namespace

TEST(Zahlform, GerundetAufZwoelfStellen) {
    struct Fall {
        double x;
        const char* gerundet;
        const char* exakt;
    };
    const Fall faelle[] = {
        {0.0, "0", "0"},
        {-0.0, "0", "-0"},
        {100.0, "100", "100"},
        {-2.5, "-2.5", "-2.5"},
        // Werte aus der Modelldatei und gezählte Zeiten
        {0.025000000000000005, "0.025", "0.025000000000000005"},
        {0.5000000000001137, "0.5", "0.5000000000001137"},
        {147.59555412101372, "147.595554121", "147.59555412101372"},
        {0.1 + 0.2, "0.3", "0.30000000000000004"},
        {-0.1 - 0.2, "-0.3", "-0.30000000000000004"},
        // ganze Zahlen: bis 12 Stellen als Festkomma, darüber mit Exponent
        {123456789012.0, "123456789012", "123456789012"},
        {-123456789012.0, "-123456789012", "-123456789012"},
        {1234567890123.0, "1.23456789012e+12", "1234567890123"},
        {1e15, "1e+15", "1e+15"},
        // an der Grenze der 12. Stelle
        {999999999999.4, "999999999999", "999999999999.4"},
        {999999999999.5, "1e+12", "999999999999.5"},
        {100000000000.5, "100000000001", "100000000000.5"}, // genau die Mitte: weg von 0
        {-100000000000.5, "-100000000001", "-100000000000.5"},
        {1234567890.125, "1234567890.13", "1234567890.125"},
        {0.1234567890125, "0.123456789012", "0.1234567890125"}, // knapp unter der Mitte
        {1.000000000005, "1.00000000001", "1.000000000005"},    // knapp darüber
        // Grenzen der Reellen und kleine Zahlen
        {1e-39, "1e-39", "1e-39"},
        {1.7e38, "1.7e+38", "1.7e+38"},
        {1.7014118346031449e38, "1.7014118346e+38", "1.7014118346031449e+38"},
        {2.938735877055719e-39, "2.93873587706e-39", "2.938735877055719e-39"},
        {-2.938735877055719e-39, "-2.93873587706e-39", "-2.938735877055719e-39"},
        {0.0001, "0.0001", "1e-04"},
        {0.000012345, "1.2345e-05", "1.2345e-05"},
        {888.888, "888.888", "888.888"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Text(f.x, Zahlform::Gerundet), f.gerundet) << f.exakt;
        const std::string exakt = Text(f.x, Zahlform::Exakt);
        EXPECT_EQ(exakt, f.exakt);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Lies(exakt)), std::bit_cast<std::uint64_t>(f.x))
            << exakt;
    }
}

TEST(Zahlform, WieGenauGerundetUeberVieleWerte) {
    std::mt19937_64 zufall(20240611);
    std::vector<double> werte;
    // Beliebige Bitmuster von 1e-40 bis 1e40 und darüber hinaus
    std::uniform_int_distribution<std::uint64_t> bits(0x3000000000000000u, 0x4C00000000000000u);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::bit_cast<double>(bits(zufall));
        werte.push_back(i % 2 ? x : -x);
    }
    // Genaue Mitten q/2^s = q·5^s / 10^s mit 13 Stellen, und ihre Nachbarn
    std::uniform_int_distribution<std::uint64_t> dreizehn(1000000000000u, 9999999999999u);
    for (int i = 0; i < 5000; ++i) {
        const int s = i % 12;
        const std::uint64_t fuenfS = static_cast<std::uint64_t>(std::pow(5.0, s));
        std::uint64_t q = dreizehn(zufall) / fuenfS;
        if (q * fuenfS < 1000000000000u) q += 1;
        if (s == 0) q = q / 10 * 10 + 5; // eine ganze Zahl, die auf 5 endet
        if (q % 2 == 0) q += 1;
        if (q * fuenfS > 9999999999999u) continue;
        const double mitte = std::ldexp(static_cast<double>(q), -s);
        werte.insert(werte.end(),
                     {mitte, -mitte, std::nextafter(mitte, 0.0), std::nextafter(mitte, INFINITY)});
    }
    // Mitten als große ganze Zahlen (T · 10^k) und 13-stellige Dezimaltexte, die kein
    // double genau trifft
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t t = dreizehn(zufall) / 10 * 10 + 5;
        werte.push_back(static_cast<double>(t) * std::pow(10.0, i % 3 + 1));
        const std::string text = std::to_string(t) + "e" + std::to_string(i % 90 - 50);
        werte.push_back(std::strtod(text.c_str(), nullptr));
    }
    int abweichungen = 0;
    for (double x : werte) {
        const std::string text = Text(x, Zahlform::Gerundet);
        if (text != Erwartet(x) && ++abweichungen <= 10)
            ADD_FAILURE() << Text(x, Zahlform::Exakt) << " → " << text << " statt " << Erwartet(x);
        // --exakt trifft jedes double Bit für Bit
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Lies(Text(x, Zahlform::Exakt))),
                  std::bit_cast<std::uint64_t>(x));
    }
    EXPECT_EQ(abweichungen, 0);
}
