// Vom Plan zum Modell: Objekte in der Reihenfolge der Datei (Zustände zuerst,
// dann Hilfsgrößen und Flüsse, Wolken vor ihrem Fluss, Pfeile am Schluss).

#include "equations/Uebersetzer.h"
#include "exchange/Anordnung.h"
#include "exchange/Plan.h"
#include "model/Objekte.h"
#include "platform/Zeichensatz.h"

#include <algorithm>
#include <deque>

namespace {

using Art = Planobjekt::Art;

// Searches the expression tree depth first. RAMP and PULSE count as well, since they depend on
// time without ZEIT appearing as their argument.
bool NenntZeitIn(const Ausdruck& a) {
    if (a.Typ == Ausdruck::Art::Funktion && (a.Text == "ZEIT" || a.Text == "RAMP" || a.Text == "PULSE"))
        return true;
    for (const Ausdruck& k : a.Kinder)
        if (NenntZeitIn(k)) return true;
    return false;
}

// The table needs at least one point. The fallbacks inside value_or are evaluated even when the
// limit is given, so front, back and the dereferenced min_element must be valid in any case.
void SetzeTabelle(WertObjekt& w, const XGrafik& g) {
    w.Tabellenart = static_cast<std::uint8_t>(g.Tabellenart.value_or(1));
    w.Tabelle = std::make_unique<PunktListe>(Tabellenpunkte(g));
    w.XMin = g.XMin.value_or(g.X.front());
    w.XMax = g.XMax.value_or(g.X.back());
    w.YMin = g.YMin.value_or(*std::min_element(g.Y.begin(), g.Y.end()));
    w.YMax = g.YMax.value_or(*std::max_element(g.Y.begin(), g.Y.end()));
}

} // namespace

bool NenntZeit(const Plan& plan) {
    return std::any_of(plan.Objekte.begin(), plan.Objekte.end(),
                       [](const Planobjekt& o) { return NenntZeitIn(o.Gleichung); });
}

