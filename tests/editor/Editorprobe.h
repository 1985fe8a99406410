#pragma once
// Gemeinsames der Tests des Bearbeitens: ein Modell mit Maus, aufzeichnender
// Meldung und aufgezeichneten Dialogaufrufen.

#include "editor/Mausbedienung.h"
#include "model/Modell.h"
#include "model/Objekte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Dialogaufruf {
    std::string Dialog;
    SimuObjekt* Objekt = nullptr;
    bool operator==(const Dialogaufruf&) const = default;
};

class AufgezeichneteDialoge : public Objektdialoge {
public:
    void Namensdialog(SimuObjekt& o) override { Aufrufe.push_back({"Name", &o}); }
    void Zustandsdialog(ZustandObjekt& z) override { Aufrufe.push_back({"Zustand", &z}); }
    void Wertdialog(SimuObjekt& o) override { Aufrufe.push_back({"Wert", &o}); }
    void Tabelleneditor(WertObjekt& w) override { Aufrufe.push_back({"Tabelle", &w}); }
    std::vector<Dialogaufruf> Aufrufe;
};

class Editorprobe : public testing::Test {
protected:
    // Ungerollt: Client- und Modellpunkt fallen zusammen.
    static Mauspunkt P(int x, int y) { return {{x, y}, {x, y}}; }
    void Waehle(int n) { zustand.Werkzeug = static_cast<std::int16_t>(n); }
    void Klick(int x, int y) {
        maus.LinksDruck(P(x, y));
        maus.LinksLos(P(x, y));
    }
    void Ziehe(Punkt von, Punkt nach) {
        maus.LinksDruck(P(von.X, von.Y));
        maus.Bewegung(P((von.X + nach.X) / 2, (von.Y + nach.Y) / 2), true);
        maus.Bewegung(P(nach.X, nach.Y), true);
        maus.LinksLos(P(nach.X, nach.Y));
    }
    // Objekte über die Bearbeitung, wie die Werkzeuge sie anlegen.
    ZustandObjekt* Zustand(int x, int y, const char* name) {
        return bearbeitung.SetzeZustand({x, y}, name);
    }
    WertObjekt* Wert(int x, int y, const char* name) { return bearbeitung.SetzeWert({x, y}, name); }
    int Anzahl(std::int16_t art) const {
        int n = 0;
        for (const auto& o : modell.Objekte) n += o->Art == art;
        return n;
    }
    std::vector<std::string> Meldungstexte() const { return meldung.Texte(); }

    Editorzustand zustand;
    Modell modell;
    AufzeichnendeMeldung meldung;
    Dateizustand datei;
    Modellbearbeitung bearbeitung{modell.Objekte, meldung};
    AufgezeichneteDialoge dialoge;
    Mausbedienung maus{zustand, bearbeitung, datei, meldung, dialoge};
};
