// Der Maschinencode der Läufe über das, was Umgebung ohnehin prüft (jede
// Gleichung der anderen Tests auch als Lauf in Maschinencode gegen Berechne),
// hinaus: Registerbedarf über 16 und Aufrufe tief im Ausdruck, Werte weit
// auseinander im Speicher, Programme mit einem Fehler in der Mitte, die Raten
// von Runge-Kutta, zu großer Code, die Rechte seiner Seiten.

#include "equations/Maschinencode.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

class MaschinencodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Maschinencode::Verfuegbar()) GTEST_SKIP() << "ohne Maschinencode gebaut";
    }
};

// A*B + (A*B + (… + C)): jede Klammer braucht ein Register mehr.
std::string Geschachtelt(int tiefe, const std::string& innen) {
    std::string t = innen;
    for (int i = 0; i < tiefe; ++i) t = "A*B + (" + t + ")";
    return t;
}

// Werte, bei denen in der Tiefe mal nichts, mal etwas scheitert.
void GegenBerechne(const std::string& text) {
    const double saetze[][3] = {{2, 0.5, 3}, {0, -0.0, 1e-30}, {1e20, 1e20, -1}, {-3, 7, 0}};
    for (const auto& s : saetze) {
        Umgebung umg;
        umg.A = s[0];
        umg.B = s[1];
        umg.C = s[2];
        umg.X = 0.25;
        umg.Y = -2;
        SCOPED_TRACE(text.substr(0, 60) + " mit A=" + std::to_string(s[0]));
        umg.Rechne(text);
    }
}

TEST_F(MaschinencodeTest, TiefeAusdrueckeUndAufrufeDarin) {
    // Bis 16 Register rechnet der Code selbst, darüber ruft er den Schritt.
    for (int tiefe : {1, 14, 15, 16, 17, 40}) GegenBerechne(Geschachtelt(tiefe, "C"));
    // Aufrufe und selbst gerechnete Routinen unter vielen lebenden Registern.
    for (const char* innen :
         {"SIN(C) - NOISE(X)", "WENN(C > X; 1/C; SQRT(C))", "SWITCH(C; X; Y) + CLIP(A; B; C; X)",
          "SIGN(C) * ABS(X) - MAX(C; X) + MIN(Y; C)", "C^X + TABELLE(C)((0;1)(1;3))",
          "ALTERWERT(C; 1; X) - 1/C"})
        for (int tiefe : {5, 12})
            GegenBerechne(Geschachtelt(tiefe, std::string("(") + innen + ")"));
    GegenBerechne("1 - (2 - (3 - (4 - (5 - (6 - (A - (B - (C - SIN(X)))))))))");
}

TEST_F(MaschinencodeTest, WerteWeitAuseinander) {
    // A … Y liegen hier auf dem Stapel, ZEIT und DT im Freispeicher, FERN in einem
    // eigenen großen Block: drei Bereiche, zwei Basisregister.
    std::vector<double> block(1 << 20);
    double& fern = block[block.size() / 2];
    bool merker = false;
    std::vector<double> verlauf;
    for (double wert : {3.0, -0.0, 1e300}) {
        Umgebung umg;
        umg.u.BindeVariable("FERN", &fern, &merker, &verlauf);
        fern = wert;
        umg.A = 2;
        umg.u.SetzeVariable(umg.u.ZeitEintrag, 5);
        for (const char* text : {"FERN", "A + FERN*ZEIT", "MAX(FERN; A) - ZEIT/FERN", "-FERN"})
            umg.Rechne(text);
    }
}

// Mehrere Gleichungen in einem Lauf, die früheren Zielen folgen; die Werte
// liegen in einem eigenen Feld wie im Lauf.
struct Lauf {
    Umgebung umg;
    std::vector<std::unique_ptr<Ausdrucksbaum>> baeume;
    double feld[5] = {};
    std::vector<double> ziele;

    explicit Lauf(const std::vector<std::string>& texte) : ziele(texte.size()) {
        for (const std::string& t : texte) baeume.push_back(umg.Baue(t));
    }
    Schrittprogramm Programm(bool maschinencode, Ablage ablage = Ablage::Wert) {
        double* werte[5] = {&umg.A, &umg.B, &umg.C, &umg.X, &umg.Y};
        Schrittprogramm p([this, werte](const double* w) -> const double* {
            for (int i = 0; i < 5; ++i)
                if (w == werte[i]) return &feld[i];
            return w;
        });
        for (std::size_t i = 0; i < baeume.size(); ++i) p.Nimm(*baeume[i], &ziele[i]);
        p.Schliesse(maschinencode, ablage);
        return p;
    }
};

struct Ausgang {
    bool Glatt;
    std::vector<std::uint64_t> Ziele;
    int Code;
    std::uint32_t Zustand;
    int Vorher;
};

