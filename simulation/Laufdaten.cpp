/*
 * Copies the values of a prepared model into contiguous arrays and gathers its equations into
 * programs that work on those arrays. The constructor orders the objects, fills the arrays, then
 * builds two programs that hold raw addresses into Werte and Felder, so neither vector may change
 * size afterwards. Results reach the objects only through the Schreibe methods; until one of them
 * runs, the fields in the objects can lag behind the arrays.
 */
#include "simulation/Laufdaten.h"

#include "equations/Maschinencode.h"
#include "model/Zeigerverzeichnis.h"

#include <algorithm>
#include <cstddef>

// Gives a distance in bytes, not in doubles, counted from Hilfswert: with 8-byte doubles K1 gives
// 8 and K3 gives 24. Added to a Hilfswert target, it reaches that K field of the same state.
std::ptrdiff_t Laufdaten::Versatz(double Zustandsfelder::*k) {
    const Zustandsfelder f;
    return reinterpret_cast<const char*>(&(f.*k)) - reinterpret_cast<const char*>(&f.Hilfswert);
}

Laufdaten::Laufdaten(const ObjektListe& objekte, bool euler, bool maschinencode) {
    // Art und TypName stimmen überein (der Konstruktor setzt die Art). Ein
    // Durchgang über die Objekte (bei großen Modellen ist jedes ein Fehlgriff
    // in den Cache), je Art in Listenreihenfolge.
    std::vector<SimuObjekt*> fluesse, zustaende;
    Objekte.reserve(static_cast<std::size_t>(objekte.Anzahl()));
    for (const auto& o : objekte) {
        if (!o->Baum) continue;
        if (o->Art == ArtWert)
            Objekte.push_back(o.get());
        else if (o->Art == ArtVentil)
            fluesse.push_back(o.get());
        else if (o->Art == ArtZustand)
            zustaende.push_back(o.get());
    }
    Hilfsgroessen = Objekte.size();
    Fluesse = fluesse.size();
    // With 3 Hilfsgroessen and 2 Fluesse, ErsterZustand() is 5, so state i sits at place 5 + i in
    // Werte and Altwerte, but at i in Zustaende and Felder.
    Objekte.insert(Objekte.end(), fluesse.begin(), fluesse.end());
    Objekte.insert(Objekte.end(), zustaende.begin(), zustaende.end());

    // Platz jedes Modellwerts im Feld, nach der Adresse seines Felds im Objekt.
    Zeigerverzeichnis platz(Objekte.size());
    Werte.resize(Objekte.size());
    Altwerte.resize(Objekte.size());
    for (std::size_t i = Objekte.size(); i-- > 0;) {
        Werte[i] = Objekte[i]->Wert;
        Altwerte[i] = Objekte[i]->Altwert;
        platz.Setze(&Objekte[i]->Wert, static_cast<int>(i));
    }
    Zustaende.reserve(Objekte.size() - ErsterZustand());
    Felder.reserve(Objekte.size() - ErsterZustand());
    for (std::size_t i = ErsterZustand(); i < Objekte.size(); ++i) {
        auto* z = static_cast<ZustandObjekt*>(Objekte[i]);
        Zustaende.push_back(z);
        Felder.push_back({z->Hilfswert, z->K1, z->K2, z->K3, z->K4});
    }

    // Die Programme brauchen die Umlenkung nur bis Schliesse.
    const auto umlenken = [this, &platz](const double* wert) -> const double* {
        // An address that is not the Wert of a collected object has no place and is kept, so its
        // leaf goes on reading the original variable.
        const int i = platz.Position(wert);
        return i < 0 ? wert : &Werte[static_cast<std::size_t>(i)];
    };
    Rechnung = Schrittprogramm(umlenken);
    Rechnung.Reserviere(ErsterZustand());
    for (std::size_t i = 0; i < ErsterZustand(); ++i) Rechnung.Nimm(*Objekte[i]->Baum, &Werte[i]);
    Bilanzen = Schrittprogramm(umlenken);
    Bilanzen.Reserviere(Zustaende.size());
    for (std::size_t i = 0; i < Zustaende.size(); ++i)
        Bilanzen.Nimm(*Zustaende[i]->Baum, &Felder[i].Hilfswert);
    // With Euler a balance yields the new state value itself; Runge-Kutta needs the bare rate,
    // which is multiplied by Dt later.
    const Schrittprogramm::Abschluss programme[] = {
        {&Rechnung, Ablage::Wert}, {&Bilanzen, euler ? Ablage::Wert : Ablage::Rate}};
    Schrittprogramm::SchliesseZusammen(programme, maschinencode);

    // Einen Verlauf führen nur Modellgrößen, deren Name gebunden ist: die des Laufs.
    for (SimuObjekt* o : Objekte)
        if (o->VerzoegerungBenutzt) verlaeufe_.push_back({umlenken(&o->Wert), &o->Verlauf});
}

void Laufdaten::HaengeVerlaeufeAn() {
    for (const Verlaufsquelle& v : verlaeufe_) v.Verlauf->push_back(*v.Wert);
}

void Laufdaten::SchreibeWerte() const {
    for (std::size_t i = 0; i < Objekte.size(); ++i) Objekte[i]->Wert = Werte[i];
}

// The places are not checked here: a result of Platz must first be compared with Objekte.size(),
// which stands for not found.
void Laufdaten::SchreibeWerte(const std::vector<std::size_t>& plaetze) const {
    for (std::size_t i : plaetze) Objekte[i]->Wert = Werte[i];
}

std::size_t Laufdaten::Platz(const SimuObjekt* o) const {
    return static_cast<std::size_t>(std::find(Objekte.begin(), Objekte.end(), o) - Objekte.begin());
}

void Laufdaten::SchreibeAlles() const {
    SchreibeWerte();
    for (std::size_t i = 0; i < Objekte.size(); ++i) Objekte[i]->Altwert = Altwerte[i];
    for (std::size_t i = 0; i < Zustaende.size(); ++i) {
        ZustandObjekt& z = *Zustaende[i];
        const Zustandsfelder& f = Felder[i];
        z.Hilfswert = f.Hilfswert;
        z.K1 = f.K1;
        z.K2 = f.K2;
        z.K3 = f.K3;
        z.K4 = f.K4;
    }
}