// Works in stages that build on each other: convert tables, place and create objects, order the
// flows, set equations and arrows, translate as a trial, report. The plan is changed on the way:
// Abgelehnt and Grund may be set in two of the stages, and a rejected object stays in the model
// undefined, so that indices and flow ends remain valid.
Modell BaueModell(Plan& p, const XModell& datei, Bericht& objekte, Bericht& abweichung) {
    const std::size_t n = p.Objekte.size();
    for (Planobjekt& o : p.Objekte) {
        if (!o.Tabelle || o.Abgelehnt) continue;
        const std::string wer = Wer(o);
        if (o.Tabelle->Typ == "extrapolate")
            abweichung.Neu(wer + ": die grafische Funktion extrapoliert in XMILE; Kelvora hält "
                                 "außerhalb der Punkte den Randwert.");
        if (o.Tabelle->Typ == "discrete") {
            // Treppe: vor jedem Punkt ein Punkt kurz davor mit dem vorigen Wert.
            XGrafik t = *o.Tabelle;
            const double b = t.X.back() - t.X.front();
            // The gap scales with the width of the table: x from 0 to 50 gives 5e-8. A table of
            // zero width uses 1 instead, so that eps does not become 0.
            const double eps = (b > 0 ? b : 1.0) * 1e-9;
            t.X.clear();
            t.Y.clear();
            for (std::size_t i = 0; i < o.Tabelle->X.size(); ++i) {
                // The points (0, 1) and (10, 2) become (0, 1), (10 − eps, 1) and (10, 2). The
                // first point has no predecessor, so n points turn into 2n − 1.
                if (i > 0) {
                    t.X.push_back(o.Tabelle->X[i] - eps);
                    t.Y.push_back(o.Tabelle->Y[i - 1]);
                }
                t.X.push_back(o.Tabelle->X[i]);
                t.Y.push_back(o.Tabelle->Y[i]);
            }
            o.Tabelle = t;
            abweichung.Neu(wer + ": die grafische Funktion ist diskret; sie steht als Treppe mit "
                                 "sehr steilen Übergängen da.");
        }
    }

    Modell m;
    const Lage lage = Anordnen(p, datei, abweichung);
    // Translates plan indices into model objects. The plan refers to objects by number, the model
    // by pointer.
    std::vector<SimuObjekt*> obj(n, nullptr);
    auto mitte = [&](std::size_t i) { return lage.Mitte[i].value_or(Punkt{100, 100}); };
    // States get a pass of their own, because flows look up their ends in obj. A state not yet
    // created would be null there and be replaced by a cloud.
    for (std::size_t i = 0; i < n; ++i) {
        if (p.Objekte[i].Typ != Art::Zustand) continue;
        const Punkt c = mitte(i);
        obj[i] = m.Objekte.Einfuegen(std::make_unique<ZustandObjekt>(c.X, c.Y, p.Objekte[i].Name));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Planobjekt& o = p.Objekte[i];
        if (o.Typ == Art::Wert) {
            const Punkt c = mitte(i);
            auto* w = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(c.X, c.Y, o.Name));
            if (o.Tabelle && !o.Abgelehnt) SetzeTabelle(*w, *o.Tabelle);
            obj[i] = w;
        } else if (o.Typ == Art::Fluss) {
            // A negative index stands for an open end; q or s stays null and gets a cloud below.
            SimuObjekt* q = o.Quelle >= 0 ? obj[static_cast<std::size_t>(o.Quelle)] : nullptr;
            SimuObjekt* s = o.Senke >= 0 ? obj[static_cast<std::size_t>(o.Senke)] : nullptr;
            Wolke* wq = nullptr;
            Wolke* ws = nullptr;
            if (!q) {
                const Punkt c = lage.Quelle[i].value_or(Punkt{60, 60});
                q = wq = m.Objekte.Einfuegen(std::make_unique<Wolke>(c.X, c.Y));
            }
            if (!s) {
                const Punkt c = lage.Senke[i].value_or(Punkt{160, 60});
                s = ws = m.Objekte.Einfuegen(std::make_unique<Wolke>(c.X, c.Y));
            }
            auto* f = m.Objekte.Einfuegen(std::make_unique<VentilObjekt>(0, 0, o.Name, q, s));
            // The cloud had to exist before the flow, and the flow before this call, hence the
            // second step.
            if (wq) wq->SetzeFluss(f, m.Objekte);
            if (ws) ws->SetzeFluss(f, m.Objekte);
            if (lage.Mitte[i]) {
                // The centre of the rectangle goes 16 below the valve point: a valve at (200, 150)
                // gives a centre at (200, 166). Without a place from the file this adjustment is
                // left out.
                f->ZentriereRechteck(lage.Mitte[i]->X, lage.Mitte[i]->Y + 16);
                f->VentilX = lage.Mitte[i]->X;
                f->VentilY = lage.Mitte[i]->Y;
            }
            obj[i] = f;
        }
    }
    // Zu- und Abflüsse in der Reihenfolge der Datei: sie bestimmt die Reihenfolge
    // der Summe in der Bilanzgleichung.
    for (std::size_t i = 0; i < n; ++i) {
        if (p.Objekte[i].Typ != Art::Zustand) continue;
        auto* z = static_cast<ZustandObjekt*>(obj[i]);
        // Clearing the counters first ensures that the state ends up with just the flows listed in
        // the plan, in that order.
        z->AnzahlZufluesse = z->AnzahlAbfluesse = 0;
        for (int f : p.Objekte[i].Zufluesse) z->NeuerZufluss(obj[static_cast<std::size_t>(f)]);
        for (int f : p.Objekte[i].Abfluesse) z->NeuerAbfluss(obj[static_cast<std::size_t>(f)]);
    }

    // Gleichungen, Pfeile für jede Eingabe.
    for (std::size_t i = 0; i < n; ++i) {
        Planobjekt& o = p.Objekte[i];
        SimuObjekt* ziel = obj[i];
        // States get no arrows, since their equation gives a start value and change reaches them
        // through flows.
        if (!o.Abgelehnt && o.Typ != Art::Zustand) {
            std::vector<int> ein = Eingaenge(p, o.Gleichung);
            // An object that names itself gets no arrow to itself, and the entry does not count
            // towards the limit.
            std::erase(ein, static_cast<int>(i));
            if (ein.size() > MaxPfeile) {
                o.Abgelehnt = true;
                o.Grund = "die Gleichung nennt " + std::to_string(ein.size()) +
                          " Größen; Kelvora erlaubt 10 Wirkungspfeile je Objekt";
            }
            for (int e : ein) {
                SimuObjekt* q = obj[static_cast<std::size_t>(e)];
                // The limit applies to the source as well. All sources are checked before the
                // first arrow is inserted, so an object rejected here is not left with some of its
                // arrows.
                if (q->AnzahlWirkungen >= MaxPfeile) {
                    o.Abgelehnt = true;
                    o.Grund = Windows1252NachUtf8(q->Name) +
                              " wirkt schon auf 10 Objekte; mehr Pfeile fasst Kelvora nicht";
                }
            }
            if (!o.Abgelehnt)
                for (int e : ein)
                    m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(obj[static_cast<std::size_t>(e)], ziel));
        }
        if (o.Abgelehnt) {
            std::string roh = Utf8NachWindows1252(o.Rohtext);
            // The cut comes after the conversion: Windows-1252 uses one byte per character, so no
            // character is split.
            if (roh.size() > 255) roh.resize(255);
            ziel->Gleichung = roh;
            // The original text stays readable in the object, but it does not count as a valid
            // equation.
            ziel->Definiert = false;
        } else {
            ziel->Gleichung = o.Text;
            ziel->Definiert = true;
        }
    }

    // Jede Gleichung so übersetzen, wie der Lauf es tut.
    AufzeichnendeMeldung stumm;
    Uebersetzer u(stumm);
    u.LerneFunktionen();
    std::vector<double> wert(n);
    // The translator is given the address of each flag. A std::vector<bool> packs its bits and has
    // no addressable bool, hence the plain array; the empty parentheses set it to false.
    std::unique_ptr<bool[]> merker(new bool[n]());
    std::deque<std::vector<double>> verlauf(n);
    // Every name is bound before the first translation, because an equation may refer to an object
    // that comes later in the plan. The containers already have their final size, so the addresses
    // handed over stay valid.
    for (std::size_t i = 0; i < n; ++i) u.BindeVariable(obj[i]->Name, &wert[i], &merker[i], &verlauf[i]);
    for (std::size_t i = 0; i < n; ++i) {
        Planobjekt& o = p.Objekte[i];
        if (o.Abgelehnt) continue;
        const auto* w = dynamic_cast<const WertObjekt*>(obj[i]);
        // Just an auxiliary quantity with a table passes one on; states, flows and plain
        // quantities pass null.
        const PunktListe* tab = w && w->Tabellenart != 0 ? w->Tabelle.get() : nullptr;
        if (!u.Uebersetze(obj[i]->Gleichung, tab)) {
            // A failure here comes after the arrows were drawn; they stay in the model, and the
            // object is merely marked undefined.
            o.Abgelehnt = true;
            o.Grund = "die übersetzte Gleichung »" + Windows1252NachUtf8(obj[i]->Gleichung) +
                      "« übersetzt nicht: " + UebersetzerMeldungErzeugt(u.FehlerNummer);
            obj[i]->Definiert = false;
        }
    }

    // The report comes last, so that rejections from the trial translation appear in it too.
    for (std::size_t i = 0; i < n; ++i) {
        const Planobjekt& o = p.Objekte[i];
        // An object without an origin in the file is marked as generated. Otherwise a line reads,
        // for example, »Stock« → Zustand Stock = 100.
        std::string zeile = o.Herkunft.empty() ? "(erzeugt) " : "»" + o.Herkunft + "« → ";
        zeile += std::string(o.Typ == Art::Zustand ? "Zustand "
                             : o.Typ == Art::Fluss ? "Fluss "
                                                   : "Hilfsgröße ") +
                 Windows1252NachUtf8(o.Name);
        if (o.Abgelehnt) {
            zeile += ": ABGELEHNT, " + o.Grund + " (bleibt undefiniert)";
        } else {
            zeile += " = " + Windows1252NachUtf8(obj[i]->Gleichung);
            if (o.Tabelle) zeile += " mit Tabelle aus " + std::to_string(o.Tabelle->X.size()) + " Punkten";
        }
        objekte.Neu(zeile);
    }
    return m;
}
