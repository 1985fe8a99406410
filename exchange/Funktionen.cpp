// XMILE-Ausdrücke in die Gleichungssprache. Wo beide dasselbe meinen, wird
// Wort für Wort übertragen; sonst mit einem Ausdruck derselben Bedeutung, mit
// Hilfsobjekten (Verzögerungen, Glättungen, INIT, Tabellen) oder mit einer
// Zeile im Bericht, die sagt, was abweicht.

#include "exchange/Plan.h"
#include "platform/Zeichensatz.h"

#include <cmath>
#include <functional>

namespace {

using A = Ausdruck;
using Art = Planobjekt::Art;

A Z(double v) {
    return A::Zahl(v);
}
A Op(const char* op, A a, A b) {
    return A::Binaer(op, std::move(a), std::move(b));
}
A Neg(A a) {
    return A::Unaer("-", std::move(a));
}
A F(const char* name, std::vector<A> args) {
    return A::Funktion(name, std::move(args));
}
A Zeit() {
    return F("ZEIT", {});
}
A Dt() {
    return F("DT", {});
}
A Wenn(A a, const char* rel, A b, A dann, A sonst) {
    A w;
    w.Typ = A::Art::Wenn;
    w.Text = rel;
    w.Kinder = {std::move(a), std::move(b), std::move(dann), std::move(sonst)};
    return w;
}
// Abrunden (XMILEs INT): INT schneidet in Kelvora zur Null hin ab.
A Boden(const A& x) {
    return Wenn(x, "<", F("INT", {x}), Op("-", F("INT", {x}), Z(1)), F("INT", {x}));
}

const char* Umgekehrt(const std::string& rel) {
    if (rel == "<") return ">=";
    if (rel == ">=") return "<";
    if (rel == ">") return "<=";
    if (rel == "<=") return ">";
    if (rel == "=") return "<>";
    return "=";
}

bool IstRelation(const std::string& op) {
    return op == "<" || op == "<=" || op == ">" || op == ">=" || op == "=" || op == "<>";
}

struct Bedingung {
    A Links, Rechts;
    std::string Relation;
};

class Uebersetzung {
public:
    Uebersetzung(Plan& p, int besitzer, Bericht& b) : P(p), Besitzer(besitzer), B(b) {}

    A T(const A& x) {
        if (!Grund.empty()) return Z(0);
        if (++Tiefe > 300) {
            Fehler("die Gleichung ist zu tief geschachtelt");
            return Z(0);
        }
        A r = TInnen(x);
        --Tiefe;
        return r;
    }

    std::string Grund;

private:
    Planobjekt& Ich() { return P.Objekte[static_cast<std::size_t>(Besitzer)]; }
    std::string Wer() {
        const Planobjekt& o = Ich();
        return "»" + (o.Herkunft.empty() ? Windows1252NachUtf8(o.Name) : o.Herkunft) + "«";
    }
    void Abweichung(const std::string& text) { B.Neu(Wer() + ": " + text); }
    void Fehler(const std::string& g) {
        if (Grund.empty()) Grund = g;
    }
    std::string KName(int i) { return P.Objekte[static_cast<std::size_t>(i)].Name; }
    // Für den Bericht (UTF-8).
    std::string UName(int i) { return Windows1252NachUtf8(KName(i)); }

