#include "editor/Modellbearbeitung.h"

#include "editor/Namensregel.h"
#include "editor/Verschiebe.h"

#include <memory>
#include <string>

namespace {

bool Voll(std::int16_t anzahl, std::int16_t grenze) {
    return anzahl >= grenze;
}

// Ein Flussende: ein Zustand, oder nullptr für eine neue Wolke.
bool FlussendeTauglich(const SimuObjekt* ende) {
    return ende == nullptr || dynamic_cast<const ZustandObjekt*>(ende) != nullptr;
}

} // namespace

Modellbearbeitung::Modellbearbeitung(ObjektListe& objekte, Meldung& meldung)
    : objekte_(objekte), meldung_(meldung) {}

bool Modellbearbeitung::Enthaelt(const SimuObjekt* objekt) const {
    return objekte_.IndexVon(objekt) >= 0;
}

ZustandObjekt* Modellbearbeitung::SetzeZustand(Punkt mitte, std::string_view name) {
    return objekte_.Einfuegen(std::make_unique<ZustandObjekt>(mitte.X, mitte.Y, name));
}

WertObjekt* Modellbearbeitung::SetzeWert(Punkt mitte, std::string_view name) {
    return objekte_.Einfuegen(std::make_unique<WertObjekt>(mitte.X, mitte.Y, name));
}

VentilObjekt* Modellbearbeitung::VerbindeFluss(SimuObjekt* quelle, Punkt quellpunkt,
                                               SimuObjekt* senke, Punkt senkenpunkt,
                                               std::string_view name) {
    if (quelle == senke || !FlussendeTauglich(quelle) || !FlussendeTauglich(senke)) return nullptr;
    auto* q = static_cast<ZustandObjekt*>(quelle);
    auto* s = static_cast<ZustandObjekt*>(senke);
    if ((q && Voll(q->AnzahlAbfluesse, MaxFluesse)) ||
        (s && Voll(s->AnzahlZufluesse, MaxFluesse))) {
        meldung_.Zeige(ZuVieleFluesse, ModelleditorTitel, MeldungSymbol::Information);
        return nullptr;
    }
    std::unique_ptr<Wolke> wolke;
    if (q == nullptr) wolke = std::make_unique<Wolke>(quellpunkt.X, quellpunkt.Y);
    if (s == nullptr) wolke = std::make_unique<Wolke>(senkenpunkt.X, senkenpunkt.Y);
    SimuObjekt* von = q ? static_cast<SimuObjekt*>(q) : wolke.get();
    SimuObjekt* nach = s ? static_cast<SimuObjekt*>(s) : wolke.get();
    auto fluss = std::make_unique<VentilObjekt>(0, 0, name, von, nach);
    if (wolke) {
        Wolke* w = objekte_.Einfuegen(std::move(wolke));
        VentilObjekt* f = objekte_.Einfuegen(std::move(fluss));
        w->SetzeFluss(f, objekte_);
        return f;
    }
    return objekte_.Einfuegen(std::move(fluss));
}

WirkPfeilObjekt* Modellbearbeitung::VerbindePfeil(SimuObjekt& quelle, SimuObjekt& ziel) {
    if (Voll(quelle.AnzahlWirkungen, MaxPfeile) || Voll(ziel.AnzahlEingaenge, MaxPfeile)) {
        meldung_.Zeige(ZuVielePfeile, ModelleditorTitel, MeldungSymbol::Information);
        return nullptr;
    }
    auto* pfeil = objekte_.Einfuegen(std::make_unique<WirkPfeilObjekt>(&quelle, &ziel));
    // Die Gleichung des Ziels nennt die neue Quelle noch nicht.
    ziel.Definiert = false;
    return pfeil;
}

void Modellbearbeitung::Loesche(SimuObjekt& objekt) {
    objekt.MarkiereGeloescht(meldung_);
    if (VorDemEntfernen)
        for (const auto& o : objekte_)
            if (o->Geloescht) VorDemEntfernen(*o);
    objekte_.Packe();
}

void Modellbearbeitung::Verschiebe(SimuObjekt& objekt, Punkt mitte) {
    ::Verschiebe(objekt, mitte.X, mitte.Y, meldung_);
}

void Modellbearbeitung::Benenne(SimuObjekt& objekt, std::string_view name) {
    if (objekt.Name == name) return;
    const std::string alt = objekt.Name;
    TrageNamenWeiter(objekt, alt, name);
    objekt.SetzeName(name);
}

void Modellbearbeitung::Verwirf(SimuObjekt& objekt) {
    objekt.Baum.reset();
    if (auto* z = dynamic_cast<ZustandObjekt*>(&objekt)) z->StartBaum.reset();
    objekt.Definiert = false;
}

void Modellbearbeitung::Definiere(SimuObjekt& objekt, std::string_view name,
                                  std::string_view gleichung) {
    Benenne(objekt, name);
    objekt.Gleichung.assign(gleichung.substr(0, MaxGleichungslaenge));
    objekt.Definiert = true;
}
