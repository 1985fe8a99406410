// Eine Ausgabe mit Ausgabetakt sieht in gespeicherten Schritten alle Werte, in
// den übrigen die, die sie immer liest; eine ohne sieht in jedem Schritt alle.

#include "TestModell.h"

#include "simulation/Ausgabetakt.h"

#include <gtest/gtest.h>

using namespace testmodell;

namespace {

class TaktAusgaben : public AufzeichnendeAusgaben, public Ausgabetakt {
public:
    std::vector<const SimuObjekt*> Immer;
    std::vector<const SimuObjekt*> ImmerGelesen() const override { return Immer; }
};

TEST(Ausgabetakt, WerteInGespeichertenSchrittenUndDieImmerGelesenen) {
    Laufumgebung u;
    auto* s = Zustand(u.M, "S", "0");
    auto* f = Fluss(u.M, "F", "1", nullptr, s);
    auto* a = Hilfsgroesse(u.M, "A", "ZEIT * 10");
    u.M.Numerik = NumerikParameter(0, 6, 1, 3, true);
    TaktAusgaben takt;
    takt.Beobachtet = {s, f, a};
    takt.Immer = {a};
    EXPECT_EQ(Simuliere(u.M, u.Ue, u.Melder, takt, u.Cursor), Laufergebnis::Abgeschlossen);
    // Gespeichert sind die Schritte 0, 3, 6; S liest die Ausgabe nur dort richtig.
    EXPECT_EQ(takt.Reihe(0), (std::vector<double>{0, 0, 0, 3, 3, 3, 6}));
    EXPECT_EQ(takt.Reihe(2), (std::vector<double>{0, 10, 20, 30, 40, 50, 60}));
    // Nach dem Lauf stehen alle Objekte auf dem letzten Stand (der Zustand einen
    // Schritt weiter).
    EXPECT_EQ(s->Wert, 7);
    EXPECT_EQ(a->Wert, 60);

    // Ohne Ausgabetakt: jeder Schritt mit allen Werten.
    Laufumgebung v;
    auto* s2 = Zustand(v.M, "S", "0");
    Fluss(v.M, "F", "1", nullptr, s2);
    v.M.Numerik = NumerikParameter(0, 6, 1, 3, true);
    v.Aus.Beobachtet = {s2};
    EXPECT_EQ(v.Lauf(), Laufergebnis::Abgeschlossen);
    EXPECT_EQ(v.Aus.Reihe(0), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
}

} // namespace