    // Der Zahlenwert eines konstanten XMILE-Ausdrucks (auch über konstante Hilfsgrößen).
    std::optional<double> Konstant(const A& x, int tiefe = 0) {
        if (tiefe > 20) return std::nullopt;
        switch (x.Typ) {
        case A::Art::Zahl: return x.Wert;
        case A::Art::Name: {
            const auto i = P.XmileGleichungen.find(x.Text);
            if (i == P.XmileGleichungen.end()) {
                if (x.Text == "dt") return P.Dt;
                if (x.Text == "starttime") return P.Start;
                if (x.Text == "stoptime") return P.Stop;
                return std::nullopt;
            }
            return Konstant(i->second, tiefe + 1);
        }
        case A::Art::Unaer: {
            auto v = Konstant(x.Kinder[0], tiefe + 1);
            if (v && x.Text == "-") return -*v;
            if (v && x.Text == "+") return v;
            return std::nullopt;
        }
        case A::Art::Binaer: {
            auto a = Konstant(x.Kinder[0], tiefe + 1);
            auto b = Konstant(x.Kinder[1], tiefe + 1);
            if (!a || !b) return std::nullopt;
            if (x.Text == "+") return *a + *b;
            if (x.Text == "-") return *a - *b;
            if (x.Text == "*") return *a * *b;
            if (x.Text == "/" && *b != 0.0) return *a / *b;
            return std::nullopt;
        }
        default: return std::nullopt;
        }
    }
    // Liegt ein konstanter Zeitpunkt oder Abstand auf dem Gitter der Schritte?
    bool AufGitter(double t, bool abstand) {
        const double k = (abstand ? t : t - P.Start) / P.Dt;
        return std::fabs(k - std::round(k)) < 1e-9 * std::max(1.0, std::fabs(k));
    }

    A TInnen(const A& x) {
        switch (x.Typ) {
        case A::Art::Zahl: return ZahlText(x);
        case A::Art::Name: return NameOderKonstante(x.Text);
        case A::Art::Unaer:
            if (x.Text == "-") return Neg(T(x.Kinder[0]));
            if (x.Text == "+") return T(x.Kinder[0]);
            return WahrWert(x);
        case A::Art::Binaer:
            if (x.Text == "+" || x.Text == "-" || x.Text == "*" || x.Text == "/")
                return Op(x.Text.c_str(), T(x.Kinder[0]), T(x.Kinder[1]));
            if (x.Text == "^") return Potenz(x);
            if (x.Text == "MOD") return Rest(T(x.Kinder[0]), T(x.Kinder[1]));
            return WahrWert(x);
        case A::Art::Wenn: {
            if (IstAbschneiden(x)) return F("INT", {T(x.Kinder[2].Kinder[0])});
            Bedingung b = Bed(x.Kinder[0]);
            A dann = T(x.Kinder[1]);
            A sonst = T(x.Kinder[2]);
            const bool dannGeschuetzt = Schuetze(dann);
            const bool sonstGeschuetzt = Schuetze(sonst);
            if (dannGeschuetzt || sonstGeschuetzt)
                Abweichung("Kelvora rechnet beide Zweige von IF; Divisionen, LN und SQRT darin "
                           "sind gegen Fehler im nicht genommenen Zweig geschützt.");
            return Wenn(std::move(b.Links), b.Relation.c_str(), std::move(b.Rechts),
                        std::move(dann), std::move(sonst));
        }
        case A::Art::Funktion: return Aufruf(x);
        }
        return Z(0);
    }

    // IF x < 0 THEN -INT(-x) ELSE INT(x): Abschneiden zur Null hin, wie Kelvora
    // es als XMILE schreibt; das ist Kelvoras INT.
    static bool IstAbschneiden(const A& w) {
        const A& b = w.Kinder[0];
        const A& dann = w.Kinder[1];
        const A& sonst = w.Kinder[2];
        if (!(b.Typ == A::Art::Binaer && b.Text == "<" && b.Kinder[1].IstZahl() && b.Kinder[1].Wert == 0))
            return false;
        if (!(sonst.Typ == A::Art::Funktion && sonst.Text == "INT" && sonst.Kinder.size() == 1 &&
              sonst.Kinder[0] == b.Kinder[0]))
            return false;
        return dann.Typ == A::Art::Unaer && dann.Text == "-" &&
               dann.Kinder[0].Typ == A::Art::Funktion && dann.Kinder[0].Text == "INT" &&
               dann.Kinder[0].Kinder.size() == 1 && dann.Kinder[0].Kinder[0].Typ == A::Art::Unaer &&
               dann.Kinder[0].Kinder[0].Text == "-" && dann.Kinder[0].Kinder[0].Kinder[0] == b.Kinder[0];
    }

