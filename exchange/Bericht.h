#pragma once
// Der Bericht eines Imports oder Exports: jede Übersetzung und jede Stelle, an der
// die Bedeutung abweicht, als Zeile (UTF-8).

#include <string>
#include <vector>

struct Bericht {
    std::vector<std::string> Zeilen;
    // Eine Zeile; eine gleiche, die schon dasteht, kommt nicht zweimal.
    void Neu(std::string zeile);
    bool Enthaelt(const std::string& teil) const;
    // Alle Zeilen, je mit Zeilenende.
    std::string Text() const;
};
