#include "output/Diagramm.h"

#include "model/Reell.h"
#include "output/Linienzug.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Schleifen über Raster, Teilstriche und Beschriftung enden nach so vielen Werten
// (ein Schritt, der im Verhältnis zum Bereich verschwindend klein ist, hielte sonst
// das Zeichnen auf).
constexpr int MaxLinien = 1000;
// Gerätekoordinaten werden hierauf begrenzt; was so weit draußen liegt, schneidet
// die Beschneidung ohnehin ab.
constexpr std::int64_t Grenze = 1 << 20;

// Von start in Schritten bis einschließlich ende; tu darf den laufenden Wert ändern
// (die Beschriftung setzt Werte nahe 0 auf 0, und von dort geht es weiter).
template <class F> void Schritte(double start, double schritt, double ende, F tu) {
    double t = start;
    for (int i = 0; i < MaxLinien && t <= ende; ++i) {
        tu(t);
        const double weiter = t + schritt;
        if (!(weiter > t)) break;
        t = weiter;
    }
}

// Runde auf die nächste ganze Zahl, Hälften weg von der Null, begrenzt auf ±10^15
// (NaN wird −10^15); ohne Bibliotheksaufruf, denn es läuft für jeden Punkt.
[[gnu::always_inline]] inline std::int64_t Gerundet(double x) {
    if (!(x > -1e15)) x = -1e15;
    if (!(x < 1e15)) x = 1e15;
    const auto ganz = static_cast<std::int64_t>(x); // zur Null hin
    const double rest = x - static_cast<double>(ganz);
    return ganz + (rest >= 0.5 ? 1 : rest <= -0.5 ? -1 : 0);
}

[[gnu::always_inline]] inline int Geraet(std::int64_t x) {
    return static_cast<int>(std::clamp<std::int64_t>(x, -Grenze, Grenze));
}

bool BereichBrauchbar(double von, double bis) {
    const double weite = bis - von;
    return std::isfinite(von) && std::isfinite(bis) && weite != 0.0 && std::isfinite(weite) &&
           std::isfinite(1.0 / weite);
}

double Schritt(double schritt) {
    if (schritt == 0.0 || !std::isfinite(schritt)) return 1.0;
    return std::fabs(schritt);
}

// Ganzzahlig in fester Form, ab grenze in Exponentialform.
std::string Ganz(double t, double grenze) {
    return std::fabs(t) >= grenze ? ZahlText(t, 0, -1) : ZahlText(t, 0, 0);
}

// Beschriftung einer senkrechten Skala nach ihrem Schritt.
std::string NachSchritt(double t, double schritt, double grenze, int breite = 0) {
    std::string text = Ganz(t, grenze);
    const double s = std::fabs(schritt);
    if (s < 10) text = ZahlText(t, breite, 1);
    if (s < 1) text = ZahlText(t, breite, 2);
    if (s < 0.01) text = ZahlText(t, 0, -1);
    return text;
}

} // namespace

Diagramm::Diagramm(int links, int oben, int breite, int hoehe, double xvon, double xbis,
                   double yvon, double ybis, double xschritt, double yschritt, std::string titel,
                   std::string xtitel, std::string ytitel, bool gemeinsameSkala, bool automatik)
    : links_(links), oben_(oben), breite_(breite), hoehe_(hoehe), xvon_(0.0), xbis_(1.0),
      yvon_(0.0), ybis_(1.0), xschritt_(1.0), yschritt_(1.0), titel_(std::move(titel)),
      xtitel_(std::move(xtitel)), ytitel_(std::move(ytitel)), gemeinsameSkala_(gemeinsameSkala),
      automatik_(automatik) {
    kurven_.reserve(4);
    SetzeBereich(xvon, xbis, yvon, ybis, xschritt, yschritt);
}

Kurvenzug* Diagramm::Finde(int nummer) {
    for (auto& k : kurven_)
        if (k.Nummer == nummer) return &k;
    return nullptr;
}

const Kurvenzug* Diagramm::Kurve(int nummer) const {
    for (const auto& k : kurven_)
        if (k.Nummer == nummer) return &k;
    return nullptr;
}

