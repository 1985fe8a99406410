#include "model/ObjektListe.h"

#include "model/Objekte.h"
#include "model/Verweisliste.h"
#include "model/Zeigerverzeichnis.h"

#include <algorithm>
#include <array>

namespace {

// Limit wächst um Delta, bis n Platz hat (höchstens bis 32767).
std::int16_t Gewachsen(std::int16_t limit, std::int16_t delta, int n) {
    int l = limit;
    if (delta > 0)
        while (l < n) l += delta;
    else if (l < n)
        l = n;
    return static_cast<std::int16_t>(std::min(l, 32767));
}

// Stabil nach Art: die Arten sind wenige kleine Zahlen, also zählen und
// verteilen statt vergleichen (sonst stable_sort).
void SortiereNachArt(std::vector<ObjektListe::Besitz>& objekte) {
    constexpr int Unten = -16, Arten = 64;
    std::array<std::size_t, Arten + 1> beginn{};
    for (const auto& o : objekte) {
        const int a = o->Art - Unten;
        if (a < 0 || a >= Arten) {
            std::stable_sort(objekte.begin(), objekte.end(),
                             [](const auto& x, const auto& y) { return x->Art < y->Art; });
            return;
        }
        ++beginn[static_cast<std::size_t>(a) + 1];
    }
    for (std::size_t a = 1; a <= Arten; ++a) beginn[a] += beginn[a - 1];
    std::vector<ObjektListe::Besitz> sortiert(objekte.size());
    for (auto& o : objekte)
        sortiert[beginn[static_cast<std::size_t>(o->Art - Unten)]++] = std::move(o);
    objekte.swap(sortiert);
}

} // namespace

int ObjektListe::IndexVon(const SimuObjekt* objekt) const {
    if (!objekt) return -1;
    for (std::size_t i = 0; i < Objekte.size(); ++i)
        if (Objekte[i].get() == objekt) return static_cast<int>(i);
    return -1;
}

void ObjektListe::Loescher::operator()(SimuObjekt* objekt) const {
    if (ImBlock)
        objekt->~SimuObjekt();
    else
        delete objekt;
}

ObjektListe::~ObjektListe() {
    Objekte.clear(); // vor den Blöcken, in denen sie liegen
}

ObjektListe::ObjektListe(ObjektListe&& andere) noexcept
    : Limit(andere.Limit), Delta(andere.Delta), Objekte(std::move(andere.Objekte)),
      bloecke_(std::move(andere.bloecke_)), frei_(std::exchange(andere.frei_, nullptr)),
      rest_(std::exchange(andere.rest_, 0)) {}

ObjektListe& ObjektListe::operator=(ObjektListe&& andere) noexcept {
    if (this == &andere) return *this;
    // Erst die alten Objekte, dann ihre Blöcke.
    Objekte = std::move(andere.Objekte);
    bloecke_ = std::move(andere.bloecke_);
    frei_ = std::exchange(andere.frei_, nullptr);
    rest_ = std::exchange(andere.rest_, 0);
    Limit = andere.Limit;
    Delta = andere.Delta;
    return *this;
}

void* ObjektListe::Platz(std::size_t n) {
    n = (n + Ausrichtung - 1) / Ausrichtung * Ausrichtung;
    if (n > rest_) {
        const std::size_t groesse = std::max(n, Blockgroesse);
        bloecke_.push_back(std::make_unique_for_overwrite<std::byte[]>(groesse));
        frei_ = bloecke_.back().get();
        rest_ = groesse;
    }
    void* platz = frei_;
    frei_ += n;
    rest_ -= n;
    return platz;
}

void ObjektListe::EinfuegenBasis(Besitz objekt) {
    if (!objekt) return; // die Liste hält keine leeren Einträge
    Objekte.push_back(std::move(objekt));
    Limit = Gewachsen(Limit, Delta, Anzahl());
}

SimuObjekt* ObjektListe::FindeAnPunkt(int x, int y) const {
    for (const auto& o : Objekte)
        if (SimuObjekt* t = o->Trifft(x, y)) return t;
    return nullptr;
}

SimuObjekt* ObjektListe::FindeName(std::string_view name) const {
    for (const auto& o : Objekte)
        if (o->Name == name) return o.get();
    return nullptr;
}

bool ObjektListe::NameVergeben(std::string_view name) const {
    const std::string_view gesucht = name.substr(0, MaxNamenslaenge);
    for (const auto& o : Objekte)
        if (std::string_view(o->Name).substr(0, MaxNamenslaenge) == gesucht) return true;
    return false;
}

bool ObjektListe::AlleDefiniert() const {
    return std::all_of(Objekte.begin(), Objekte.end(), [](const auto& o) { return o->Definiert; });
}

void ObjektListe::Packe() {
    std::erase_if(Objekte, [](const auto& o) { return o->Geloescht; });
}

