// Schritte der Funktionen, der Wenn-Funktion, der Tabellenfunktion und von
// ALTERWERT. Die eingebauten Routinen werden eingebettet; von außen
// registrierte laufen über ihren Eintrag.

#include "equations/Gleichungsbaum.h"
#include "equations/Routinen.h"

namespace {

// Argumente in Textreihenfolge, jedes in einer eigenen Anweisung (die Folge
// bestimmt die Züge von NOISE).
template <Routine1 R> double F1(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    return R(u, a);
}

template <Routine2 R> double F2(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    return R(u, a, b);
}

template <Routine3 R> double F3(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    const double c = Wert(s.Arg[2], u);
    return R(u, a, b, c);
}

template <Routine4 R> double F4(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    const double c = Wert(s.Arg[2], u);
    const double d = Wert(s.Arg[3], u);
    return R(u, a, b, c, d);
}

template <Vergleich V> double FWenn(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    const double dann = Wert(s.Arg[2], u);
    const double sonst = Wert(s.Arg[3], u);
    return Routinen::Wenn(u, a, b, dann, sonst, V);
}

double FTabelle(const Schritt& s, Uebersetzer& u) {
    const double x = Wert(s.Arg[0], u);
    return Routinen::Tabelle(u, x, s.Punkte);
}

// Erst der Anfangswert, dann die Verzögerung.
double FAlterwert(const Schritt& s, Uebersetzer& u) {
    const double init = Wert(s.Arg[1], u);
    const double verzoegerung = Wert(s.Arg[0], u);
    return Routinen::Alterwert(u, init, verzoegerung, u.ZeitEintrag->Wert, u.DtEintrag->Wert,
                               s.Verlauf);
}

// Über LerneFunktion… von außen registrierte Routinen: Aufruf über den Eintrag.
double Fremd1(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    return s.Eintrag->Routine1Arg(u, a);
}

double Fremd2(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    return s.Eintrag->Routine2Arg(u, a, b);
}

double Fremd3(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    const double c = Wert(s.Arg[2], u);
    return s.Eintrag->Routine3Arg(u, a, b, c);
}

double Fremd4(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    const double c = Wert(s.Arg[2], u);
    const double d = Wert(s.Arg[3], u);
    return s.Eintrag->Routine4Arg(u, a, b, c, d);
}

double FremdWenn(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    const double dann = Wert(s.Arg[2], u);
    const double sonst = Wert(s.Arg[3], u);
    return s.Eintrag->WennRoutine(u, a, b, dann, sonst, s.Relation);
}

double FremdTabelle(const Schritt& s, Uebersetzer& u) {
    const double x = Wert(s.Arg[0], u);
    return s.Eintrag->TabellenRoutine(u, x, s.Punkte);
}

double FremdVerzoegerung(const Schritt& s, Uebersetzer& u) {
    const double init = Wert(s.Arg[1], u);
    const double verzoegerung = Wert(s.Arg[0], u);
    return s.Eintrag->VerzoegerungsRoutine(u, init, verzoegerung, u.ZeitEintrag->Wert,
                                           u.DtEintrag->Wert, s.Verlauf);
}

template <typename R> struct Paar {
    R Routine;
    Ausfuehrung F;
};

template <typename R, std::size_t N>
Ausfuehrung Finde(const Paar<R> (&tabelle)[N], R routine, Ausfuehrung fremd) {
    for (const auto& p : tabelle)
        if (p.Routine == routine) return p.F;
    return fremd;
}

} // namespace

Ausfuehrung FunktionsAusfuehrung(const Knoten& k) {
    using namespace Routinen;
    const Symboleintrag& e = *k.Eintrag;
    switch (k.Art) {
    case SymbolArt::Funktion1: {
        static constexpr Paar<Routine1> tabelle[] = {
            {&Sin, &F1<&Sin>},       {&Cos, &F1<&Cos>},     {&Tan, &F1<&Tan>},
            {&Arctan, &F1<&Arctan>}, {&Sinh, &F1<&Sinh>},   {&Cosh, &F1<&Cosh>},
            {&Tanh, &F1<&Tanh>},     {&Ln, &F1<&Ln>},       {&Exp, &F1<&Exp>},
            {&Sqr, &F1<&Sqr>},       {&Sqrt, &F1<&Sqrt>},   {&Abs, &F1<&Abs>},
            {&Sign, &F1<&Sign>},     {&Noise, &F1<&Noise>}, {&Int, &F1<&Int>},
        };
        return Finde(tabelle, e.Routine1Arg, &Fremd1);
    }
    case SymbolArt::Funktion2: {
        static constexpr Paar<Routine2> tabelle[] = {
            {&Max, &F2<&Max>}, {&Min, &F2<&Min>}, {&Ramp, &F2<&Ramp>},
            {&Mod, &F2<&Mod>}, {&Div, &F2<&Div>},
        };
        return Finde(tabelle, e.Routine2Arg, &Fremd2);
    }
    case SymbolArt::Funktion3: {
        static constexpr Paar<Routine3> tabelle[] = {{&Pulse, &F3<&Pulse>},
                                                     {&Switch, &F3<&Switch>}};
        return Finde(tabelle, e.Routine3Arg, &Fremd3);
    }
    case SymbolArt::Funktion4:
        return e.Routine4Arg == &Clip ? &F4<&Clip> : &Fremd4;
    case SymbolArt::Wenn:
        if (e.WennRoutine != &Wenn) return &FremdWenn;
        switch (k.Relation) {
        case Vergleich::Gleich:
            return &FWenn<Vergleich::Gleich>;
        case Vergleich::Groesser:
            return &FWenn<Vergleich::Groesser>;
        case Vergleich::Kleiner:
            return &FWenn<Vergleich::Kleiner>;
        case Vergleich::GroesserGleich:
            return &FWenn<Vergleich::GroesserGleich>;
        case Vergleich::KleinerGleich:
            return &FWenn<Vergleich::KleinerGleich>;
        case Vergleich::Ungleich:
            return &FWenn<Vergleich::Ungleich>;
        }
        return &FremdWenn;
    case SymbolArt::Tabellenfunktion:
        return e.TabellenRoutine == &Tabelle ? &FTabelle : &FremdTabelle;
    default:
        return e.VerzoegerungsRoutine == &Alterwert ? &FAlterwert : &FremdVerzoegerung;
    }
}
