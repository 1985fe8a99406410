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
    // Noch nicht geschlossen.
    Schrittprogramm Offen() {
        double* werte[5] = {&umg.A, &umg.B, &umg.C, &umg.X, &umg.Y};
        Schrittprogramm p([this, werte](const double* w) -> const double* {
            for (int i = 0; i < 5; ++i)
                if (w == werte[i]) return &feld[i];
            return w;
        });
        for (std::size_t i = 0; i < baeume.size(); ++i) p.Nimm(*baeume[i], &ziele[i]);
        return p;
    }
    Schrittprogramm Programm(bool maschinencode, Ablage ablage = Ablage::Wert) {
        Schrittprogramm p = Offen();
        p.Schliesse(maschinencode, ablage);
        return p;
    }
};

// Die Rechte und die Abbildung, in der eine Adresse liegt (/proc/self/maps).
struct Abbildung {
    std::uintptr_t Von = 0, Bis = 0;
    std::string Rechte;
};
Abbildung AbbildungVon(const void* adresse) {
    const auto a = reinterpret_cast<std::uintptr_t>(adresse);
    std::ifstream karte("/proc/self/maps");
    std::string zeile;
    while (std::getline(karte, zeile)) {
        std::istringstream z(zeile);
        Abbildung b;
        char strich = 0;
        z >> std::hex >> b.Von >> strich >> b.Bis >> b.Rechte;
        if (b.Von <= a && a < b.Bis) return b;
    }
    return {};
}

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
    // Ein kleines Programm und ein großes (sein Code reicht über viele Seiten).
    for (std::size_t n : {std::size_t{2}, std::size_t{600}}) {
        Lauf lauf(std::vector<std::string>(n, "A + B*C - SIN(A)"));
        Schrittprogramm p = lauf.Programm(true);
        ASSERT_NE(p.Maschine(), nullptr);
        const auto* code = static_cast<const std::uint8_t*>(p.Maschine()->Code());
        EXPECT_EQ(AbbildungVon(code).Rechte.substr(0, 3), "r-x") << n;
        EXPECT_EQ(AbbildungVon(code + p.Maschine()->Groesse() - 1).Rechte.substr(0, 3), "r-x") << n;
    }
}

// Der nächste Lauf schreibt seinen Code in den Bereich des beendeten: derselbe
// Ort, wieder nur ausführbar, und er rechnet seine eigenen Gleichungen.
TEST_F(MaschinencodeTest, NaechsterLaufNimmtDenBereichDesBeendeten) {
    const double werte[] = {1.5, -2, 3, 0.5, 0.25};
    // Ergebnisse in Maschinencode und mit den Schritten, dazu der Ort des Codes.
    const auto rechne = [&](const std::vector<std::string>& texte) {
        std::vector<std::uint64_t> ergebnis[2];
        const void* ort = nullptr;
        for (bool maschinencode : {false, true}) {
            Lauf lauf(texte);
            Schrittprogramm p = lauf.Programm(maschinencode);
            if (maschinencode) {
                EXPECT_NE(p.Maschine(), nullptr);
                if (!p.Maschine()) break;
                ort = p.Maschine()->Code();
                EXPECT_EQ(AbbildungVon(ort).Rechte.substr(0, 3), "r-x");
            }
            std::copy(werte, werte + 5, lauf.feld);
            EXPECT_TRUE(p.RechneAlle(lauf.umg.u, [] {}));
            for (double z : lauf.ziele)
                ergebnis[maschinencode].push_back(std::bit_cast<std::uint64_t>(z));
        }
        EXPECT_EQ(ergebnis[1], ergebnis[0]) << texte.front();
        return ort;
    };
    const void* erster = rechne(std::vector<std::string>(600, "A + B*C - SIN(A)"));
    const void* zweiter = rechne(std::vector<std::string>(500, "C/(X + 1) - A*Y"));
    EXPECT_EQ(zweiter, erster);
    // Kleiner Code liegt in kleinen Seiten, danach wieder großer.
    EXPECT_NE(rechne({"A - B", "MAX(C; X)"}), nullptr);
    EXPECT_NE(rechne(std::vector<std::string>(400, "A*B - MAX(C; X) + Y")), nullptr);
}

// Ein zurückgegebener Bereich wird wieder ausgegeben, statt neu abgebildet zu
// werden (seine alten Bytes sind noch da), erst beschreibbar, dann wieder nur
// ausführbar. Wer mehr braucht, bekommt einen neuen.
TEST_F(MaschinencodeTest, ZurueckgegebenerBereichKommtBeschreibbarWieder) {
    constexpr std::size_t Stelle = 70000;
    const std::uint8_t* ort = nullptr;
    {
        auto s = AusfuehrbarerSpeicher::Reserviere(100000);
        ASSERT_NE(s, nullptr);
        s->Anfang()[Stelle] = 0xC3;
        ASSERT_TRUE(s->Fertig(Stelle + 1));
        ort = s->Anfang();
    }
    {
        auto s = AusfuehrbarerSpeicher::Reserviere(90000);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Anfang(), ort);
        EXPECT_EQ(AbbildungVon(s->Anfang()).Rechte.substr(0, 3), "rw-");
        EXPECT_EQ(s->Anfang()[Stelle], 0xC3);
        s->Anfang()[Stelle] = 0x90;
        ASSERT_TRUE(s->Fertig(Stelle + 1));
        EXPECT_EQ(AbbildungVon(s->Anfang()).Rechte.substr(0, 3), "r-x");
    }
    auto gross = AusfuehrbarerSpeicher::Reserviere(std::size_t{3} << 20);
    ASSERT_NE(gross, nullptr);
    EXPECT_GE(gross->Groesse(), std::size_t{3} << 20);
    gross->Anfang()[gross->Groesse() - 1] = 1;
    EXPECT_EQ(AbbildungVon(gross->Anfang() + gross->Groesse() - 1).Rechte.substr(0, 3), "rw-");
}

