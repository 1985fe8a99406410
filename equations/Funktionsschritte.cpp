// Schritte der Routinen ohne eigenen Bau (von außen mit LerneFunktion…
// angemeldet): Aufruf über den Eintrag (Wort 1), die Argumente dahinter mit der
// Form im Wort; Wenn mit der Relation in Wort 10.

#include "equations/Funktionsschritte.h"

using Funktionsschritte::Argumente;

namespace {

const Symboleintrag& Eintrag(const Wort* s) {
    return *Als<Symboleintrag>(s[1]);
}

double Fremd1(const Wort* s, Uebersetzer& u) {
    const double a = Lies<Form::ImWort>(s + 2, u);
    return Eintrag(s).Routine1Arg(u, a);
}

double Fremd2(const Wort* s, Uebersetzer& u) {
    const double a = Lies<Form::ImWort>(s + 2, u);
    const double b = Lies<Form::ImWort>(s + 4, u);
    return Eintrag(s).Routine2Arg(u, a, b);
}

double Fremd3(const Wort* s, Uebersetzer& u) {
    const double a = Lies<Form::ImWort>(s + 2, u);
    const double b = Lies<Form::ImWort>(s + 4, u);
    const double c = Lies<Form::ImWort>(s + 6, u);
    return Eintrag(s).Routine3Arg(u, a, b, c);
}

double Fremd4(const Wort* s, Uebersetzer& u) {
    const double a = Lies<Form::ImWort>(s + 2, u);
    const double b = Lies<Form::ImWort>(s + 4, u);
    const double c = Lies<Form::ImWort>(s + 6, u);
    const double d = Lies<Form::ImWort>(s + 8, u);
    return Eintrag(s).Routine4Arg(u, a, b, c, d);
}

double FremdWenn(const Wort* s, Uebersetzer& u) {
    const double a = Lies<Form::ImWort>(s + 2, u);
    const double b = Lies<Form::ImWort>(s + 4, u);
    const double dann = Lies<Form::ImWort>(s + 6, u);
    const double sonst = Lies<Form::ImWort>(s + 8, u);
    return Eintrag(s).WennRoutine(u, a, b, dann, sonst, static_cast<Vergleich>(s[10].Bits));
}

// Wörter: Eintrag, x, Punkte.
double FremdTabelle(const Wort* s, Uebersetzer& u) {
    const double x = Lies<Form::ImWort>(s + 2, u);
    return Eintrag(s).TabellenRoutine(u, x, Als<PunktListe>(s[4]));
}

// Wörter: Eintrag, Verzögerung, Anfangswert, Verlauf.
double FremdVerzoegerung(const Wort* s, Uebersetzer& u) {
    const double init = Lies<Form::ImWort>(s + 4, u);
    const double verzoegerung = Lies<Form::ImWort>(s + 2, u);
    return Eintrag(s).VerzoegerungsRoutine(u, init, verzoegerung, u.ZeitEintrag->Wert,
                                           u.DtEintrag->Wert, Als<std::vector<double>>(s[6]));
}

} // namespace

Ort BaueUeberEintrag(Entwurf& e, const Knoten& k, const Operand* arg) {
    switch (k.Art) {
    case SymbolArt::Funktion1: {
        const Ort ort = e.Neu(&Fremd1);
        e.SchreibeZeiger(k.Eintrag);
        Argumente(e, arg, 1);
        return ort;
    }
    case SymbolArt::Funktion2: {
        const Ort ort = e.Neu(&Fremd2);
        e.SchreibeZeiger(k.Eintrag);
        Argumente(e, arg, 2);
        return ort;
    }
    case SymbolArt::Funktion3: {
        const Ort ort = e.Neu(&Fremd3);
        e.SchreibeZeiger(k.Eintrag);
        Argumente(e, arg, 3);
        return ort;
    }
    case SymbolArt::Funktion4: {
        const Ort ort = e.Neu(&Fremd4);
        e.SchreibeZeiger(k.Eintrag);
        Argumente(e, arg, 4);
        return ort;
    }
    case SymbolArt::Wenn: {
        const Ort ort = e.Neu(&FremdWenn);
        e.SchreibeZeiger(k.Eintrag);
        Argumente(e, arg, 4);
        Wort v;
        v.Bits = static_cast<std::uintptr_t>(k.Relation);
        e.Schreibe(v);
        return ort;
    }
    case SymbolArt::Tabellenfunktion: {
        const Ort ort = e.Neu(&FremdTabelle);
        e.SchreibeZeiger(k.Eintrag);
        Argumente(e, arg, 1);
        e.SchreibeZeiger(k.Punkte);
        return ort;
    }
    default: {
        const Ort ort = e.Neu(&FremdVerzoegerung);
        e.SchreibeZeiger(k.Eintrag);
        Argumente(e, arg, 2);
        e.SchreibeZeiger(k.Verlauf);
        return ort;
    }
    }
}
