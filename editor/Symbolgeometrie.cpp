#include "editor/Symbolgeometrie.h"

#include <cmath>
#include <numbers>

namespace {

// Runden zur nächsten ganzen Zahl, Hälften weg von der Null.
int Gerundet(double x) {
    return static_cast<int>(std::lround(x));
}

} // namespace

Ventilfigur BerechneVentil(Punkt v) {
    return {{v.X, v.Y + 5},
            {v.X, v.Y - 5},
            {v.X - 3, v.Y - 5},
            {v.X + 3, v.Y - 5},
            {v.X - 11, v.Y + 5, v.X + 11, v.Y + 27}};
}

std::array<Kasten, 4> Wolkenkreise(Punkt m) {
    return {Kasten{m.X - 1, m.Y - 8, m.X + 8, m.Y + 1}, Kasten{m.X - 8, m.Y - 8, m.X + 1, m.Y + 1},
            Kasten{m.X - 8, m.Y - 1, m.X + 1, m.Y + 8}, Kasten{m.X - 1, m.Y - 1, m.X + 8, m.Y + 8}};
}

// Winkel a der Verbindung (senkrecht: π/2); vorwärts, wenn das Ziel rechts liegt
// oder senkrecht darunter. Die Linie endet 12 Pixel vor beiden Mitten, die Spitze
// hat zwei Ecken 5 Pixel lang, 0,8 rad beiderseits der Linie.
Wirkpfeilfigur BerechneWirkpfeil(Punkt q, Punkt z) {
    const double a =
        q.X == z.X ? std::numbers::pi / 2 : std::atan(static_cast<double>(z.Y - q.Y) / (z.X - q.X));
    const bool vorwaerts = z.X > q.X || (q.X == z.X && z.Y > q.Y);
    const int v = vorwaerts ? 1 : -1;
    const int c = Gerundet(12 * std::cos(a));
    const int s = Gerundet(12 * std::sin(a));

    Wirkpfeilfigur f;
    f.Anfang = {q.X + v * c, q.Y + v * s};
    f.Ende = {z.X - v * c, z.Y - v * s};
    const Punkt p = f.Ende;
    const int c1 = Gerundet(5 * std::cos(a + 0.8));
    const int s1 = Gerundet(5 * std::sin(a + 0.8));
    const int c2 = Gerundet(5 * std::cos(a - 0.8));
    const int s2 = Gerundet(5 * std::sin(a - 0.8));
    f.Spitze = {p, Punkt{p.X - v * c1, p.Y - v * s1}, Punkt{p.X - v * c2, p.Y - v * s2}};

    const int mx = (z.X + q.X) / 2;
    const int my = (z.Y + q.Y) / 2;
    f.Trefferrechteck = {mx - 16, my - 11, mx + 16, my + 11};
    return f;
}

void ZentrierePfeil(WirkPfeilObjekt& pfeil) {
    if (pfeil.Quelle == nullptr || pfeil.Ziel == nullptr) return;
    pfeil.Rechteck = BerechneWirkpfeil(pfeil.Quelle->Mitte(), pfeil.Ziel->Mitte()).Trefferrechteck;
}

Kasten Namenskasten(const Kasten& r, int zeilenhoehe, int namensbreite) {
    Kasten k{r.Links - 30, r.Unten + 1, r.Rechts + 30, r.Unten + 1 + zeilenhoehe};
    if (namensbreite > k.Rechts - k.Links) k.Rechts = k.Links + namensbreite;
    return k;
}
