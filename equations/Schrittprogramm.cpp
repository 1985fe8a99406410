#include "equations/Schrittprogramm.h"

#include "equations/Arithmetik.h"
#include "equations/Gleichungsbaum.h"
#include "equations/Maschinencode.h"
#include "equations/Schrittbau.h"

#include <limits>

namespace {
// Anfang einer Gleichung, die nur Knoten für Knoten rechnet.
constexpr std::size_t NurKnoten = std::numeric_limits<std::size_t>::max();
// Größerer Maschinencode passt nicht mehr in den Cache und rechnet langsamer
// als die Schritte (9200 Objekte: 1,4 MB Code, Euler so langsam wie die
// Schritte; 920 Objekte: 140 KB, 1,6-mal schneller als die Schritte). Seine
// Erzeugung hört auf, sobald er größer wird.
constexpr std::size_t GroessterMaschinencode = 256 * 1024;
// Der Schritt einer Gleichung, die nur Knoten für Knoten rechnet.
const Wort ScheitertSofort = [] {
    Wort w;
    w.F = &Scheitert;
    return w;
}();
} // namespace

Schrittprogramm::Schrittprogramm() = default;

Schrittprogramm::Schrittprogramm(Umlenkung umlenkung)
    : umlenkung_(std::make_unique<Umlenkung>(std::move(umlenkung))), tabellenEinbetten_(true) {}

Schrittprogramm::~Schrittprogramm() = default;
Schrittprogramm::Schrittprogramm(Schrittprogramm&&) noexcept = default;
Schrittprogramm& Schrittprogramm::operator=(Schrittprogramm&&) noexcept = default;

void Schrittprogramm::Nimm(const Ausdrucksbaum& baum, double* ziel) {
    Eintrag e;
    e.Ziel = ziel;
    eintraege_.push_back(e);
    baeume_.push_back(&baum);
}

void Schrittprogramm::Schliesse(bool maschinencode) {
    Schliesse(maschinencode, Ablage::Wert);
}

void Schrittprogramm::Schliesse(bool maschinencode, Ablage ablage) {
    const Abschluss a{this, ablage};
    SchliesseZusammen({&a, 1}, maschinencode);
}

void Schrittprogramm::SchliesseZusammen(std::span<const Abschluss> programme, bool maschinencode) {
    struct Vorbereitung {
        Umlenkung umlenkung;
        Maschinencode::Plan plan;
        std::vector<Maschinencode::Gleichung> gleichungen;
    };
    std::vector<Vorbereitung> vor(programme.size());
    std::vector<Maschinencode::Auftrag> auftraege;
    std::vector<std::size_t> auftragVon; // je Auftrag das Programm
    for (std::size_t k = 0; k < programme.size(); ++k) {
        Schrittprogramm& p = *programme[k].Programm;
        Vorbereitung& v = vor[k];
        p.raten_ = programme[k].Ziel == Ablage::Rate;
        // Die Umlenkung gilt nur für den Bau; sie kann auf Daten des Aufrufers zeigen.
        if (p.umlenkung_) v.umlenkung = std::move(*p.umlenkung_);
        p.umlenkung_.reset();
        if (!maschinencode || !Maschinencode::Verfuegbar()) continue;
        // Schritte nur für die Gleichungen, die der Maschinencode nicht selbst
        // rechnet (er ruft sie); die übrigen rechnen außerhalb des Codes, etwa
        // einzeln nach einer Rate, die nicht glatt ging, Knoten für Knoten.
        std::vector<bool> noetig(p.eintraege_.size());
        for (std::size_t i = 0; i < p.eintraege_.size(); ++i)
            noetig[i] = !v.plan.Nimm(AlsGleichung(*p.baeume_[i]).Wurzel);
        if (!v.plan.Lohnt(GroessterMaschinencode)) continue;
        p.BaueSchritte(v.umlenkung, &noetig);
        v.gleichungen.resize(p.eintraege_.size());
        for (std::size_t i = 0; i < p.eintraege_.size(); ++i) {
            const Eintrag& e = p.eintraege_[i];
            v.gleichungen[i] = {AlsGleichung(*p.baeume_[i]).Wurzel, e.Ziel, e.Start[0].F, e.Start};
        }
        auftraege.push_back({v.gleichungen, &v.plan, &v.umlenkung, programme[k].Ziel});
        auftragVon.push_back(k);
    }
    std::vector<std::unique_ptr<Maschinencode>> maschinen =
        Maschinencode::Erzeuge(auftraege, GroessterMaschinencode);
    for (std::size_t j = 0; j < maschinen.size(); ++j)
        programme[auftragVon[j]].Programm->maschine_ = std::move(maschinen[j]);
    for (std::size_t k = 0; k < programme.size(); ++k) {
        Schrittprogramm& p = *programme[k].Programm;
        if (!p.maschine_) p.BaueSchritte(vor[k].umlenkung, nullptr);
    }
}

void Schrittprogramm::BaueSchritte(const Umlenkung& umlenkung, const std::vector<bool>* noetig) {
    Entwurf entwurf;
    if (tabellenEinbetten_) entwurf.BetteTabellenEin();
    std::vector<std::size_t> anfaenge(eintraege_.size(), NurKnoten);
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        const Gleichungsbaum& g = AlsGleichung(*baeume_[i]);
        Ort start;
        if ((noetig == nullptr || (*noetig)[i]) && g.Wurzel &&
            Verdichte(entwurf, *g.Wurzel, umlenkung, start))
            anfaenge[i] = start.Stelle;
    }
    const bool nutzbar = entwurf.ZeigerAusgerichtet();
    woerter_ = entwurf.Fertig();
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        // Ohne Schritt scheitert die Gleichung sofort und rechnet Knoten für Knoten.
        eintraege_[i].Start =
            !nutzbar || anfaenge[i] == NurKnoten ? &ScheitertSofort : woerter_.data() + anfaenge[i];
    }
}

std::size_t Schrittprogramm::Maschinenlauf(std::size_t ab, Uebersetzer& u,
                                           std::uint32_t& zustand) const {
    return maschine_->Rechne(ab, u, zustand);
}

std::size_t Schrittprogramm::RechneRaten(std::size_t ab, Uebersetzer& u, std::ptrdiff_t versatz,
                                         double faktor) const {
    const std::size_t n = eintraege_.size();
    if (maschine_ && raten_) {
        std::uint32_t zustand = 0;
        const std::size_t i = maschine_->Rechne(ab, u, zustand, faktor, versatz);
        if (i < n) {
            u.RechenFehler = Laufzeitfehler::Keiner;
            u.Zufallszustand = zustand;
        }
        return i;
    }
    for (std::size_t i = ab; i < n; ++i) {
        const Eintrag& e = eintraege_[i];
        const std::uint32_t zustand = u.Zufallszustand;
        double x = Rufe(e.Start, u);
        if (u.RechenFehler == Laufzeitfehler::Keiner) {
            x = x * faktor;
            if (ImNormalbereich(x) || PruefeReell(x)) {
                *reinterpret_cast<double*>(reinterpret_cast<char*>(e.Ziel) + versatz) = x;
                continue;
            }
        }
        u.RechenFehler = Laufzeitfehler::Keiner;
        u.Zufallszustand = zustand;
        return i;
    }
    return n;
}

double Schrittprogramm::Nachrechnen(const Ausdrucksbaum& baum, Uebersetzer& u,
                                    std::uint32_t zustand) {
    u.Zufallszustand = zustand;
    u.RechenFehler = Laufzeitfehler::Keiner;
    ++u.Nachrechnungen;
    return u.Berechne(AlsGleichung(baum).Wurzel);
}
