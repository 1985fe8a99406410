#pragma once
// Eine übersetzte Gleichung, wie der Uebersetzer sie baut: die Knoten des
// Parsers (Berechne) und ihre verdichteten Schritte (Auswerten). Außerhalb
// der Gleichungssprache kennt man sie als Ausdrucksbaum.

#include "equations/Knoten.h"
#include "equations/Schrittprogramm.h"

#include <memory>
#include <optional>

class Gleichungsbaum final : public Ausdrucksbaum {
public:
    // Alle Knoten der Gleichung in einem Feld (in der Reihenfolge ihres Baus,
    // bei sehr großen Gleichungen in Vorordnung); sie gehen mit dem Baum in
    // einem Zug.
    std::unique_ptr<Knoten[]> Knotenfeld;
    Knoten* Wurzel = nullptr;
    // Punktlisten der Tabellenfunktionen aus dem Text (meist keine).
    std::unique_ptr<std::vector<std::unique_ptr<PunktListe>>> Punktlisten;

    // Die Schritte dieser einen Gleichung (Ziel: keins), gebaut beim ersten
    // Auswerten: ein Lauf rechnet mit seinen eigenen.
    const Schrittprogramm& Schritte() const {
        if (!schritte_) [[unlikely]] {
            schritte_.emplace();
            schritte_->Nimm(*this, nullptr);
            schritte_->Schliesse();
        }
        return *schritte_;
    }

private:
    // Im Baum selbst, nicht hinter einem Zeiger: Auswerten liest sie ohne Umweg.
    mutable std::optional<Schrittprogramm> schritte_;
};

inline const Gleichungsbaum& AlsGleichung(const Ausdrucksbaum& baum) {
    // Nur der Uebersetzer baut Ausdrucksbäume.
    return static_cast<const Gleichungsbaum&>(baum);
}
