#pragma once
// Reelle Zahlen des Modells: Werte als double, Bereich und Genauigkeit der
// 6-Byte-Reellen der Modelldatei (Real48).

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

// (2 − 2^−39) · 2^126, die größte Real48-Zahl.
inline constexpr double GroessteReelle = 1.7014118346031449e38;
// 2^−128, der kleinste Betrag ungleich 0.
inline constexpr double KleinsteReelle = 2.938735877055719e-39;

// Bereichsprüfung eines Ergebnisses: false bei Überlauf (Betrag über der größten
// Reellen) oder ungültiger Operation (NaN). Sonst true; Beträge unter der
// kleinsten Reellen werden 0, eine negative Null wird +0.
inline bool PruefeReell(double& x) {
    const double betrag = std::fabs(x);
    if (!(betrag <= GroessteReelle)) return false;
    if (betrag < KleinsteReelle) x = 0.0;
    return true;
}

// Runden auf die nächste ganze Zahl, Hälften weg von der Null.
inline double Runde(double x) {
    return std::round(x);
}

// Runde(x) als 32-Bit-Zahl; false, wenn das Ergebnis nicht hineinpasst (oder x NaN ist).
bool RundeGanz32(double x, std::int32_t& ergebnis);
// x ohne Nachkommateil (zur Null hin) als 32-Bit-Zahl; false außerhalb des Bereichs.
bool SchneideGanz32(double x, std::int32_t& ergebnis);

// Real48: Byte 0 Exponent (0 = Null), Bytes 1..5 ein 40-Bit-Feld (little endian)
// mit dem Vorzeichen in Bit 39 und dem Bruch in Bit 0..38:
// Wert = (−1)^s · (1 + f/2^39) · 2^(e−129).
using Real48 = std::array<std::uint8_t, 6>;

// Bruch auf 39 Bit gerundet (zur nächsten, bei Gleichstand zur geraden);
// Beträge unter 2^−128 werden 0; Beträge über dem Bereich werden die größte
// Real48 ihres Vorzeichens; NaN wird 0.
Real48 NachReal48(double x);
double AusReal48(const std::uint8_t* bytes);
inline double AusReal48(const Real48& r) {
    return AusReal48(r.data());
}

// Zahl als Text.
// stellen >= 0: Festkomma: "-" vor negativen Werten, Ganzzahlstellen (mindestens
// "0"), bei stellen > 0 ein "." und genau stellen (höchstens 11) Nachkommastellen;
// gerundet an der letzten Stelle, Hälften weg von der Null.
// stellen < 0: Exponentialform mit g = breite − 6 (2..11) gültigen Ziffern:
// " " oder "-", erste Ziffer, ".", g − 1 Ziffern, "E", Vorzeichen, zwei
// Exponentenziffern. Kürzere Texte werden links mit Leerzeichen auf breite aufgefüllt.
// Gerundet wird zuerst auf die 12 gültigen Ziffern der Reellen, dann auf die Anzeige.
std::string ZahlText(double x, int breite, int stellen);
