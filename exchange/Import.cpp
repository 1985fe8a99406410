// XMILE in ein Modell: lesen, planen, übersetzen, prüfen, bauen, berichten.

#include "equations/Uebersetzer.h"
#include "exchange/Anordnung.h"
#include "exchange/KelvoraSyntax.h"
#include "exchange/Plan.h"
#include "exchange/Umschrift.h"
#include "exchange/Xmile.h"
#include "exchange/XmileSyntax.h"
#include "model/Objekte.h"
#include "platform/Zeichensatz.h"

#include <cmath>
#include <functional>
#include <fstream>
#include <iterator>

namespace {

using Art = Planobjekt::Art;
// Checked in LiesXmileAusBytes once the file is parsed but before planning starts; exactly 4000
// variables still pass.
constexpr std::size_t MaxVariablen = 4000;

// Lets Eigene compare two equations regardless of layout. Blanks inside names vanish too, so both
// sides of a comparison must go through here.
std::string OhneLeerraum(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') r += c;
    return r;
}

// Turns a parsed XMILE model into a plan that BaueModell can build from. The steps must run as
// Plane, Verbinde, Uebersetze; after that P is ready to read. Quelle[i] and P.Objekte[i] describe
// the same variable for every i below Quelle.size(), and objects generated later sit behind that
// range. The class keeps references to the model and both reports, so these must outlive it.
class Import {
public:
    Import(const XModell& x, Bericht& allgemein, Bericht& abweichung)
        : X(x), Allgemein(allgemein), Ab(abweichung) {}

    // Registers every name before any equation is translated, so an equation can refer to a
    // variable that appears later in the file.
    void Plane() {
        P.Start = X.Start;
        P.Stop = X.Stop;
        P.Dt = X.Dt;
        P.Euler = X.Euler;
        P.Makros = X.Makros;
        // Graphical functions go first, in a pass of their own, so the duplicate check below finds
        // them wherever they stand in the file. A rejected one is only reported and leaves its key
        // free.
        for (const XVariable& v : X.Variablen) {
            if (v.Typ != XVariable::Art::Grafik) continue;
            if (v.Ablehnung.empty() && v.Grafik) P.Grafiken[v.Schluessel] = *v.Grafik;
            else Ab.Neu("Grafische Funktion »" + v.Name + "« abgelehnt: " + v.Ablehnung + ".");
        }
        for (std::size_t i = 0; i < X.Variablen.size(); ++i) {
            const XVariable& v = X.Variablen[i];
            if (v.Typ == XVariable::Art::Grafik) continue;
            // The first holder of a key wins. Skipping happens before P.Neu and Quelle.push_back,
            // which keeps the two lists in step.
            if (P.NachSchluessel.count(v.Schluessel) || P.Grafiken.count(v.Schluessel)) {
                Allgemein.Neu("»" + v.Name + "« kommt doppelt vor; das zweite wird übergangen.");
                continue;
            }
            Planobjekt o;
            o.Typ = v.Typ == XVariable::Art::Bestand ? Art::Zustand
                    : v.Typ == XVariable::Art::Fluss ? Art::Fluss
                                                     : Art::Wert;
            o.Herkunft = v.Name;
            o.Schluessel = v.Schluessel;
            // The stored Kelvora name is preferred, but only if it survives conversion as
            // non-empty text and is still free; otherwise a name is formed from the XMILE name.
            const std::string eigen = v.KelvoraName ? Utf8NachWindows1252(*v.KelvoraName) : "";
            o.Name = P.Namen.Vergib(!eigen.empty() && P.Namen.Frei(eigen)
                                        ? eigen
                                        : KelvoraNamensform(v.Name));
            if (Windows1252NachUtf8(o.Name) != v.Name)
                Allgemein.Neu("Name: »" + v.Name + "« heißt in Kelvora " +
                              Windows1252NachUtf8(o.Name) + ".");
            const int k = P.Neu(std::move(o));
            P.NachSchluessel[v.Schluessel] = k;
            // Stores a pointer into X.Variablen; it stays valid because the model is const here
            // and its vector does not grow during the import.
            Quelle.push_back(&v);
            // Only plain auxiliaries without a table are kept in parsed form. A parse failure is
            // passed over silently here, because UebersetzeObjekt reads the equation again and
            // records the reason.
            if (v.Typ == XVariable::Art::Hilfsgroesse && !v.Grafik) {
                Ausdruck a;
                std::string f;
                if (LiesXmileAusdruck(v.Gleichung, a, f)) P.XmileGleichungen[v.Schluessel] = a;
            }
        }
    }

