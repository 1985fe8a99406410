#pragma once
// Die Zeilen der Wertetabelle: 16 Felder zu 15 Zeichen ohne Trennzeichen, das
// erste für die Zeit, die übrigen für die Spalten 1 bis 15 der Objekte (Feld
// Spalte). Texte in Windows-1252, ein Zeichen je Byte.

#include "model/ObjektListe.h"

#include <string>

inline constexpr int Feldbreite = 15;
inline constexpr int Tabellenspalten = 15;

// Kopfzeile: "         Zeit  ", dann je Spalte der Name rechtsbündig (höchstens
// seine ersten 15 Zeichen); 240 Zeichen.
std::string Kopfzeile(const ObjektListe& objekte);

// Trennlinie: 15 "-" für die Zeit und je Objekt mit einer Spalte 1 bis 15 (es
// zählen die Objekte, nicht die höchste Spalte).
std::string Trennzeile(const ObjektListe& objekte);

// Eine Datenzeile zur Zeit zeit. Zeitfeld: ganze Zahlen bei ganzzahligem dt ≥ 1,
// zwei Nachkommastellen in 14 Zeichen bei dt < 0,1, sonst eine. Werte unter 10^10
// mit nachkommastellen Stellen (negativ: Exponentialform), größere in
// Exponentialform; ein zu langer Text behält seine ersten 15 Zeichen.
std::string Datenzeile(const ObjektListe& objekte, double zeit, double dt, int nachkommastellen);

// Zahl in einem Feld von breite Zeichen: rechtsbündig, ein längerer Text behält
// seine ersten Zeichen. Passen schon Vorzeichen und ganze Stellen nicht hinein,
// steht die Zahl in Exponentialform da, statt abgeschnitten einen falschen Wert
// zu zeigen.
std::string Zahlfeld(double x, int breite, int stellen);
