#include "editor/Namensregel.h"

#include "equations/Namenszeichen.h"
#include "model/Objekte.h"
#include "model/Verweisliste.h"

#include <string>

bool NameGueltig(std::string_view name) {
    return IstNamensform(name);
}

bool UmbenenneInGleichung(SimuObjekt& ziel, std::string_view alt, std::string_view neu) {
    std::string text = ziel.Gleichung.substr(0, MaxGleichungslaenge);
    const std::size_t stelle = text.find(alt);
    if (alt.empty() || stelle == std::string::npos) return false;
    text.erase(stelle, alt.size());
    // Noch einmal darin: mehrfach genannt oder Teil eines längeren Worts.
    if (text.find(alt) != std::string::npos) return false;
    text.insert(stelle, neu);
    ziel.Gleichung = text.substr(0, MaxGleichungslaenge);
    return true;
}

void TrageNamenWeiter(SimuObjekt& objekt, std::string_view alt, std::string_view neu) {
    const int n = GueltigeAnzahl(objekt.AnzahlWirkungen, MaxPfeile);
    for (int i = 0; i < n; ++i) {
        const auto* pfeil = dynamic_cast<const WirkPfeilObjekt*>(
            objekt.Wirkungen[static_cast<std::size_t>(i)].Objekt);
        if (pfeil == nullptr || pfeil->Ziel == nullptr) continue;
        if (!UmbenenneInGleichung(*pfeil->Ziel, alt, neu)) pfeil->Ziel->Definiert = false;
    }
}
