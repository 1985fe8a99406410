#pragma once
// Die Schritte der eingebauten Funktionen und ihr Bau, je Routine eine
// Ausprägung: die Routine wird in ihren Schritt eingebettet. Eingebaut.cpp
// meldet jede Routine zusammen mit ihrem Bau an.
//
// Argumente in Textreihenfolge, jedes in einer eigenen Anweisung (die Folge
// bestimmt die Züge von NOISE). F1 und F2 kennen die Form ihrer Argumente
// (Blatt, Schritt oder ImWort), die übrigen lesen sie im Wort (je zwei Wörter).

#include "equations/Routinen.h"
#include "equations/Schrittbau.h"

namespace Funktionsschritte {

template <Routine1 R, Form A> double F1(const Wort* s, Uebersetzer& u) {
    const double a = Lies<A>(s + 1, u);
    return R(u, a);
}

template <Routine2 R, Form A, Form B> double F2(const Wort* s, Uebersetzer& u) {
    const double a = Lies<A>(s + 1, u);
    const double b = Lies<B>(s + 1 + Breite<A>, u);
    return R(u, a, b);
}

template <Routine3 R> double F3(const Wort* s, Uebersetzer& u) {
    const double a = Lies<Form::ImWort>(s + 1, u);
    const double b = Lies<Form::ImWort>(s + 3, u);
    const double c = Lies<Form::ImWort>(s + 5, u);
    return R(u, a, b, c);
}

template <Routine4 R> double F4(const Wort* s, Uebersetzer& u) {
    const double a = Lies<Form::ImWort>(s + 1, u);
    const double b = Lies<Form::ImWort>(s + 3, u);
    const double c = Lies<Form::ImWort>(s + 5, u);
    const double d = Lies<Form::ImWort>(s + 7, u);
    return R(u, a, b, c, d);
}

template <RoutineWenn R, Vergleich V> double FWenn(const Wort* s, Uebersetzer& u) {
    const double a = Lies<Form::ImWort>(s + 1, u);
    const double b = Lies<Form::ImWort>(s + 3, u);
    const double dann = Lies<Form::ImWort>(s + 5, u);
    const double sonst = Lies<Form::ImWort>(s + 7, u);
    return R(u, a, b, dann, sonst, V);
}

template <RoutineTabelle R> double FTabelle(const Wort* s, Uebersetzer& u) {
    const double x = Lies<Form::ImWort>(s + 1, u);
    return R(u, x, Als<PunktListe>(s[3]));
}

// Die Punkte im Block selbst: der Lauf liest sie mit seinen Schritten, statt
// einer Liste irgendwo auf der Halde zu folgen.
inline double FTabelleEingebettet(const Wort* s, Uebersetzer& u) {
    const double x = Lies<Form::ImWort>(s + 1, u);
    const Wort* p = s + 4;
    return Routinen::TabelleUeber(
        u, x, static_cast<std::size_t>(s[3].Bits), [p](std::size_t k) { return p[2 * k].Zahl; },
        [p](std::size_t k) { return p[2 * k + 1].Zahl; });
}

// Erst der Anfangswert, dann die Verzögerung.
template <RoutineVerzoegerung R> double FAlterwert(const Wort* s, Uebersetzer& u) {
    const double init = Lies<Form::ImWort>(s + 3, u);
    const double verzoegerung = Lies<Form::ImWort>(s + 1, u);
    return R(u, init, verzoegerung, u.ZeitEintrag->Wert, u.DtEintrag->Wert,
             Als<std::vector<double>>(s[5]));
}

// Wie F1 und F2 ein Argument lesen: Blatt und Schritt direkt, eine
// Verknüpfung mit der Form im Wort.
inline Form Lesart(Form f) {
    return f == Form::Blatt || f == Form::Schritt ? f : Form::ImWort;
}

template <template <Form> class W> Ausfuehrung NachLesart(Form f) {
    switch (f) {
    case Form::Blatt:
        return W<Form::Blatt>::F;
    case Form::Schritt:
        return W<Form::Schritt>::F;
    default:
        return W<Form::ImWort>::F;
    }
}

template <Routine1 R> struct Wahl1 {
    template <Form A> struct Mit { static constexpr Ausfuehrung F = &F1<R, A>; };
};

template <Routine2 R, Form A> struct Wahl2 {
    template <Form B> struct Mit { static constexpr Ausfuehrung F = &F2<R, A, B>; };
};

template <Routine2 R> Ausfuehrung Waehle2(Form a, Form b) {
    switch (a) {
    case Form::Blatt:
        return NachLesart<Wahl2<R, Form::Blatt>::template Mit>(b);
    case Form::Schritt:
        return NachLesart<Wahl2<R, Form::Schritt>::template Mit>(b);
    default:
        return NachLesart<Wahl2<R, Form::ImWort>::template Mit>(b);
    }
}

// Die Argumente 0 bis anzahl − 1 mit der Form im Wort.
inline void Argumente(Entwurf& e, const Operand* arg, std::size_t anzahl) {
    for (std::size_t i = 0; i < anzahl; ++i) e.Schreibe(arg[i], Form::ImWort);
}

template <Routine1 R> Ort Baue1(Entwurf& e, const Knoten&, const Operand* arg) {
    const Form a = Lesart(arg[0].Art);
    const Ort ort = e.Neu(NachLesart<Wahl1<R>::template Mit>(a));
    e.Schreibe(arg[0], a);
    return ort;
}

template <Routine2 R> Ort Baue2(Entwurf& e, const Knoten&, const Operand* arg) {
    const Form a = Lesart(arg[0].Art);
    const Form b = Lesart(arg[1].Art);
    const Ort ort = e.Neu(Waehle2<R>(a, b));
    e.Schreibe(arg[0], a);
    e.Schreibe(arg[1], b);
    return ort;
}

template <Routine3 R> Ort Baue3(Entwurf& e, const Knoten&, const Operand* arg) {
    const Ort ort = e.Neu(&F3<R>);
    Argumente(e, arg, 3);
    return ort;
}

template <Routine4 R> Ort Baue4(Entwurf& e, const Knoten&, const Operand* arg) {
    const Ort ort = e.Neu(&F4<R>);
    Argumente(e, arg, 4);
    return ort;
}

template <RoutineWenn R> Ort BaueWenn(Entwurf& e, const Knoten& k, const Operand* arg) {
    Ausfuehrung f = &FWenn<R, Vergleich::Gleich>;
    switch (k.Relation) {
    case Vergleich::Gleich:
        break;
    case Vergleich::Groesser:
        f = &FWenn<R, Vergleich::Groesser>;
        break;
    case Vergleich::Kleiner:
        f = &FWenn<R, Vergleich::Kleiner>;
        break;
    case Vergleich::GroesserGleich:
        f = &FWenn<R, Vergleich::GroesserGleich>;
        break;
    case Vergleich::KleinerGleich:
        f = &FWenn<R, Vergleich::KleinerGleich>;
        break;
    case Vergleich::Ungleich:
        f = &FWenn<R, Vergleich::Ungleich>;
        break;
    }
    const Ort ort = e.Neu(f);
    Argumente(e, arg, 4);
    return ort;
}

template <RoutineTabelle R> Ort BaueTabelle(Entwurf& e, const Knoten& k, const Operand* arg) {
    if constexpr (R == &Routinen::Tabelle) {
        if (e.TabellenEinbetten()) {
            const Ort ort = e.Neu(&FTabelleEingebettet);
            Argumente(e, arg, 1);
            const std::size_t n = k.Punkte == nullptr ? 0 : k.Punkte->Punkte.size();
            Wort w;
            w.Bits = n;
            e.Schreibe(w);
            for (std::size_t i = 0; i < n; ++i) {
                w.Zahl = k.Punkte->Punkte[i].X;
                e.Schreibe(w);
                w.Zahl = k.Punkte->Punkte[i].Y;
                e.Schreibe(w);
            }
            return ort;
        }
    }
    const Ort ort = e.Neu(&FTabelle<R>);
    Argumente(e, arg, 1);
    e.SchreibeZeiger(k.Punkte);
    return ort;
}

template <RoutineVerzoegerung R>
Ort BaueAlterwert(Entwurf& e, const Knoten& k, const Operand* arg) {
    const Ort ort = e.Neu(&FAlterwert<R>);
    Argumente(e, arg, 2);
    e.SchreibeZeiger(k.Verlauf);
    return ort;
}

} // namespace Funktionsschritte
