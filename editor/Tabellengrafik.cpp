/*
 * Converts between pixels and the 0 to 10 scale, draws grid and curve, and runs the drag of one
 * point. Drawing and dragging both take the positions of the points from Grafikmass, so curve and
 * rubber band meet at the same pixels. Punktzug holds the state between Beginne and Beende and
 * writes the new value into the caller's array only at the end.
 */
#include "editor/Tabellengrafik.h"

#include "model/Reell.h"

#include <algorithm>
#include <cmath>

int Grafikmass::Schritt() const {
    return static_cast<int>(Runde(Breite / 10.0));
}

int Grafikmass::PunktY(double c) const {
    // Beschränkt, damit auch c weit außerhalb eine gültige ganze Zahl gibt.
    const double begrenzt = std::isfinite(c) ? std::clamp(c, -100.0, 110.0) : 0.0;
    // Turns the axis over: with Hoehe 200, c = 0 gives 199, c = 5 gives 99 and c = 10 gives -1,
    // one pixel above the area.
    return Hoehe - static_cast<int>(Runde(Hoehe * begrenzt / 10.0)) - 1;
}

int Grafikmass::NaechsterPunkt(int mx) const {
    if (Breite <= 0) return 0;
    const double k = Runde(mx / (Breite / 10.0));
    return static_cast<int>(std::clamp(k, 0.0, 10.0));
}

int Grafikmass::Begrenze(int y) const {
    // std::clamp needs an upper bound that is not below the lower one, hence the max for a
    // negative height. Hoehe itself is allowed so that a scale value of exactly 0 can be reached.
    return std::clamp(y, 0, std::max(Hoehe, 0));
}

double Grafikmass::Skalenwert(int y) const {
    if (Hoehe <= 0) return 0.0;
    return 10.0 - 10.0 * Begrenze(y) / Hoehe;
}

void ZeichneTabellengrafik(Zeichenflaeche& f, const Grafikmass& m, const Skalenwerte& c) {
    const Stift vorher = f.AktuellerStift();
    f.SetzeStift({Blau, 1, Linienart::Gepunktet});
    for (int i = 1; i <= 9; ++i) f.Linie({m.PunktX(i), 0}, {m.PunktX(i), m.Hoehe});
    const int zeile = static_cast<int>(Runde(m.Hoehe / 10.0));
    for (int i = 1; i <= 9; ++i) f.Linie({0, i * zeile}, {m.Breite, i * zeile});
    f.SetzeStift({Rot, 1, Linienart::Durchgezogen});
    std::vector<Punkt> linie;
    for (int i = 0; i < Tabellenpunktzahl; ++i)
        linie.push_back({m.PunktX(i), m.PunktY(c[static_cast<std::size_t>(i)])});
    f.Polylinie(linie);
    f.SetzeStift(vorher);
}

bool Punktzug::Beginne(const Grafikmass& m, const Skalenwerte& c, Punkt zeiger) {
    if (aktiv_) return false;
    aktiv_ = true;
    m_ = m;
    const int k = m.NaechsterPunkt(zeiger.X);
    // Point 4 gives s_ = 3 with neighbours 3 and 5. For point 0 s_ is -1 and for point 10 it is 9;
    // the missing neighbour is then replaced below instead of being read from c.
    s_ = k - 1;
    for (int j = 0; j < 3; ++j) x_[j] = m.PunktX(s_ + j);
    yLinks_ = m.PunktY(k == 0 ? 0.0 : c[static_cast<std::size_t>(s_)]);
    yRechts_ = s_ < 9 ? m.PunktY(c[static_cast<std::size_t>(s_ + 2)]) : 0;
    y_ = zeiger.Y;
    return true;
}

void Punktzug::Bewege(int y) {
    if (aktiv_) y_ = m_.Begrenze(y);
}

int Punktzug::Beende(int y, Skalenwerte& c) {
    if (!aktiv_) return -1;
    aktiv_ = false;
    y_ = m_.Begrenze(y);
    c[static_cast<std::size_t>(s_ + 1)] = m_.Skalenwert(y_);
    return s_ + 1;
}

std::vector<Punkt> Punktzug::Gummiband() const {
    return {{x_[0], yLinks_}, {x_[1], y_}, {x_[2], yRechts_}};
}
