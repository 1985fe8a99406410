#include "app/Modellinformation.h"

#include "platform/Meldung.h"

std::string ModellInfoText(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const auto& z : zeilen) text += z + "\r\n";
    return text;
}

bool UebernimmModellInfo(const std::vector<std::string>& zeilen,
                         std::vector<std::string>& modellInfo, Meldung& meldung) {
    std::vector<std::string> neu;
    if (zeilen.empty()) meldung.Zeige("Was ist das?", "Modell-Information");
    for (const auto& z : zeilen)
        for (std::size_t ab = 0; ab < z.size(); ab += LaengsteInfozeile)
            neu.push_back(z.substr(ab, LaengsteInfozeile));
    const bool geaendert = neu != modellInfo;
    modellInfo = std::move(neu);
    return geaendert;
}
