// Rohr eines Flusses: zwei parallele Linien 4 Pixel auseinander (vy - 2 und vy + 2,
// senkrechte Schenkel bei x0 - 2 und x0 + 2). An einem Knick biegt jede Linie an
// ihrer eigenen Ecke ab, die äußere bleibt außen. Die Tabellen legen jeden Punkt fest;
// die kleinen Unterschiede (TL - 7 gerade, TL - 6 geknickt, TT - 7 in der
// Senkenhälfte) gehören zum Bild.

#include "editor/Symbolgeometrie.h"

namespace {

enum class Zeile { Gerade, Oben, Unten };

struct Ecken {
    int L, T, R, B; // links, oben, rechts, unten
    explicit Ecken(const Kasten& k) : L(k.Links), T(k.Oben), R(k.Rechts), B(k.Unten) {}
};

Rohrfigur Zwei(Linienzug a, Linienzug b, Linienzug spitze = {}) {
    Rohrfigur f;
    f.Linien.push_back(std::move(a));
    f.Linien.push_back(std::move(b));
    f.Spitze = std::move(spitze);
    return f;
}

// Fall A: aus einer Wolke S in einen Zustand T.
Rohrfigur AusWolke(const Ecken& s, const Ecken& t, int vx, int vy) {
    const int tc = (t.L + t.R) / 2;
    const Zeile z = (t.T < vy && vy < t.B) ? Zeile::Gerade : vy < t.T ? Zeile::Oben : Zeile::Unten;
    if (vx < tc) {
        const int x = t.L + 7;
        switch (z) {
        case Zeile::Gerade:
            return Zwei({{s.R, vy - 2}, {t.L - 7, vy - 2}}, {{s.R, vy + 2}, {t.L - 7, vy + 2}},
                        Rohrspitze(Richtung::Rechts, {t.L, vy}));
        case Zeile::Oben:
            return Zwei({{s.R, vy - 2}, {x + 2, vy - 2}, {x + 2, t.T - 6}},
                        {{s.R, vy + 2}, {x - 2, vy + 2}, {x - 2, t.T - 6}},
                        Rohrspitze(Richtung::Runter, {x, t.T}));
        case Zeile::Unten:
            return Zwei({{s.R, vy - 2}, {x - 2, vy - 2}, {x - 2, t.B + 6}},
                        {{s.R, vy + 2}, {x + 2, vy + 2}, {x + 2, t.B + 6}},
                        Rohrspitze(Richtung::Hoch, {x, t.B}));
        }
    }
    const int x = t.R - 7;
    switch (z) {
    case Zeile::Gerade:
        return Zwei({{s.L, vy - 2}, {t.R + 6, vy - 2}}, {{s.L, vy + 2}, {t.R + 6, vy + 2}},
                    Rohrspitze(Richtung::Links, {t.R, vy}));
    case Zeile::Oben:
        return Zwei({{s.L, vy - 2}, {x - 2, vy - 2}, {x - 2, t.T - 6}},
                    {{s.L, vy + 2}, {x + 2, vy + 2}, {x + 2, t.T - 6}},
                    Rohrspitze(Richtung::Runter, {x, t.T}));
    case Zeile::Unten:
        break;
    }
    return Zwei({{s.L, vy - 2}, {x + 2, vy - 2}, {x + 2, t.B + 6}},
                {{s.L, vy + 2}, {x - 2, vy + 2}, {x - 2, t.B + 6}},
                Rohrspitze(Richtung::Hoch, {x, t.B}));
}

// Fall B: aus einem Zustand S in eine Wolke T; die Spitze zeigt immer auf die Wolke.
Rohrfigur InWolke(const Ecken& s, const Ecken& t, int vx, int vy) {
    const int sc = (s.L + s.R) / 2;
    const int wolkeY = (t.T + t.B) / 2;
    const Zeile z = (s.T < vy && vy < s.B) ? Zeile::Gerade : vy < s.T ? Zeile::Oben : Zeile::Unten;
    if (vx < sc) {
        const int x = s.L + 7;
        const Linienzug spitze = Rohrspitze(Richtung::Links, {t.R, wolkeY});
        switch (z) {
        case Zeile::Gerade:
            return Zwei({{s.L, vy - 2}, {t.R + 7, vy - 2}}, {{s.L, vy + 2}, {t.R + 7, vy + 2}},
                        Rohrspitze(Richtung::Links, {t.R, vy}));
        case Zeile::Oben:
            return Zwei({{x + 2, s.T}, {x + 2, vy - 2}, {t.R + 6, vy - 2}},
                        {{x - 2, s.T}, {x - 2, vy + 2}, {t.R + 6, vy + 2}}, spitze);
        case Zeile::Unten:
            return Zwei({{x + 2, s.B}, {x + 2, vy + 2}, {t.R + 6, vy + 2}},
                        {{x - 2, s.B}, {x - 2, vy - 2}, {t.R + 6, vy - 2}}, spitze);
        }
    }
    const int x = s.R - 7;
    const Linienzug spitze = Rohrspitze(Richtung::Rechts, {t.L, wolkeY});
    switch (z) {
    case Zeile::Gerade:
        return Zwei({{s.R, vy - 2}, {t.L - 7, vy - 2}}, {{s.R, vy + 2}, {t.L - 7, vy + 2}},
                    Rohrspitze(Richtung::Rechts, {t.L, vy}));
    case Zeile::Oben:
        return Zwei({{x + 2, s.T}, {x + 2, vy + 2}, {t.L - 6, vy + 2}},
                    {{x - 2, s.T}, {x - 2, vy - 2}, {t.L - 6, vy - 2}}, spitze);
    case Zeile::Unten:
        break;
    }
    return Zwei({{x + 2, s.B}, {x + 2, vy - 2}, {t.L - 6, vy - 2}},
                {{x - 2, s.B}, {x - 2, vy + 2}, {t.L - 6, vy + 2}}, spitze);
}

// Fall C, Quellhälfte: aus dem Zustand S bis vx.
void Quellhaelfte(Rohrfigur& f, const Ecken& s, bool rechtsherum, int vx, int vy) {
    auto dazu = [&](Linienzug a, Linienzug b) {
        f.Linien.push_back(std::move(a));
        f.Linien.push_back(std::move(b));
    };
    if (s.T <= vy && vy <= s.B) {
        const int kante = rechtsherum ? s.R : s.L;
        dazu({{kante, vy + 2}, {vx, vy + 2}}, {{kante, vy - 2}, {vx, vy - 2}});
    } else if (rechtsherum) {
        const int x = s.R - 7;
        if (vy < s.T)
            dazu({{x - 2, s.T}, {x - 2, vy - 2}, {vx, vy - 2}},
                 {{x + 2, s.T}, {x + 2, vy + 2}, {vx, vy + 2}});
        else
            dazu({{x - 2, s.B}, {x - 2, vy + 2}, {vx, vy + 2}},
                 {{x + 2, s.B}, {x + 2, vy - 2}, {vx, vy - 2}});
    } else {
        const int x = s.L + 7;
        if (vy < s.T)
            dazu({{x - 2, s.T}, {x - 2, vy + 2}, {vx, vy + 2}},
                 {{x + 2, s.T}, {x + 2, vy - 2}, {vx, vy - 2}});
        else
            dazu({{x - 2, s.B}, {x - 2, vy - 2}, {vx, vy - 2}},
                 {{x + 2, s.B}, {x + 2, vy + 2}, {vx, vy + 2}});
    }
}

// Fall C, Senkenhälfte: von vx in den Zustand T, mit Spitze.
void Senkenhaelfte(Rohrfigur& f, const Ecken& t, bool rechtsherum, int vx, int vy) {
    auto dazu = [&](Linienzug a, Linienzug b) {
        f.Linien.push_back(std::move(a));
        f.Linien.push_back(std::move(b));
    };
    if (t.T <= vy && vy <= t.B) {
        if (rechtsherum) {
            dazu({{t.L - 7, vy + 2}, {vx, vy + 2}}, {{t.L - 7, vy - 2}, {vx, vy - 2}});
            f.Spitze = Rohrspitze(Richtung::Rechts, {t.L, vy});
        } else {
            dazu({{t.R + 7, vy + 2}, {vx, vy + 2}}, {{t.R + 7, vy - 2}, {vx, vy - 2}});
            f.Spitze = Rohrspitze(Richtung::Links, {t.R, vy});
        }
        return;
    }
    if (rechtsherum) {
        const int x = t.L + 7;
        if (vy < t.T) {
            dazu({{x - 2, t.T - 7}, {x - 2, vy + 2}, {vx, vy + 2}},
                 {{x + 2, t.T - 7}, {x + 2, vy - 2}, {vx, vy - 2}});
            f.Spitze = Rohrspitze(Richtung::Runter, {x, t.T});
        } else {
            dazu({{x - 2, t.B + 7}, {x - 2, vy - 2}, {vx, vy - 2}},
                 {{x + 2, t.B + 7}, {x + 2, vy + 2}, {vx, vy + 2}});
            f.Spitze = Rohrspitze(Richtung::Hoch, {x, t.B});
        }
        return;
    }
    const int x = t.R - 7;
    if (vy < t.T) {
        dazu({{x - 2, t.T - 7}, {x - 2, vy - 2}, {vx, vy - 2}},
             {{x + 2, t.T - 7}, {x + 2, vy + 2}, {vx, vy + 2}});
        f.Spitze = Rohrspitze(Richtung::Runter, {x, t.T});
    } else {
        dazu({{x - 2, t.B + 7}, {x - 2, vy + 2}, {vx, vy + 2}},
             {{x + 2, t.B + 7}, {x + 2, vy - 2}, {vx, vy - 2}});
        f.Spitze = Rohrspitze(Richtung::Hoch, {x, t.B});
    }
}

} // namespace