    // Needs the complete key index from Plane, since a stock may name flows defined after it. The
    // bound is Quelle.size(), not P.Objekte.size(), because Haenge can append generated flows that
    // have no source variable.
    void Verbinde() {
        for (std::size_t i = 0; i < Quelle.size(); ++i) {
            const XVariable& v = *Quelle[i];
            // A rejected stock attaches nothing. A flow that belongs only to such a stock keeps
            // both ends negative and is turned into an auxiliary in Uebersetze.
            if (v.Typ != XVariable::Art::Bestand || !v.Ablehnung.empty()) continue;
            // Inflows are attached before outflows, so a flow listed on both sides of one stock
            // stays as its inflow.
            for (int richtung = 0; richtung < 2; ++richtung) {
                const auto& liste = richtung == 0 ? v.Zufluesse : v.Abfluesse;
                for (const std::string& s : liste) Haenge(static_cast<int>(i), s, richtung == 0);
            }
        }
    }

    // The order matters: limits are built into the flow equations first, then auxiliaries absorb
    // those finished equations, then start values are computed, and the text is written last.
    void Uebersetze() {
        for (std::size_t i = 0; i < Quelle.size(); ++i) UebersetzeObjekt(static_cast<int>(i));
        for (std::size_t i = 0; i < Quelle.size(); ++i) {
            Planobjekt& o = P.Objekte[i];
            // A negative Quelle and Senke mean that the flow has no stock at either end. Changing
            // the type before SetzeFluesseEin means its name stays in the equations that read it,
            // while flows it reads itself are substituted.
            if (o.Typ == Art::Fluss && o.Quelle < 0 && o.Senke < 0) {
                o.Typ = Art::Wert;
                Ab.Neu(Wer(o) + ": der Fluss hängt an keinem Bestand; er wird eine Hilfsgröße "
                                "mit derselben Gleichung.");
            }
        }
        NichtNegativ();
        SetzeFluesseEin();
        BerechneStartwerte(P, Ab);
        for (Planobjekt& o : P.Objekte) {
            if (o.Abgelehnt) continue;
            // Text accepted by Eigene is kept as stored. For the others it is generated only now,
            // because the steps above still rewrite Gleichung.
            if (!o.Unveraendert) o.Text = Gleichungstext(o);
            // The size is counted in Windows-1252 bytes, one per character: 255 passes, 256 is
            // rejected. The overlong translation then replaces the XMILE equation in Rohtext.
            if (o.Text.size() > 255) {
                Lehne(o, "die übersetzte Gleichung hat " + std::to_string(o.Text.size()) +
                             " Zeichen, Kelvora fasst 255");
                o.Rohtext = Windows1252NachUtf8(o.Text);
            }
        }
    }

    Plan P;

private:
    // Only marks the object and leaves it in P.Objekte, so indices held elsewhere stay valid;
    // later steps test Abgelehnt. A second call overwrites the earlier reason.
    void Lehne(Planobjekt& o, const std::string& grund) {
        o.Abgelehnt = true;
        o.Grund = grund;
    }