    static A ZahlText(const A& x) {
        std::string t = x.Text;
        bool schlicht = !t.empty();
        for (char c : t)
            if (!((c >= '0' && c <= '9') || c == '.')) schlicht = false;
        if (!schlicht) return A::Zahl(ZahlOhneExponent(x.Wert), x.Wert);
        if (t.front() == '.') t.insert(t.begin(), '0');
        if (t.back() == '.') t.pop_back();
        return A::Zahl(t, x.Wert);
    }

    A NameOderKonstante(const std::string& schluessel) {
        if (schluessel == "time") return Zeit();
        if (schluessel == "dt") return Dt();
        if (schluessel == "pi") return A::Zahl("3.141592653589793", 3.141592653589793);
        if (schluessel == "starttime") {
            Abweichung("STARTTIME steht als Zahl da; eine spätere Änderung der Numerik ändert sie "
                       "nicht.");
            return Z(P.Start);
        }
        if (schluessel == "stoptime") {
            Abweichung("STOPTIME steht als Zahl da; eine spätere Änderung der Numerik ändert sie "
                       "nicht.");
            return Z(P.Stop);
        }
        if (schluessel == "inf") {
            Abweichung("INF ist die größte Zahl, die Kelvora kennt (1.7014118346E+38).");
            return A::Zahl("170141183460000000000000000000000000000", 1.7014118346e38);
        }
        if (schluessel == "self") return A::Name(Ich().Name);
        const auto i = P.NachSchluessel.find(schluessel);
        if (i == P.NachSchluessel.end()) {
            if (P.Grafiken.count(schluessel))
                Fehler("die grafische Funktion »" + schluessel + "« steht ohne Argument da");
            else
                Fehler("unbekannter Name »" + schluessel + "«");
            return Z(0);
        }
        return A::Name(KName(i->second));
    }

    // Bedingung für WENN: Relationen direkt, NOT kehrt sie um, sonst Wert <> 0.
    Bedingung Bed(const A& x) {
        if (x.Typ == A::Art::Binaer && IstRelation(x.Text))
            return {T(x.Kinder[0]), T(x.Kinder[1]), x.Text};
        if (x.Typ == A::Art::Unaer && x.Text == "NOT") {
            Bedingung b = Bed(x.Kinder[0]);
            b.Relation = Umgekehrt(b.Relation);
            return b;
        }
        if (x.Typ == A::Art::Binaer && (x.Text == "AND" || x.Text == "OR"))
            return {WahrWert(x), Z(1), "="};
        return {T(x), Z(0), "<>"};
    }
    // Wahrheitswert als Zahl 0 oder 1, wie XMILE ihn liefert.
    A WahrWert(const A& x) {
        if (x.Typ == A::Art::Binaer && x.Text == "AND")
            return Op("*", WahrWert(x.Kinder[0]), WahrWert(x.Kinder[1]));
        if (x.Typ == A::Art::Binaer && x.Text == "OR")
            return F("MAX", {WahrWert(x.Kinder[0]), WahrWert(x.Kinder[1])});
        if (x.Typ == A::Art::Unaer && x.Text == "NOT") return Op("-", Z(1), WahrWert(x.Kinder[0]));
        Bedingung b = Bed(x);
        return Wenn(std::move(b.Links), b.Relation.c_str(), std::move(b.Rechts), Z(1), Z(0));
    }

