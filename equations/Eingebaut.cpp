// Die eingebauten Namen in ihrer festen Reihenfolge. Jede Funktion wird mit
// ihrer Routine und dem Bau ihres Schritts angemeldet, beide aus derselben
// Routine: eine neue Funktion kommt so nicht ohne ihren Schritt aus (ein Test
// prüft, dass jede eingebaute Funktion einen Bau hat).

#include "equations/Funktionsschritte.h"
#include "equations/Routinen.h"
#include "equations/Uebersetzer.h"
#include "model/Reell.h"

#include <cmath>
#include <numbers>

namespace {

using namespace Funktionsschritte;

template <Routine1 R> void Eins(Uebersetzer& u, std::string_view name) {
    u.LerneFunktion(name, R, &Baue1<R>);
}
template <Routine2 R> void Zwei(Uebersetzer& u, std::string_view name) {
    u.LerneFunktion2(name, R, &Baue2<R>);
}
template <Routine3 R> void Drei(Uebersetzer& u, std::string_view name) {
    u.LerneFunktion3(name, R, &Baue3<R>);
}
template <Routine4 R> void Vier(Uebersetzer& u, std::string_view name) {
    u.LerneFunktion4(name, R, &Baue4<R>);
}

} // namespace

void Uebersetzer::LerneFunktionen() {
    using namespace Routinen;
    Eins<&Sin>(*this, "SIN");
    Eins<&Cos>(*this, "COS");
    Eins<&Tan>(*this, "TAN");
    Eins<&Arctan>(*this, "ARCTAN");
    Eins<&Sinh>(*this, "SINH");
    Eins<&Cosh>(*this, "COSH");
    Eins<&Tanh>(*this, "TANH");
    Eins<&Ln>(*this, "LN");
    Eins<&Exp>(*this, "EXP");
    Eins<&Sqr>(*this, "SQR");
    Eins<&Sqr>(*this, "QUADRAT");
    Eins<&Sqrt>(*this, "SQRT");
    Eins<&Sqrt>(*this, "WURZEL");
    Eins<&Abs>(*this, "ABS");
    Eins<&Sign>(*this, "SIGN");
    Eins<&Noise>(*this, "NOISE");
    Eins<&Noise>(*this, "ZUFALL");
    Eins<&Int>(*this, "INT");

    Zwei<&Max>(*this, "MAX");
    Zwei<&Min>(*this, "MIN");
    Zwei<&Ramp>(*this, "RAMP");
    Zwei<&Ramp>(*this, "RAMPE");
    Zwei<&Mod>(*this, "MOD");
    Zwei<&Div>(*this, "DIV");

    Drei<&Pulse>(*this, "PULSE");
    Drei<&Pulse>(*this, "IMPULS");
    Drei<&Switch>(*this, "SWITCH");
    Drei<&Switch>(*this, "FIFZE");

    Vier<&Clip>(*this, "CLIP");
    Vier<&Clip>(*this, "FIFGE");

    LerneWenn("WENN", &Wenn, &BaueWenn<&Wenn>);
    LerneWenn("IF", &Wenn, &BaueWenn<&Wenn>);

    LerneFunktionXtbf("XTBF", &Tabelle, &BaueTabelle<&Tabelle>);
    LerneFunktionXtbf("TABELLE", &Tabelle, &BaueTabelle<&Tabelle>);

    LerneFunktionDelay("ALTERWERT", &Alterwert, &BaueAlterwert<&Alterwert>);

    // π auf die Genauigkeit der Reellen gerundet.
    LerneVariable("PI", AusReal48(NachReal48(std::numbers::pi)));
    LerneVariable("E", std::exp(1.0));
}
