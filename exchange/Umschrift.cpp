// Gleichungssprache → XMILE. Gleiche Bedeutung Wort für Wort; Kelvoras eigene
// Funktionen als XMILE-Ausdrücke derselben Bedeutung; was nur genähert geht,
// steht im Bericht.

#include "exchange/Umschrift.h"

#include "exchange/XmileSyntax.h"

#include <charconv>

namespace {

using A = Ausdruck;

A Z(double v) {
    return A::Zahl(v);
}
A Op(const char* op, A a, A b) {
    return A::Binaer(op, std::move(a), std::move(b));
}
A F(const char* n, std::vector<A> k) {
    return A::Funktion(n, std::move(k));
}
A Wenn(A bedingung, A dann, A sonst) {
    A w;
    w.Typ = A::Art::Wenn;
    w.Kinder = {std::move(bedingung), std::move(dann), std::move(sonst)};
    return w;
}
// Kelvoras INT schneidet zur Null hin ab; XMILEs INT rundet ab.
A Abschneiden(const A& x) {
    if (x.IstZahl() && x.Wert == static_cast<double>(static_cast<long long>(x.Wert))) return x;
    return Wenn(Op("<", x, Z(0)), A::Unaer("-", F("INT", {A::Unaer("-", x)})), F("INT", {x}));
}

// Eine Zahl der Gleichungssprache mit ihrem Wert (zum Vereinfachen).
A Wert(const A& z) {
    A r = z;
    std::from_chars(z.Text.data(), z.Text.data() + z.Text.size(), r.Wert);
    return r;
}

class Schreiber {
public:
    Schreiber(const Namensbild& n, const Tabellenbild& t, const std::string& wer, Bericht* b)
        : Namen(n), Tabellen(t), Wer(wer), B(b) {}

    A X(const A& k) {
        switch (k.Typ) {
        case A::Art::Zahl: return k;
        case A::Art::Name: return A::Name(Namen(k.Text));
        case A::Art::Unaer: return A::Unaer("-", X(k.Kinder[0]));
        case A::Art::Binaer: return Op(k.Text.c_str(), X(k.Kinder[0]), X(k.Kinder[1]));
        case A::Art::Wenn:
            return Wenn(Op(k.Text.c_str(), X(k.Kinder[0]), X(k.Kinder[1])), X(k.Kinder[2]),
                        X(k.Kinder[3]));
        case A::Art::Funktion: return Funktion(k);
        }
        return Z(0);
    }

private:
    void Notiz(const std::string& t) {
        if (B) B->Neu(Wer + ": " + t);
    }

    A Funktion(const A& k) {
        const std::string& n = k.Text;
        std::vector<A> a;
        for (const A& c : k.Kinder) a.push_back(c.IstZahl() ? Wert(c) : X(c));
        if (n == "ZEIT") return F("TIME", {});
        if (n == "DT") return F("DT", {});
        if (n == "PI") return F("PI", {});
        if (n == "E") return F("EXP", {Z(1)});
        if (n == "SIN" || n == "COS" || n == "TAN" || n == "ARCTAN" || n == "LN" || n == "EXP" ||
            n == "ABS" || n == "MAX" || n == "MIN")
            return F(n.c_str(), std::move(a));
        if (n == "SQRT" || n == "WURZEL") return F("SQRT", std::move(a));
        if (n == "SQR" || n == "QUADRAT") return Op("^", a[0], Z(2));
        if (n == "SINH" || n == "COSH" || n == "TANH") {
            const A plus = F("EXP", {a[0]});
            const A minus = F("EXP", {A::Unaer("-", a[0])});
            if (n == "SINH") return Op("/", Op("-", plus, minus), Z(2));
            if (n == "COSH") return Op("/", Op("+", plus, minus), Z(2));
            return Op("/", Op("-", plus, minus), Op("+", plus, minus));
        }
        if (n == "SIGN")
            return Wenn(Op(">", a[0], Z(0)), Z(1), Wenn(Op("<", a[0], Z(0)), A::Unaer("-", Z(1)), Z(0)));
        if (n == "INT") return Abschneiden(a[0]);
        if (n == "NOISE" || n == "ZUFALL") {
            Notiz(n + " als RANDOM(0, 1): gleiche Verteilung, andere Zufallsfolge.");
            return Op("*", a[0], F("RANDOM", {Z(0), Z(1)}));
        }
        if (n == "RAMP" || n == "RAMPE") return F("RAMP", std::move(a));
        if (n == "MOD" || n == "DIV") {
            const A ga = Abschneiden(a[0]);
            const A gb = Abschneiden(a[1]);
            const A quotient = Abschneiden(Op("/", ga, gb));
            if (n == "DIV") return quotient;
            return Op("-", ga, Op("*", gb, quotient));
        }
        if (n == "PULSE" || n == "IMPULS") {
            // Kelvoras PULSE: volle Höhe h (nicht h/DT) an den Schritten nahe t0 + k·p.
            const A& h = a[0];
            const A& t0 = a[1];
            const A& p = a[2];
            A vorher = Op(">", F("TIME", {}), Op("-", t0, F("DT", {})));
            A n0 = Abschneiden(Op("/", Op("-", F("TIME", {}), t0), p));
            A nahe = Op(">", Op("+", Op("*", n0, p), t0),
                        Op("-", F("TIME", {}), Op("/", F("DT", {}), Z(2))));
            Notiz(n + " mit Kelvoras Bedeutung (Höhe " + SchreibeXmileAusdruck(h) +
                  ", nicht geteilt durch DT) als IF-Ausdruck geschrieben.");
            return Wenn(Op("AND", std::move(vorher), std::move(nahe)), h, Z(0));
        }
        if (n == "SWITCH" || n == "FIFZE") return Wenn(Op("=", a[2], Z(0)), a[0], a[1]);
        if (n == "CLIP" || n == "FIFGE") return Wenn(Op(">=", a[2], a[3]), a[0], a[1]);
        if (n == "TABELLE") {
            const std::string gf = k.Kinder.size() > 1 ? Tabellen.PunkteImText(k) : Tabellen.EigeneTabelle();
            return A::Funktion(XmileNamensform(gf), {a[0]});
        }
        if (n == "ALTERWERT") {
            Notiz("ALTERWERT als DELAY; gleich, solange die Verzögerung ein Vielfaches von dt ist "
                  "(ALTERWERT nimmt den nächstgelegenen gespeicherten Schritt).");
            return F("DELAY", {A::Name(Namen(k.Kinder[0].Text)), a[1], a[2]});
        }
        return F(n.c_str(), std::move(a));
    }

    const Namensbild& Namen;
    const Tabellenbild& Tabellen;
    std::string Wer;
    Bericht* B;
};

} // namespace

std::string XmileGleichung(const Ausdruck& kelvora, const Namensbild& namen,
                           const Tabellenbild& tabellen, const std::string& wer, Bericht* bericht) {
    Schreiber s(namen, tabellen, wer, bericht);
    return SchreibeXmileAusdruck(s.X(kelvora));
}