    // Kelvora rechnet a^b als e^(b·ln a), nur für a > 0; ganze Exponenten werden
    // darum zu Produkten.
    A Potenz(const A& x) {
        A basis = T(x.Kinder[0]);
        const std::optional<double> e = Konstant(x.Kinder[1]);
        if (e && *e == std::round(*e) && std::fabs(*e) <= 4) {
            const int n = static_cast<int>(std::fabs(*e));
            A r = Z(1);
            if (n == 1) r = basis;
            if (n == 2) r = F("SQR", {basis});
            if (n == 3) r = Op("*", F("SQR", {basis}), basis);
            if (n == 4) r = F("SQR", {F("SQR", {basis})});
            return *e < 0 ? Op("/", Z(1), std::move(r)) : r;
        }
        const std::optional<double> b = Konstant(x.Kinder[0]);
        if (!(b && *b > 0))
            Abweichung("Potenz mit nicht ganzzahligem Exponenten: Kelvora rechnet sie nur für eine "
                       "positive Basis.");
        return Op("^", std::move(basis), T(x.Kinder[1]));
    }

    // XMILEs MOD: Rest zur abgerundeten Division (Vorzeichen des Teilers).
    A Rest(A a, A b) { return Op("-", a, Op("*", b, Boden(Op("/", a, b)))); }

    // Schützt Divisionen, LN und SQRT eines Zweigs; true, wenn etwas geschah.
    bool Schuetze(A& a) {
        bool g = false;
        for (A& k : a.Kinder) g |= Schuetze(k);
        if (a.Typ == A::Art::Binaer && a.Text == "/" &&
            !(a.Kinder[1].IstZahl() && a.Kinder[1].Wert != 0.0)) {
            A d = a.Kinder[1];
            a.Kinder[1] = Wenn(d, "=", Z(0), Z(1), d);
            g = true;
        } else if (a.Typ == A::Art::Funktion && (a.Text == "LN" || a.Text == "SQRT") &&
                   !a.Kinder[0].IstZahl()) {
            A x = a.Kinder[0];
            a.Kinder[0] = a.Text == "LN" ? Wenn(x, ">", Z(0), x, Z(1)) : Wenn(x, "<", Z(0), Z(0), x);
            g = true;
        }
        return g;
    }

    bool Stellen(const A& x, std::size_t min, std::size_t max) {
        if (x.Kinder.size() >= min && x.Kinder.size() <= max) return true;
        Fehler(x.Text + " mit " + std::to_string(x.Kinder.size()) + " Argumenten");
        return false;
    }

    // Ein Name für einen Ausdruck: er selbst, wenn er einer ist, sonst eine Hilfsgröße.
    A AlsName(A a, const char* endung) {
        if (a.IstName()) return a;
        const int h = P.Erzeugt(Art::Wert, Besitzer, endung, std::move(a));
        return A::Name(KName(h));
    }
    // Wert eines Ausdrucks zur Startzeit, festgehalten in einem Zustand ohne Flüsse.
    A Anfang(A a) {
        if (IstGeschlossen(a)) return a;
        const int z = P.Erzeugt(Art::Zustand, Besitzer, "Init", std::move(a));
        return A::Name(KName(z));
    }

    int Fluss(const char* endung, A rate, int quelle, int senke) {
        const int f = P.Erzeugt(Art::Fluss, Besitzer, endung, std::move(rate));
        P.Objekte[static_cast<std::size_t>(f)].Quelle = quelle;
        P.Objekte[static_cast<std::size_t>(f)].Senke = senke;
        if (quelle >= 0) P.Objekte[static_cast<std::size_t>(quelle)].Abfluesse.push_back(f);
        if (senke >= 0) P.Objekte[static_cast<std::size_t>(senke)].Zufluesse.push_back(f);
        return f;
    }

    // Stufenzahl von DELAYN/SMTHN: eine Konstante von 1 bis 20.
    int Stufen(const A& n) {
        const std::optional<double> v = Konstant(n);
        if (!v || *v != std::round(*v) || *v < 1 || *v > 20) {
            Fehler("die Zahl der Stufen muss eine ganze Zahl von 1 bis 20 sein");
            return 0;
        }
        return static_cast<int>(*v);
    }

