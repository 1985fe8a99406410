#pragma once
// XMILE-Gleichungen: Schlüssel der Namen, Lesen in einen Ausdrucksbaum, Schreiben.
//
// Rangfolge (hoch vor niedrig): ^ (rechts gebunden), einstellig + - NOT,
// * / MOD, + -, < <= > >=, = <>, AND, OR. IF … THEN … ELSE … ist ein
// Primärausdruck, dessen Sonst-Zweig so weit reicht wie möglich.

#include "exchange/Ausdruck.h"

#include <string>
#include <string_view>

// Der Vergleichsschlüssel eines Namens (UTF-8): Groß/klein gleich, Leerraum
// und Unterstriche als ein "_", ohne führende und folgende.
std::string XmileSchluessel(std::string_view name);

// Liest eine Gleichung. Namen werden zu ihren Schlüsseln, Funktionsnamen groß
// geschrieben. false mit einem Grund (UTF-8).
bool LiesXmileAusdruck(std::string_view text, Ausdruck& ergebnis, std::string& fehler);

// Schreibt einen Baum als XMILE-Gleichung; Name-Knoten tragen den fertigen Namen.
std::string SchreibeXmileAusdruck(const Ausdruck& a);

// Ein Name, wie er in einer XMILE-Gleichung stehen darf (sonst in Anführungszeichen).
std::string XmileNamensform(std::string_view name);
