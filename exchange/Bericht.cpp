#include "exchange/Bericht.h"

#include <algorithm>

void Bericht::Neu(std::string zeile) {
    if (std::find(Zeilen.begin(), Zeilen.end(), zeile) != Zeilen.end()) return;
    Zeilen.push_back(std::move(zeile));
}

bool Bericht::Enthaelt(const std::string& teil) const {
    return std::any_of(Zeilen.begin(), Zeilen.end(),
                       [&](const std::string& z) { return z.find(teil) != std::string::npos; });
}

std::string Bericht::Text() const {
    std::string t;
    for (const std::string& z : Zeilen) t += z + "\n";
    return t;
}
