// Modell → XMILE 1.0: Kopf, Numerik, Variablen (Bestände mit Zu- und Abflüssen,
// Flüsse, Hilfsgrößen, grafische Funktionen), Ansicht mit Lage und Wirkungspfeilen.
// Jede Variable trägt dazu Kelvoras eigene Gleichung im eigenen Namensraum, damit
// ein Import sie unverändert zurückbekommt, solange niemand die XMILE-Gleichung
// geändert hat.

#include "equations/Uebersetzer.h"
#include "exchange/KelvoraSyntax.h"
#include "exchange/Umschrift.h"
#include "exchange/Xmile.h"
#include "exchange/XmileDatei.h"
#include "exchange/XmileSyntax.h"
#include "model/DateiAtomar.h"
#include "model/Objekte.h"
#include "platform/Zeichensatz.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace {

constexpr const char* Reserviert[] = {
    "AND",    "OR",       "NOT",       "IF",       "THEN",     "ELSE",   "MOD",     "ABS",
    "ARCCOS", "ARCSIN",   "ARCTAN",    "COS",      "EXP",      "INF",    "INT",     "LN",
    "LOG10",  "MAX",      "MIN",       "PI",       "SIN",      "SQRT",   "TAN",     "EXPRND",
    "LOGNORMAL", "NORMAL", "POISSON",  "RANDOM",   "DELAY",    "DELAY1", "DELAY3",  "DELAYN",
    "FORCST", "SMTH1",    "SMTH3",     "SMTHN",    "TREND",    "PULSE",  "RAMP",    "STEP",
    "DT",     "STARTTIME", "STOPTIME", "TIME",     "INIT",     "PREVIOUS", "SELF",  "SAFEDIV",
    "STD"};

std::string Zahl(double x) {
    char p[64];
    const auto e = std::to_chars(p, p + sizeof p, x);
    return std::string(p, e.ptr);
}

double l0x(const std::unique_ptr<PunktListe>& l) {
    return l->Punkte.front().X;
}
double lnx(const std::unique_ptr<PunktListe>& l) {
    return l->Punkte.back().X;
}

class Export {
public:
    Export(const Modell& m, Bericht& b) : M(m), B(b) {}

