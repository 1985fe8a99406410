#include "exchange/Plan.h"

#include "exchange/KelvoraSyntax.h"
#include "platform/Zeichensatz.h"

#include <algorithm>

int Plan::Neu(Planobjekt o) {
    const int i = static_cast<int>(Objekte.size());
    NachName[o.Name] = i;
    Objekte.push_back(std::move(o));
    return i;
}

int Plan::Erzeugt(Planobjekt::Art art, int bezug, const std::string& endung, Ausdruck gleichung) {
    std::string basis = bezug >= 0 ? Objekte[static_cast<std::size_t>(bezug)].Name : "Hilf";
    const std::size_t platz = MaxImportName - 1 - endung.size();
    if (basis.size() > platz) basis.resize(platz);
    Planobjekt o;
    o.Typ = art;
    o.Name = Namen.Vergib(basis + "_" + endung);
    o.Gleichung = std::move(gleichung);
    o.Bezug = bezug;
    return Neu(std::move(o));
}

namespace {
void Sammle(const Plan& plan, const Ausdruck& a, std::vector<int>& r) {
    if (a.IstName()) {
        const int i = plan.Index(a.Text);
        if (i >= 0 && std::find(r.begin(), r.end(), i) == r.end()) r.push_back(i);
    }
    for (const Ausdruck& k : a.Kinder) Sammle(plan, k, r);
}
} // namespace

std::vector<int> Eingaenge(const Plan& plan, const Ausdruck& a) {
    std::vector<int> r;
    Sammle(plan, a, r);
    return r;
}

bool IstGeschlossen(const Ausdruck& a) {
    if (a.IstName()) return false;
    if (a.Typ == Ausdruck::Art::Funktion &&
        (a.Text == "ZEIT" || a.Text == "ALTERWERT" || a.Text == "NOISE" || a.Text == "TABELLE"))
        return false;
    for (const Ausdruck& k : a.Kinder)
        if (!IstGeschlossen(k)) return false;
    return true;
}

std::string Wer(const Planobjekt& o) {
    return "»" + (o.Herkunft.empty() ? Windows1252NachUtf8(o.Name) : o.Herkunft) + "«";
}

std::string Gleichungstext(const Planobjekt& o) {
    if (!o.Tabelle) return SchreibeKelvoraAusdruck(o.Gleichung);
    return SchreibeKelvoraAusdruck(Ausdruck::Funktion("TABELLE", {o.Gleichung}));
}

PunktListe Tabellenpunkte(const XGrafik& g) {
    PunktListe l;
    for (std::size_t i = 0; i < g.X.size(); ++i) l.Anhaengen({g.X[i], g.Y[i]});
    return l;
}
