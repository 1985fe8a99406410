#include "output/Tabellenwahl.h"

#include <algorithm>
#include <charconv>
#include <limits>

std::vector<std::string> Tabellenangebot(const ObjektListe& objekte) {
    std::vector<std::string> namen;
    for (const auto& o : objekte)
        if (o->Art == ArtZustand) namen.push_back(o->Name);
    for (const auto& o : objekte)
        if (o->Art > 0 && o->Art != ArtZustand) namen.push_back(o->Name);
    return namen;
}

void SetzeSpalten(ObjektListe& objekte, const std::vector<std::string>& namen, Meldung& meldung) {
    for (const auto& o : objekte) o->Spalte = -1;
    constexpr std::size_t hoechste = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < namen.size(); ++i) {
        SimuObjekt* o = objekte.FindeName(namen[i]);
        if (o == nullptr) {
            meldung.Zeige("Fataler Fehler: Name nicht in Objektliste!", TabellenTitel,
                          MeldungSymbol::Stopp);
            continue;
        }
        // Ab der 16. Spalte erscheint ein Objekt nirgends; die Zahl bleibt in int16.
        if (o->Spalte == -1) o->Spalte = static_cast<std::int16_t>(std::min(i + 1, hoechste));
    }
}

bool LiesNachkommastellen(std::string_view text, std::int16_t& stellen) {
    text = text.substr(0, 29);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Ein Komma wird zum Punkt, und mit einem Punkt ist es keine ganze Zahl mehr.
    if (text.find_first_of(",.") != std::string_view::npos) return false;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    std::int16_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size() || text.empty()) return false;
    stellen = wert;
    return true;
}