// Wie im Lauf: Werte und Raten zusammen geschlossen rechnen dieselben Bits wie
// jedes Programm allein, und ihr Code liegt in einer Abbildung (eine für beide).
TEST_F(MaschinencodeTest, ZusammenGeschlosseneProgrammeTeilenEinenBereich) {
    const std::vector<std::string> texte = {"A*B + NOISE(1)", "C/A - SIN(B)", "1/(C - X)",
                                            "MAX(A; Y)*B"};
    const double werte[] = {2, 3, 4, 4, 0.5}; // 1/(C − X) scheitert
    // Je Fall: was RechneAlle und RechneRaten hinterlassen.
    const auto rechne = [&](Lauf& lauf, const Schrittprogramm& w, const Schrittprogramm& r) {
        std::copy(werte, werte + 5, lauf.feld);
        Uebersetzer& u = lauf.umg.u;
        u.SetzeZufallssaat(5);
        std::vector<std::uint64_t> e;
        e.push_back(w.RechneAlle(u, [] {}));
        e.push_back(static_cast<std::uint64_t>(u.RechenFehler));
        u.RechenFehler = Laufzeitfehler::Keiner;
        for (double z : lauf.ziele) e.push_back(std::bit_cast<std::uint64_t>(z));
        std::vector<double> raten(texte.size(), -1.0);
        const std::ptrdiff_t versatz =
            reinterpret_cast<char*>(raten.data()) - reinterpret_cast<char*>(lauf.ziele.data());
        for (std::size_t i = 0; i < texte.size(); ++i) {
            i = r.RechneRaten(i, u, versatz, 0.25);
            e.insert(e.end(), {i, u.Zufallszustand});
        }
        for (double x : raten) e.push_back(std::bit_cast<std::uint64_t>(x));
        return e;
    };
    Lauf einzeln(texte);
    const Schrittprogramm w1 = einzeln.Programm(true);
    const Schrittprogramm r1 = einzeln.Programm(true, Ablage::Rate);
    Lauf zusammen(texte);
    Schrittprogramm w2 = zusammen.Offen();
    Schrittprogramm r2 = zusammen.Offen();
    const Schrittprogramm::Abschluss beide[] = {{&w2, Ablage::Wert}, {&r2, Ablage::Rate}};
    Schrittprogramm::SchliesseZusammen(beide, true);
    ASSERT_TRUE(w2.MitMaschinencode() && r2.MitMaschinencode());
    EXPECT_EQ(rechne(zusammen, w2, r2), rechne(einzeln, w1, r1));
    const Abbildung a = AbbildungVon(w2.Maschine()->Code());
    const Abbildung b = AbbildungVon(r2.Maschine()->Code());
    EXPECT_EQ(a.Von, b.Von);
    EXPECT_EQ(a.Rechte.substr(0, 3), "r-x");
}

// Wird ein Programm des Bereichs zu groß, bekommt das nächste seinen Platz und
// rechnet, als wäre es allein; das zu große rechnet mit den Schritten.
TEST_F(MaschinencodeTest, ZuGrossesProgrammGibtSeinenPlatzImBereichAb) {
    Umgebung umg;
    umg.A = 1.5;
    umg.B = -2;
    umg.C = 3;
    umg.X = 0.5;
    std::vector<std::unique_ptr<Ausdrucksbaum>> baeume;
    for (int i = 0; i < 100; ++i) baeume.push_back(umg.Baue("A*B - C/(X + 1)"));
    const auto klein = umg.Baue("A*B - C");
    std::vector<double> ziele(baeume.size() + 1, -1.0);
    Maschinencode::Plan grossPlan, kleinPlan;
    std::vector<Maschinencode::Gleichung> gross, nur;
    for (std::size_t i = 0; i < baeume.size(); ++i) {
        const Knoten* w = AlsGleichung(*baeume[i]).Wurzel;
        ASSERT_TRUE(grossPlan.Nimm(w));
        gross.push_back({w, &ziele[i], nullptr, nullptr});
    }
    ASSERT_TRUE(kleinPlan.Nimm(AlsGleichung(*klein).Wurzel));
    nur.push_back({AlsGleichung(*klein).Wurzel, &ziele.back(), nullptr, nullptr});
    const Maschinencode::Auftrag auftraege[] = {{gross, &grossPlan, nullptr, Ablage::Wert},
                                                {nur, &kleinPlan, nullptr, Ablage::Wert}};
    // Das kleine braucht gut 1 KB (Prüfstellen, Eintritt), das große viel mehr.
    const auto maschinen = Maschinencode::Erzeuge(auftraege, 4096);
    ASSERT_EQ(maschinen.size(), 2u);
    EXPECT_EQ(maschinen[0], nullptr);
    ASSERT_NE(maschinen[1], nullptr);
    std::uint32_t zustand = 0;
    EXPECT_EQ(maschinen[1]->Rechne(0, umg.u, zustand), 1u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ziele.back()),
              std::bit_cast<std::uint64_t>(1.5 * -2 - 3));
    EXPECT_EQ(ziele.front(), -1.0);
}

} // namespace
