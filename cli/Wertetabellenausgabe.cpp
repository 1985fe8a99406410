#include "cli/Wertetabellenausgabe.h"

#include "output/Tabellenzeilen.h"
#include "platform/Zeichensatz.h"

void Wertetabellenausgabe::Schreibe(const std::string& zeile) {
    Aus << Windows1252NachUtf8(zeile) << '\n';
}

void Wertetabellenausgabe::AusgabenBeschriften(const Laufstand& lauf) {
    Schreibe(Kopfzeile(lauf.Objekte));
    Schreibe(Trennzeile(lauf.Objekte));
}

void Wertetabellenausgabe::SchrittAusgeben(const Laufstand& lauf, std::int32_t k) {
    if (k % lauf.U != 0) return;
    Schreibe(Datenzeile(lauf.Objekte, lauf.Zeit, lauf.Numerik.Dt, Nachkommastellen));
}
