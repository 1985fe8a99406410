#include "app/Schnellleiste.h"

#include "app/Befehle.h"

#include <algorithm>
#include <array>

namespace {
using namespace befehl;

constexpr std::array knoepfe{
    Schnellknopf{Index, "998", 20, 20},
    Schnellknopf{0, "Spacer", 6, 20},
    Schnellknopf{Neu, "24329", 20, 20},
    Schnellknopf{Oeffnen, "24330", 20, 20},
    Schnellknopf{Speichern, "24333", 20, 20},
    Schnellknopf{Drucken, "107", 20, 20},
    Schnellknopf{0, "Spacer", 6, 20},
    Schnellknopf{Beenden, "24340", 20, 20},
    Schnellknopf{0, "Spacer", 6, 20},
    Schnellknopf{Starten, "402", 20, 20},
    Schnellknopf{Numerik, "403", 20, 20},
    Schnellknopf{ModellInformation, "404", 20, 20},
    Schnellknopf{0, "Spacer", 6, 20},
    Schnellknopf{Zeitdiagramm, "302", 20, 20},
    Schnellknopf{Phasendiagramm, "303", 20, 20},
    Schnellknopf{Tabelle, "304", 20, 20},
    Schnellknopf{Gleichungen, "305", 20, 20},
};

} // namespace

std::span<const Schnellknopf> SchnellKnoepfe() {
    return knoepfe;
}

std::vector<Knopfplatz> OrdneKnoepfe(const std::vector<bool>& geladen, int* wunschhoehe) {
    std::vector<Knopfplatz> plaetze;
    int x = 2;
    int hoehe = 0;
    for (std::size_t i = 0; i < knoepfe.size() && i < geladen.size(); ++i) {
        if (!geladen[i]) continue;
        plaetze.push_back({static_cast<int>(i), x, 2});
        x += knoepfe[i].Breite + 2;
        hoehe = std::max(hoehe, knoepfe[i].Hoehe + 6);
    }
    if (wunschhoehe != nullptr) *wunschhoehe = hoehe;
    return plaetze;
}
