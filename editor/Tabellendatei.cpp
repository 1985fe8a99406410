#include "editor/Tabellendatei.h"

#include "model/Reell.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>

const char* Tabellenfehlermeldung(Tabellenfehler fehler) {
    switch (fehler) {
    case Tabellenfehler::KeinSemikolon:
        return "In einer Wertetabelle müssen in jeder Zeile 2\n\rdurch \";\" getrennte Zahlen "
               "vorhanden sein!";
    case Tabellenfehler::Unsortiert:
        return "In einer Tabelle müssen die x-Werte aufsteigend sortiert sein!";
    default:
        return nullptr;
    }
}

bool LiesTabellenzahl(std::string_view text, double& wert) {
    // from_chars kennt kein "+"; ein "+-" bleibt ungültig.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    double w = 0.0;
    const auto [ende, fehler] =
        std::from_chars(text.data(), text.data() + text.size(), w, std::chars_format::general);
    if (fehler != std::errc() || ende != text.data() + text.size()) return false;
    if (!PruefeReell(w)) return false; // NaN, unendlich, zu groß
    wert = w;
    return true;
}

bool Tabellenleser::Lies(std::string_view stueck) {
    for (const char z : stueck) {
        if (!e_.Ok()) return false;
        if (z == '\n') {
            if (nachWagenruecklauf_) { // "\r\n" ist ein Zeilenende
                nachWagenruecklauf_ = false;
                continue;
            }
            Zeilenende();
            continue;
        }
        nachWagenruecklauf_ = false;
        if (z == '\r') {
            Zeilenende();
            nachWagenruecklauf_ = true;
            continue;
        }
        zeileBegonnen_ = true;
        if (zeile_.size() < MaxTabellenzeile) zeile_.push_back(z); // der Rest der Zeile entfällt
    }
    return e_.Ok();
}

Tabellenergebnis Tabellenleser::Ende() {
    if (e_.Ok() && zeileBegonnen_) Zeilenende();
    if (e_.Ok() && e_.Punkte.empty()) {
        e_.Fehler = Tabellenfehler::KeineDaten;
        e_.Zeile = 0;
    }
    if (!e_.Ok()) e_.Punkte.clear();
    return std::move(e_);
}

void Tabellenleser::Zeilenende() {
    ++e_.Zeile;
    Zeile();
    zeile_.clear();
    zeileBegonnen_ = false;
}

void Tabellenleser::Zeile() {
    std::string& z = zeile_;
    z.erase(std::remove(z.begin(), z.end(), ' '), z.end());
    if (z.empty()) return;
    std::replace(z.begin(), z.end(), ',', '.');
    const std::size_t trenner = z.find(';');
    if (trenner == std::string::npos) {
        e_.Fehler = Tabellenfehler::KeinSemikolon;
        return;
    }
    const std::string_view ganz(z);
    const std::string_view xText = ganz.substr(0, std::min(trenner, MaxZahltext));
    const std::string_view yText = ganz.substr(trenner + 1, MaxZahltext);
    Tabellenpunkt p;
    if (!LiesTabellenzahl(xText, p.X)) {
        e_.Fehler = Tabellenfehler::XKeineZahl;
        return;
    }
    // Gleiche x-Werte sind erlaubt; die erste Zeile hat keinen Vorgänger.
    if (vorigesX_ && p.X < *vorigesX_) {
        e_.Fehler = Tabellenfehler::Unsortiert;
        return;
    }
    if (!LiesTabellenzahl(yText, p.Y)) {
        e_.Fehler = Tabellenfehler::YKeineZahl;
        return;
    }
    if (e_.Punkte.size() >= MaxTabellenpunkte) {
        e_.Fehler = Tabellenfehler::ZuVielePunkte;
        return;
    }
    e_.Punkte.push_back(p);
    vorigesX_ = p.X;
}

Tabellenergebnis LiesWertetabelle(std::string_view inhalt) {
    Tabellenleser leser;
    leser.Lies(inhalt);
    return leser.Ende();
}

Tabellenergebnis LadeWertetabelle(const std::string& pfad) {
    Tabellenergebnis fehler;
    fehler.Fehler = Tabellenfehler::Dateifehler;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return fehler;
    Tabellenleser leser;
    std::array<char, 65536> puffer{};
    while (datei) {
        datei.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        const auto n = static_cast<std::size_t>(datei.gcount());
        if (!leser.Lies(std::string_view(puffer.data(), n))) break;
    }
    if (datei.bad()) return fehler;
    return leser.Ende();
}