    // Eingang, Zeitkonstante je Stufe (τ/n) und Anfangswert (ohne: der Eingang)
    // einer Verzögerung oder Glättung.
    struct Stufenargumente {
        A Ein, Stufe, Init;
    };
    Stufenargumente Argumente(const A& x, int n, std::size_t initStelle) {
        A ein = T(x.Kinder[0]);
        A tau = T(x.Kinder[1]);
        A stufe = n == 1 ? tau : Op("/", tau, Z(n));
        A init = x.Kinder.size() > initStelle ? T(x.Kinder[initStelle]) : ein;
        return {std::move(ein), std::move(stufe), std::move(init)};
    }

    // Materielle Verzögerung n-ter Ordnung: n Zustände, je τ/n.
    A Verzoegerung(const A& x, int n, std::size_t initStelle) {
        const auto [ein, stufe, init] = Argumente(x, n, initStelle);
        if (!Grund.empty()) return Z(0);
        std::string namen;
        int vorher = -1;
        A aus;
        for (int i = 1; i <= n; ++i) {
            const std::string e = n == 1 ? "Verz" : "Verz" + std::to_string(i);
            const int z = P.Erzeugt(Art::Zustand, Besitzer, e, Op("*", init, stufe));
            if (i == 1) Fluss((e + "_zu").c_str(), ein, -1, z);
            else Fluss((e + "_zu").c_str(), Op("/", A::Name(KName(vorher)), stufe), vorher, z);
            namen += (i > 1 ? ", " : "") + UName(z);
            vorher = z;
        }
        aus = Op("/", A::Name(KName(vorher)), stufe);
        Fluss("Verz_ab", aus, vorher, -1);
        Abweichung(x.Text + " als Kette von Zuständen (" + namen + ") mit Flüssen nachgebildet.");
        return aus;
    }

    // Exponentielle Glättung n-ter Ordnung: n Zustände, je τ/n, Zuflüsse aus Wolken.
    A Glaettung(const A& x, int n, std::size_t initStelle) {
        const auto [ein, stufe, init] = Argumente(x, n, initStelle);
        if (!Grund.empty()) return Z(0);
        A vorher = ein;
        std::string namen;
        for (int i = 1; i <= n; ++i) {
            const std::string e = n == 1 ? "Glatt" : "Glatt" + std::to_string(i);
            const int z = P.Erzeugt(Art::Zustand, Besitzer, e, init);
            Fluss((e + "_zu").c_str(), Op("/", Op("-", vorher, A::Name(KName(z))), stufe), -1, z);
            vorher = A::Name(KName(z));
            namen += (i > 1 ? ", " : "") + UName(z);
        }
        Abweichung(x.Text + " als Zustände (" + namen + ") mit Zuflüssen nachgebildet.");
        return vorher;
    }

    A Trend(const A& x) {
        A ein = T(x.Kinder[0]);
        A tau = T(x.Kinder[1]);
        A start = x.Kinder.size() > 2 ? Op("/", ein, Op("+", Z(1), Op("*", tau, T(x.Kinder[2]))))
                                      : ein;
        if (!Grund.empty()) return Z(0);
        const int z = P.Erzeugt(Art::Zustand, Besitzer, "Mittel", start);
        const A mittel = A::Name(KName(z));
        Fluss("Mittel_zu", Op("/", Op("-", ein, mittel), tau), -1, z);
        Abweichung("TREND als Zustand " + UName(z) + " (gleitendes Mittel) nachgebildet.");
        return Op("/", Op("-", ein, mittel), Op("*", mittel, tau));
    }

    // Zeitpunkt t0 einer Stufe oder eines Pulses: auf dem Gitter mit einem halben
    // Schritt Spielraum (ZEIT wird aufaddiert und weicht in den letzten Stellen ab).
    bool Spielraum(const A& t0x, const A* px) {
        const std::optional<double> t0 = Konstant(t0x);
        std::optional<double> p;
        if (px) p = Konstant(*px);
        if (t0 && (!px || p)) return AufGitter(*t0, false) && (!p || AufGitter(*p, true));
        Abweichung("berechneter Zeitpunkt: der Puls oder die Stufe fällt auf den nächstgelegenen "
                   "Schritt.");
        return true;
    }

