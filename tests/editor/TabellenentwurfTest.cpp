// Der Tabelleneditor ohne Oberfläche: Öffnen, Bereichsfelder, Listen, Pixel,
// Ziehen eines Punkts, OK.

#include "editor/Tabellenentwurf.h"
#include "editor/Tabellengrafik.h"
#include "equations/Uebersetzer.h"
#include "platform/AufzeichnendeZeichenflaeche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Objects, messages and translator for one editor test. Each test builds a Tabellenentwurf from a
// value object and the shared translator, changes the draft and looks at its lists, or writes it
// back with UebernimmTabelle.
class Tabelleneditor : public testing::Test {
protected:
    // Runs before every test body, so the translator already knows its functions when a draft
    // samples a table.
    Tabelleneditor() { sprache.LerneFunktionen(); }
    template <class T, class... A> T* Neu(A&&... a) {
        return liste.Einfuegen(std::make_unique<T>(std::forward<A>(a)...));
    }
    WertObjekt* Wert(const char* name = "Preis") { return Neu<WertObjekt>(100, 100, name); }
    // Puts a table straight into the object, replacing any earlier one. Kind 1 is a drawn table,
    // kind 2 one from a file. Ranges and Definiert stay as they are, so a test sets YMin or YMax
    // itself where it matters.
    static void Tabelle(WertObjekt& w, std::uint8_t art,
                        std::vector<std::pair<double, double>> punkte) {
        w.Tabellenart = art;
        w.Tabelle = std::make_unique<PunktListe>();
        for (auto [x, y] : punkte) w.Tabelle->Anhaengen({x, y});
    }

    ObjektListe liste;
    AufzeichnendeMeldung meldung;
    // Is built from meldung and must therefore be declared after it; members are constructed in
    // this order.
    Uebersetzer sprache{meldung};
};

std::vector<std::string> Texte(std::initializer_list<const char*> t) {
    return {t.begin(), t.end()};
}

} // namespace

TEST_F(Tabelleneditor, NeueTabelleIstFlachUnten) {
    WertObjekt* w = Wert();
    const Tabellenentwurf e(*w, sprache);
    EXPECT_EQ(e.XListe(), Texte({" 0.00", " 1.00", " 2.00", " 3.00", " 4.00", " 5.00", " 6.00",
                                 " 7.00", " 8.00", " 9.00", "10.00"}));
    // The list entries are padded to at least five characters so that they line up. Feldtext
    // returns the same numbers without padding, as the input fields need them.
    EXPECT_EQ(e.YListe(), std::vector<std::string>(11, " 0.00"));
    EXPECT_EQ(e.C, Skalenwerte{});
    EXPECT_EQ(Tabellenentwurf::Feldtext(e.XMax), "10.00");
    EXPECT_EQ(Tabellenentwurf::Feldtext(e.YMin), "0.00");
    EXPECT_EQ(w->Tabelle, nullptr); // Öffnen ändert das Objekt nicht
}

TEST_F(Tabelleneditor, BereichsfelderFuellenDieListen) {
    Tabellenentwurf e(*Wert(), sprache);
    // Lifts the last point to the top of the scale. Its y then follows YMax and the others, at 0,
    // follow YMin, so front and back of the list show both limits.
    e.C[10] = 10.0;
    EXPECT_TRUE(e.SetzeBereich(Bereichsfeld::XMax, "20"));
    EXPECT_EQ(e.XListe(), Texte({" 0.00", " 2.00", " 4.00", " 6.00", " 8.00", "10.00", "12.00",
                                 "14.00", "16.00", "18.00", "20.00"}));
    // Spaces around the number and a decimal comma are accepted. A space within the number, as in
    // "2 0" below, is not.
    EXPECT_TRUE(e.SetzeBereich(Bereichsfeld::YMin, " -1,5 "));
    EXPECT_TRUE(e.SetzeBereich(Bereichsfeld::YMax, "1.5"));
    EXPECT_EQ(e.YListe().front(), "-1.50");
    EXPECT_EQ(e.YListe().back(), " 1.50");
    // Keine Zahl: der letzte gültige Wert bleibt.
    for (const char* text : {"", "-", "1,5,", "abc", "1e999", "nan", "2 0"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(e.SetzeBereich(Bereichsfeld::XMax, text));
        // The 20 from above. A half-typed number such as "-" must not disturb the range while
        // someone is still typing.
        EXPECT_EQ(e.XMax, 20.0);
    }
    // Nur die ersten 29 Zeichen zählen.
    EXPECT_TRUE(e.SetzeBereich(Bereichsfeld::XMin, std::string(29, '0') + "7"));
    // The 7 is the thirtieth character and is dropped, leaving zeros. Had it counted, the result
    // would be 7.
    EXPECT_EQ(e.XMin, 0.0);
}

TEST_F(Tabelleneditor, GleicheAusgangsgrenzenTeilenNichtDurchNull) {
    WertObjekt* w = Wert();
    // Range of width zero: scaling a y to 0 to 10 would divide by YMax − YMin = 0. The points then
    // all lie at 0, and each y reads as YMin, whatever the table held before.
    w->YMin = w->YMax = 3.0;
    Tabelle(
        *w, 1,
        {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 9}, {10, 9}});
    const Tabellenentwurf e(*w, sprache);
    EXPECT_EQ(e.C, Skalenwerte{});
    EXPECT_EQ(e.YListe(), std::vector<std::string>(11, " 3.00"));
    // The order is value, lower limit, upper limit.
    EXPECT_EQ(Skaliere(5.0, 1.0, 1.0), 0.0);
    EXPECT_EQ(Skaliere(1.7e38, 0.0, 5e-324), 0.0); // Überlauf zu unendlich: wie flach
}

