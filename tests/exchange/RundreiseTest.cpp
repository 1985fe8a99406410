// Jedes Beispielmodell als XMILE geschrieben und wieder gelesen: dasselbe Modell
// und derselbe Lauf, Bit für Bit; auch ohne Kelvoras eigene Gleichungen in der Datei.
#include "Xmilehilfe.h"
#include "cli/SimAufruf.h"
#include "model/Modelldatei.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>

using namespace simtest;
using namespace xmiletest;

namespace {

const char* const Beispiele[] = {"exponentielles_wachstum", "radioaktiver_zerfall", "raeuber_beute",
                                 "sir_epidemie", "lagerhaltung"};

std::string Beispiel(const std::string& name) {
    return std::string(KELVORA_QUELLEN) + "/examples/" + name + ".dyn";
}

// Was ein Modell ausmacht, ohne die Reihenfolge von Wolken und Pfeilen in der Liste.
std::string Beschreibung(const Modell& m) {
    std::string s;
    std::vector<std::string> pfeile;
    auto name = [](const SimuObjekt* o) { return o ? o->Name : std::string("-"); };
    for (int art : {ArtZustand, ArtWert, ArtVentil, ArtWolke, ArtPfeil}) {
        for (const auto& o : m.Objekte) {
            if (o->Art != art) continue;
            const Kasten r = o->HoleRechteck();
            s += std::to_string(o->Art) + " " + o->Name + " = " + o->Gleichung + " [" +
                 std::to_string(r.Links) + "," + std::to_string(r.Oben) + "," +
                 std::to_string(r.Rechts) + "," + std::to_string(r.Unten) + "] " +
                 (o->Definiert ? "def" : "undef");
            if (const auto* z = dynamic_cast<const ZustandObjekt*>(o.get())) {
                for (int i = 0; i < z->AnzahlZufluesse; ++i) s += " +" + name(z->Zufluesse[static_cast<std::size_t>(i)].Objekt);
                for (int i = 0; i < z->AnzahlAbfluesse; ++i) s += " -" + name(z->Abfluesse[static_cast<std::size_t>(i)].Objekt);
            }
            if (const auto* f = dynamic_cast<const VentilObjekt*>(o.get()))
                s += " " + std::to_string(f->VentilX) + "," + std::to_string(f->VentilY);
            if (const auto* p = dynamic_cast<const WirkPfeilObjekt*>(o.get())) {
                pfeile.push_back(s.substr(s.rfind('\n') + 1) + " " + name(p->Quelle) + ">" + name(p->Ziel));
                s.erase(s.rfind('\n') + 1);
                continue;
            }
            if (const auto* w = dynamic_cast<const WertObjekt*>(o.get()); w && w->Tabelle) {
                s += " Tabelle " + std::to_string(w->Tabellenart) + " " + std::to_string(w->XMin) +
                     " " + std::to_string(w->XMax) + " " + std::to_string(w->YMin) + " " +
                     std::to_string(w->YMax);
                for (const auto& pt : w->Tabelle->Punkte)
                    s += " " + std::to_string(pt.X) + ":" + std::to_string(pt.Y);
            }
            s += "\n";
        }
    }
    std::sort(pfeile.begin(), pfeile.end());
    for (const auto& p : pfeile) s += p + "\n";
    const NumerikParameter& n = m.Numerik;
    s += std::to_string(n.Startzeit) + " " + std::to_string(n.Endzeit) + " " + std::to_string(n.Dt) +
         " " + std::to_string(n.Speicherintervall) + " " + (n.Euler ? "Euler" : "RK");
    for (const auto& z : n.ModellInfo) s += "\n" + z;
    return s;
}

} // namespace

TEST(Rundreise, BeispieleGebenDasselbeModellUndDenselbenLauf) {
    const auto ordner = Arbeitsordner();
    for (const char* name : Beispiele) {
        const std::string xmile = (ordner / (std::string(name) + ".xmile")).string();
        const Ergebnis k = Sim({Beispiel(name), "--konvertiere", xmile});
        ASSERT_EQ(k.Status, SimErfolg) << name << k.Fehler;
        EXPECT_NE(k.Fehler.find("Export nach XMILE"), std::string::npos);

        Modell original, zurueck;
        ASSERT_EQ(LiesModell(Beispiel(name), original), StromOk);
        Bericht b;
        std::string fehler;
        ASSERT_TRUE(LiesXmile(xmile, zurueck, b, fehler)) << fehler;
        EXPECT_EQ(Beschreibung(zurueck), Beschreibung(original)) << name;
        EXPECT_TRUE(zurueck.Objekte.VerweiseStimmig());

        // Ohne Kelvoras Gleichungen: nur was XMILE sagt.
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(xmile.c_str()));
        for (pugi::xpath_node n : doc.select_nodes("//@kelvora:gleichung"))
            n.parent().remove_attribute(n.attribute());
        const std::string ohne = (ordner / (std::string(name) + "_ohne.xmile")).string();
        ASSERT_TRUE(doc.save_file(ohne.c_str()));

        for (const char* methode : {"euler", "runge-kutta"}) {
            const Ergebnis a = Sim({Beispiel(name), "--saat", "1", "--exakt", "--methode", methode});
            const Ergebnis x = Sim({xmile, "--saat", "1", "--exakt", "--methode", methode});
            const Ergebnis y = Sim({ohne, "--saat", "1", "--exakt", "--methode", methode});
            ASSERT_EQ(a.Status, SimErfolg) << a.Fehler;
            EXPECT_EQ(x.Aus, a.Aus) << name << " " << methode;
            EXPECT_EQ(y.Aus, a.Aus) << name << " " << methode << " ohne Kelvora-Gleichungen\n" << y.Fehler;
        }
    }
}

