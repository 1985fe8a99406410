#include "output/Diagrammfenster.h"
#include "Zeichnung.h"

#include <gtest/gtest.h>

TEST(Diagrammfenster, KurvenstifteNachOptionen) {
    using enum Linienart;
    const Farbe fastSchwarz{7, 0, 0};
    const struct {
        bool farbe, breit;
        std::array<Stift, 4> stifte;
    } faelle[] = {
        {true,
         false,
         {Stift{Rot, 1, Durchgezogen}, Stift{Blau, 1, Durchgezogen},
          Stift{{255, 0, 255}, 1, Durchgezogen}, Stift{fastSchwarz, 1, Durchgezogen}}},
        {true,
         true,
         {Stift{Rot, 2, Durchgezogen}, Stift{Blau, 2, Durchgezogen},
          Stift{{255, 0, 255}, 2, Durchgezogen}, Stift{fastSchwarz, 2, Durchgezogen}}},
        {false,
         true, // ohne Farbe gilt die Linienbreite nicht
         {Stift{fastSchwarz, 2, Durchgezogen}, Stift{fastSchwarz, 1, Durchgezogen},
          Stift{fastSchwarz, 1, Gestrichelt}, Stift{fastSchwarz, 1, StrichPunkt}}},
    };
    for (const auto& f : faelle) {
        Diagrammfenster fenster(true, true, f.farbe, f.breit);
        EXPECT_EQ(fenster.Kurvenstifte(), f.stifte);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(fenster.Bild().Kurve(fenster.KurvenNummer(k))->Stift_,
                      f.stifte[static_cast<std::size_t>(k - 1)]);
    }
}

TEST(Diagrammfenster, AnfangUndLeereKurven) {
    Diagrammfenster fenster(false, true, true, false);
    const Diagramm& d = fenster.Bild();
    EXPECT_EQ(d.Xvon(), 0);
    EXPECT_EQ(d.Xbis(), 2);
    EXPECT_EQ(d.YSchritt(), 0.5);
    EXPECT_EQ(d.Textschrift(), Diagrammfenster::Bildschirmschrift());
    fenster.Bild().NeuerPunkt(fenster.KurvenNummer(2), 1, 1);
    fenster.Bild().SetzeKurvenname(fenster.KurvenNummer(2), "B");
    fenster.LeereKurven();
    fenster.LeereKurven();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(fenster.KurvenNummer(k), 8 + k);
    ASSERT_EQ(d.Kurven().size(), 4u);
    for (const auto& k : d.Kurven()) {
        EXPECT_TRUE(k.Punktliste.empty());
        EXPECT_FALSE(k.Name);
    }
}

TEST(Diagrammfenster, SkalierungFuenfSpaltenVierZeilen) {
    Diagrammfenster fenster(true, true, true, false);
    const Diagramm& d = fenster.Bild();
    EXPECT_TRUE(fenster.SetzeSkalierung(0, 100, -20, 100));
    EXPECT_EQ(d.XSchritt(), 20);
    EXPECT_EQ(d.YSchritt(), 30);
    EXPECT_TRUE(fenster.SetzeSkalierung(0, 10, 0, 1e10));
    EXPECT_EQ(d.YSchritt(), 1e9); // |y1 − y0| / 4 nicht unter 2 · 10^9
    EXPECT_TRUE(fenster.SetzeSkalierung(0, 10, 0, 7.9e9));
    EXPECT_EQ(d.YSchritt(), 7.9e9 / 4);
    // Startzeit = Endzeit: die Zeitachse bleibt, wie sie war.
    EXPECT_FALSE(fenster.SetzeSkalierung(5, 5, 0, 100));
    EXPECT_EQ(d.Xbis(), 10);
    EXPECT_EQ(d.Ybis(), 100);
}

TEST(Diagrammfenster, KleineFlaecheWie200Mal100) {
    Diagrammfenster fenster(true, true, true, false);
    fenster.SetzeGroesse(150, 80);
    EXPECT_EQ(fenster.Klientbreite(), 200);
    EXPECT_EQ(fenster.Klienthoehe(), 100);
    AufzeichnendeZeichenflaeche f;
    fenster.Zeichne(f);
    EXPECT_EQ(f.Nur(Grundelement::Rechteck).at(0).Kasten_, (Kasten{0, 0, 201, 101}));
}

// Der Druck zeichnet dasselbe Bild in 0,1 mm: drei Viertel der Seitenbreite, ein Drittel
// der Höhe, 20 mm vom Rand, in der Druckschrift; der Bildschirm bleibt, wie er war.
TEST(Diagrammfenster, DruckseiteUndAnfangsmarke) {
    Diagrammfenster fenster(true, true, true, false);
    fenster.AnfangMarkieren = true;
    fenster.SetzeGroesse(600, 400);
    fenster.SetzeAchsentitel("x", "y");
    fenster.SetzeDatum("01.02.2024 - 10:00:00");
    fenster.Bild().NeuerPunkt(fenster.KurvenNummer(1), 1, 1);
    fenster.Bild().NeuerPunkt(fenster.KurvenNummer(1), 2, 0);

    AufzeichnendeZeichenflaeche druck;
    fenster.ZeichneDruckseite(druck, 2000, 2800);
    EXPECT_EQ(druck.Nur(Grundelement::Rechteck).at(0).Kasten_,
              (Kasten{200, 200, 200 + 1500 + 1, 200 + 933 + 1}));
    EXPECT_TRUE(druck.Nur(Grundelement::Ellipse).empty());
    const auto texte = druck.Nur(Grundelement::Text);
    ASSERT_FALSE(texte.empty());
    for (const auto& t : texte) EXPECT_EQ(t.Schrift_, Diagrammfenster::Druckschrift());
    // Das Datum steht in der Ecke des gedruckten Rechtecks.
    EXPECT_EQ(texte.back().Text, "01.02.2024 - 10:00:00");
    EXPECT_EQ(texte.back().Kasten_.Links, 200 + 1500 - 5);
    EXPECT_EQ(texte.back().Kasten_.Oben, 203);

    AufzeichnendeZeichenflaeche schirm;
    fenster.Zeichne(schirm);
    EXPECT_EQ(schirm.Nur(Grundelement::Rechteck).at(0).Kasten_, (Kasten{0, 0, 601, 401}));
    EXPECT_EQ(schirm.Nur(Grundelement::Ellipse).size(), 1u);
    for (const auto& t : schirm.Nur(Grundelement::Text))
        EXPECT_EQ(t.Schrift_, Diagrammfenster::Bildschirmschrift());
}