    std::string Text() {
        VergibNamen();
        pugi::xml_document doc;
        auto decl = doc.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "utf-8";
        pugi::xml_node x = doc.append_child("xmile");
        x.append_attribute("version") = "1.0";
        x.append_attribute("xmlns") = XmileNamensraum;
        x.append_attribute("xmlns:kelvora") = KelvoraNamensraum;
        pugi::xml_node kopf = x.append_child("header");
        kopf.append_child("vendor").text() = "Kelvora";
        pugi::xml_node produkt = kopf.append_child("product");
        produkt.append_attribute("version") = "1.0";
        produkt.append_attribute("lang") = "de";
        produkt.text() = "Kelvora";
        kopf.append_child("options").append_child("has_model_view");

        const NumerikParameter& n = M.Numerik;
        pugi::xml_node sim = x.append_child("sim_specs");
        sim.append_attribute("method") = n.Euler ? "Euler" : "RK4";
        sim.append_attribute("time_units") = "Zeit";
        sim.append_attribute("kelvora:speicherintervall") = Zahl(n.Speicherintervall).c_str();
        sim.append_child("start").text() = Zahl(n.Startzeit).c_str();
        sim.append_child("stop").text() = Zahl(n.Endzeit).c_str();
        sim.append_child("dt").text() = Zahl(n.Dt).c_str();
        if (n.Speicherintervall != n.Dt)
            B.Neu("Numerik: das Speicherintervall " + Zahl(n.Speicherintervall) +
                  " steht nur im Kelvora-Namensraum; XMILE kennt keines.");

        pugi::xml_node modell = x.append_child("model");
        pugi::xml_node vars = modell.append_child("variables");
        for (const auto& o : M.Objekte) Variable(vars, *o);
        for (const auto& [name, tabelle] : Benannte) {
            pugi::xml_node gf = vars.append_child("gf");
            gf.append_attribute("name") = name.c_str();
            Punkte(gf, *tabelle.first, tabelle.second);
        }
        Ansicht(modell.append_child("views").append_child("view"));
        if (!n.ModellInfo.empty()) {
            std::string info;
            for (std::size_t i = 0; i < n.ModellInfo.size(); ++i)
                info += (i ? "\n" : "") + Windows1252NachUtf8(n.ModellInfo[i]);
            modell.append_child("kelvora:modellinfo").text() = info.c_str();
        }
        std::ostringstream aus;
        doc.save(aus, "  ", pugi::format_default, pugi::encoding_utf8);
        return aus.str();
    }

private:
    void VergibNamen() {
        std::set<std::string> vergeben;
        for (const char* r : Reserviert) vergeben.insert(XmileSchluessel(r));
        for (const auto& o : M.Objekte) {
            if (o->Art <= 0) continue;
            std::string name = Windows1252NachUtf8(o->Name);
            const std::string wunsch = name;
            for (int k = 1; name.empty() || vergeben.count(XmileSchluessel(name)); ++k)
                name = wunsch + "_" + std::to_string(k);
            vergeben.insert(XmileSchluessel(name));
            if (name != wunsch)
                B.Neu("Name: " + wunsch + " heißt in XMILE »" + name +
                      "« (reserviertes oder doppeltes Wort).");
            XName[o->Name] = name;
            Gross[Grossform(o->Name)] = o->Name;
        }
        Vergeben = vergeben;
    }
    static std::string Grossform(std::string s) {
        Uebersetzer::Grossschreibung(s);
        return s;
    }
    std::string NameInXmile(const std::string& kelvora) {
        const auto g = Gross.find(Grossform(kelvora));
        if (g != Gross.end()) return XName[g->second];
        return Windows1252NachUtf8(kelvora);
    }
    std::string NeuerGfName(const std::string& basis) {
        std::string name = basis;
        for (int k = 2; Vergeben.count(XmileSchluessel(name)); ++k) name = basis + "_" + std::to_string(k);
        Vergeben.insert(XmileSchluessel(name));
        return name;
    }

    void Punkte(pugi::xml_node gf, const PunktListe& l, std::array<double, 4> bereich,
                int tabellenart = 1) {
        std::string xs, ys;
        if (!l.Punkte.empty() && bereich[0] != l.Punkte.front().X)
            gf.append_attribute("kelvora:xmin") = Zahl(bereich[0]).c_str();
        if (!l.Punkte.empty() && bereich[1] != l.Punkte.back().X)
            gf.append_attribute("kelvora:xmax") = Zahl(bereich[1]).c_str();
        if (tabellenart != 1) gf.append_attribute("kelvora:tabellenart") = tabellenart;
        for (std::size_t i = 0; i < l.Punkte.size(); ++i) {
            xs += (i ? "," : "") + Zahl(l.Punkte[i].X);
            ys += (i ? "," : "") + Zahl(l.Punkte[i].Y);
        }
        pugi::xml_node ysk = gf.append_child("yscale");
        ysk.append_attribute("min") = Zahl(bereich[2]).c_str();
        ysk.append_attribute("max") = Zahl(bereich[3]).c_str();
        gf.append_child("xpts").text() = xs.c_str();
        gf.append_child("ypts").text() = ys.c_str();
    }

