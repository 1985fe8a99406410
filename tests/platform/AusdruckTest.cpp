// Die Seitenschleife eines Druckauftrags: Bereich, Kopien, das Ende durch den
// Ausdruck und durch den Drucker; der Fensterausdruck hat genau eine Seite.

#include "platform/Ausdruck.h"
#include "platform/AufzeichnendeZeichenflaeche.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Ein Ausdruck mit so vielen Seiten; er merkt sich, welche er druckt.
class Seitenausdruck : public Ausdruck {
public:
    explicit Seitenausdruck(int seiten) : Ausdruck("Probe"), seiten_(seiten) {}
    Druckdialoginfo Dialoginfo() const override { return {seiten_, true}; }
    bool HatSeite(int seite) const override { return seite <= seiten_; }
    void DruckeSeite(Zeichenflaeche&, int seite) override { Gedruckt.push_back(seite); }
    std::vector<int> Gedruckt;

private:
    int seiten_;
};

struct Bereichsfall {
    const char* Name;
    int Seiten;
    Druckbereich Bereich;
    std::vector<int> Blaetter;
};

const Bereichsfall Faelle[] = {
    {"alles", 3, {}, {1, 2, 3}},
    {"von zwei bis drei", 5, {2, 3, 1, true}, {2, 3}},
    {"bis hinter das Ende", 2, {1, 9, 1, true}, {1, 2}},
    {"zwei Kopien sortiert", 2, {1, 2, 2, true}, {1, 2, 1, 2}},
    {"zwei Kopien ungeordnet", 2, {1, 2, 2, false}, {1, 1, 2, 2}},
    {"null Kopien wie eine", 1, {1, 1, 0, true}, {1}},
    {"leerer Bereich", 3, {3, 2, 1, true}, {}},
};

} // namespace

TEST(Druckauftrag, SeitenNachBereichUndKopien) {
    for (const auto& fall : Faelle) {
        SCOPED_TRACE(fall.Name);
        Seitenausdruck a(fall.Seiten);
        AufzeichnendeZeichenflaeche f;
        std::vector<int> begonnen;
        const int blaetter = DruckeSeiten(a, fall.Bereich, [&](int seite) -> Zeichenflaeche* {
            begonnen.push_back(seite);
            return &f;
        });
        EXPECT_EQ(a.Gedruckt, fall.Blaetter);
        EXPECT_EQ(begonnen, fall.Blaetter);
        EXPECT_EQ(blaetter, static_cast<int>(fall.Blaetter.size()));
    }
}

TEST(Druckauftrag, DruckerBeendetDenAuftrag) {
    Seitenausdruck a(3);
    AufzeichnendeZeichenflaeche f;
    const int blaetter = DruckeSeiten(a, {}, [&](int seite) { return seite < 2 ? &f : nullptr; });
    EXPECT_EQ(blaetter, -1);
    EXPECT_EQ(a.Gedruckt, std::vector<int>{1});
}

TEST(Fensterausdruck, EineSeiteOhneDialogAufDerGanzenSeite) {
    Druckseite gesehen;
    int aufrufe = 0;
    Fensterausdruck a("Modell", 250, [&](Zeichenflaeche& f, Druckseite seite) {
        gesehen = seite;
        ++aufrufe;
        f.Linie({0, 0}, {seite.Breite, seite.Hoehe});
    });
    AufzeichnendeZeichenflaeche f;
    a.SetzeDruckparameter(f, {800, 1100});
    EXPECT_EQ(a.Titel(), "Modell");
    EXPECT_EQ(a.Einheit(), 250);
    EXPECT_EQ(a.Dialoginfo().Seitenzahl, 0);
    EXPECT_FALSE(a.Dialoginfo().DialogZeigen);
    // Ohne Dialog ist der Bereich offen; der Ausdruck endet nach der ersten Seite.
    EXPECT_EQ(DruckeSeiten(a, {}, [&](int) { return &f; }), 1);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(gesehen.Breite, 800);
    EXPECT_EQ(gesehen.Hoehe, 1100);
    ASSERT_EQ(f.Befehle.size(), 1u);
    EXPECT_EQ(f.Befehle[0].Punkte[1], (Punkt{800, 1100}));
}
