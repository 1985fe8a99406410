// Maschinencode: Aufruf, Zuordnung der Abbruchstellen zu den Gleichungen. Die
// Erzeugung steht in Codeerzeuger.cpp.

#include "equations/Maschinencode.h"

#include <algorithm>

namespace {

// Eintritt(u, stand, einstieg): 0, wenn alle Gleichungen ab einstieg glatt
// gingen, sonst die Adresse hinter dem Aufruf, der abbrach.
using Eintritt = std::uintptr_t (*)(Uebersetzer*, Maschinenstand*, const void*);

} // namespace

Maschinencode::~Maschinencode() = default;

std::size_t Maschinencode::GleichungBei(std::uintptr_t adresse) const {
    // Die Adresse hinter einem Aufruf kann schon der Beginn der nächsten
    // Gleichung sein: das letzte Byte des Aufrufs zählt.
    const auto stelle =
        static_cast<std::uint32_t>(adresse - 1 - reinterpret_cast<std::uintptr_t>(code_));
    const std::vector<std::uint32_t>& beginn = stelle < kaltBeginn_ ? anfaenge_ : kalt_;
    const auto it = std::upper_bound(beginn.begin(), beginn.end(), stelle);
    return static_cast<std::size_t>(it - beginn.begin()) - 1;
}

std::size_t Maschinencode::Rechne(std::size_t ab, Uebersetzer& u, std::uint32_t& zustand,
                                  double faktor, std::ptrdiff_t versatz) const {
    const std::size_t n = anfaenge_.size();
    if (ab >= n) return n;
    Maschinenstand stand;
    stand.Fehler = &u.RechenFehler;
    stand.Zustand = &u.Zufallszustand;
    stand.Faktor = faktor;
    stand.Versatz = versatz;
    const auto eintritt = reinterpret_cast<Eintritt>(reinterpret_cast<std::uintptr_t>(eintritt_));
    const std::uintptr_t ende = eintritt(&u, &stand, code_ + anfaenge_[ab]);
    if (ende == 0) return n;
    const std::size_t i = GleichungBei(ende);
    zustand = ruft_[i] ? stand.Anfang : u.Zufallszustand;
    return i;
}