int Diagramm::NeueKurve(std::optional<Stift> stift) {
    ++kurvenzaehler_;
    Kurvenzug k;
    k.Nummer = kurvenzaehler_;
    k.Stift_ = stift.value_or(standardstift_);
    kurven_.push_back(std::move(k));
    return kurvenzaehler_;
}

void Diagramm::EntferneKurve(int nummer) {
    auto it = std::find_if(kurven_.begin(), kurven_.end(),
                           [nummer](const Kurvenzug& k) { return k.Nummer == nummer; });
    if (it != kurven_.end()) kurven_.erase(it);
}

void Diagramm::NeuerPunkt(int nummer, double x, double y) {
    for (auto& k : kurven_)
        if (k.Nummer == nummer) k.Punktliste.push_back({x, y});
}

void Diagramm::ReservierePunkte(int nummer, std::size_t anzahl) {
    if (Kurvenzug* k = Finde(nummer)) k->Punktliste.reserve(k->Punktliste.size() + anzahl);
}

void Diagramm::SetzeKurvenname(int nummer, std::string name) {
    if (Kurvenzug* k = Finde(nummer)) k->Name = std::move(name);
}

void Diagramm::SetzeKurvenbereich(int nummer, double untergrenze, double obergrenze) {
    if (Kurvenzug* k = Finde(nummer)) {
        k->Untergrenze = untergrenze;
        k->Obergrenze = obergrenze;
    }
}

bool Diagramm::SetzeBereich(double xvon, double xbis, double yvon, double ybis, double xschritt,
                            double yschritt) {
    if (xvon > xbis) std::swap(xvon, xbis);
    if (yvon > ybis) std::swap(yvon, ybis);
    const bool xgut = BereichBrauchbar(xvon, xbis);
    const bool ygut = BereichBrauchbar(yvon, ybis);
    if (xgut) {
        xvon_ = xvon;
        xbis_ = xbis;
        xschritt_ = Schritt(xschritt);
    }
    if (ygut) {
        yvon_ = yvon;
        ybis_ = ybis;
        yschritt_ = Schritt(yschritt);
    }
    Auslegen();
    return xgut && ygut;
}

void Diagramm::SetzeRechteck(int links, int oben, int breite, int hoehe) {
    links_ = links;
    oben_ = oben;
    breite_ = breite;
    hoehe_ = hoehe;
    Auslegen();
}

void Diagramm::SetzeAchsentitel(std::string xtitel, std::string ytitel) {
    xtitel_ = std::move(xtitel);
    ytitel_ = std::move(ytitel);
}

void Diagramm::SetzeDatumstext(std::optional<std::string> text) {
    datumstext_ = std::move(text);
}

void Diagramm::SetzePinsel(const Pinsel& pinsel) {
    pinsel_ = pinsel;
    eigenerPinsel_ = false;
}

// Xvon liegt danach auf der Spalte Links + Rand + Beschriftungsbreite − 10, Xbis auf
// Links + Breite − Rand; Yvon auf der Zeile Oben + Hoehe − Rand − 15, Ybis auf Oben + Rand + 15.
void Diagramm::Auslegen() {
    rand_ = breite_ / 25;
    xfaktor_ = (breite_ - 2 * rand_ + 10 - beschriftungsbreite_) / (xbis_ - xvon_);
    yfaktor_ = (hoehe_ - 2 * rand_ - 30) / (ybis_ - yvon_);
    nullX_ = links_ + rand_ + beschriftungsbreite_ - 10 - Gerundet(xvon_ * xfaktor_);
    nullY_ = oben_ + hoehe_ - rand_ - 15 + Gerundet(yvon_ * yfaktor_);
}

int Diagramm::Spalte(double x) const {
    return Geraet(nullX_ + Gerundet(x * xfaktor_));
}

int Diagramm::Zeile(double y) const {
    return Geraet(nullY_ - Gerundet(y * yfaktor_));
}

int Diagramm::XPixel(double x) const {
    return x < xvon_ || x > xbis_ ? -1 : Spalte(x);
}

