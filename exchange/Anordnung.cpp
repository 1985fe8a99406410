/*
 * Gives the objects of a plan their places on the drawing area. Anordnen collects raw coordinates
 * from the view of the file, shifts and shrinks them together if they would leave the area, and
 * rounds them to pixels. States, auxiliary quantities and flow clouds still without a place are
 * then laid out by rule. The lists in Roh and Lage run parallel to plan.Objekte, so one index
 * means the same object throughout. A flow without a view entry keeps an empty Mitte, which the
 * caller must expect.
 */
#include "exchange/Anordnung.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Rand = 40.0;
constexpr double Flaeche = 1500.0; // Rollbereich der Zeichenfläche: 100 × 15 Pixel

// Kept as double, so that scaling works on the exact coordinates and rounding happens once, at the
// end.
struct Roh {
    std::vector<std::optional<std::pair<double, double>>> Mitte, Quelle, Senke;
};

} // namespace

Lage Anordnen(const Plan& plan, const XModell& datei, Bericht& bericht) {
    const std::size_t n = plan.Objekte.size();
    Roh r;
    r.Mitte.resize(n);
    r.Quelle.resize(n);
    r.Senke.resize(n);
    for (std::size_t i = 0; i < n && datei.MitSicht; ++i) {
        const Planobjekt& o = plan.Objekte[i];
        if (o.Herkunft.empty()) continue;
        const auto s = datei.Sicht.find(o.Schluessel);
        if (s == datei.Sicht.end()) continue;
        r.Mitte[i] = std::make_pair(s->second.X, s->second.Y);
        if (o.Typ == Planobjekt::Art::Fluss && !s->second.Punkte.empty()) {
            // A negative index means that no object sits at this end; the first or last point of
            // the flow line then becomes the place of the cloud.
            if (o.Quelle < 0) r.Quelle[i] = s->second.Punkte.front();
            if (o.Senke < 0) r.Senke[i] = s->second.Punkte.back();
        }
    }

    // Alles mit Lage in die Zeichenfläche bringen.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    auto nimm = [&](const std::optional<std::pair<double, double>>& p) {
        if (!p) return;
        minX = std::min(minX, p->first);
        maxX = std::max(maxX, p->first);
        minY = std::min(minY, p->second);
        maxY = std::max(maxY, p->second);
    };
    for (std::size_t i = 0; i < n; ++i) {
        nimm(r.Mitte[i]);
        nimm(r.Quelle[i]);
        nimm(r.Senke[i]);
    }
    // Without any coordinates the start values remain, minX stays above maxX, and the scaling is
    // skipped.
    const bool irgendwas = minX <= maxX;
    double dx = 0.0, dy = 0.0, f = 1.0;
    if (irgendwas && (minX < 20 || minY < 20 || maxX > Flaeche - 20 || maxY > Flaeche - 20)) {
        const double b = maxX - minX, h = maxY - minY;
        // Never enlarges, and avoids dividing by zero when everything lies on one line. Example: x
        // from 0 to 2840 gives 1420/2840 = 0.5, and with dx = 40 the result runs from 40 to 1460.
        f = std::min({1.0, b > 0 ? (Flaeche - 2 * Rand) / b : 1.0,
                      h > 0 ? (Flaeche - 2 * Rand) / h : 1.0});
        dx = Rand - minX * f;
        dy = Rand - minY * f;
        bericht.Neu(f < 1.0 ? "Lage: die Ansicht ist verschoben und auf " +
                                  std::to_string(static_cast<int>(std::round(f * 100))) +
                                  " % verkleinert, damit sie auf die Zeichenfläche passt."
                            : "Lage: die Ansicht ist verschoben, damit sie auf der Zeichenfläche "
                              "liegt.");
    }
    auto wandle = [&](const std::optional<std::pair<double, double>>& p) -> std::optional<Punkt> {
        if (!p) return std::nullopt;
        return Punkt{static_cast<int>(std::lround(p->first * f + dx)),
                     static_cast<int>(std::lround(p->second * f + dy))};
    };
    Lage l;
    l.Mitte.resize(n);
    l.Quelle.resize(n);
    l.Senke.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        l.Mitte[i] = wandle(r.Mitte[i]);
        l.Quelle[i] = wandle(r.Quelle[i]);
        l.Senke[i] = wandle(r.Senke[i]);
    }

    // Ohne Lage: ein Raster unter dem, was schon liegt. Zustände in Reihen zu
    // vier, Hilfsgrößen darunter in Reihen zu sechs; Flüsse liegen zwischen ihren
    // Enden, Wolken neben ihrem Zustand.
    int unten = irgendwas ? static_cast<int>(std::lround(maxY * f + dy)) + 140 : 140;
    int k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (plan.Objekte[i].Typ != Planobjekt::Art::Zustand || l.Mitte[i]) continue;
        // k counts just the states placed here. The sixth one, k = 5, lands in column 1 of row 1,
        // at x = 420 and y = unten + 220.
        l.Mitte[i] = Punkt{160 + 260 * (k % 4), unten + 220 * (k / 4)};
        ++k;
    }
    // Rounds up to whole rows: five states take two rows, so the auxiliary quantities start 440
    // lower.
    if (k > 0) unten += 220 * ((k + 3) / 4);
    int j = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (plan.Objekte[i].Typ != Planobjekt::Art::Wert || l.Mitte[i]) continue;
        l.Mitte[i] = Punkt{100 + 160 * (j % 6), unten + 100 * (j / 6)};
        ++j;
    }
    // Counts the clouds already placed beside a state, so that several do not cover each other: on
    // the left each further one sits 40 higher, on the right 40 lower.
    std::vector<int> links(n, 0), rechts(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const Planobjekt& o = plan.Objekte[i];
        if (o.Typ != Planobjekt::Art::Fluss) continue;
        if (o.Quelle < 0 && !l.Quelle[i]) {
            const auto s = static_cast<std::size_t>(o.Senke >= 0 ? o.Senke : 0);
            const Punkt m = o.Senke >= 0 && l.Mitte[s] ? *l.Mitte[s] : Punkt{100, unten};
            l.Quelle[i] = Punkt{m.X - 120, m.Y - 40 * links[s]++};
        }
        if (o.Senke < 0 && !l.Senke[i]) {
            const auto s = static_cast<std::size_t>(o.Quelle >= 0 ? o.Quelle : 0);
            const Punkt m = o.Quelle >= 0 && l.Mitte[s] ? *l.Mitte[s] : Punkt{300, unten};
            l.Senke[i] = Punkt{m.X + 120, m.Y + 40 * rechts[s]++};
        }
    }
    return l;
}
