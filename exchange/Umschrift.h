#pragma once
// Gleichungen der Gleichungssprache als XMILE (für den Export und für die
// Prüfung beim Import, ob eine Kelvora-Gleichung unverändert zurückkommt).

#include "exchange/Ausdruck.h"
#include "exchange/Bericht.h"

#include <functional>
#include <string>

// Objektname (Windows-1252) → Name in der XMILE-Datei (UTF-8).
using Namensbild = std::function<std::string(const std::string&)>;
// Name eines Objekts, dessen Tabelle eine benannte grafische Funktion wird, und
// die Punkte einer Tabelle im Text: liefern den Namen der grafischen Funktion.
struct Tabellenbild {
    std::function<std::string()> EigeneTabelle;                       // TABELLE(x) ohne Punkte
    std::function<std::string(const Ausdruck& punkte)> PunkteImText; // TABELLE(x)((…)…)
};

// Schreibt den Baum als XMILE-Gleichung. wer nennt das Objekt im Bericht (UTF-8);
// bericht darf nullptr sein.
std::string XmileGleichung(const Ausdruck& kelvora, const Namensbild& namen,
                           const Tabellenbild& tabellen, const std::string& wer, Bericht* bericht);