int Diagramm::YPixel(double y) const {
    return y < yvon_ || y > ybis_ ? -1 : Zeile(y);
}

// Gemessen mit der Schrift, die die Fläche gerade hat (bevor das Diagramm seine wählt).
void Diagramm::MissBeschriftungsbreite(Zeichenflaeche& f) {
    if (gemeinsameSkala_) {
        std::string a = Ganz(yvon_, 1e7);
        const double s = std::fabs(yschritt_);
        if (s < 10) a = ZahlText(ybis_, 0, 1);
        if (s < 1) a = ZahlText(ybis_, 0, 2);
        if (s < 0.01) a = ZahlText(ybis_, 0, -1);
        beschriftungsbreite_ = std::max(f.TextBreite(a), f.TextBreite(Ganz(ybis_, 1e7)));
        return;
    }
    beschriftungsbreite_ = 0;
    for (const auto& k : kurven_) {
        if (k.Punktliste.empty()) continue;
        std::string a = Ganz(k.Obergrenze, 1e7);
        const double r = std::fabs(k.Obergrenze - k.Untergrenze);
        // Bei kleinem Bereich zählt die Obergrenze des Diagramms, nicht die der Kurve.
        if (r < 10) a = ZahlText(ybis_, 0, 1);
        if (r < 1) a = ZahlText(ybis_, 0, 2);
        if (r < 0.01) a = ZahlText(ybis_, 0, -1);
        beschriftungsbreite_ = std::max(
            {beschriftungsbreite_, f.TextBreite(a), f.TextBreite(Ganz(k.Untergrenze, 1e7))});
    }
}

// Ein Text mit seiner Ecke bei p: oben oder (unten) unten, nach ausrichtung links,
// mittig oder rechts. Deckend steht er auf der Hintergrundfarbe.
void Diagramm::TextAus(Zeichenflaeche& f, Punkt p, const std::string& text,
                       TextAusrichtung ausrichtung, bool unten) {
    if (text.empty()) return;
    const int hoehe = f.Zeilenhoehe();
    const int oben = unten ? p.Y - hoehe : p.Y;
    if (eigenerPinsel_) { // Texte auf der Hintergrundfarbe
        const int breite = f.TextBreite(text);
        const int x = ausrichtung == TextAusrichtung::Links   ? p.X
                      : ausrichtung == TextAusrichtung::Mitte ? p.X - breite / 2
                                                              : p.X - breite;
        const Stift stift = f.AktuellerStift();
        const Pinsel pinsel = f.AktuellerPinsel();
        f.SetzeStift({Knopfflaeche, 1, Linienart::Keine});
        f.SetzePinsel({Knopfflaeche, false});
        f.Rechteck({x, oben, x + breite, oben + hoehe});
        f.SetzeStift(stift);
        f.SetzePinsel(pinsel);
    }
    f.Text({p.X, oben, p.X, oben}, text, ausrichtung, false);
}

void Diagramm::ZeichneDiagramm(Zeichenflaeche& f) {
    MissBeschriftungsbreite(f);
    Auslegen();
    f.SetzePinsel(pinsel_);
    f.SetzeStift(achsenstift_);
    f.Rechteck({links_, oben_, links_ + breite_ + 1, oben_ + hoehe_ + 1});
    f.Beschneide({links_ + 1, oben_ + 1, links_ + breite_, oben_ + hoehe_});
    f.SetzeHintergrundTransparent(true);
    ZeichneRaster(f);

    const int ya = yvon_ <= 0 && 0 < ybis_ && gemeinsameSkala_ ? Geraet(nullY_) : Zeile(yvon_);
    const int xa = xvon_ < 0 && 0 < xbis_ ? Geraet(nullX_) : Spalte(xvon_);
    ZeichneAchsen(f, xa, ya);

    f.SetzeSchrift(schrift_);
    BeschrifteX(f);
    const int h = static_cast<int>(Runde(0.8 * f.Zeilenhoehe()));
    if (gemeinsameSkala_)
        BeschrifteY(f, xa);
    else
        BeschrifteKurven(f, xa, h);
    ZeichneTitel(f);
    ZeichneKurven(f, h);
    f.HebeBeschneidungAuf();
}

