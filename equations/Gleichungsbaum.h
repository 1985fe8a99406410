#pragma once
// Eine übersetzte Gleichung, wie der Uebersetzer sie baut: die Knoten des
// Parsers (Berechne) und ihre verdichteten Schritte (Auswerten). Außerhalb
// der Gleichungssprache kennt man sie als Ausdrucksbaum.

#include "equations/Knoten.h"
#include "equations/Schrittprogramm.h"

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>

class Gleichungsbaum final : public Ausdrucksbaum {
public:
    // Ein Baum mit Platz für n Knoten direkt hinter sich: ein Block für beides,
    // der mit dem Baum in einem Zug geht. Die Knoten sind noch nicht angelegt;
    // wer den Baum baut, legt alle n an, bevor er ihn weitergibt.
    static std::unique_ptr<Gleichungsbaum> MitPlatzFuer(std::size_t n) {
        void* block = ::operator new(sizeof(Gleichungsbaum) + n * sizeof(Knoten));
        return std::unique_ptr<Gleichungsbaum>(new (block) Gleichungsbaum());
    }
    // Gehört zu MitPlatzFuer: der ganze Block auf einmal.
    static void operator delete(void* block) { ::operator delete(block); }

    // Alle Knoten der Gleichung (in der Reihenfolge ihres Baus, bei sehr großen
    // Gleichungen in Vorordnung).
    Knoten* Knotenfeld() { return reinterpret_cast<Knoten*>(this + 1); }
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
    Gleichungsbaum() = default;

    // Im Baum selbst, nicht hinter einem Zeiger: Auswerten liest sie ohne Umweg.
    mutable std::optional<Schrittprogramm> schritte_;
};

// Die Knoten liegen ohne Lücke hinter dem Baum; ihr Ende räumt niemand ab.
static_assert(sizeof(Gleichungsbaum) % alignof(Knoten) == 0);
static_assert(std::is_trivially_copyable_v<Knoten> && std::is_trivially_destructible_v<Knoten>);

inline const Gleichungsbaum& AlsGleichung(const Ausdrucksbaum& baum) {
    // Nur der Uebersetzer baut Ausdrucksbäume.
    return static_cast<const Gleichungsbaum&>(baum);
}
