#pragma once
// Die Gleichung einer Tabellenfunktion: "Tabelle(Eingang)", ohne Eingang
// "Tabelle(Zeit)"; eine Wertetabelle aus einer Datei trägt deren Pfad als
// Kommentar dahinter. Texte in Windows-1252 wie jede Gleichung.

#include "model/Objekte.h"

#include <string>
#include <string_view>

// Name der Quelle des einen Eingangs, sonst "Zeit" (auch bei mehreren Eingängen).
std::string Eingangsname(const WertObjekt& wert);

std::string Tabellengleichung(std::string_view eingang);

// "Tabelle(Eingang) {pfad}". Klammern "{" und "}" im Pfad würden den Kommentar
// vorzeitig öffnen oder schließen: sie werden "(" und ")". Passt der Pfad nicht
// in die 255 Zeichen einer Gleichung, bleibt sein Ende hinter "...", damit die
// schließende Klammer nie abgeschnitten wird.
std::string Wertetabellengleichung(std::string_view eingang, std::string_view pfad);

// Der Pfad, wie die Gleichung ihn zeigt (UTF-8): klein geschrieben, wenn er so
// dieselbe Datei nennt (auf Dateisystemen ohne Unterschied von Groß und klein),
// sonst so, wie die Datei heißt.
std::string Anzeigepfad(const std::string& pfad);
