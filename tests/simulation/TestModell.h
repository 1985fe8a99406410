#pragma once
// Kleine Modelle für Tests des Laufs: Objekte über die Modell-Schnittstelle,
// jeweils definiert; Ausgaben und Wartecursor, die jeden Aufruf festhalten.

#include "equations/Uebersetzer.h"
#include "model/Modell.h"
#include "model/Objekte.h"
#include "platform/Meldung.h"
#include "platform/Wartecursor.h"
#include "simulation/Ausgaben.h"
#include "simulation/Simulation.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace testmodell {

inline ZustandObjekt* Zustand(Modell& m, const std::string& name, const std::string& gleichung,
                              int x = 100, int y = 100) {
    auto* z = m.Objekte.Einfuegen(std::make_unique<ZustandObjekt>(x, y, name));
    z->Gleichung = gleichung;
    z->Definiert = true;
    return z;
}

inline WertObjekt* Hilfsgroesse(Modell& m, const std::string& name, const std::string& gleichung,
                                int x = 100, int y = 40) {
    auto* w = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(x, y, name));
    w->Gleichung = gleichung;
    w->Definiert = true;
    return w;
}

// quelle oder senke nullptr: dort eine Wolke.
inline VentilObjekt* Fluss(Modell& m, const std::string& name, const std::string& gleichung,
                           SimuObjekt* quelle, SimuObjekt* senke) {
    Wolke* qw = nullptr;
    Wolke* sw = nullptr;
    if (!quelle) quelle = qw = m.Objekte.Einfuegen(std::make_unique<Wolke>(20, 100));
    if (!senke) senke = sw = m.Objekte.Einfuegen(std::make_unique<Wolke>(300, 100));
    auto* f = m.Objekte.Einfuegen(std::make_unique<VentilObjekt>(0, 0, name, quelle, senke));
    if (qw) qw->SetzeFluss(f, m.Objekte);
    if (sw) sw->SetzeFluss(f, m.Objekte);
    f->Gleichung = gleichung;
    f->Definiert = true;
    return f;
}

inline WirkPfeilObjekt* Pfeil(Modell& m, SimuObjekt* quelle, SimuObjekt* ziel) {
    return m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(quelle, ziel));
}

// Hält jeden Aufruf fest, mit ZEIT, U und den Werten der beobachteten Objekte.
class AufzeichnendeAusgaben : public Ausgaben {
public:
    struct Aufruf {
        std::string Art; // "Vorbereiten", "Beschriften", "Schritt", "Abschliessen", "Verwerfen"
        std::int32_t K = -1;
        double Zeit = 0.0;
        std::int32_t U = 0;
        std::vector<double> Werte;
    };

    std::vector<const SimuObjekt*> Beobachtet;
    std::vector<Aufruf> Aufrufe;
    int WirfBeiSchritt = -1; // in diesem Schritt std::bad_alloc werfen

    void AusgabenVorbereiten(const Laufstand& l) override { Halte("Vorbereiten", -1, l); }
    void AusgabenBeschriften(const Laufstand& l) override { Halte("Beschriften", -1, l); }
    void SchrittAusgeben(const Laufstand& l, std::int32_t k) override {
        if (k == WirfBeiSchritt) throw std::bad_alloc();
        Halte("Schritt", k, l);
    }
    void AusgabenAbschliessen(const Laufstand& l) override { Halte("Abschliessen", -1, l); }
    void AusgabenVerwerfen(const Laufstand& l) override { Halte("Verwerfen", -1, l); }

    std::vector<const Aufruf*> Schritte() const {
        std::vector<const Aufruf*> s;
        for (const auto& a : Aufrufe)
            if (a.Art == "Schritt") s.push_back(&a);
        return s;
    }
    // Die Arten der Aufrufe ohne die Schritte, z. B. "Vorbereiten Beschriften Abschliessen".
    std::string Rahmen() const {
        std::string r;
        for (const auto& a : Aufrufe) {
            if (a.Art == "Schritt") continue;
            if (!r.empty()) r += ' ';
            r += a.Art;
        }
        return r;
    }
    std::vector<double> Zeiten() const {
        std::vector<double> z;
        for (const auto* a : Schritte()) z.push_back(a->Zeit);
        return z;
    }
    // Werte des i-ten beobachteten Objekts in den Schritten.
    std::vector<double> Reihe(std::size_t i) const {
        std::vector<double> r;
        for (const auto* a : Schritte()) r.push_back(a->Werte.at(i));
        return r;
    }

private:
    void Halte(const char* art, std::int32_t k, const Laufstand& l) {
        Aufruf a{art, k, l.Zeit, l.U, {}};
        for (const SimuObjekt* o : Beobachtet) a.Werte.push_back(o->Wert);
        Aufrufe.push_back(std::move(a));
    }
};

class ZaehlenderCursor : public Wartecursor {
public:
    void Zeige() override { ++Gezeigt; }
    void Wiederherstellen() override { ++Wiederhergestellt; }
    int Gezeigt = 0;
    int Wiederhergestellt = 0;
};

// Ein Modell mit allem, was ein Lauf braucht. Mit KELVORA_OHNE_MASCHINENCODE in
// der Umgebung rechnen die Läufe mit den Schritten (ctest prüft beide Wege).
struct Laufumgebung {
    Laufumgebung() {
        Ue.LerneFunktionen();
        Ue.MitMaschinencode = std::getenv("KELVORA_OHNE_MASCHINENCODE") == nullptr;
    }

    Laufergebnis Lauf() { return Simuliere(M, Ue, Melder, Aus, Cursor); }

    Modell M;
    AufzeichnendeMeldung Melder;
    Uebersetzer Ue{Melder};
    AufzeichnendeAusgaben Aus;
    ZaehlenderCursor Cursor;
};

} // namespace testmodell