    // Ties a flow to one side of a stock and records the link in both directions: the index goes
    // into the stock's list, and the stock becomes the flow's Senke for an inflow or its Quelle
    // for an outflow.
    void Haenge(int bestand, const std::string& fluss, bool zu) {
        Planobjekt& b = P.Objekte[static_cast<std::size_t>(bestand)];
        const auto it = P.NachSchluessel.find(fluss);
        if (it == P.NachSchluessel.end() || P.Objekte[static_cast<std::size_t>(it->second)].Typ != Art::Fluss) {
            Ab.Neu(Wer(b) + ": der " + std::string(zu ? "Zufluss" : "Abfluss") + " »" + fluss +
                   "« ist kein Fluss des Modells; er bleibt weg.");
            return;
        }
        int f = it->second;
        Planobjekt& fl = P.Objekte[static_cast<std::size_t>(f)];
        // Example: a flow already attached as inflow of stock 3 has Senke 3; when stock 3 also
        // lists it as outflow, this test matches and the inflow stays.
        if ((zu && fl.Quelle == bestand) || (!zu && fl.Senke == bestand)) {
            Ab.Neu(Wer(fl) + " ist Zu- und Abfluss von " + Wer(b) +
                   "; das hebt sich auf, er bleibt nur an einer Seite.");
            return;
        }
        auto& liste = zu ? b.Zufluesse : b.Abfluesse;
        // Tested before anything is linked, so a sixth flow never enters the list. The flow as a
        // whole is rejected, not just this connection.
        if (liste.size() >= 5) {
            Ab.Neu(Wer(b) + ": mehr als 5 " + (zu ? "Zuflüsse" : "Abflüsse") +
                   "; Kelvora fasst 5 je Richtung. " + Wer(fl) + " wird abgelehnt.");
            Lehne(fl, "der Bestand " + Wer(b) + " hat schon 5 " + (zu ? "Zuflüsse" : "Abflüsse"));
            return;
        }
        // A flow has room for one Senke and one Quelle. If F already fills stock A and stock B
        // lists it as inflow too, A keeps F, while B gets a generated flow whose equation is just
        // the name F.
        int& ende = zu ? fl.Senke : fl.Quelle;
        if (ende >= 0) {
            // Derselbe Fluss an zwei Beständen derselben Seite: ein zweiter Fluss
            // mit seiner Rate.
            const int d = P.Erzeugt(Art::Fluss, f, "2", Ausdruck::Name(fl.Name));
            Ab.Neu(Wer(P.Objekte[static_cast<std::size_t>(f)]) + " ist " +
                   (zu ? "Zufluss" : "Abfluss") + " zweier Bestände; für " + Wer(b) +
                   " steht der Fluss " +
                   Windows1252NachUtf8(P.Objekte[static_cast<std::size_t>(d)].Name) +
                   " mit derselben Rate.");
            f = d;
        }
        Planobjekt& ziel = P.Objekte[static_cast<std::size_t>(f)];
        (zu ? ziel.Senke : ziel.Quelle) = bestand;
        (zu ? P.Objekte[static_cast<std::size_t>(bestand)].Zufluesse
            : P.Objekte[static_cast<std::size_t>(bestand)].Abfluesse)
            .push_back(f);
    }