TEST(Rundreise, TabellenJederArt) {
    Modell m;
    auto* a = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(100, 100, "Eingebettet"));
    auto* b = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(200, 100, "ImAusdruck"));
    auto* c = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(300, 100, "Punkte"));
    a->Gleichung = "TABELLE(ZEIT)";
    b->Gleichung = "Tabelle(Zeit)*2+Eingebettet";
    c->Gleichung = "XTBF(ZEIT)((0;1)(2;0,5))";
    for (WertObjekt* w : {a, b}) {
        w->Tabellenart = w == a ? 2 : 1;
        w->XMin = -1;
        w->XMax = 20;
        w->Tabelle = std::make_unique<PunktListe>();
        w->Tabelle->Anhaengen({0, -1});
        w->Tabelle->Anhaengen({4, 3.25});
        w->Definiert = true;
    }
    c->Definiert = true;
    m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(a, b));
    m.Numerik = NumerikParameter(0, 6, 0.5, 1, true);
    Bericht bericht;
    const std::string text = XmileText(m, bericht);
    EXPECT_NE(text.find("<gf name=\"ImAusdruck_tabelle\""), std::string::npos) << text;
    EXPECT_NE(text.find("<eqn>ImAusdruck_tabelle(TIME)*2+Eingebettet</eqn>"), std::string::npos);
    EXPECT_NE(text.find("<eqn>Punkte_tabelle(TIME)</eqn>"), std::string::npos);
    Modell zurueck;
    std::string fehler;
    ASSERT_TRUE(Importiere(text, zurueck, bericht, fehler)) << fehler;
    EXPECT_EQ(Beschreibung(zurueck), Beschreibung(m)) << bericht.Text();
}

TEST(Rundreise, AusgabeIstXmileNachDemStandard) {
    // Es gibt kein Schema des Standards unter den Paketen; geprüft wird, was er
    // für eine Datei verlangt, und dass sie sich wieder lesen lässt.
    Modell m;
    ASSERT_EQ(LiesModell(Beispiel("lagerhaltung"), m), StromOk);
    Bericht b;
    const std::string text = XmileText(m, b);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    const pugi::xml_node x = doc.document_element();
    EXPECT_STREQ(x.name(), "xmile");
    EXPECT_STREQ(x.attribute("version").value(), "1.0");
    EXPECT_STREQ(x.attribute("xmlns").value(), "http://docs.oasis-open.org/xmile/ns/XMILE/v1.0");
    EXPECT_STRNE(x.child("header").child_value("vendor"), "");
    EXPECT_STRNE(x.child("header").child("product").attribute("version").value(), "");
    EXPECT_STREQ(x.child("sim_specs").child_value("start"), "0");
    EXPECT_STREQ(x.child("sim_specs").child_value("stop"), "50");
    EXPECT_STREQ(x.child("sim_specs").child_value("dt"), "0.25");
    const pugi::xml_node modell = x.child("model");
    // Reihenfolge im Modell: variables, dann views.
    EXPECT_STREQ(modell.first_child().name(), "variables");
    EXPECT_STREQ(modell.first_child().next_sibling().name(), "views");
    // Jede Variable hat einen Namen und eine Gleichung; jeder Fluss der Ansicht
    // rechtwinklige Punkte; jeder Verbinder Winkel, Quelle und Ziel.
    for (pugi::xml_node v : modell.child("variables").children()) {
        EXPECT_STRNE(v.attribute("name").value(), "");
        if (std::string(v.name()) != "gf") {
            EXPECT_STRNE(v.child_value("eqn"), "");
        }
    }
    for (pugi::xpath_node f : doc.select_nodes("//view/flow")) {
        std::vector<std::pair<int, int>> p;
        for (pugi::xml_node pt : f.node().child("pts").children("pt"))
            p.emplace_back(pt.attribute("x").as_int(), pt.attribute("y").as_int());
        ASSERT_GE(p.size(), 2u);
        for (std::size_t i = 1; i < p.size(); ++i)
            EXPECT_TRUE(p[i].first == p[i - 1].first || p[i].second == p[i - 1].second);
    }
    for (pugi::xpath_node c : doc.select_nodes("//view/connector")) {
        EXPECT_STRNE(c.node().attribute("angle").value(), "");
        EXPECT_STRNE(c.node().child_value("from"), "");
        EXPECT_STRNE(c.node().child_value("to"), "");
    }
    // Ein Name, den XMILE für sich hat, wird umbenannt und kommt zurück.
    auto* zeit = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(600, 400, "Time"));
    zeit->Gleichung = "1";
    zeit->Definiert = true;
    const std::string mitZeit = XmileText(m, b);
    EXPECT_NE(mitZeit.find("<aux name=\"Time_1\" kelvora:name=\"Time\""), std::string::npos);
    EXPECT_TRUE(b.Enthaelt("Time heißt in XMILE »Time_1«"));
    Modell zurueck;
    std::string fehler;
    ASSERT_TRUE(Importiere(mitZeit, zurueck, b, fehler)) << fehler;
    ASSERT_NE(Objekt(zurueck, "Time"), nullptr);

    // Eine Hilfsgröße, die einen Fluss liest, sieht in Kelvora den vorigen Wert.
    auto* sieht = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(600, 500, "Sieht"));
    sieht->Gleichung = "Verkauf";
    sieht->Definiert = true;
    m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(m.Objekte.FindeName("Verkauf"), sieht));
    XmileText(m, b);
    EXPECT_TRUE(b.Enthaelt("»Sieht«: liest den Fluss Verkauf; Kelvora rechnet Hilfsgrößen vor den Flüssen"));
}
