// Registrierung der eingebauten Namen in ihrer festen Reihenfolge.

#include "equations/Routinen.h"
#include "equations/Uebersetzer.h"
#include "model/Reell.h"

#include <cmath>
#include <numbers>

void Uebersetzer::LerneFunktionen() {
    using namespace Routinen;
    LerneFunktion("SIN", &Sin);
    LerneFunktion("COS", &Cos);
    LerneFunktion("TAN", &Tan);
    LerneFunktion("ARCTAN", &Arctan);
    LerneFunktion("SINH", &Sinh);
    LerneFunktion("COSH", &Cosh);
    LerneFunktion("TANH", &Tanh);
    LerneFunktion("LN", &Ln);
    LerneFunktion("EXP", &Exp);
    LerneFunktion("SQR", &Sqr);
    LerneFunktion("QUADRAT", &Sqr);
    LerneFunktion("SQRT", &Sqrt);
    LerneFunktion("WURZEL", &Sqrt);
    LerneFunktion("ABS", &Abs);
    LerneFunktion("SIGN", &Sign);
    LerneFunktion("NOISE", &Noise);
    LerneFunktion("ZUFALL", &Noise);
    LerneFunktion("INT", &Int);

    LerneFunktion2("MAX", &Max);
    LerneFunktion2("MIN", &Min);
    LerneFunktion2("RAMP", &Ramp);
    LerneFunktion2("RAMPE", &Ramp);
    LerneFunktion2("MOD", &Mod);
    LerneFunktion2("DIV", &Div);

    LerneFunktion3("PULSE", &Pulse);
    LerneFunktion3("IMPULS", &Pulse);
    LerneFunktion3("SWITCH", &Switch);
    LerneFunktion3("FIFZE", &Switch);

    LerneFunktion4("CLIP", &Clip);
    LerneFunktion4("FIFGE", &Clip);

    LerneWenn("WENN", &Wenn);
    LerneWenn("IF", &Wenn);

    LerneFunktionXtbf("XTBF", &Tabelle);
    LerneFunktionXtbf("TABELLE", &Tabelle);

    LerneFunktionDelay("ALTERWERT", &Alterwert);

    // π auf die Genauigkeit der Reellen gerundet.
    LerneVariable("PI", AusReal48(NachReal48(std::numbers::pi)));
    LerneVariable("E", std::exp(1.0));
}