    void Variable(pugi::xml_node vars, const SimuObjekt& o) {
        const char* art = o.Art == ArtZustand ? "stock" : o.Art == ArtVentil ? "flow" : o.Art == ArtWert ? "aux" : nullptr;
        if (!art) return;
        const std::string name = XName[o.Name];
        pugi::xml_node v = vars.append_child(art);
        v.append_attribute("name") = name.c_str();
        if (name != Windows1252NachUtf8(o.Name))
            v.append_attribute("kelvora:name") = Windows1252NachUtf8(o.Name).c_str();
        v.append_attribute("kelvora:gleichung") = Windows1252NachUtf8(o.Gleichung).c_str();
        const std::string wer = "»" + Windows1252NachUtf8(o.Name) + "«";
        if (o.Art == ArtWert)
            for (int i = 0; i < o.AnzahlEingaenge && i < MaxPfeile; ++i) {
                const auto* p = dynamic_cast<const WirkPfeilObjekt*>(o.Eingaenge[static_cast<std::size_t>(i)].Objekt);
                if (p && p->Quelle && p->Quelle->Art == ArtVentil)
                    B.Neu(wer + ": liest den Fluss " + Windows1252NachUtf8(p->Quelle->Name) +
                          "; Kelvora rechnet Hilfsgrößen vor den Flüssen (Wert der vorigen "
                          "Auswertung), XMILE mit dem aktuellen Wert.");
            }
        const auto* w = dynamic_cast<const WertObjekt*>(&o);
        const bool tabelle = w && w->Tabellenart != 0 && w->Tabelle && !w->Tabelle->Punkte.empty();
        std::string eigeneGf;
        Ausdruck k;
        std::string fehler;
        std::string eqn;
        if (!o.Definiert || !LiesKelvoraAusdruck(o.Gleichung, k, fehler)) {
            eqn = Windows1252NachUtf8(o.Gleichung);
            B.Neu(wer + ": die Gleichung ist nicht definiert oder nicht lesbar; sie steht "
                        "unverändert da und wird in XMILE nicht rechnen.");
        } else {
            const Namensbild bild = [&](const std::string& n) { return NameInXmile(n); };
            Tabellenbild tb;
            tb.EigeneTabelle = [&] {
                if (eigeneGf.empty()) eigeneGf = NeuerGfName(name + "_tabelle");
                return eigeneGf;
            };
            tb.PunkteImText = [&](const Ausdruck& t) {
                auto l = std::make_unique<PunktListe>();
                for (std::size_t i = 1; i + 1 < t.Kinder.size(); i += 2) {
                    double px = 0, py = 0;
                    std::from_chars(t.Kinder[i].Text.data(), t.Kinder[i].Text.data() + t.Kinder[i].Text.size(), px);
                    std::from_chars(t.Kinder[i + 1].Text.data(),
                                    t.Kinder[i + 1].Text.data() + t.Kinder[i + 1].Text.size(), py);
                    l->Anhaengen({px, py});
                }
                const std::string gf = NeuerGfName(name + "_tabelle");
                double ymin = 1e300, ymax = -1e300;
                for (const auto& p : l->Punkte) {
                    ymin = std::min(ymin, p.Y);
                    ymax = std::max(ymax, p.Y);
                }
                Eigene.push_back(std::move(l));
                Benannte[gf] = {Eigene.back().get(),
                                {l0x(Eigene.back()), lnx(Eigene.back()), ymin, ymax}};
                return gf;
            };
            const bool eingebettet = tabelle && k.Typ == Ausdruck::Art::Funktion &&
                                     k.Text == "TABELLE" && k.Kinder.size() == 1;
            eqn = XmileGleichung(eingebettet ? k.Kinder[0] : k, bild, tb, wer, &B);
            if (eingebettet) eigeneGf.clear();
            if (tabelle && eingebettet) {
                v.append_child("eqn").text() = eqn.c_str();
                pugi::xml_node gf = v.append_child("gf");
                Punkte(gf, *w->Tabelle, {w->XMin, w->XMax, w->YMin, w->YMax}, w->Tabellenart);
                Fluesse(v, o);
                return;
            }
            if (tabelle && !eigeneGf.empty())
                Benannte[eigeneGf] = {w->Tabelle.get(), {w->XMin, w->XMax, w->YMin, w->YMax}};
        }
        v.append_child("eqn").text() = eqn.c_str();
        Fluesse(v, o);
    }

