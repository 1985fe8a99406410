#include "editor/Tabellenentwurf.h"

#include "editor/Objektdialoglogik.h"
#include "editor/Tabellendatei.h"
#include "editor/Tabellengleichung.h"
#include "equations/Routinen.h"
#include "equations/Uebersetzer.h"
#include "model/Reell.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxFeldtext = 29;

// Elf gleich verteilte Abtastungen von a bis b mit der Interpolation der Tabelle.
std::array<double, Tabellenpunktzahl> Abgetastet(const PunktListe& tabelle, double a, double b,
                                                 Uebersetzer& sprache) {
    const Laufzeitfehler vorher = sprache.RechenFehler;
    std::array<double, Tabellenpunktzahl> y{};
    for (int i = 0; i < Tabellenpunktzahl; ++i)
        y[static_cast<std::size_t>(i)] =
            Routinen::Tabelle(sprache, a + i * (b - a) / 10.0, &tabelle);
    sprache.RechenFehler = vorher;
    return y;
}

} // namespace

double Skaliere(double y, double yMin, double yMax) {
    const double spanne = yMax - yMin;
    if (spanne == 0.0) return 0.0;
    const double c = (y - yMin) * 10.0 / spanne;
    return std::isfinite(c) ? c : 0.0;
}

Tabellenentwurf::Tabellenentwurf(const WertObjekt& wert, Uebersetzer& sprache)
    : XMin(wert.XMin), XMax(wert.XMax), YMin(wert.YMin), YMax(wert.YMax) {
    const PunktListe* t = wert.Tabellenart != 0 ? wert.Tabelle.get() : nullptr;
    std::array<double, Tabellenpunktzahl> y{};
    if (t == nullptr || t->Punkte.empty()) {
        y.fill(0.0);
    } else if (wert.Tabellenart == 1 && t->Punkte.size() == Tabellenpunktzahl) {
        for (std::size_t i = 0; i < y.size(); ++i) y[i] = t->Punkte[i].Y;
    } else if (wert.Tabellenart == 1) {
        y = Abgetastet(*t, XMin, XMax, sprache);
    } else {
        XMin = t->Punkte.front().X;
        XMax = t->Punkte.back().X;
        y = Abgetastet(*t, XMin, XMax, sprache);
        const auto [lo, hi] = std::minmax_element(
            t->Punkte.begin(), t->Punkte.end(),
            [](const Tabellenpunkt& a, const Tabellenpunkt& b) { return a.Y < b.Y; });
        YMin = lo->Y;
        YMax = hi->Y;
    }
    for (std::size_t i = 0; i < y.size(); ++i) C[i] = Skaliere(y[i], YMin, YMax);
}

double& Tabellenentwurf::Feld(Bereichsfeld feld) {
    switch (feld) {
    case Bereichsfeld::XMin:
        return XMin;
    case Bereichsfeld::XMax:
        return XMax;
    case Bereichsfeld::YMin:
        return YMin;
    case Bereichsfeld::YMax:
        break;
    }
    return YMax;
}

double Tabellenentwurf::Bereich(Bereichsfeld feld) const {
    return const_cast<Tabellenentwurf*>(this)->Feld(feld);
}

bool Tabellenentwurf::SetzeBereich(Bereichsfeld feld, std::string_view text) {
    std::string t(text.substr(0, MaxFeldtext));
    std::replace(t.begin(), t.end(), ',', '.');
    const auto anfang = t.find_first_not_of(' ');
    const auto ende = t.find_last_not_of(' ');
    double w = 0.0;
    if (anfang == std::string::npos || !LiesTabellenzahl(t.substr(anfang, ende - anfang + 1), w))
        return false;
    Feld(feld) = w;
    return true;
}

std::vector<std::string> Tabellenentwurf::XListe() const {
    std::vector<std::string> l;
    for (int i = 0; i < Tabellenpunktzahl; ++i) l.push_back(ZahlText(X(i), 5, 2));
    return l;
}

std::vector<std::string> Tabellenentwurf::YListe() const {
    std::vector<std::string> l;
    for (int i = 0; i < Tabellenpunktzahl; ++i) l.push_back(ZahlText(Y(i), 5, 2));
    return l;
}

std::string Tabellenentwurf::Feldtext(double wert) {
    return ZahlText(wert, 4, 2);
}

bool UebernimmTabelle(WertObjekt& wert, const Tabellenentwurf& entwurf, std::string_view name,
                      const ObjektListe& objekte, Meldung& meldung) {
    const std::string_view neu = name.substr(0, MaxFeldtext);
    if (neu != wert.Name && objekte.NameVergeben(neu)) {
        meldung.Zeige(NameVergebenText, EingabeTitel, MeldungSymbol::Stopp);
        return false;
    }
    wert.SetzeName(neu);
    wert.XMin = entwurf.XMin;
    wert.XMax = entwurf.XMax;
    wert.YMin = entwurf.YMin;
    wert.YMax = entwurf.YMax;
    auto tabelle = std::make_unique<PunktListe>();
    for (int i = 0; i < Tabellenpunktzahl; ++i) tabelle->Anhaengen({entwurf.X(i), entwurf.Y(i)});
    wert.Tabelle = std::move(tabelle);
    wert.Tabellenart = 1;
    wert.Definiert = true;
    wert.Gleichung = Tabellengleichung(Eingangsname(wert));
    return true;
}