    // Kelvoras eigene Gleichung, wenn die XMILE-Gleichung noch die ist, die
    // Kelvora aus ihr schrieb.
    bool Eigene(int i) {
        const XVariable& v = *Quelle[static_cast<std::size_t>(i)];
        // Without a stored Kelvora equation there is nothing to compare, and the normal
        // translation takes over. The same goes for every other false returned below.
        if (!v.KelvoraGleichung) return false;
        Ausdruck k;
        std::string f;
        const std::string text = Utf8NachWindows1252(*v.KelvoraGleichung);
        if (text.size() > 255 || !LiesKelvoraAusdruck(text, k, f)) return false;
        bool bekannt = true;
        // Matches each name without regard to case and rewrites it to the spelling used in the
        // plan, so that P.Index finds it afterwards. A single unknown name makes the stored
        // equation unusable.
        std::function<void(Ausdruck&)> namen = [&](Ausdruck& a) {
            if (a.IstName()) {
                std::string g = a.Text;
                Uebersetzer::Grossschreibung(g);
                bool gefunden = false;
                for (const Planobjekt& o : P.Objekte) {
                    std::string h = o.Name;
                    Uebersetzer::Grossschreibung(h);
                    if (h == g) {
                        a.Text = o.Name;
                        gefunden = true;
                        break;
                    }
                }
                bekannt &= gefunden;
            }
            for (Ausdruck& c : a.Kinder) namen(c);
        };
        namen(k);
        if (!bekannt) return false;
        // Maps plan names back to the names in the XMILE file, so the regenerated equation can be
        // compared with the one that was read. Objects without a Herkunft fall back to their
        // converted plan name.
        const Namensbild bild = [&](const std::string& name) {
            const int j = P.Index(name);
            return j >= 0 && !P.Objekte[static_cast<std::size_t>(j)].Herkunft.empty()
                       ? P.Objekte[static_cast<std::size_t>(j)].Herkunft
                       : Windows1252NachUtf8(name);
        };
        // Tabellen, die nicht an der Variablen hängen, stehen als benannte grafische
        // Funktionen da, die die Gleichung in derselben Reihenfolge aufruft.
        std::vector<std::string> aufgerufen;
        Ausdruck xm;
        std::string f2;
        // This parse only collects the called graphical functions, parent before children and left
        // to right. If the equation is unreadable the list stays empty and gf answers "?".
        if (LiesXmileAusdruck(v.Gleichung, xm, f2)) {
            std::function<void(const Ausdruck&)> suche = [&](const Ausdruck& a) {
                std::string n = a.Text;
                for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (a.Typ == Ausdruck::Art::Funktion && P.Grafiken.count(n)) aufgerufen.push_back(n);
                for (const Ausdruck& c : a.Kinder) suche(c);
            };
            suche(xm);
        }
        std::optional<XGrafik> tabelle = v.Grafik;
        std::size_t naechste = 0;
        // Each call consumes one entry. With f and g collected, the first call gives f's name, the
        // second g's, and a third gives "?".
        auto gf = [&]() -> std::string {
            if (naechste >= aufgerufen.size()) return "?";
            return P.Grafiken[aufgerufen[naechste++]].Name;
        };
        Tabellenbild tab;
        // A table on the variable itself takes precedence and consumes nothing. Otherwise the next
        // called function supplies the name, and its points are remembered so the object can carry
        // them as its own table.
        tab.EigeneTabelle = [&] {
            if (v.Grafik) return v.Grafik->Name;
            const std::string n = gf();
            if (n != "?") tabelle = P.Grafiken[XmileSchluessel(n)];
            return n;
        };
        tab.PunkteImText = [&](const Ausdruck&) { return gf(); };
        std::string xmile = XmileGleichung(k, bild, tab, "", nullptr);
        // When the table hangs on the variable, XMILE writes only its input as the equation. For
        // TABELLE(x) the comparison is therefore made with x alone.
        if (v.Grafik && k.Typ == Ausdruck::Art::Funktion && k.Text == "TABELLE" && k.Kinder.size() == 1)
            xmile = XmileGleichung(k.Kinder[0], bild, tab, "", nullptr);
        // Any difference beyond whitespace means the XMILE equation no longer matches the stored
        // one, so the stored one is dropped and the XMILE text is translated.
        if (OhneLeerraum(xmile) != OhneLeerraum(v.Gleichung)) return false;
        // No plan object has been changed up to this point, so the early returns leave nothing to
        // undo.
        Planobjekt& o = P.Objekte[static_cast<std::size_t>(i)];
        o.Gleichung = std::move(k);
        o.Text = text;
        // Makes Uebersetze keep o.Text and SetzeFluesseEin pass over this object.
        o.Unveraendert = true;
        if (tabelle) o.Tabelle = tabelle;
        return true;
    }