    void Fluesse(pugi::xml_node v, const SimuObjekt& o) {
        const auto* z = dynamic_cast<const ZustandObjekt*>(&o);
        if (!z) return;
        for (int i = 0; i < z->AnzahlZufluesse && i < MaxFluesse; ++i)
            v.append_child("inflow").text() = XName[z->Zufluesse[static_cast<std::size_t>(i)].Objekt->Name].c_str();
        for (int i = 0; i < z->AnzahlAbfluesse && i < MaxFluesse; ++i)
            v.append_child("outflow").text() = XName[z->Abfluesse[static_cast<std::size_t>(i)].Objekt->Name].c_str();
    }

    void Ansicht(pugi::xml_node sicht) {
        sicht.append_attribute("type") = "stock_flow";
        int uid = 1;
        for (const auto& o : M.Objekte) {
            const Punkt c = o->Mitte();
            if (o->Art == ArtZustand || o->Art == ArtWert) {
                pugi::xml_node s = sicht.append_child(o->Art == ArtZustand ? "stock" : "aux");
                s.append_attribute("name") = XName[o->Name].c_str();
                s.append_attribute("x") = c.X;
                s.append_attribute("y") = c.Y;
            } else if (o->Art == ArtVentil) {
                const auto& f = static_cast<const VentilObjekt&>(*o);
                pugi::xml_node s = sicht.append_child("flow");
                s.append_attribute("name") = XName[o->Name].c_str();
                s.append_attribute("x") = f.VentilX;
                s.append_attribute("y") = f.VentilY;
                pugi::xml_node pts = s.append_child("pts");
                const Punkt a = f.Quelle ? f.Quelle->Mitte() : Punkt{f.VentilX - 60, f.VentilY};
                const Punkt e = f.Senke ? f.Senke->Mitte() : Punkt{f.VentilX + 60, f.VentilY};
                auto punkt = [&](Punkt p) {
                    pugi::xml_node pt = pts.append_child("pt");
                    pt.append_attribute("x") = p.X;
                    pt.append_attribute("y") = p.Y;
                };
                // XMILE verlangt rechte Winkel: über eine Ecke, wenn die Enden nicht fluchten.
                punkt(a);
                if (a.X != e.X && a.Y != e.Y) punkt(Punkt{e.X, a.Y});
                punkt(e);
            } else if (o->Art == ArtPfeil) {
                const auto& p = static_cast<const WirkPfeilObjekt&>(*o);
                if (!p.Quelle || !p.Ziel) continue;
                const Punkt a = p.Quelle->Mitte();
                const Punkt e = p.Ziel->Mitte();
                double winkel = std::atan2(-(e.Y - a.Y), e.X - a.X) * 180.0 / 3.14159265358979323846;
                if (winkel < 0) winkel += 360.0;
                pugi::xml_node s = sicht.append_child("connector");
                s.append_attribute("uid") = uid++;
                s.append_attribute("angle") = Zahl(std::round(winkel * 1000) / 1000).c_str();
                s.append_child("from").text() = XName[p.Quelle->Name].c_str();
                s.append_child("to").text() = XName[p.Ziel->Name].c_str();
            }
        }
    }

    const Modell& M;
    Bericht& B;
    std::map<std::string, std::string> XName; // Kelvora-Name → XMILE-Name
    std::map<std::string, std::string> Gross; // groß → Kelvora-Name
    std::set<std::string> Vergeben;
    std::map<std::string, std::pair<const PunktListe*, std::array<double, 4>>> Benannte;
    std::vector<std::unique_ptr<PunktListe>> Eigene;
};

} // namespace

std::string XmileText(const Modell& modell, Bericht& bericht) {
    bericht = Bericht{};
    bericht.Neu("Export nach XMILE");
    Export e(modell, bericht);
    return e.Text();
}

bool SchreibeXmile(const std::string& dateiname, const Modell& modell, Bericht& bericht,
                   std::string& fehler) {
    const std::string text = XmileText(modell, bericht);
    const auto* anfang = reinterpret_cast<const std::uint8_t*>(text.data());
    if (SchreibeDateiAtomar(dateiname, {anfang, text.size()}) != 0) {
        fehler = "Die Datei lässt sich nicht schreiben.";
        return false;
    }
    return true;
}
