/*
 * Turns the texts of four numeric settings into numbers, checks them against each other and stores
 * them only if the whole set holds. UebernimmNumerik hands its fields to UebernimmNumerikTexte,
 * which reads each text with LiesNumerikZahl and then lets PruefeNumerikWerte judge them together.
 * Both steps work on local copies, so an early return leaves the stored settings as they were.
 */
#include "simulation/Numerikpruefung.h"

#include "model/Reell.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

std::string NumerikMeldung(NumerikFehler fehler) {
    switch (fehler) {
    case NumerikFehler::Keiner:
        return {};
    case NumerikFehler::Zahleingabe:
        return "Fehlerhafte Zahleingabe !";
    case NumerikFehler::Zeitintervall:
        return "Die gewählten Parameter sind nicht zulässig!\r Verkeinern Sie dt oder wählen Sie "
               "ein anderes Zeitintervall.";
    case NumerikFehler::NichtPositiv:
        return "Die gewählten Parameter sind nicht zulässig!\r dt und Intervall müssen größer als "
               "0 sein.";
    case NumerikFehler::ZuVieleIntervalle:
        return "Die gewählten Parameter sind nicht zulässig!\r Intervall ist zu klein gewählt.";
    }
    return {};
}

bool LiesNumerikZahl(std::string_view text, double& wert) {
    // The cut comes before the trimming, so leading blanks use up part of the 30 characters.
    std::string s(text.substr(0, 30));
    for (char& c : s)
        if (c == ',') c = '.';
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    std::size_t b = s.find_last_not_of(' ');
    s = s.substr(a, b - a + 1);
    // Nur Dezimalschreibweise: kein "inf", "nan", keine Hexzahlen.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return false;
    errno = 0;
    char* ende = nullptr;
    const double x = std::strtod(s.c_str(), &ende);
    // The whole text must be consumed: "1.234,5" has become "1.234.5", stops at the second point
    // and is refused, as is "1e".
    if (ende != s.c_str() + s.size() || ende == s.c_str()) return false;
    double geprueft = x;
    if (!PruefeReell(geprueft)) return false;
    wert = geprueft;
    return true;
}

NumerikFehler PruefeNumerikWerte(double s, double e, double d, double& i) {
    if (s > e || e - s < 2 * d || e - s < i) return NumerikFehler::Zeitintervall;
    if (d <= 0 || i <= 0) return NumerikFehler::NichtPositiv;
    // The check above has ruled out a zero divisor. The count uses i as entered, before it is
    // raised to d: a span of 10 with i = 0.001 gives 10000 and is refused even if d is 0.01.
    // Exactly 5000 passes.
    if ((e - s) / i > 5000) return NumerikFehler::ZuVieleIntervalle;
    if (i < d) i = d;
    return NumerikFehler::Keiner;
}

NumerikFehler UebernimmNumerikTexte(const std::string* const (&texte)[4],
                                    NumerikParameter& numerik) {
    // A setting without a text keeps its stored value but is still checked with the new ones, so a
    // larger Dt alone can fail against the old Endzeit.
    double werte[4] = {numerik.Startzeit, numerik.Endzeit, numerik.Dt, numerik.Speicherintervall};
    for (int k = 0; k < 4; ++k)
        if (texte[k] != nullptr && !LiesNumerikZahl(*texte[k], werte[k]))
            return NumerikFehler::Zahleingabe;
    double intervall = werte[3];
    const NumerikFehler f = PruefeNumerikWerte(werte[0], werte[1], werte[2], intervall);
    if (f != NumerikFehler::Keiner) return f;
    numerik.Startzeit = werte[0];
    numerik.Endzeit = werte[1];
    numerik.Dt = werte[2];
    numerik.Speicherintervall = intervall;
    return NumerikFehler::Keiner;
}

NumerikFehler UebernimmNumerik(const NumerikEingabe& eingabe, NumerikParameter& numerik) {
    const std::string* const texte[4] = {&eingabe.Startzeit, &eingabe.Endzeit, &eingabe.Dt,
                                         &eingabe.Speicherintervall};
    const NumerikFehler f = UebernimmNumerikTexte(texte, numerik);
    if (f == NumerikFehler::Keiner) numerik.Euler = eingabe.Euler;
    return f;
}
