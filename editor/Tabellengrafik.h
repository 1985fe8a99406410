#pragma once
// Die Grafik des Tabelleneditors: elf Punkte über einem Gitter, Pixel und
// Skalenwerte (0 unten, 10 oben), das Ziehen eines Punkts mit dem Gummiband.
// Schritt = Runde(Breite / 10), Punkt i bei x = i · Schritt,
// y = Höhe − Runde(Höhe · c(i) / 10) − 1.

#include "editor/Tabellenentwurf.h"
#include "platform/Geometrie.h"
#include "platform/Zeichenflaeche.h"

#include <vector>

struct Grafikmass {
    int Breite = 0;
    int Hoehe = 0;

    int Schritt() const;
    int PunktX(int i) const { return i * Schritt(); }
    // Werte weit außerhalb von 0 bis 10 landen knapp außerhalb der Fläche.
    int PunktY(double c) const;
    // Der Punkt, dessen x dem Zeiger am nächsten liegt (0 bis 10).
    int NaechsterPunkt(int mx) const;
    // y auf Ober- und Unterkante begrenzt.
    int Begrenze(int y) const;
    // Skalenwert eines (begrenzten) y: oben 10, unten 0.
    double Skalenwert(int y) const;
};

// Blaues gepunktetes Gitter (9 senkrechte, 9 waagrechte Linien), rote Linie
// durch die elf Punkte.
void ZeichneTabellengrafik(Zeichenflaeche& f, const Grafikmass& m, const Skalenwerte& c);

// Ziehen eines Punkts: Beginne bei gedrückter linker Taste, Bewege, Beende beim
// Loslassen; das Gummiband verbindet die Nachbarn über den Zeiger.
class Punktzug {
public:
    // false, wenn schon ein Zug läuft.
    bool Beginne(const Grafikmass& m, const Skalenwerte& c, Punkt zeiger);
    void Bewege(int y);
    // Setzt den Skalenwert des gezogenen Punkts; liefert seinen Index.
    int Beende(int y, Skalenwerte& c);
    void Brich() { aktiv_ = false; }

    bool Aktiv() const { return aktiv_; }
    // (x_s, y_s) – (x_s+1, Zeiger) – (x_s+2, y_s+2); links außen mit c(-1) = 0,
    // rechts außen endet es oben.
    std::vector<Punkt> Gummiband() const;

private:
    bool aktiv_ = false;
    Grafikmass m_;
    int s_ = 0; // Punkt links vom gezogenen
    int x_[3] = {0, 0, 0};
    int yLinks_ = 0;
    int yRechts_ = 0;
    int y_ = 0;
};
