#include "output/Diagrammfenster.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Farbe FastSchwarz{7, 0, 0};

std::array<Stift, 4> Stifte(bool farbe, bool linienbreite) {
    using enum Linienart;
    if (farbe) {
        const int b = linienbreite ? 2 : 1;
        return {Stift{Rot, b, Durchgezogen}, Stift{Blau, b, Durchgezogen},
                Stift{{255, 0, 255}, b, Durchgezogen}, Stift{FastSchwarz, b, Durchgezogen}};
    }
    return {Stift{FastSchwarz, 2, Durchgezogen}, Stift{FastSchwarz, 1, Durchgezogen},
            Stift{FastSchwarz, 1, Gestrichelt}, Stift{FastSchwarz, 1, StrichPunkt}};
}

} // namespace

Diagrammfenster::Diagrammfenster(bool autoSkala, bool gleicheSkala, bool farbe, bool linienbreite)
    : kurvenstifte_(Stifte(farbe, linienbreite)),
      diagramm_(10, 10, 750, 530, 0, 2, 0, 2, 0.5, 0.5, "", "", "", gleicheSkala, autoSkala) {
    diagramm_.SetzeSchrift(Bildschirmschrift());
    diagramm_.SetzePinsel({Fensterfarbe, false});
    LegeKurvenAn();
}

void Diagrammfenster::LegeKurvenAn() {
    for (std::size_t i = 0; i < 4; ++i) kurvenNummern_[i] = diagramm_.NeueKurve(kurvenstifte_[i]);
}

void Diagrammfenster::LeereKurven() {
    for (int nummer : kurvenNummern_) diagramm_.EntferneKurve(nummer);
    LegeKurvenAn();
}

bool Diagrammfenster::SetzeSkalierung(double x0, double x1, double y0, double y1) {
    const double yschritt = std::fabs(y1 - y0) / 4 >= 2e9 ? 1e9 : (y1 - y0) / 4;
    return diagramm_.SetzeBereich(x0, x1, y0, y1, (x1 - x0) / 5, yschritt);
}

void Diagrammfenster::SetzeAchsentitel(std::string x, std::string y) {
    diagramm_.SetzeAchsentitel(std::move(x), std::move(y));
}

void Diagrammfenster::SetzeGroesse(int breite, int hoehe) {
    klientbreite_ = std::max(breite, MindestKlientbreite);
    klienthoehe_ = std::max(hoehe, MindestKlienthoehe);
    diagramm_.SetzeRechteck(0, 0, klientbreite_, klienthoehe_);
}

void Diagrammfenster::Zeichne(Zeichenflaeche& f) {
    diagramm_.SetzeRechteck(0, 0, klientbreite_, klienthoehe_);
    // Die Breite der Beschriftung wird mit der Schrift gemessen, in der sie steht.
    f.SetzeSchrift(diagramm_.Textschrift());
    diagramm_.ZeichneDiagramm(f);
    if (AnfangMarkieren) diagramm_.MarkiereAnfang(f, KurvenNummer(1));
}

void Diagrammfenster::ZeichneIn(Zeichenflaeche& f, const Kasten& ziel, const Schrift& schrift) {
    diagramm_.SetzeRechteck(ziel.Links, ziel.Oben, ziel.Rechts - ziel.Links,
                            ziel.Unten - ziel.Oben);
    diagramm_.SetzeSchrift(schrift);
    f.SetzeSchrift(schrift);
    diagramm_.ZeichneDiagramm(f);
    diagramm_.SetzeSchrift(Bildschirmschrift());
    diagramm_.SetzeRechteck(0, 0, klientbreite_, klienthoehe_);
}

void Diagrammfenster::ZeichneDruckseite(Zeichenflaeche& f, int breite, int hoehe) {
    ZeichneIn(f, {200, 200, 200 + breite - breite / 4, 200 + hoehe / 3}, Druckschrift());
}
