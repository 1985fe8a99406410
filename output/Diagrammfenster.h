#pragma once
// Ein Zeit- oder Phasendiagrammfenster ohne die Oberfläche: sein Diagramm mit vier
// Kurven in ihren Stiften, die Schriften für Bildschirm und Drucker, die Größe der
// Fläche und die Operationen, mit denen ein Lauf es füllt.

#include "output/Diagramm.h"

#include <array>
#include <optional>
#include <string>

inline constexpr int MindestKlientbreite = 200;
inline constexpr int MindestKlienthoehe = 100;

class Diagrammfenster {
public:
    // Die Optionen gelten für das ganze Leben des Fensters. Das Diagramm beginnt mit
    // den Bereichen 0 bis 2 und den Schritten 0,5.
    Diagrammfenster(bool autoSkala, bool gleicheSkala, bool farbe, bool linienbreite);

    Diagramm& Bild() { return diagramm_; }
    const Diagramm& Bild() const { return diagramm_; }
    // Nummer der Kurve 1 bis 4 im Diagramm.
    int KurvenNummer(int kurve) const {
        return kurvenNummern_[static_cast<std::size_t>(kurve - 1)];
    }
    const std::array<Stift, 4>& Kurvenstifte() const { return kurvenstifte_; }
    static Schrift Bildschirmschrift() { return {"Arial", 14, 400}; }
    static Schrift Druckschrift() { return {"Arial", 36, 400}; }

    // Die vier Kurven verlieren Punkte und Namen; sie bekommen neue Nummern.
    void LeereKurven();
    // Fünf Spalten und vier Zeilen Raster; ein leerer Bereich bleibt beim alten (false).
    bool SetzeSkalierung(double x0, double x1, double y0, double y1);
    void SetzeDatum(std::optional<std::string> text) { diagramm_.SetzeDatumstext(std::move(text)); }
    void SetzeAchsentitel(std::string x, std::string y);

    // Neue Größe der Fläche; kleiner als 200 × 100 wird sie wie 200 × 100 gezeichnet.
    void SetzeGroesse(int breite, int hoehe);
    int Klientbreite() const { return klientbreite_; }
    int Klienthoehe() const { return klienthoehe_; }

    // Phasendiagramme markieren auf dem Bildschirm den Anfang ihrer ersten Kurve.
    bool AnfangMarkieren = false;

    // Das Bild auf dem Bildschirm.
    void Zeichne(Zeichenflaeche& f);
    // Dasselbe Bild in einem beliebigen Rechteck, mit dieser Schrift (ohne Anfangsmarke).
    void ZeichneIn(Zeichenflaeche& f, const Kasten& ziel, const Schrift& schrift);
    // Druck auf eine Fläche in 0,1 mm ab der Ecke des bedruckbaren Bereichs, der
    // breite × hoehe groß ist: drei Viertel der Breite und ein Drittel der Höhe,
    // 20 mm vom linken und oberen Rand.
    void ZeichneDruckseite(Zeichenflaeche& f, int breite, int hoehe);

private:
    void LegeKurvenAn();

    std::array<Stift, 4> kurvenstifte_;
    Diagramm diagramm_;
    std::array<int, 4> kurvenNummern_{};
    int klientbreite_ = MindestKlientbreite;
    int klienthoehe_ = MindestKlienthoehe;
};