    A Stufe(const A& x) {
        A h = T(x.Kinder[0]);
        A t0 = T(x.Kinder[1]);
        const bool halb = Spielraum(x.Kinder[1], nullptr);
        A schwelle = halb ? Op("-", t0, Op("/", Dt(), Z(2))) : t0;
        return Wenn(Zeit(), ">=", std::move(schwelle), std::move(h), Z(0));
    }

    // XMILEs PULSE: ein Schritt breit, Höhe Menge/DT, bei t0, t0 + p, …
    A Puls(const A& x) {
        A menge = T(x.Kinder[0]);
        A t0 = x.Kinder.size() > 1 ? T(x.Kinder[1]) : Z(P.Start);
        const A* px = x.Kinder.size() > 2 ? &x.Kinder[2] : nullptr;
        const bool halb = x.Kinder.size() > 1 ? Spielraum(x.Kinder[1], px) : true;
        const A hoehe = Op("/", menge, Dt());
        const A anfang = halb ? Op("-", t0, Op("/", Dt(), Z(2))) : t0;
        const std::optional<double> p = px ? Konstant(*px) : std::optional<double>(0.0);
        if (p && *p == 0.0) {
            const A ende = halb ? Op("+", t0, Op("/", Dt(), Z(2))) : Op("+", t0, Dt());
            return Wenn(Zeit(), ">=", anfang, Wenn(Zeit(), "<", ende, hoehe, Z(0)), Z(0));
        }
        A per = T(*px);
        // u = Zeit seit dem ersten Puls; Puls, solange u − p·INT(u/p) < DT.
        // p = 0 ergibt so genau einen Puls.
        A u = halb ? Op("+", Op("-", Zeit(), t0), Op("/", Dt(), Z(2))) : Op("-", Zeit(), t0);
        A teiler = p ? per : Wenn(per, "=", Z(0), Z(1), per);
        A rest = Op("-", u, Op("*", per, F("INT", {Op("/", u, teiler)})));
        return Wenn(Zeit(), ">=", anfang, Wenn(rest, "<", Dt(), hoehe, Z(0)), Z(0));
    }

    A Alterwert(const A& x) {
        A ein = T(x.Kinder[0]);
        A tau = T(x.Kinder[1]);
        if (!Grund.empty()) return Z(0);
        const std::optional<double> t = Konstant(x.Kinder[1]);
        if (t && *t == 0.0) return ein;
        if (t && *t < P.Dt) {
            Fehler("DELAY mit einer Verzögerung unter dt");
            return Z(0);
        }
        if (!t)
            Abweichung("DELAY mit veränderlicher Verzögerung: ALTERWERT nimmt den nächstgelegenen "
                       "gespeicherten Schritt.");
        else if (!AufGitter(*t, true))
            Abweichung("DELAY um " + ZahlOhneExponent(*t) +
                       ", kein Vielfaches von dt: ALTERWERT nimmt den nächstgelegenen Schritt.");
        A init = x.Kinder.size() > 2 ? T(x.Kinder[2]) : Konstant(x.Kinder[0]) ? ein : Anfang(ein);
        A name = AlsName(ein, "Eingang");
        Abweichung("DELAY als ALTERWERT(" + Windows1252NachUtf8(name.Text) + ") übertragen.");
        return F("ALTERWERT", {std::move(name), std::move(tau), std::move(init)});
    }

