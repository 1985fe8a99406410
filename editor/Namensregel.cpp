#include "editor/Namensregel.h"

#include "model/Objekte.h"
#include "model/Verweisliste.h"

#include <string>

namespace {

bool Buchstabe(unsigned char c) {
    // Windows-1252: Ä Ö Ü ä ö ü ß
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xC4 || c == 0xD6 ||
           c == 0xDC || c == 0xE4 || c == 0xF6 || c == 0xFC || c == 0xDF;
}

bool Ziffer(unsigned char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool NameGueltig(std::string_view name) {
    if (name.empty() || !Buchstabe(static_cast<unsigned char>(name.front()))) return false;
    for (const char z : name) {
        const auto c = static_cast<unsigned char>(z);
        if (!Buchstabe(c) && !Ziffer(c) && c != '_') return false;
    }
    return true;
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
