#pragma once
// Zahlen der CSV-Ausgabe als Text, mit "." als Dezimalpunkt.

#include <string>

enum class Zahlform {
    // Auf 12 gültige Stellen gerundet, so genau, wie die Reellen des Modells sind:
    // der genaue Dezimalwert des double zur nächsten 12-stelligen Zahl, Hälften von
    // der Null weg (wie Round), dann ohne Nullen am Ende. Exponentenform wie bei
    // printf "%.12g", wenn der Exponent unter −4 oder ab 12 liegt: "1.7e+38",
    // "2.5e-05". 0 und −0 werden "0".
    Gerundet,
    // Die kürzeste Form, die beim Lesen genau dasselbe double ergibt.
    Exakt,
};

void HaengeZahlAn(std::string& text, double x, Zahlform form);
