// Die Operationen der Modellbearbeitung: volle Verweislisten verweigern eine
// Verbindung ganz, Löschen meldet jedes entfernte Objekt, Benennen und
// Definieren tragen Namen weiter.

#include "Editorprobe.h"

#include <algorithm>

namespace {

using Bearbeitung = Editorprobe;

// Die Zähler der Verweislisten eines Objekts, zum Vergleich vorher/nachher.
struct Listenstand {
    std::int16_t Wirkungen, Eingaenge, Zufluesse, Abfluesse;
    bool Definiert;
    bool operator==(const Listenstand&) const = default;
};

Listenstand Stand(const SimuObjekt& o) {
    const auto* z = dynamic_cast<const ZustandObjekt*>(&o);
    return {o.AnzahlWirkungen, o.AnzahlEingaenge, z ? z->AnzahlZufluesse : std::int16_t{-1},
            z ? z->AnzahlAbfluesse : std::int16_t{-1}, o.Definiert};
}

TEST_F(Bearbeitung, ElfterPfeilWirdVerweigert) {
    auto* quelle = Wert(50, 50, "Q");
    auto* ziel = Wert(50, 600, "Z");
    Waehle(4);
    // Zehn Wirkungen der Quelle, zehn Eingänge des Ziels.
    for (int i = 0; i < 10; ++i) {
        Wert(150 + 60 * i, 300, ("A" + std::to_string(i)).c_str());
        Ziehe({50, 50}, {150 + 60 * i, 300});
        Wert(150 + 60 * i, 450, ("B" + std::to_string(i)).c_str());
        Ziehe({150 + 60 * i, 450}, {50, 600});
    }
    ASSERT_EQ(quelle->AnzahlWirkungen, 10);
    ASSERT_EQ(ziel->AnzahlEingaenge, 10);
    ziel->Definiert = true;
    const Listenstand q = Stand(*quelle), z = Stand(*ziel);
    const int anzahl = modell.Objekte.Anzahl();

    Ziehe({50, 50}, {50, 600}); // beide Listen voll
    Wert(800, 50, "Neu");
    const Listenstand neu = Stand(*modell.Objekte.An(anzahl));
    Ziehe({800, 50}, {50, 600}); // nur das Ziel voll
    Ziehe({50, 50}, {800, 50});  // nur die Quelle voll

    ASSERT_EQ(meldung.Eintraege.size(), 3u);
    for (const auto& e : meldung.Eintraege) {
        EXPECT_EQ(e.Text, "Ein Objekt hat höchstens 10 Wirkungen und 10 Eingänge!");
        EXPECT_EQ(e.Titel, "Modelleditor");
        EXPECT_EQ(e.Symbol, MeldungSymbol::Information);
    }
    EXPECT_EQ(modell.Objekte.Anzahl(), anzahl + 1); // nur "Neu"
    EXPECT_EQ(Stand(*quelle), q);
    EXPECT_EQ(Stand(*ziel), z); // bleibt definiert
    EXPECT_EQ(Stand(*modell.Objekte.An(anzahl)), neu);
    EXPECT_TRUE(modell.Objekte.VerweiseStimmig());
}

TEST_F(Bearbeitung, SechsterZuflussUndAbflussWerdenVerweigert) {
    auto* s = Zustand(400, 300, "S");
    auto* t = Zustand(700, 300, "T");
    Waehle(2);
    for (int i = 0; i < 5; ++i) {
        Ziehe({100, 60 * i + 50}, {400, 300}); // Zufluss aus einer Wolke
        Ziehe({700, 300}, {900, 60 * i + 50}); // Abfluss in eine Wolke
    }
    ASSERT_EQ(s->AnzahlZufluesse, 5);
    ASSERT_EQ(t->AnzahlAbfluesse, 5);
    const Listenstand vorS = Stand(*s), vorT = Stand(*t);
    const int anzahl = modell.Objekte.Anzahl();
    const int zaehler = maus.NamensZaehler();

    Ziehe({100, 500}, {400, 300}); // sechster Zufluss aus dem Leeren
    Ziehe({700, 300}, {900, 500}); // sechster Abfluss ins Leere
    Ziehe({700, 300}, {400, 300}); // T → S: beide voll
    auto* u = Zustand(400, 600, "U");
    Ziehe({400, 600}, {400, 300}); // U → S: nur die Senke voll

    EXPECT_EQ(meldung.Eintraege.size(), 4u);
    for (const auto& e : meldung.Eintraege) {
        EXPECT_EQ(e.Text, "Ein Zustand hat höchstens 5 Zuflüsse und 5 Abflüsse!");
        EXPECT_EQ(e.Titel, "Modelleditor");
    }
    EXPECT_EQ(modell.Objekte.Anzahl(), anzahl + 1); // nur U, keine Wolke
    EXPECT_EQ(Stand(*s), vorS);
    EXPECT_EQ(Stand(*t), vorT);
    EXPECT_EQ(u->AnzahlAbfluesse, 0); // nichts halb gemacht
    EXPECT_EQ(maus.NamensZaehler(), zaehler + 4);
    EXPECT_TRUE(modell.Objekte.VerweiseStimmig());
}

TEST_F(Bearbeitung, LoeschenMeldetJedesEntfernteObjekt) {
    auto* z = Zustand(100, 100, "Lager");
    auto* w = Wert(100, 300, "Rate");
    Waehle(2);
    Ziehe({100, 100}, {300, 100});
    Waehle(4);
    Ziehe({100, 300}, modell.Objekte.An(3)->Mitte());
    std::vector<const SimuObjekt*> entfernt;
    bearbeitung.VorDemEntfernen = [&](const SimuObjekt& o) {
        entfernt.push_back(&o);
        EXPECT_TRUE(bearbeitung.Enthaelt(&o)); // noch nicht entsorgt
    };
    const std::vector<const SimuObjekt*> erwartet{z, modell.Objekte.An(2), modell.Objekte.An(3),
                                                  modell.Objekte.An(4)};
    bearbeitung.Loesche(*z);
    EXPECT_EQ(entfernt, erwartet); // Zustand, Wolke, Fluss, Pfeil in Listenordnung
    ASSERT_EQ(modell.Objekte.Anzahl(), 1);
    EXPECT_EQ(modell.Objekte.An(0), w);
    EXPECT_FALSE(bearbeitung.Enthaelt(z));
}

TEST_F(Bearbeitung, DefinierenUndVerwerfen) {
    auto* a = Wert(100, 100, "A");
    auto* b = Wert(300, 100, "B");
    Waehle(4);
    Ziehe({100, 100}, {300, 100});
    bearbeitung.Definiere(*b, "B", "A*2");
    bearbeitung.Definiere(*a, "Alpha", "3");
    EXPECT_TRUE(a->Definiert);
    EXPECT_EQ(a->Name, "Alpha");
    EXPECT_EQ(a->Gleichung, "3");
    EXPECT_EQ(b->Gleichung, "Alpha*2");
    EXPECT_TRUE(b->Definiert);
    bearbeitung.Verwirf(*a);
    EXPECT_FALSE(a->Definiert);
    EXPECT_EQ(a->Gleichung, "3"); // der Text bleibt
}

} // namespace