// Gezeichnete Tabelle mit elf Punkten: ihre y-Werte; jede andere Tabelle wird
// an elf Stellen mit ihrer eigenen Interpolation abgetastet.
TEST_F(Tabelleneditor, OeffnenAufVorhandenerTabelle) {
    WertObjekt* gezeichnet = Wert("A");
    // The points hold real y values, the draft holds scale values from 0 to 10. With a range of 0
    // to 20 the y of 10 in the middle becomes 5.
    gezeichnet->YMax = 20.0;
    Tabelle(*gezeichnet, 1,
            {{0, 0},
             {1, 2},
             {2, 4},
             {3, 6},
             {4, 8},
             {5, 10},
             {6, 12},
             {7, 14},
             {8, 16},
             {9, 18},
             {10, 20}});
    EXPECT_EQ(Tabellenentwurf(*gezeichnet, sprache).C,
              (Skalenwerte{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    WertObjekt* datei = Wert("B");
    // For a table from a file the range comes from its points, 1990 to 2010 and 100 to 200. The
    // eleven places then lie 2 apart: the second, 1992, gives 120, and after the peak in 2000 the
    // values fall again.
    Tabelle(*datei, 2, {{1990, 100}, {2000, 200}, {2010, 100}});
    const Tabellenentwurf d(*datei, sprache);
    EXPECT_EQ(d.XMin, 1990.0);
    EXPECT_EQ(d.XMax, 2010.0);
    EXPECT_EQ(d.YMin, 100.0);
    EXPECT_EQ(d.YMax, 200.0);
    EXPECT_EQ(d.YListe(), Texte({"100.00", "120.00", "140.00", "160.00", "180.00", "200.00",
                                 "180.00", "160.00", "140.00", "120.00", "100.00"}));
    EXPECT_EQ(datei->Tabelle->Punkte.size(), 3u); // erst OK ersetzt die Tabelle

    WertObjekt* kurz = Wert("C"); // gezeichnet, aber nur zwei Punkte (fremde Datei)
    // The points are fewer than eleven, so sampling takes over despite kind 1. Up to x = 5 the
    // values rise by 2 per step; beyond the last point its value 10 holds.
    Tabelle(*kurz, 1, {{0, 0}, {5, 10}});
    EXPECT_EQ(Tabellenentwurf(*kurz, sprache).C,
              (Skalenwerte{0, 2, 4, 6, 8, 10, 10, 10, 10, 10, 10}));

    WertObjekt* leer = Wert("D");
    Tabelle(*leer, 2, {});
    EXPECT_EQ(Tabellenentwurf(*leer, sprache).C, Skalenwerte{});
    // Sampling runs through the shared translator. An empty table must not leave an error there
    // that a later calculation would report as its own.
    EXPECT_EQ(sprache.RechenFehler, Laufzeitfehler::Keiner);
}

TEST_F(Tabelleneditor, OkSchreibtPunkteUndGleichung) {
    WertObjekt* ohne = Wert("Preis");
    Tabellenentwurf e(*ohne, sprache);
    e.SetzeBereich(Bereichsfeld::XMax, "20");
    e.SetzeBereich(Bereichsfeld::YMax, "50");
    // Point 5 of 0 to 10 lies in the middle of the range, at x = 10 of 20. Its scale value 10 is
    // the upper edge, so y becomes 50.
    e.C[5] = 10.0;
    // The object's own name does not count as taken, so OK works without renaming.
    ASSERT_TRUE(UebernimmTabelle(*ohne, e, "Preis", liste, meldung));
    EXPECT_EQ(ohne->Gleichung, "Tabelle(Zeit)");
    EXPECT_EQ(ohne->Tabellenart, 1);
    EXPECT_TRUE(ohne->Definiert);
    EXPECT_EQ(ohne->XMax, 20.0);
    EXPECT_EQ(ohne->YMax, 50.0);
    ASSERT_EQ(ohne->Tabelle->Punkte.size(), 11u);
    EXPECT_EQ(ohne->Tabelle->Punkte[5].X, 10.0);
    EXPECT_EQ(ohne->Tabelle->Punkte[5].Y, 50.0);
    EXPECT_EQ(ohne->Tabelle->Punkte[4].Y, 0.0);

    auto* menge = Neu<ZustandObjekt>(10, 10, "Menge");
    WertObjekt* mit = Wert("Kurve");
    // The input decides the argument of the equation: with this arrow it is "Menge", without an
    // input it is "Zeit".
    Neu<WirkPfeilObjekt>(menge, mit);
    ASSERT_TRUE(UebernimmTabelle(*mit, Tabellenentwurf(*mit, sprache), "Neu", liste, meldung));
    EXPECT_EQ(mit->Gleichung, "Tabelle(Menge)");
    EXPECT_EQ(mit->Name, "Neu");
    EXPECT_TRUE(meldung.Eintraege.empty());
}

TEST_F(Tabelleneditor, OkMitVergebenemNamenBleibtOffen) {
    Wert("Preis");
    WertObjekt* w = Wert("Kurve");
    // The name is checked before anything is written. On failure the object keeps its name, its
    // kind and its undefined state, and the dialog can stay open for another try.
    ASSERT_FALSE(UebernimmTabelle(*w, Tabellenentwurf(*w, sprache), "Preis", liste, meldung));
    ASSERT_EQ(meldung.Eintraege.size(), 1u);
    EXPECT_EQ(meldung.Eintraege[0].Text, "Der Name ist bereits vergeben!");
    EXPECT_EQ(meldung.Eintraege[0].Titel, "Eingabe");
    EXPECT_EQ(meldung.Eintraege[0].Symbol, MeldungSymbol::Stopp);
    EXPECT_EQ(w->Name, "Kurve");
    EXPECT_EQ(w->Tabellenart, 0);
    EXPECT_FALSE(w->Definiert);
}

// Fläche 282 × 253: Schritt 28, Zeilenabstand 25.
TEST(Tabellengrafik, PixelUndSkalenwerte) {
    const Grafikmass m{282, 253};
    // Whole-number division: 282 / 10 = 28. The last point therefore lies at 280, not on the right
    // edge.
    EXPECT_EQ(m.Schritt(), 28);
    EXPECT_EQ(m.PunktX(10), 280);
    EXPECT_EQ(m.PunktY(0.0), 252);
    // One pixel above the area, since the full height and one more are subtracted: 253 − 253 − 1.
    EXPECT_EQ(m.PunktY(10.0), -1);
    EXPECT_EQ(m.PunktY(5.0), 125); // 253 − Runde(126,5) − 1
    // Werte weit außerhalb bleiben gültige Pixel knapp außerhalb.
    EXPECT_EQ(m.PunktY(1e300), m.PunktY(110.0));
    // Very large values are limited before they are turned into a whole number, because converting
    // a double outside the int range is undefined. NaN is treated as 0.
    EXPECT_EQ(m.PunktY(-1e300), m.PunktY(-100.0));
    EXPECT_EQ(m.PunktY(std::nan("")), m.PunktY(0.0));
    const struct {
        int Mx, K;
    } naechste[] = {{0, 0}, {13, 0}, {15, 1}, {141, 5}, {281, 10}, {400, 10}, {-50, 0}};
    // Rounds to the nearest point: 13 / 28 = 0.46 gives 0, 15 / 28 = 0.54 gives 1. Positions
    // outside fall on the first or last point.
    for (const auto& n : naechste) EXPECT_EQ(m.NaechsterPunkt(n.Mx), n.K) << n.Mx;
    const struct {
        int Y;
        double C;
    } werte[] = {{0, 10.0}, {-30, 10.0}, {253, 0.0}, {900, 0.0}};
    // The mouse may leave the area while dragging, so heights above and below are held at 10 and
    // 0.
    for (const auto& w : werte) EXPECT_DOUBLE_EQ(m.Skalenwert(w.Y), w.C) << w.Y;
    EXPECT_EQ(Grafikmass{}.NaechsterPunkt(5), 0); // keine Fläche: keine Teilung durch 0
    EXPECT_EQ(Grafikmass{}.Skalenwert(5), 0.0);
}

TEST(Tabellengrafik, GitterUndLinie) {
    AufzeichnendeZeichenflaeche f;
    Skalenwerte c{};
    c[5] = 10.0;
    ZeichneTabellengrafik(f, Grafikmass{282, 253}, c);
    const auto linien = f.Nur(Grundelement::Linie);
    // Nine upright lines, then nine level ones. The outer edges get none, so index 9 is the first
    // level line and 17 the last, at 9 × 25.
    ASSERT_EQ(linien.size(), 18u);
    for (const auto& l : linien) EXPECT_EQ(l.Stift_, (Stift{Blau, 1, Linienart::Gepunktet}));
    EXPECT_EQ(linien[0].Punkte, (std::vector<Punkt>{{28, 0}, {28, 253}}));
    EXPECT_EQ(linien[9].Punkte, (std::vector<Punkt>{{0, 25}, {282, 25}}));
    EXPECT_EQ(linien[17].Punkte, (std::vector<Punkt>{{0, 225}, {282, 225}}));
    const auto rot = f.Nur(Grundelement::Polylinie);
    ASSERT_EQ(rot.size(), 1u);
    EXPECT_EQ(rot[0].Stift_, (Stift{Rot, 1, Linienart::Durchgezogen}));
    ASSERT_EQ(rot[0].Punkte.size(), 11u);
    EXPECT_EQ(rot[0].Punkte[4], (Punkt{112, 252}));
    EXPECT_EQ(rot[0].Punkte[5], (Punkt{140, -1}));
}

TEST(Tabellengrafik, PunktZiehen) {
    const Grafikmass m{282, 253};
    Skalenwerte c{};
    c[4] = 5.0;
    Punktzug zug;
    // x = 141 picks point 5, which sits at 140. The band joins its two neighbours and takes the
    // mouse height for the middle; x stays on the point's own place.
    ASSERT_TRUE(zug.Beginne(m, c, {141, 200}));
    EXPECT_FALSE(zug.Beginne(m, c, {10, 10})); // während eines Zugs nichts Neues
    EXPECT_EQ(zug.Gummiband(), (std::vector<Punkt>{{112, 125}, {140, 200}, {168, 252}}));
    zug.Bewege(-40); // über die Oberkante hinaus
    // Held at the upper edge. The table in c is still unchanged; Beende writes the new value and
    // returns the index of the point.
    EXPECT_EQ(zug.Gummiband()[1], (Punkt{140, 0}));
    EXPECT_EQ(zug.Beende(-40, c), 5);
    EXPECT_EQ(c[5], 10.0);
    EXPECT_FALSE(zug.Aktiv());

    // Außen: links mit c(-1) = 0, rechts endet das Band oben.
    ASSERT_TRUE(zug.Beginne(m, c, {0, 100}));
    // Point 0 has no left neighbour, so the band gets a made-up one a step further left, at −28.
    EXPECT_EQ(zug.Gummiband(), (std::vector<Punkt>{{-28, 252}, {0, 100}, {28, 252}}));
    EXPECT_EQ(zug.Beende(253, c), 0);
    EXPECT_EQ(c[0], 0.0);
    ASSERT_TRUE(zug.Beginne(m, c, {281, 100}));
    // To the right of point 10 the made-up neighbour is at 308 with height 0, not on the ground
    // line as on the left.
    EXPECT_EQ(zug.Gummiband(), (std::vector<Punkt>{{252, 252}, {280, 100}, {308, 0}}));
    zug.Brich();
    // After a break there is nothing to finish: the result is −1 and c keeps its old value,
    // although the mouse was at the top.
    EXPECT_EQ(zug.Beende(0, c), -1);
    EXPECT_EQ(c[10], 0.0);
}
