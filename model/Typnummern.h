#pragma once
// Typnummern der Datensätze in der Modelldatei.

#include <cstdint>

inline constexpr std::int16_t TypKeins = 0;
inline constexpr std::int16_t TypListe = 50;
inline constexpr std::int16_t TypSimuObjekt = 150;
inline constexpr std::int16_t TypZustand = 151;
inline constexpr std::int16_t TypWert = 152;
inline constexpr std::int16_t TypKonst = 153; // nur lesen
inline constexpr std::int16_t TypWolke = 154;
inline constexpr std::int16_t TypVentil = 155;
inline constexpr std::int16_t TypPfeil = 156;
inline constexpr std::int16_t TypNumerik = 157;
inline constexpr std::int16_t TypTabellenpunkt = 158;
