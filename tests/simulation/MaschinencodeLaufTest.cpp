// Ein Lauf in Maschinencode rechnet Bit für Bit wie derselbe Lauf mit den
// Schritten: alle Ausgaben, Meldungen, die Felder der Objekte und der
// Zufallszustand danach, mit beiden Verfahren, auch wenn er mittendrin scheitert.

#include "TestModell.h"

#include "equations/Maschinencode.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace testmodell;

namespace {

struct Mitschrift {
    Laufergebnis Ergebnis = Laufergebnis::NichtGestartet;
    std::vector<std::uint64_t> Bits; // Ausgaben, dann die Felder der Objekte
    std::string Rahmen;
    std::vector<std::string> Meldungen;
    std::uint32_t Zustand = 0;
};

void Halte(std::vector<std::uint64_t>& bits, double x) {
    bits.push_back(std::bit_cast<std::uint64_t>(x));
}

Mitschrift Laufe(bool maschinencode, const std::function<void(Laufumgebung&)>& baue) {
    Laufumgebung u;
    u.Ue.MitMaschinencode = maschinencode;
    u.Ue.SetzeZufallssaat(4711);
    baue(u);
    Mitschrift m;
    m.Ergebnis = u.Lauf();
    for (const auto& aufruf : u.Aus.Aufrufe) {
        Halte(m.Bits, aufruf.Zeit);
        for (double w : aufruf.Werte) Halte(m.Bits, w);
    }
    for (const auto& o : u.M.Objekte) {
        for (double w : {o->Wert, o->Altwert, o->Hilfswert}) Halte(m.Bits, w);
        if (const auto* z = dynamic_cast<const ZustandObjekt*>(o.get()))
            for (double w : {z->K1, z->K2, z->K3, z->K4}) Halte(m.Bits, w);
    }
    m.Rahmen = u.Aus.Rahmen();
    for (const auto& e : u.Melder.Eintraege) m.Meldungen.push_back(e.Titel + ": " + e.Text);
    m.Zustand = u.Ue.Zufallszustand;
    return m;
}

void Vergleiche(const std::string& was, const std::function<void(Laufumgebung&)>& baue) {
    SCOPED_TRACE(was);
    const Mitschrift schritte = Laufe(false, baue);
    const Mitschrift maschine = Laufe(true, baue);
    EXPECT_EQ(maschine.Ergebnis, schritte.Ergebnis);
    EXPECT_EQ(maschine.Bits, schritte.Bits);
    EXPECT_EQ(maschine.Rahmen, schritte.Rahmen);
    EXPECT_EQ(maschine.Meldungen, schritte.Meldungen);
    EXPECT_EQ(maschine.Zustand, schritte.Zustand);
}

// Jede eingebaute Funktion kommt vor; abfluss ist der Fluss aus S2, der scheitern kann.
void Reich(Laufumgebung& u, const std::string& abfluss, bool euler) {
    auto* s1 = Zustand(u.M, "S1", "10");
    auto* s2 = Zustand(u.M, "S2", "5");
    auto* a = Hilfsgroesse(u.M, "A", "SIN(ZEIT) * S1 / (S2 + 1) + NOISE(0,1) - COS(S2)");
    auto* b = Hilfsgroesse(u.M, "B",
                           "ALTERWERT(S1; 2; (S1/2)) + TABELLE(ZEIT)((0;1)(5;3)(10;0)) + "
                           "ARCTAN(S2) + TANH((S1/10)) + SQRT(ABS(S1)) + SQR((S2/10)) + INT(S1)");
    auto* c = Hilfsgroesse(u.M, "C",
                           "WENN(A > B; (ABS(MAX(A;B)) + 1)^0,5; MIN(A;B)) + SWITCH(0; 1; S2) * "
                           "CLIP(A;B;S1;S2) + SIGN((A-B)) * ABS(A) + MOD(S1;3) + DIV(S2;2) + "
                           "PULSE(1;2;3) + RAMP(1;2) + SINH(1) + COSH(1) + TAN(1)");
    Pfeil(u.M, a, c);
    Pfeil(u.M, b, c);
    auto* f1 = Fluss(u.M, "F1", "A * 0,1 + C * 0,01 + ZUFALL(1)", nullptr, s1);
    auto* f2 = Fluss(u.M, "F2", "S1 * 0,05 + EXP(-B/10) + LN((ABS(S1) + 1))", s1, s2);
    auto* f3 = Fluss(u.M, "F3", abfluss, s2, nullptr);
    Pfeil(u.M, a, f1);
    Pfeil(u.M, c, f1);
    Pfeil(u.M, b, f2);
    u.Aus.Beobachtet = {s1, s2, a, b, c, f1, f2, f3};
    u.M.Numerik = NumerikParameter(0, 12, 0.25, 0.5, euler);
}

TEST(MaschinencodeLauf, GleicheBitsWieDieSchritte) {
    if (!Maschinencode::Verfuegbar()) GTEST_SKIP() << "ohne Maschinencode gebaut";
    // Glatt; Fehler nach einigen Schritten (LN, 1/0); Überlauf in einer Gleichung.
    for (const char* abfluss :
         {"S2 * 0,1", "LN(8 - ZEIT) + S2/10", "1/(ZEIT - 3) * S2", "S2 * 10^37 * ZEIT"})
        for (bool euler : {true, false})
            Vergleiche(std::string(abfluss) + (euler ? " Euler" : " Runge-Kutta"),
                       [&](Laufumgebung& u) { Reich(u, abfluss, euler); });
}

TEST(MaschinencodeLauf, RungeKuttaUeberlaufInDerRate) {
    if (!Maschinencode::Verfuegbar()) GTEST_SKIP() << "ohne Maschinencode gebaut";
    // Drei Zustände; die Rate des mittleren ist im zweiten Schritt glatt, ihr
    // Produkt mit DT nicht. Der Altwert des Zustands danach bleibt der des
    // ersten Schritts (Runge-Kutta setzt ihn erst vor seiner Rate).
    for (bool euler : {true, false}) {
        ZustandObjekt* s2 = nullptr;
        ZustandObjekt* s3 = nullptr;
        const auto baue = [euler, &s2, &s3](Laufumgebung& u) {
            auto* s1 = Zustand(u.M, "S1", "1");
            s2 = Zustand(u.M, "S2", "2");
            s3 = Zustand(u.M, "S3", "3");
            Fluss(u.M, "F1", "S1", nullptr, s1);
            Fluss(u.M, "F2", "ZEIT/2 * 10^38", nullptr, s2);
            Fluss(u.M, "F3", "S3", nullptr, s3);
            u.M.Numerik = NumerikParameter(0, 10, 2, 2, euler);
        };
        for (bool maschinencode : {false, true}) {
            Laufumgebung u;
            u.Ue.MitMaschinencode = maschinencode;
            baue(u);
            EXPECT_EQ(u.Lauf(), Laufergebnis::Abgebrochen);
            ASSERT_EQ(u.Melder.Eintraege.size(), 1u);
            EXPECT_EQ(u.Melder.Eintraege[0].Titel, euler ? "Simulation" : "Runge-Kutta-Verfahren");
            if (euler) continue;
            EXPECT_EQ(s2->Altwert, s2->Wert);
            EXPECT_EQ(s3->Altwert, 3);
            EXPECT_NE(s3->Wert, 3);
        }
        Vergleiche(euler ? "Euler" : "Runge-Kutta", baue);
    }
}

} // namespace