    // Fills one planned object from its source variable, either by taking over the stored Kelvora
    // equation or by translating the XMILE one. Failures reject this object only; the import goes
    // on.
    void UebersetzeObjekt(int i) {
        const XVariable& v = *Quelle[static_cast<std::size_t>(i)];
        Planobjekt& o = P.Objekte[static_cast<std::size_t>(i)];
        o.Rohtext = v.Gleichung;
        if (!v.Ablehnung.empty()) {
            Lehne(o, v.Ablehnung);
            return;
        }
        // A setting on the variable overrides the model-wide default. Both flags are set before
        // Eigene, because a successful match returns early and NichtNegativ still needs them.
        if (o.Typ == Art::Zustand) o.NichtNegativ = v.NichtNegativ.value_or(X.BestaendeNichtNegativ);
        if (o.Typ == Art::Fluss) o.NichtNegativ = v.NichtNegativ.value_or(X.FluesseNichtNegativ);
        if (Eigene(i)) return;
        Ausdruck x;
        std::string grund;
        if (!LiesXmileAusdruck(v.Gleichung, x, grund)) {
            Lehne(P.Objekte[static_cast<std::size_t>(i)], "die Gleichung ist nicht lesbar: " + grund);
            return;
        }
        // Marks where objects generated for this equation begin. It is never below Quelle.size(),
        // so the rollback cannot remove an imported variable or a helper from an earlier equation.
        const std::size_t vorher = P.Objekte.size();
        Ausdruck k;
        if (!UebersetzeGleichung(P, i, x, k, Ab, grund)) {
            // Was für diese Gleichung entstand, fällt wieder weg.
            for (std::size_t j = vorher; j < P.Objekte.size(); ++j) P.NachName.erase(P.Objekte[j].Name);
            // Shrinks the list only after the names are erased, because the erasing loop still
            // reads them from the objects.
            P.Objekte.resize(vorher);
            // Stocks that remain may already list generated flows; an index at or above vorher
            // would now point past the end.
            for (Planobjekt& q : P.Objekte) {
                std::erase_if(q.Zufluesse, [&](int f) { return f >= static_cast<int>(vorher); });
                std::erase_if(q.Abfluesse, [&](int f) { return f >= static_cast<int>(vorher); });
            }
            Lehne(P.Objekte[static_cast<std::size_t>(i)], grund);
            return;
        }
        Planobjekt& q = P.Objekte[static_cast<std::size_t>(i)];
        q.Gleichung = std::move(k);
        if (v.Grafik) {
            q.Tabelle = *v.Grafik;
            if (q.Typ == Art::Fluss) {
                // Flüsse haben keine Tabelle: eine Hilfsgröße trägt sie.
                const int h = P.Erzeugt(Art::Wert, i, "Tabelle", q.Gleichung);
                // Objects are addressed by index from here on, because P.Erzeugt can add to the
                // list. The helper receives the table and the original equation as its input, and
                // the flow then merely reads the helper.
                P.Objekte[static_cast<std::size_t>(h)].Tabelle = P.Objekte[static_cast<std::size_t>(i)].Tabelle;
                P.Objekte[static_cast<std::size_t>(i)].Tabelle.reset();
                P.Objekte[static_cast<std::size_t>(i)].Gleichung =
                    Ausdruck::Name(P.Objekte[static_cast<std::size_t>(h)].Name);
                Ab.Neu(Wer(P.Objekte[static_cast<std::size_t>(i)]) +
                       ": die grafische Funktion des Flusses steht in der Hilfsgröße " +
                       Windows1252NachUtf8(P.Objekte[static_cast<std::size_t>(h)].Name) + ".");
            }
        }
    }

    // Nicht negative Flüsse (uniflow) und Bestände, durch Begrenzen nachgebildet.
    void NichtNegativ() {
        // Runs before the stock limits, so a flow with both ends up as MIN(MAX(rate;0);…), with
        // the outflow limit outermost.
        for (Planobjekt& o : P.Objekte) {
            if (o.Typ != Art::Fluss || !o.NichtNegativ || o.Abgelehnt) continue;
            o.Gleichung = Ausdruck::Funktion("MAX", {o.Gleichung, Ausdruck::Zahl(0)});
            Ab.Neu(Wer(o) + ": nicht negativer Fluss (uniflow), begrenzt mit MAX(…;0).");
        }
        // Example: stock 10, DT 0.5, inflow 4, outflows wanting 15 and 20. Available is 10/0.5+4 =
        // 24, so the first gets 15; 24-15 leaves 9 for the second. The Euler step gives
        // 10+0.5*(4-15-9) = 0.
        for (std::size_t b = 0; b < P.Objekte.size(); ++b) {
            const Planobjekt& z = P.Objekte[b];
            if (z.Typ != Art::Zustand || !z.NichtNegativ || z.Abgelehnt || z.Abfluesse.empty())
                continue;
            // Höchstens, was der Bestand samt Zuflüssen in einem Schritt hergibt,
            // in der Reihenfolge der Abflüsse.
            Ausdruck verfuegbar =
                Ausdruck::Binaer("/", Ausdruck::Name(z.Name), Ausdruck::Funktion("DT", {}));
            for (int f : z.Zufluesse) {
                const Planobjekt& zu = P.Objekte[static_cast<std::size_t>(f)];
                // An inflow from another non-negative stock is not counted, since its rate is
                // itself limited. Two such stocks feeding each other would otherwise have flow
                // equations that depend on one another in a circle.
                const bool begrenzt = zu.Quelle >= 0 && P.Objekte[static_cast<std::size_t>(zu.Quelle)].NichtNegativ;
                if (!zu.Abgelehnt && !begrenzt)
                    verfuegbar = Ausdruck::Binaer("+", std::move(verfuegbar), Ausdruck::Name(zu.Name));
            }
            for (int f : z.Abfluesse) {
                Planobjekt& ab = P.Objekte[static_cast<std::size_t>(f)];
                if (ab.Abgelehnt) continue;
                // The inner MAX keeps the limit at zero or above; a negative inflow could
                // otherwise make it negative and turn the outflow around.
                ab.Gleichung = Ausdruck::Funktion(
                    "MIN", {ab.Gleichung, Ausdruck::Funktion("MAX", {Ausdruck::Zahl(0), verfuegbar})});
                // Subtracts the flow by name, so the next outflow sees the rate after limiting,
                // not the rate first asked for.
                verfuegbar = Ausdruck::Binaer("-", std::move(verfuegbar), Ausdruck::Name(ab.Name));
            }
            Ab.Neu(Wer(z) + ": nicht negativer Bestand; seine Abflüsse sind so begrenzt, dass er "
                            "nicht unter 0 fällt (genau für Euler-Cauchy, mit Runge-Kutta genähert).");
        }
    }