void Diagramm::ZeichneRaster(Zeichenflaeche& f) {
    f.SetzeStift(rasterstift_);
    Schritte(xvon_, xschritt_, xbis_, [&](double& x) {
        const int s = Spalte(x);
        f.Linie({s, oben_}, {s, oben_ + hoehe_});
    });
    Schritte(yvon_, yschritt_, ybis_ + yschritt_ / 2, [&](double& y) {
        const int z = Zeile(y);
        f.Linie({links_, z}, {links_ + breite_, z});
    });
}

void Diagramm::ZeichneAchsen(Zeichenflaeche& f, int xa, int ya) {
    f.SetzeStift(achsenstift_);
    const int xe = links_ + breite_ - rand_;
    f.Linie({links_ + rand_, ya}, {xe + 1, ya});
    for (int i = 1; i <= 3; ++i) {
        f.Linie({xe - 6, ya + i}, {xe, ya});
        f.Linie({xe - 6, ya - i}, {xe, ya});
    }
    const int yt = oben_ + rand_;
    f.Linie({xa, oben_ + hoehe_ - rand_}, {xa, yt - 1});
    for (int i = 1; i <= 3; ++i) {
        f.Linie({xa + i, yt + 6}, {xa, yt});
        f.Linie({xa - i, yt + 6}, {xa, yt});
    }
    const int ny = Geraet(nullY_);
    Schritte(std::trunc(xvon_ / xschritt_) * xschritt_, xschritt_, xbis_, [&](double& t) {
        const int s = Spalte(t);
        f.Linie({s, ny - 2}, {s, ny + 3});
    });
    Schritte(std::trunc(yvon_ / yschritt_) * yschritt_, yschritt_, ybis_, [&](double& t) {
        const int z = Zeile(t);
        f.Linie({xa - 2, z}, {xa + 3, z});
    });
}

void Diagramm::BeschrifteX(Zeichenflaeche& f) {
    const int oben = Geraet(nullY_) + 3;
    const bool bruch = xschritt_ != std::trunc(xschritt_);
    Schritte(xvon_, xschritt_, xbis_, [&](double& t) {
        std::string text = Ganz(t, 1e7);
        if (std::fabs(t) < 0.00001) t = 0;
        if (xschritt_ < 1)
            text = ZahlText(t, 0, 2);
        else if (bruch)
            text = ZahlText(t, 0, 1);
        TextAus(f, {Spalte(t), oben}, text, TextAusrichtung::Mitte, false);
    });
}

void Diagramm::BeschrifteY(Zeichenflaeche& f, int xa) {
    Schritte(yvon_, automatik_ ? yschritt_ : 4 * yschritt_, ybis_ + yschritt_ / 2, [&](double& t) {
        if (std::fabs(t) < 0.00001) t = 0;
        TextAus(f, {xa - 4, Zeile(t) - 2}, NachSchritt(t, yschritt_, 1e7), TextAusrichtung::Rechts,
                false);
    });
}

// Jede Kurve mit Punkten bekommt ihre eigene Skala; die der i-ten Kurve steht i
// Textzeilen über der der ersten, unterstrichen in ihrem Stift.
void Diagramm::BeschrifteKurven(Zeichenflaeche& f, int xa, int h) {
    for (std::size_t i = 0; i < kurven_.size(); ++i) {
        Kurvenzug& k = kurven_[i];
        if (k.Punktliste.empty()) continue;
        double r = k.Obergrenze - k.Untergrenze;
        if (r < 0.000001) {
            k.Obergrenze = k.Untergrenze + 1;
            r = 1;
        }
        const double p = (hoehe_ - 2 * rand_ - 30) / r;
        const std::int64_t b = oben_ + hoehe_ - rand_ - 15 + Gerundet(k.Untergrenze * p);
        const std::int64_t versatz = static_cast<std::int64_t>(h) * static_cast<std::int64_t>(i);
        f.SetzeStift(k.Stift_);
        Schritte(k.Untergrenze, r / 2, k.Obergrenze + r / 2, [&](double& t) {
            if (std::fabs(t) < 0.000001) t = 0;
            const int y = Geraet(b - Gerundet(t * p) - versatz);
            TextAus(f, {xa - 4, y}, NachSchritt(t, r, 1e6, 3), TextAusrichtung::Rechts, false);
            f.Linie({xa - 4, y + h + 1}, {xa - rand_ - 10, y + h + 1});
        });
    }
}

