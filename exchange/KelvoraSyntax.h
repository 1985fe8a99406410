#pragma once
// Gleichungen der Gleichungssprache als Ausdrucksbaum: Schreiben (mit den
// Klammern, die die Grammatik an Stellen für Primärausdrücke verlangt) und
// Lesen für die Ausgabe als XMILE.
//
// Formen im Baum: Zahl (Text wie geschrieben, "," als "."), Name (Objektname),
// Funktion ohne Argumente für ZEIT, DT, PI, E; Funktion mit ihren Argumenten;
// Unaer "-"; Binaer + - * / ^; Wenn mit a, b, Dann, Sonst und der Relation im
// Text. TABELLE: Argument, dann (bei einer Punktliste im Text) x1, y1, x2, y2 …
// ALTERWERT: Name, Verzögerung, Anfangswert.

#include "exchange/Ausdruck.h"

#include <string>
#include <string_view>

// Stellen der Funktion (1 bis 4), 0 für keine eingebaute Funktion dieser Art.
int KelvoraStellen(std::string_view grossName);
bool IstKelvoraVariable(std::string_view grossName); // ZEIT, DT, PI, E
// Ein Name, den die Gleichungssprache für sich hat (Funktion oder Variable).
bool IstKelvoraEingebaut(std::string_view grossName);

std::string SchreibeKelvoraAusdruck(const Ausdruck& a);

// Liest eine Gleichung (Windows-1252). Namen von Modellobjekten bleiben, wie sie
// geschrieben sind; eingebaute Namen werden groß. false mit einem Grund (UTF-8).
bool LiesKelvoraAusdruck(std::string_view text, Ausdruck& ergebnis, std::string& fehler);