    // Hilfsgrößen werden vor allen Flüssen gerechnet; wo eine einen Fluss liest,
    // steht seine Gleichung an seiner Stelle.
    void SetzeFluesseEin() {
        // Works on auxiliaries only, and must follow NichtNegativ so that the equations copied in
        // already contain the limits.
        for (Planobjekt& o : P.Objekte) {
            if (o.Typ != Art::Wert || o.Abgelehnt || o.Unveraendert) continue;
            std::vector<int> weg;
            // A failure can leave the equation partly substituted; rejecting the object keeps it
            // from being turned into text.
            if (!Einsetzen(o.Gleichung, weg)) {
                Lehne(o, "sie liest Flüsse, die im Kreis voneinander abhängen");
                continue;
            }
            if (!weg.empty()) {
                std::string namen;
                for (int f : weg)
                    namen += (namen.empty() ? "" : ", ") +
                             Windows1252NachUtf8(P.Objekte[static_cast<std::size_t>(f)].Name);
                Ab.Neu(Wer(o) + ": liest den Fluss " + namen +
                       "; Kelvora rechnet Hilfsgrößen vor den Flüssen, darum steht seine Gleichung "
                       "an seiner Stelle.");
            }
        }
    }
    // Replaces flow names in place, at any depth, and collects each replaced flow once in weg for
    // the report. Names of other objects and of rejected flows stay as they are.
    bool Einsetzen(Ausdruck& a, std::vector<int>& weg, int tiefe = 0) {
        // The depth counts steps into operands as well as substitutions. Two flows that read each
        // other would expand without end and stop here.
        if (tiefe > 50) return false;
        if (a.IstName()) {
            const int i = P.Index(a.Text);
            if (i < 0) return true;
            const Planobjekt& f = P.Objekte[static_cast<std::size_t>(i)];
            if (f.Typ != Art::Fluss || f.Abgelehnt) return true;
            if (std::find(weg.begin(), weg.end(), i) == weg.end()) weg.push_back(i);
            a = f.Gleichung;
            // The same node is processed again, because the inserted equation can itself be, or
            // contain, the name of another flow.
            return Einsetzen(a, weg, tiefe + 1);
        }
        // The first argument of ALTERWERT stays a name and is not expanded; substitution starts
        // with the second.
        const bool alterwert = a.Typ == Ausdruck::Art::Funktion && a.Text == "ALTERWERT";
        for (std::size_t k = alterwert ? 1 : 0; k < a.Kinder.size(); ++k)
            if (!Einsetzen(a.Kinder[k], weg, tiefe + 1)) return false;
        return true;
    }

    const XModell& X;
    Bericht& Allgemein;
    Bericht& Ab;
    std::vector<const XVariable*> Quelle; // je Planobjekt aus der Datei
};

} // namespace

bool IstXmileDatei(std::string_view dateiname) {
    std::string n(dateiname);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n.ends_with(".xmile") || n.ends_with(".stmx") || n.ends_with(".xml");
}