void Diagramm::ZeichneTitel(Zeichenflaeche& f) {
    TextAus(f, {Geraet(nullX_) + 2, Geraet(nullY_)}, titel_, TextAusrichtung::Links, false);
    TextAus(f, {links_ + breite_ - rand_ / 2, Geraet(nullY_) - 3}, xtitel_, TextAusrichtung::Rechts,
            true);
    TextAus(f, {Geraet(nullX_) + 4, oben_ + rand_ / 2}, ytitel_, TextAusrichtung::Links, false);
    // In der rechten oberen Ecke des Rechtecks (auch auf dem Drucker).
    if (datumstext_)
        TextAus(f, {links_ + breite_ - 5, oben_ + 3}, *datumstext_, TextAusrichtung::Rechts, false);
}

void Diagramm::ZeichneKurven(Zeichenflaeche& f, int h) {
    int lx = links_ + 3 * rand_;
    for (const auto& k : kurven_) {
        if (!k.Sichtbar) continue;
        f.SetzeStift(k.Stift_);
        if (k.Name) {
            TextAus(f, {lx, oben_ + 2 * h}, *k.Name, TextAusrichtung::Links, true);
            const int w = std::max(f.TextBreite(*k.Name), 50);
            f.Linie({lx, oben_ + 2 * h + 3}, {lx + w, oben_ + 2 * h + 3});
            lx += w + 20;
        }
        if (k.Punktliste.empty()) continue;
        // Unterbrochene Linien verdichtet ergäben ein anderes Strichmuster.
        Linienzug zug(k.Stift_.Art == Linienart::Durchgezogen);
        Geraetepunkte(k, zug);
        f.Polylinie(zug.Fertig());
    }
}

// Läuft für jeden Punkt jeder Kurve, darum ohne Umwege über Spalte und Zeile.
void Diagramm::Geraetepunkte(const Kurvenzug& k, Linienzug& zug) const {
    const std::int64_t nx = nullX_;
    const std::int64_t ny = nullY_;
    const double xf = xfaktor_;
    const double yf = yfaktor_;
    if (gemeinsameSkala_) {
        const int ganzOben = Geraet(ny - 1000);
        for (const Kurvenpunkt& p : k.Punktliste) {
            const double y = p.Y * yf;
            zug.Neu(
                {Geraet(nx + Gerundet(p.X * xf)), y > 10000 ? ganzOben : Geraet(ny - Gerundet(y))});
        }
        return;
    }
    const double weite = k.Obergrenze - k.Untergrenze;
    const double dehnung = weite > 0.00001 ? (ybis_ - yvon_) / weite : 1.0;
    const double unten = k.Untergrenze;
    for (const Kurvenpunkt& p : k.Punktliste)
        zug.Neu(
            {Geraet(nx + Gerundet(p.X * xf)), Geraet(ny - Gerundet((p.Y - unten) * yf * dehnung))});
}

void Diagramm::MarkiereAnfang(Zeichenflaeche& f, int nummer) {
    f.Beschneide({links_ + 1, oben_ + 1, links_ + breite_, oben_ + hoehe_});
    f.SetzePinsel({Fensterfarbe, true});
    for (const auto& k : kurven_) {
        if (k.Nummer != nummer || k.Punktliste.empty()) continue;
        f.SetzeStift(k.Stift_);
        const int px = XPixel(k.Punktliste.front().X);
        const int py = YPixel(k.Punktliste.front().Y);
        f.Ellipse({px - 3, py - 3, px + 3, py + 3});
    }
    f.HebeBeschneidungAuf();
}