Linienzug Rohrspitze(Richtung richtung, Punkt p) {
    const int a = p.X;
    const int b = p.Y;
    switch (richtung) {
    case Richtung::Rechts:
        return {{a, b}, {a - 7, b + 6}, {a - 7, b - 6}, {a, b}};
    case Richtung::Links:
        return {{a, b}, {a + 7, b + 6}, {a + 7, b - 6}, {a, b}};
    case Richtung::Runter:
        return {{a, b}, {a + 7, b - 6}, {a - 7, b - 6}, {a, b}};
    case Richtung::Hoch:
        break;
    }
    return {{a, b}, {a + 7, b + 6}, {a - 7, b + 6}, {a, b}};
}

Rohrfigur BerechneRohr(const Kasten& quelle, bool quelleIstWolke, const Kasten& senke,
                       bool senkeIstWolke, Punkt ventil) {
    const Ecken s(quelle);
    const Ecken t(senke);
    const int vx = ventil.X;
    const int vy = ventil.Y;
    if (quelleIstWolke) return AusWolke(s, t, vx, vy);
    if (senkeIstWolke) return InWolke(s, t, vx, vy);
    Rohrfigur f;
    const bool rechtsherum = (s.L + s.R) / 2 < vx;
    Quellhaelfte(f, s, rechtsherum, vx, vy);
    Senkenhaelfte(f, t, rechtsherum, vx, vy);
    return f;
}

Rohrfigur BerechneRohr(const VentilObjekt& fluss) {
    if (fluss.Quelle == nullptr || fluss.Senke == nullptr) return {};
    return BerechneRohr(fluss.Quelle->HoleRechteck(), fluss.Quelle->Art == ArtWolke,
                        fluss.Senke->HoleRechteck(), fluss.Senke->Art == ArtWolke,
                        {fluss.VentilX, fluss.VentilY});
}