// Runs the whole import on bytes in memory. ziel and bericht are written only on success; on
// failure the reason is in fehler and both keep their old contents. Rejected variables do not make
// the import fail, they only show up in the report.
bool LiesXmileAusBytes(std::span<const std::uint8_t> bytes, Modell& ziel, Bericht& bericht,
                       std::string& fehler) {
    XModell x;
    Bericht allgemein, abweichung, objekte;
    if (!LiesXmileDatei(bytes, x, allgemein, fehler)) return false;
    if (x.Variablen.size() > MaxVariablen) {
        fehler = "Die Datei hat mehr als " + std::to_string(MaxVariablen) + " Variablen.";
        return false;
    }
    Import imp(x, allgemein, abweichung);
    imp.Plane();
    imp.Verbinde();
    imp.Uebersetze();
    Modell m = BaueModell(imp.P, x, objekte, abweichung);

    // Numerik
    const double dt = x.Dt;
    // The save interval defaults to dt and is never shorter than it: with dt 0.25, a requested 0.1
    // becomes 0.25.
    double speicher = x.Speicherintervall.value_or(dt);
    if (!x.Speicherintervall)
        allgemein.Neu("Numerik: ohne save_step wird jeder Schritt gespeichert (Speicherintervall = dt).");
    if (speicher < dt) speicher = dt;
    m.Numerik = NumerikParameter(x.Start, x.Stop, dt, speicher, x.Euler);
    m.Numerik.ModellInfo.clear();
    for (const std::string& z : x.ModellInfo) {
        std::string w = Utf8NachWindows1252(z);
        // Cut after conversion, where each character is one byte, so the cut cannot split a
        // character.
        if (w.size() > 255) w.resize(255);
        m.Numerik.ModellInfo.push_back(w);
    }
    const double schritte = (x.Stop - x.Start) / dt;
    if (x.Stop - x.Start < 2 * dt && x.Stop > x.Start)
        allgemein.Neu("Numerik: die Zeitspanne umfasst nur einen Schritt; das ergibt einen gültigen "
                      "Lauf, der Numerikdialog würde solche Werte aber nicht annehmen.");
    // The tolerance grows with the number of steps, so rounding noise in the division raises no
    // notice. A span of 10 with dt 0.3 gives 33.33 and is reported as 33 steps.
    if (std::fabs(schritte - std::round(schritte)) > 1e-9 * std::max(1.0, schritte))
        allgemein.Neu("Numerik: (stop − start) / dt ist nicht ganz; Kelvora rechnet " +
                      std::to_string(static_cast<long long>(std::llround(schritte))) + " Schritte.");
    if (!x.Euler && NenntZeit(imp.P))
        abweichung.Neu("Runge-Kutta: ZEIT ist in allen vier Stufen eines Schritts die Zeit des "
                       "Schrittanfangs; zeitabhängige Gleichungen (TIME, STEP, PULSE, RAMP) "
                       "können darum von XMILEs RK4 etwas abweichen.");

    // Assembled last, because the partial reports receive lines up to this point. The section on
    // deviations appears only if it has entries.
    bericht = Bericht{};
    bericht.Neu("Import aus XMILE");
    for (const std::string& z : allgemein.Zeilen) bericht.Neu(z);
    bericht.Neu("Objekte:");
    for (const std::string& z : objekte.Zeilen) bericht.Neu("  " + z);
    if (!abweichung.Zeilen.empty()) {
        bericht.Neu("Übersetzungen und Abweichungen:");
        for (const std::string& z : abweichung.Zeilen) bericht.Neu("  " + z);
    }
    ziel = std::move(m);
    return true;
}

// Loads the file in binary mode, so the bytes reach the parser without newline conversion, and
// hands them to LiesXmileAusBytes.
bool LiesXmile(const std::string& dateiname, Modell& ziel, Bericht& bericht, std::string& fehler) {
    std::ifstream ein(dateiname, std::ios::binary);
    if (!ein) {
        fehler = "Die Datei lässt sich nicht öffnen.";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    char puffer[65536];
    // The last block is usually shorter than the buffer, which makes read fail although bytes
    // arrived; gcount catches that remainder, and the next pass with zero bytes ends the loop.
    while (ein.read(puffer, sizeof puffer) || ein.gcount() > 0) {
        bytes.insert(bytes.end(), puffer, puffer + ein.gcount());
        // Checked after each block, so an oversized file is abandoned at most one buffer past the
        // limit instead of being read to its end.
        if (bytes.size() > MaxXmileGroesse) {
            fehler = "Die Datei ist größer als 16 MiB.";
            return false;
        }
    }
    return LiesXmileAusBytes(bytes, ziel, bericht, fehler);
}
