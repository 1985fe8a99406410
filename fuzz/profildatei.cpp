// Die INI-Datei gegen beliebige Bytes: Lesen darf nichts außerhalb lesen, und
// Schreiben ändert nur den einen Schlüssel: danach liest er sich als der neue
// Wert, die anderen Optionen lesen sich wie vorher, und ein zweites Einlesen
// des Ergebnisses ergibt wieder genau dieselben Bytes.

#include "fuzz/Fuzzhilfe.h"
#include "platform/Profildatei.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr const char* Schluessel[] = {"Vollbild",   "Statuszeile",    "SchwarzWeiss",
                                      "RungeKutta", "Dezimalstellen", "ZeigeDatum"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    Profildatei datei(text);
    Pruefe(datei.Inhalt() == text, "Einlesen und Ausgeben ändert nichts");

    int vorher[6];
    for (int i = 0; i < 6; ++i) vorher[i] = datei.LiesGanzzahl("START", Schluessel[i], 7);
    (void)datei.LiesText("", "");
    (void)datei.LiesText("START", "");

    datei.SchreibeText("START", "Dezimalstellen", "-3");
    Pruefe(datei.LiesGanzzahl("START", "Dezimalstellen", 9) == -3, "geschriebener Wert");
    for (int i = 0; i < 6; ++i) {
        if (std::string_view(Schluessel[i]) == "Dezimalstellen") continue;
        Pruefe(datei.LiesGanzzahl("START", Schluessel[i], 7) == vorher[i], "andere Schlüssel");
    }
    const std::string nachher = datei.Inhalt();
    Profildatei wieder(nachher);
    Pruefe(wieder.Inhalt() == nachher, "zweites Einlesen");
    Pruefe(wieder.LiesGanzzahl("START", "Dezimalstellen", 9) == -3, "Wert nach Einlesen");
    return 0;
}
