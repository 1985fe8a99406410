#pragma once
// Modelle mit anderen Werkzeugen austauschen: XMILE 1.0 lesen und schreiben.
// Jeder Import und Export liefert einen Bericht: jedes Objekt, was aus ihm wurde,
// und jede Stelle, an der die Bedeutung abweicht oder genähert ist.

#include "exchange/Bericht.h"
#include "model/Modell.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Endet der Dateiname auf .xmile, .stmx oder .xml (Groß/klein gleich)?
bool IstXmileDatei(std::string_view dateiname);

// Liest XMILE in ein Modell. false, wenn die Datei nicht zu gebrauchen ist; dann
// steht der Grund in fehler (UTF-8) und ziel bleibt unverändert. Objekte, die sich
// nicht übertragen lassen, sind im Modell nicht definiert und im Bericht begründet.
bool LiesXmile(const std::string& dateiname, Modell& ziel, Bericht& bericht, std::string& fehler);
bool LiesXmileAusBytes(std::span<const std::uint8_t> bytes, Modell& ziel, Bericht& bericht,
                       std::string& fehler);

// Schreibt das Modell als XMILE 1.0 (UTF-8) mit Ansicht; was XMILE nicht genau so
// sagen kann, steht im Bericht. Schreiben wie bei Modelldateien: erst daneben,
// dann umbenennen. false mit dem Grund in fehler.
std::string XmileText(const Modell& modell, Bericht& bericht);
bool SchreibeXmile(const std::string& dateiname, const Modell& modell, Bericht& bericht,
                   std::string& fehler);
