#pragma once
// Hilfen für Tests, die ein Diagramm auf die aufzeichnende Fläche zeichnen.

#include "platform/AufzeichnendeZeichenflaeche.h"

#include <string>
#include <vector>

namespace zeichnung {

struct Textstelle {
    std::string Text;
    int X = 0; // Bezugsspalte (links, Mitte oder rechts je nach Ausrichtung)
    int Oben = 0;
    TextAusrichtung Ausrichtung = TextAusrichtung::Links;
    bool operator==(const Textstelle&) const = default;
};

inline std::vector<Textstelle> Texte(const AufzeichnendeZeichenflaeche& f) {
    std::vector<Textstelle> t;
    for (const auto& b : f.Nur(Grundelement::Text))
        t.push_back({b.Text, b.Kasten_.Links, b.Kasten_.Oben, b.Ausrichtung});
    return t;
}

inline std::vector<std::string> Nur(const std::vector<Textstelle>& texte) {
    std::vector<std::string> t;
    for (const auto& s : texte) t.push_back(s.Text);
    return t;
}

// Linien in diesem Stift.
inline std::vector<std::vector<Punkt>> Linien(const AufzeichnendeZeichenflaeche& f,
                                              const Stift& stift) {
    std::vector<std::vector<Punkt>> l;
    for (const auto& b : f.Nur(Grundelement::Linie))
        if (b.Stift_ == stift) l.push_back(b.Punkte);
    return l;
}

} // namespace zeichnung
