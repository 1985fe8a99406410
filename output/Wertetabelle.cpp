#include "output/Wertetabelle.h"

#include "output/Tabellenzeilen.h"

#include <algorithm>

namespace {
// Mehr reserviert der Kopf nicht im Voraus; darüber wächst der Puffer mit dem Lauf.
constexpr std::size_t HoechstensReserviert = std::size_t{1} << 30;
} // namespace

void Wertetabelle::Tabellenkopf(const Laufstand& lauf) {
    zeilen_.Leeren();
    const std::string kopf = Kopfzeile(lauf.Objekte);
    zeilen_.Anhaengen(kopf);
    zeilen_.Anhaengen(Trennzeile(lauf.Objekte));
    // Jede Datenzeile ist ohne Leerzeichen am Ende höchstens so lang wie der Kopf.
    if (lauf.N < 0) return;
    const std::size_t zeilen = static_cast<std::size_t>(lauf.N / std::max(lauf.U, 1)) + 1;
    const std::size_t zeichen = zeilen * (kopf.find_last_not_of(' ') + 1);
    if (zeichen <= HoechstensReserviert) zeilen_.Reserviere(zeilen, zeichen);
}

void Wertetabelle::Tabellenzeile(const Laufstand& lauf) {
    zeilen_.Anhaengen(Datenzeile(lauf.Objekte, lauf.Zeit, lauf.Numerik.Dt, stellen_));
}
