#include "output/Zeilenausdruck.h"

#include "platform/Zeichensatz.h"

#include <algorithm>

Schrift Druckerschrift() {
    return {"Courier New", 35, 400};
}

Zeilenausdruck::Zeilenausdruck(std::string titel, const Zeilenspeicher& zeilen)
    : Ausdruck(std::move(titel)), zeilen_(zeilen) {}

void Zeilenausdruck::SetzeDruckparameter(Zeichenflaeche& f, Druckseite seite) {
    Ausdruck::SetzeDruckparameter(f, seite);
    zeilenzahl_ = zeilen_.Anzahl();
    f.SetzeSchrift(Druckerschrift());
    zeilenhoehe_ = std::max(f.Zeilenhoehe(), 1);
    // Mittlere Breite über Klein- und Großbuchstaben; bei fester Schrift jede.
    const std::string probe = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    zeichenbreite_ = (f.TextBreite(probe) + 26) / 52;
    // Eine Seite trägt mindestens eine Zeile, auch wenn sie kleiner ist als eine.
    zeilenJeSeite_ = std::max(seite.Hoehe / zeilenhoehe_, 1);
}

Druckdialoginfo Zeilenausdruck::Dialoginfo() const {
    const std::size_t jeSeite = static_cast<std::size_t>(zeilenJeSeite_);
    const std::size_t seiten = std::max<std::size_t>((zeilenzahl_ + jeSeite - 1) / jeSeite, 1);
    return {static_cast<int>(std::min<std::size_t>(seiten, 1'000'000'000)), true};
}

void Zeilenausdruck::BeginneDokument(int, int, bool auswahl) {
    // Eine Auswahl gibt es nicht; gedruckt wird immer alles, der Bereich wählt die Seiten.
    if (!auswahl) {
        ersteZeile_ = 0;
        letzteZeile_ = zeilenzahl_;
    }
}

void Zeilenausdruck::DruckeSeite(Zeichenflaeche& f, int seite) {
    if (seite < 1) return;
    f.SetzeSchrift(Druckerschrift());
    f.SetzeHintergrundTransparent(true);
    const std::size_t jeSeite = static_cast<std::size_t>(zeilenJeSeite_);
    const std::size_t anfang = static_cast<std::size_t>(seite - 1) * jeSeite + ersteZeile_;
    const int x = 2 * zeichenbreite_;
    for (std::size_t i = 0; i < jeSeite; ++i) {
        const std::size_t k = anfang + i;
        if (k >= letzteZeile_ || k >= zeilen_.Anzahl()) break;
        const int y = static_cast<int>(i) * zeilenhoehe_;
        f.Text({x, y, x, y + zeilenhoehe_}, Windows1252NachUtf8(zeilen_.Text(k)),
               TextAusrichtung::Links, false);
    }
}
