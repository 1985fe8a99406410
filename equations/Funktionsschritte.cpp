// Schritte der Funktionen, der Wenn-Funktion, der Tabellenfunktion und von
// ALTERWERT. Die eingebauten Routinen werden eingebettet; von außen
// registrierte laufen über ihren Eintrag.

#include "equations/Gleichungsbaum.h"
#include "equations/Routinen.h"

namespace {

// Argumente in Textreihenfolge, jedes in einer eigenen Anweisung (die Folge
// bestimmt die Züge von NOISE). F1 und F2 kennen die Form ihrer Argumente
// (Blatt, Teil oder Laufzeit), die übrigen lesen sie zur Laufzeit (je zwei
// Wörter).
template <Routine1 R, Form A> double F1(const Wort* s, Uebersetzer& u) {
    const double a = Hole<A>(s + 1, u);
    return R(u, a);
}

template <Routine2 R, Form A, Form B> double F2(const Wort* s, Uebersetzer& u) {
    const double a = Hole<A>(s + 1, u);
    const double b = Hole<B>(s + 1 + Breite<A>, u);
    return R(u, a, b);
}

template <Routine3 R> double F3(const Wort* s, Uebersetzer& u) {
    const double a = Wert(s + 1, u);
    const double b = Wert(s + 3, u);
    const double c = Wert(s + 5, u);
    return R(u, a, b, c);
}

template <Routine4 R> double F4(const Wort* s, Uebersetzer& u) {
    const double a = Wert(s + 1, u);
    const double b = Wert(s + 3, u);
    const double c = Wert(s + 5, u);
    const double d = Wert(s + 7, u);
    return R(u, a, b, c, d);
}

template <Vergleich V> double FWenn(const Wort* s, Uebersetzer& u) {
    const double a = Wert(s + 1, u);
    const double b = Wert(s + 3, u);
    const double dann = Wert(s + 5, u);
    const double sonst = Wert(s + 7, u);
    return Routinen::Wenn(u, a, b, dann, sonst, V);
}

// Wörter: x, Punkte.
double FTabelle(const Wort* s, Uebersetzer& u) {
    const double x = Wert(s + 1, u);
    return Routinen::Tabelle(u, x, Als<PunktListe>(s[3]));
}

// Wörter: Verzögerung, Anfangswert, Verlauf. Erst der Anfangswert, dann die
// Verzögerung.
double FAlterwert(const Wort* s, Uebersetzer& u) {
    const double init = Wert(s + 3, u);
    const double verzoegerung = Wert(s + 1, u);
    return Routinen::Alterwert(u, init, verzoegerung, u.ZeitEintrag->Wert, u.DtEintrag->Wert,
                               Als<std::vector<double>>(s[5]));
}

// Über LerneFunktion… von außen registrierte Routinen: Aufruf über den Eintrag
// (Wort 1), die Argumente ab Wort 2; Wenn mit der Relation in Wort 10.
const Symboleintrag& Eintrag(const Wort* s) {
    return *Als<Symboleintrag>(s[1]);
}

double Fremd1(const Wort* s, Uebersetzer& u) {
    const double a = Wert(s + 2, u);
    return Eintrag(s).Routine1Arg(u, a);
}

double Fremd2(const Wort* s, Uebersetzer& u) {
    const double a = Wert(s + 2, u);
    const double b = Wert(s + 4, u);
    return Eintrag(s).Routine2Arg(u, a, b);
}

double Fremd3(const Wort* s, Uebersetzer& u) {
    const double a = Wert(s + 2, u);
    const double b = Wert(s + 4, u);
    const double c = Wert(s + 6, u);
    return Eintrag(s).Routine3Arg(u, a, b, c);
}

double Fremd4(const Wort* s, Uebersetzer& u) {
    const double a = Wert(s + 2, u);
    const double b = Wert(s + 4, u);
    const double c = Wert(s + 6, u);
    const double d = Wert(s + 8, u);
    return Eintrag(s).Routine4Arg(u, a, b, c, d);
}

double FremdWenn(const Wort* s, Uebersetzer& u) {
    const double a = Wert(s + 2, u);
    const double b = Wert(s + 4, u);
    const double dann = Wert(s + 6, u);
    const double sonst = Wert(s + 8, u);
    return Eintrag(s).WennRoutine(u, a, b, dann, sonst, static_cast<Vergleich>(s[10].Bits));
}

// Wörter: Eintrag, x, Punkte.
double FremdTabelle(const Wort* s, Uebersetzer& u) {
    const double x = Wert(s + 2, u);
    return Eintrag(s).TabellenRoutine(u, x, Als<PunktListe>(s[4]));
}

// Wörter: Eintrag, Verzögerung, Anfangswert, Verlauf.
double FremdVerzoegerung(const Wort* s, Uebersetzer& u) {
    const double init = Wert(s + 4, u);
    const double verzoegerung = Wert(s + 2, u);
    return Eintrag(s).VerzoegerungsRoutine(u, init, verzoegerung, u.ZeitEintrag->Wert,
                                           u.DtEintrag->Wert, Als<std::vector<double>>(s[6]));
}

// Form, in der F1 und F2 ein Argument lesen.
Form Klasse(Form f) {
    return f == Form::Blatt || f == Form::Teil ? f : Form::Laufzeit;
}

template <Routine1 R> Ausfuehrung Waehle1(Form a) {
    switch (a) {
    case Form::Blatt:
        return &F1<R, Form::Blatt>;
    case Form::Teil:
        return &F1<R, Form::Teil>;
    default:
        return &F1<R, Form::Laufzeit>;
    }
}

template <Routine2 R, Form A> Ausfuehrung Waehle2(Form b) {
    switch (b) {
    case Form::Blatt:
        return &F2<R, A, Form::Blatt>;
    case Form::Teil:
        return &F2<R, A, Form::Teil>;
    default:
        return &F2<R, A, Form::Laufzeit>;
    }
}

template <Routine2 R> Ausfuehrung Waehle2(Form a, Form b) {
    switch (a) {
    case Form::Blatt:
        return Waehle2<R, Form::Blatt>(b);
    case Form::Teil:
        return Waehle2<R, Form::Teil>(b);
    default:
        return Waehle2<R, Form::Laufzeit>(b);
    }
}

template <typename R, typename W> struct Paar {
    R Routine;
    W Wahl;
};

template <typename R, typename W, std::size_t N>
const Paar<R, W>* Finde(const Paar<R, W> (&tabelle)[N], R routine) {
    for (const auto& p : tabelle)
        if (p.Routine == routine) return &p;
    return nullptr;
}

Ausfuehrung WennAusfuehrung(Vergleich v) {
    switch (v) {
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
    return nullptr;
}

Wort Zeigerwort(const void* p) {
    Wort w;
    w.Bits = reinterpret_cast<std::uintptr_t>(p);
    return w;
}

// Die Argumente 0 bis anzahl − 1 in der Laufzeitform.
void Argumente(Entwurf& e, const Operand (&arg)[4], std::size_t anzahl) {
    for (std::size_t i = 0; i < anzahl; ++i) e.Schreibe(arg[i], Form::Laufzeit);
}

// Eine von außen registrierte Routine: Eintrag, Argumente, Zusätze.
Ort BaueFremd(Entwurf& e, const Knoten& k, const Operand (&arg)[4]) {
    switch (k.Art) {
    case SymbolArt::Funktion1: {
        const Ort ort = e.Neu(&Fremd1);
        e.Schreibe(Zeigerwort(k.Eintrag));
        Argumente(e, arg, 1);
        return ort;
    }
    case SymbolArt::Funktion2: {
        const Ort ort = e.Neu(&Fremd2);
        e.Schreibe(Zeigerwort(k.Eintrag));
        Argumente(e, arg, 2);
        return ort;
    }
    case SymbolArt::Funktion3: {
        const Ort ort = e.Neu(&Fremd3);
        e.Schreibe(Zeigerwort(k.Eintrag));
        Argumente(e, arg, 3);
        return ort;
    }
    case SymbolArt::Funktion4: {
        const Ort ort = e.Neu(&Fremd4);
        e.Schreibe(Zeigerwort(k.Eintrag));
        Argumente(e, arg, 4);
        return ort;
    }
    case SymbolArt::Wenn: {
        const Ort ort = e.Neu(&FremdWenn);
        e.Schreibe(Zeigerwort(k.Eintrag));
        Argumente(e, arg, 4);
        Wort v;
        v.Bits = static_cast<std::uintptr_t>(k.Relation);
        e.Schreibe(v);
        return ort;
    }
    case SymbolArt::Tabellenfunktion: {
        const Ort ort = e.Neu(&FremdTabelle);
        e.Schreibe(Zeigerwort(k.Eintrag));
        Argumente(e, arg, 1);
        e.Schreibe(Zeigerwort(k.Punkte));
        return ort;
    }
    default: {
        const Ort ort = e.Neu(&FremdVerzoegerung);
        e.Schreibe(Zeigerwort(k.Eintrag));
        Argumente(e, arg, 2);
        e.Schreibe(Zeigerwort(k.Verlauf));
        return ort;
    }
    }
}

} // namespace

Ort BaueFunktion(Entwurf& e, const Knoten& k, const Operand (&arg)[4]) {
    using namespace Routinen;
    const Symboleintrag& eintrag = *k.Eintrag;
    switch (k.Art) {
    case SymbolArt::Funktion1: {
        using Wahl = Ausfuehrung (*)(Form);
        static constexpr Paar<Routine1, Wahl> tabelle[] = {
            {&Sin, &Waehle1<&Sin>},       {&Cos, &Waehle1<&Cos>},     {&Tan, &Waehle1<&Tan>},
            {&Arctan, &Waehle1<&Arctan>}, {&Sinh, &Waehle1<&Sinh>},   {&Cosh, &Waehle1<&Cosh>},
            {&Tanh, &Waehle1<&Tanh>},     {&Ln, &Waehle1<&Ln>},       {&Exp, &Waehle1<&Exp>},
            {&Sqr, &Waehle1<&Sqr>},       {&Sqrt, &Waehle1<&Sqrt>},   {&Abs, &Waehle1<&Abs>},
            {&Sign, &Waehle1<&Sign>},     {&Noise, &Waehle1<&Noise>}, {&Int, &Waehle1<&Int>},
        };
        const auto* p = Finde(tabelle, eintrag.Routine1Arg);
        if (p == nullptr) break;
        const Form a = Klasse(arg[0].Art);
        const Ort ort = e.Neu(p->Wahl(a));
        e.Schreibe(arg[0], a);
        return ort;
    }
    case SymbolArt::Funktion2: {
        using Wahl = Ausfuehrung (*)(Form, Form);
        static constexpr Paar<Routine2, Wahl> tabelle[] = {
            {&Max, &Waehle2<&Max>}, {&Min, &Waehle2<&Min>}, {&Ramp, &Waehle2<&Ramp>},
            {&Mod, &Waehle2<&Mod>}, {&Div, &Waehle2<&Div>},
        };
        const auto* p = Finde(tabelle, eintrag.Routine2Arg);
        if (p == nullptr) break;
        const Form a = Klasse(arg[0].Art);
        const Form b = Klasse(arg[1].Art);
        const Ort ort = e.Neu(p->Wahl(a, b));
        e.Schreibe(arg[0], a);
        e.Schreibe(arg[1], b);
        return ort;
    }
    case SymbolArt::Funktion3: {
        Ausfuehrung f = nullptr;
        if (eintrag.Routine3Arg == &Pulse) f = &F3<&Pulse>;
        if (eintrag.Routine3Arg == &Switch) f = &F3<&Switch>;
        if (f == nullptr) break;
        const Ort ort = e.Neu(f);
        Argumente(e, arg, 3);
        return ort;
    }
    case SymbolArt::Funktion4: {
        if (eintrag.Routine4Arg != &Clip) break;
        const Ort ort = e.Neu(&F4<&Clip>);
        Argumente(e, arg, 4);
        return ort;
    }
    case SymbolArt::Wenn: {
        if (eintrag.WennRoutine != &Wenn) break;
        const Ausfuehrung f = WennAusfuehrung(k.Relation);
        if (f == nullptr) break;
        const Ort ort = e.Neu(f);
        Argumente(e, arg, 4);
        return ort;
    }
    case SymbolArt::Tabellenfunktion: {
        if (eintrag.TabellenRoutine != &Tabelle) break;
        const Ort ort = e.Neu(&FTabelle);
        Argumente(e, arg, 1);
        e.Schreibe(Zeigerwort(k.Punkte));
        return ort;
    }
    default: {
        if (eintrag.VerzoegerungsRoutine != &Alterwert) break;
        const Ort ort = e.Neu(&FAlterwert);
        Argumente(e, arg, 2);
        e.Schreibe(Zeigerwort(k.Verlauf));
        return ort;
    }
    }
    return BaueFremd(e, k, arg);
}