TEST_F(MaschinencodeTest, ProgrammMitFehlerInDerMitte) {
    // Das Ziel von Gleichung i ist Y für die folgenden (Y ist feld[4]).
    const std::vector<std::string> texte = {"A*B + NOISE(1)", "C/A - NOISE(B)", "SQRT(C - X)",
                                            "NOISE(X) + 1/(A - B)", "A + B + C"};
    const double saetze[][4] = {{2, 1, 9, 3}, {1, 1, 9, 3}, {2, 1, 1, 3}, {0, 1, 9, 3}};
    for (const auto& s : saetze) {
        Ausgang ausgang[2];
        for (bool maschinencode : {false, true}) {
            Lauf lauf(texte);
            Schrittprogramm p = lauf.Programm(maschinencode);
            ASSERT_EQ(p.MitMaschinencode(), maschinencode);
            std::copy(s, s + 4, lauf.feld);
            lauf.umg.u.SetzeZufallssaat(99);
            int vorher = 0;
            Ausgang& a = ausgang[maschinencode];
            a.Glatt = p.RechneAlle(lauf.umg.u, [&vorher] { ++vorher; });
            for (double z : lauf.ziele) a.Ziele.push_back(std::bit_cast<std::uint64_t>(z));
            a.Code = static_cast<int>(lauf.umg.u.RechenFehler);
            a.Zustand = lauf.umg.u.Zufallszustand;
            a.Vorher = vorher;
        }
        SCOPED_TRACE("A=" + std::to_string(s[0]) + " C=" + std::to_string(s[2]));
        EXPECT_EQ(ausgang[1].Glatt, ausgang[0].Glatt);
        EXPECT_EQ(ausgang[1].Ziele, ausgang[0].Ziele);
        EXPECT_EQ(ausgang[1].Code, ausgang[0].Code);
        EXPECT_EQ(ausgang[1].Zustand, ausgang[0].Zustand);
        EXPECT_EQ(ausgang[1].Vorher, ausgang[0].Vorher);
    }
}

TEST_F(MaschinencodeTest, RatenWieDieSchritte) {
    const std::vector<std::string> texte = {"A*B", "C - 1", "NOISE(A)*B", "1/(C - X)", "A + X"};
    struct Fall {
        double A, B, C, X, Faktor;
    };
    const Fall faelle[] = {
        {2, 3, 4, 1, 0.5},                                // alles glatt
        {2, 3, 4, 4, 0.5},                                // Division durch 0 in Gleichung 3
        {1e20, 1e20, 4, 1, 1e5},                          // Produkt läuft in Gleichung 0 über
        {1e-20, 1e-20, 1, 0, 1e-20},                      // kleine Produkte werden 0
        {2, 3, 4, 1, std::numeric_limits<double>::max()}, // jedes Produkt läuft über
    };
    for (const Fall& f : faelle) {
        std::vector<std::uint64_t> ergebnis[2];
        for (bool maschinencode : {false, true}) {
            Lauf lauf(texte);
            Schrittprogramm p = lauf.Programm(maschinencode, Ablage::Rate);
            ASSERT_EQ(p.MitMaschinencode(), maschinencode);
            const double werte[] = {f.A, f.B, f.C, f.X};
            std::copy(werte, werte + 4, lauf.feld);
            Uebersetzer& u = lauf.umg.u;
            u.SetzeZufallssaat(7);
            // Die Raten gehen um versatz neben die Ziele; die Ziele bleiben, wie sie sind.
            std::vector<double> raten(texte.size(), -1.0);
            std::fill(lauf.ziele.begin(), lauf.ziele.end(), -1.0);
            const std::ptrdiff_t versatz =
                reinterpret_cast<char*>(raten.data()) - reinterpret_cast<char*>(lauf.ziele.data());
            std::vector<std::uint64_t>& e = ergebnis[maschinencode];
            for (std::size_t i = 0; i < texte.size(); ++i) {
                i = p.RechneRaten(i, u, versatz, f.Faktor);
                e.insert(e.end(),
                         {i, static_cast<std::uint64_t>(u.RechenFehler), u.Zufallszustand});
            }
            for (std::size_t i = 0; i < texte.size(); ++i)
                e.insert(e.end(), {std::bit_cast<std::uint64_t>(raten[i]),
                                   std::bit_cast<std::uint64_t>(lauf.ziele[i])});
        }
        EXPECT_EQ(ergebnis[1], ergebnis[0]) << "A=" << f.A << " Faktor=" << f.Faktor;
    }
}

// Ein Programm, dessen Code nicht mehr in den Cache passt, rechnet mit den
// Schritten (dieselben Bits); ein kleines mit Maschinencode, auch eins mit gut
// drei Vierteln der Grenze (die Erzeugung gibt ein zu großes schon vorher auf).
TEST_F(MaschinencodeTest, ZuGrosserCodeRechnetMitDenSchritten) {
    for (std::size_t n : {std::size_t{50}, std::size_t{600}, std::size_t{8000}}) {
        const std::vector<std::string> texte(n, "A*B - C/(X + 1) + SIN(Y)*A");
        std::vector<std::uint64_t> ergebnis[2];
        for (bool maschinencode : {false, true}) {
            Lauf lauf(texte);
            Schrittprogramm p = lauf.Programm(maschinencode);
            if (maschinencode) {
                EXPECT_EQ(p.MitMaschinencode(), n < 8000) << n;
            }
            const double werte[] = {1.5, -2, 3, 0.5, 0.25};
            std::copy(werte, werte + 5, lauf.feld);
            EXPECT_TRUE(p.RechneAlle(lauf.umg.u, [] {}));
            for (double z : lauf.ziele)
                ergebnis[maschinencode].push_back(std::bit_cast<std::uint64_t>(z));
        }
        EXPECT_EQ(ergebnis[1], ergebnis[0]) << n;
    }
}

TEST_F(MaschinencodeTest, SeitenNieZugleichBeschreibbarUndAusfuehrbar) {
    Lauf lauf({"A + B*C", "SIN(A)"});
    Schrittprogramm p = lauf.Programm(true);
    ASSERT_NE(p.Maschine(), nullptr);
    const auto code = reinterpret_cast<std::uintptr_t>(p.Maschine()->Code());
    std::ifstream karte("/proc/self/maps");
    std::string zeile;
    std::string rechte;
    while (std::getline(karte, zeile)) {
        std::istringstream z(zeile);
        std::uintptr_t von = 0, bis = 0;
        char strich = 0;
        z >> std::hex >> von >> strich >> bis >> rechte;
        if (von <= code && code < bis) break;
        rechte.clear();
    }
    EXPECT_EQ(rechte.substr(0, 3), "r-x");
}

} // namespace