    A Zufall(const A& x) {
        Abweichung(x.Text + " mit Kelvoras Zufallszahlen (NOISE): gleiche Verteilung, andere Folge; "
                            "ein Startwert (seed) wird nicht beachtet.");
        auto gleich = [] { return Op("-", Z(1), F("NOISE", {Z(1)})); }; // in (0, 1]
        if (x.Text == "RANDOM") {
            A a = T(x.Kinder[0]);
            A b = T(x.Kinder[1]);
            return Op("+", a, F("NOISE", {Op("-", b, a)}));
        }
        if (x.Text == "EXPRND") return Neg(Op("*", T(x.Kinder[0]), F("LN", {gleich()})));
        // NORMAL nach Box und Muller.
        A r = F("SQRT", {Op("*", Neg(Z(2)), F("LN", {gleich()}))});
        A w = F("COS", {Op("*", A::Zahl("6.283185307179586", 6.283185307179586), F("NOISE", {Z(1)}))});
        return Op("+", T(x.Kinder[0]), Op("*", T(x.Kinder[1]), Op("*", r, w)));
    }

    A Aufruf(const A& x) {
        const std::string& n = x.Text;
        const auto eins = [&](const char* k) -> A {
            if (!Stellen(x, 1, 1)) return Z(0);
            return F(k, {T(x.Kinder[0])});
        };
        if (n == "ABS" || n == "ARCTAN" || n == "COS" || n == "SIN" || n == "TAN" || n == "EXP" ||
            n == "LN" || n == "SQRT")
            return eins(n.c_str());
        if (n == "MAX" || n == "MIN") {
            if (x.Kinder.size() == 1) {
                Fehler(n + " mit einem Argument gilt Feldern; Felder gibt es in Kelvora nicht");
                return Z(0);
            }
            if (!Stellen(x, 2, 2)) return Z(0);
            return F(n.c_str(), {T(x.Kinder[0]), T(x.Kinder[1])});
        }
        if (n == "INT") return Stellen(x, 1, 1) ? Boden(T(x.Kinder[0])) : Z(0);
        if (n == "LOG10")
            return Stellen(x, 1, 1) ? Op("/", F("LN", {T(x.Kinder[0])}), F("LN", {Z(10)})) : Z(0);
        if (n == "ARCSIN" || n == "ARCCOS") {
            if (!Stellen(x, 1, 1)) return Z(0);
            const A a = T(x.Kinder[0]);
            // arcsin x = 2·arctan(x / (1 + √(1 − x²))), auch für x = ±1
            A as = Op("*", Z(2),
                      F("ARCTAN", {Op("/", a, Op("+", Z(1), F("SQRT", {Op("-", Z(1), F("SQR", {a}))})))}));
            if (n == "ARCSIN") return as;
            return Op("-", A::Zahl("1.5707963267948966", 1.5707963267948966), std::move(as));
        }
        if (n == "MOD" || n == "MODULO")
            return Stellen(x, 2, 2) ? Rest(T(x.Kinder[0]), T(x.Kinder[1])) : Z(0);
        if (n == "SAFEDIV") {
            if (!Stellen(x, 2, 3)) return Z(0);
            const A a = T(x.Kinder[0]);
            const A b = T(x.Kinder[1]);
            A sonst = x.Kinder.size() > 2 ? T(x.Kinder[2]) : Z(0);
            return Wenn(b, "=", Z(0), std::move(sonst), Op("/", a, Wenn(b, "=", Z(0), Z(1), b)));
        }
        if (n == "IF_THEN_ELSE") {
            if (!Stellen(x, 3, 3)) return Z(0);
            A w;
            w.Typ = A::Art::Wenn;
            w.Kinder = x.Kinder;
            return TInnen(w);
        }
        if (n == "TIME" || n == "DT" || n == "PI" || n == "STARTTIME" || n == "STOPTIME" ||
            n == "INF" || n == "SELF") {
            if (!Stellen(x, 0, 0)) return Z(0);
            std::string k = n;
            for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return NameOderKonstante(k);
        }
        if (n == "STEP") return Stellen(x, 2, 2) ? Stufe(x) : Z(0);
        if (n == "PULSE") return Stellen(x, 1, 3) ? Puls(x) : Z(0);
        if (n == "RAMP") {
            if (!Stellen(x, 2, 3)) return Z(0);
            A s = T(x.Kinder[0]);
            A r = F("RAMP", {s, T(x.Kinder[1])});
            if (x.Kinder.size() == 3) return Op("-", std::move(r), F("RAMP", {s, T(x.Kinder[2])}));
            return r;
        }
        if (n == "DELAY1" || n == "DELAY3")
            return Stellen(x, 2, 3) ? Verzoegerung(x, n == "DELAY1" ? 1 : 3, 2) : Z(0);
        if (n == "DELAYN") return Stellen(x, 3, 4) ? Verzoegerung(x, Stufen(x.Kinder[2]), 3) : Z(0);
        if (n == "SMTH1" || n == "SMOOTH" || n == "SMOOTH1")
            return Stellen(x, 2, 3) ? Glaettung(x, 1, 2) : Z(0);
        if (n == "SMTH3" || n == "SMOOTH3") return Stellen(x, 2, 3) ? Glaettung(x, 3, 2) : Z(0);
        if (n == "SMTHN" || n == "SMOOTHN")
            return Stellen(x, 3, 4) ? Glaettung(x, Stufen(x.Kinder[2]), 3) : Z(0);
        if (n == "TREND") return Stellen(x, 2, 3) ? Trend(x) : Z(0);
        if (n == "DELAY" || n == "DELAY_FIXED") return Stellen(x, 2, 3) ? Alterwert(x) : Z(0);
        if (n == "PREVIOUS") {
            if (!Stellen(x, 1, 2)) return Z(0);
            A name = AlsName(T(x.Kinder[0]), "Eingang");
            A init = x.Kinder.size() > 1 ? T(x.Kinder[1]) : Z(0);
            return F("ALTERWERT", {std::move(name), Dt(), std::move(init)});
        }
        if (n == "INIT") {
            if (!Stellen(x, 1, 1)) return Z(0);
            return Konstant(x.Kinder[0]) ? T(x.Kinder[0]) : Anfang(T(x.Kinder[0]));
        }
        if (n == "RANDOM" || n == "NORMAL") return Stellen(x, 2, 3) ? Zufall(x) : Z(0);
        if (n == "EXPRND") return Stellen(x, 1, 2) ? Zufall(x) : Z(0);
        if (n == "FORCST" || n == "LOGNORMAL" || n == "POISSON") {
            Fehler(n + " gibt es in Kelvora nicht");
            return Z(0);
        }
        std::string schluessel = n;
        for (char& c : schluessel)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (const auto g = P.Grafiken.find(schluessel); g != P.Grafiken.end()) {
            if (!Stellen(x, 1, 1)) return Z(0);
            A arg = T(x.Kinder[0]);
            if (!Grund.empty()) return Z(0);
            const int h = P.Erzeugt(Art::Wert, Besitzer, "Tabelle", std::move(arg));
            P.Objekte[static_cast<std::size_t>(h)].Tabelle = g->second;
            Abweichung("Aufruf der grafischen Funktion »" + g->second.Name + "« als Tabelle in " +
                       UName(h) + ".");
            return A::Name(KName(h));
        }
        for (const std::string& m : P.Makros) {
            if (m == schluessel) {
                Fehler("das Makro " + n + " wird nicht übernommen");
                return Z(0);
            }
        }
        Fehler("die Funktion " + n + " ist weder eingebaut noch in der Datei definiert");
        return Z(0);
    }

    Plan& P;
    int Besitzer;
    Bericht& B;
    int Tiefe = 0;
};

} // namespace

bool UebersetzeGleichung(Plan& plan, int besitzer, const Ausdruck& xmile, Ausdruck& ergebnis,
                         Bericht& bericht, std::string& grund) {
    Uebersetzung u(plan, besitzer, bericht);
    ergebnis = u.T(xmile);
    grund = u.Grund;
    return grund.empty();
}