void ObjektListe::Vertausche(int a, int b) {
    if (a < 0 || b < 0 || a >= Anzahl() || b >= Anzahl()) return;
    std::swap(Objekte[static_cast<std::size_t>(a)], Objekte[static_cast<std::size_t>(b)]);
}

// Phase 1 ordnet stabil nach Art (Wolken, Pfeile, Hilfsgrößen, Flüsse, Zustände).
// Phase 2 schiebt jede Hilfsgröße und jeden Fluss hinter alles, was sie über
// einen Pfeil liest: steht eine solche Quelle weiter hinten (und ist kein
// Zustand, denn Zustände liest man über ihren alten Wert), wird getauscht und
// die Prüfung wiederholt, als begänne sie von vorn. Mehr als 500 Tausche
// bedeuten einen Zirkelbezug.
bool ObjektListe::Sortiere() {
    // Stabil wie das Vertauschen benachbarter Objekte bis zur Ruhe, ohne dessen
    // quadratische Zeit bei großen Modellen.
    SortiereNachArt(Objekte);

    // Positionen über ein Verzeichnis statt linearer Suche.
    Zeigerverzeichnis index(Objekte.size());
    for (int i = 0; i < Anzahl(); ++i) index.Setze(An(i), i);

    int tausche = 0;
    int k = 0;
    while (k < Anzahl() && tausche <= 500) {
        const SimuObjekt* o = An(k);
        int b = k;
        if (o->Art == ArtWert || o->Art == ArtVentil) {
            const int n = GueltigeAnzahl(o->AnzahlEingaenge, MaxPfeile);
            for (int i = 0; i < n; ++i) {
                const auto* pfeil =
                    Genau<const WirkPfeilObjekt>(o->Eingaenge[static_cast<std::size_t>(i)].Objekt);
                if (!pfeil) continue;
                const int c = index.Position(pfeil->Quelle);
                if (c > b && An(c)->Art < ArtZustand) b = c;
            }
        }
        if (b > k) {
            Vertausche(k, b);
            index.Setze(An(k), k);
            index.Setze(An(b), b);
            ++tausche;
            // Von vorn zu beginnen fände vor k nichts Neues: für jedes frühere
            // Objekt liegen beide getauschten Plätze dahinter. Also weiter bei k.
        } else {
            ++k;
        }
    }
    return tausche <= 500;
}

namespace {

void Umlenken(SimuObjekt*& zeiger, const SimuObjekt* alt, SimuObjekt* neu) {
    if (zeiger == alt) zeiger = neu;
}

template <std::size_t N>
void Umlenken(std::array<Verweis, N>& liste, const SimuObjekt* alt, SimuObjekt* neu) {
    for (Verweis& v : liste) Umlenken(v.Objekt, alt, neu);
}

// Alle Verweise auf alt zeigen danach auf neu.
void LenkeUm(SimuObjekt& o, const SimuObjekt* alt, SimuObjekt* neu) {
    Umlenken(o.Wirkungen, alt, neu);
    Umlenken(o.Eingaenge, alt, neu);
    if (auto* z = Genau<ZustandObjekt>(&o)) {
        Umlenken(z->Zufluesse, alt, neu);
        Umlenken(z->Abfluesse, alt, neu);
    } else if (auto* v = Genau<VentilObjekt>(&o)) {
        Umlenken(v->Quelle, alt, neu);
        Umlenken(v->Senke, alt, neu);
    } else if (auto* p = Genau<WirkPfeilObjekt>(&o)) {
        Umlenken(p->Quelle, alt, neu);
        Umlenken(p->Ziel, alt, neu);
    }
}

} // namespace

void ObjektListe::WandleKonstanten() {
    for (auto& platz : Objekte) {
        if (platz->Art != ArtKonst) continue;
        const SimuObjekt& alt = *platz;
        auto neu = std::make_unique<WertObjekt>(0, 0, alt.Name);
        neu->Breite = alt.Breite;
        neu->Hoehe = alt.Hoehe;
        neu->Gleichung = alt.Gleichung;
        neu->Rechteck = alt.Rechteck;
        neu->Definiert = alt.Definiert;
        neu->AnzahlWirkungen = alt.AnzahlWirkungen;
        neu->AnzahlEingaenge = alt.AnzahlEingaenge;
        neu->Wirkungen = alt.Wirkungen;
        neu->Eingaenge = alt.Eingaenge;
        // Nach dem Laden gibt es noch keine Zeiger; wer die Liste später wandelt,
        // soll trotzdem keinen Verweis auf das entsorgte Objekt behalten.
        for (auto& anderes : Objekte) LenkeUm(*anderes, &alt, neu.get());
        platz = Besitz(neu.release());
    }
}

void ObjektListe::Leere() {
    Objekte.clear();
    bloecke_.clear();
    frei_ = nullptr;
    rest_ = 0;
}
