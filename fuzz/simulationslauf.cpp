// Ein Lauf auf beliebigen Modelldateien: was der Leser annimmt, muss sich rechnen
// lassen, ohne Absturz und ohne Zugriff neben die Listen; danach ist jeder Verlauf
// leer, ein zweiter Lauf nach einem begonnenen verhält sich wie der erste, und
// ein Lauf mit den Schritten statt Maschinencode rechnet dieselben Bits.
//
// Mit KELVORA_SAAT=<ordner> schreibt der Start einige kleine Modelle als Saat.

#include "fuzz/Fuzzhilfe.h"
#include "model/Modelldatei.h"
#include "model/Objekte.h"
#include "simulation/Ausgaben.h"
#include "simulation/Simulation.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Liest ZEIT und alle Werte in jedem Schritt, wie die Fenster es tun.
class LesendeAusgaben : public Ausgaben {
public:
    void AusgabenVorbereiten(const Laufstand& l) override { Lies(l); }
    void AusgabenBeschriften(const Laufstand& l) override { Lies(l); }
    void SchrittAusgeben(const Laufstand& l, std::int32_t k) override {
        Pruefe(k >= 0 && k <= l.N, "Schrittindex im Lauf");
        Pruefe(l.U >= 1, "Ausgabeintervall mindestens 1");
        Lies(l);
    }
    void AusgabenAbschliessen(const Laufstand& l) override { Lies(l); }
    void AusgabenVerwerfen(const Laufstand& l) override { Lies(l); }
    // Zeit und Werte jedes Aufrufs, Bit für Bit.
    std::string Bits;

private:
    void Lies(const Laufstand& l) {
        Halte(l.Zeit);
        for (const auto& o : l.Objekte) Halte(o->Wert);
    }
    void Halte(double x) {
        const auto b = std::bit_cast<std::uint64_t>(x);
        Bits.append(reinterpret_cast<const char*>(&b), sizeof b);
    }
};

Laufergebnis Laufe(Modell& m, std::string& werte, bool maschinencode = true) {
    ZaehlendeMeldung meldung;
    Uebersetzer uebersetzer(meldung);
    uebersetzer.LerneFunktionen();
    uebersetzer.SetzeZufallssaat(1);
    uebersetzer.MitMaschinencode = maschinencode;
    LesendeAusgaben ausgaben;
    OhneWartecursor cursor;
    const Laufergebnis e = Simuliere(m, uebersetzer, meldung, ausgaben, cursor);
    Pruefe(meldung.Anzahl <= 1, "höchstens eine Meldung je Lauf");
    Pruefe((e == Laufergebnis::Abgeschlossen) == (meldung.Anzahl == 0),
           "Meldung genau bei einem nicht abgeschlossenen Lauf");
    for (const auto& o : m.Objekte) {
        Pruefe(o->Verlauf.empty(), "Verlauf nach dem Lauf leer");
        Pruefe(!o->VerzoegerungBenutzt, "Merker nach dem Lauf gelöscht");
    }
    werte = ausgaben.Bits;
    for (const auto& o : m.Objekte) werte += std::to_string(o->Wert) + ";";
    werte += std::to_string(uebersetzer.Zufallszustand);
    return e;
}

void SchreibeSaat(const std::string& ordner, const char* name, const Modell& m) {
    const auto bytes = ModellBytes(m.Objekte, m.Numerik);
    if (std::FILE* f = std::fopen((ordner + "/" + name).c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

void Saat(const std::string& ordner) {
    Modell m;
    auto* s = m.Objekte.Einfuegen(std::make_unique<ZustandObjekt>(200, 100, "S"));
    auto* w = m.Objekte.Einfuegen(std::make_unique<Wolke>(50, 100));
    auto* f = m.Objekte.Einfuegen(std::make_unique<VentilObjekt>(0, 0, "F", w, s));
    w->SetzeFluss(f, m.Objekte);
    auto* a = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(120, 40, "A"));
    auto* t = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(60, 40, "T"));
    m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(a, f));
    m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(s, a));
    m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(t, a));
    s->Gleichung = "10";
    f->Gleichung = "A*0,1+NOISE(1)";
    a->Gleichung = "ALTERWERT(S;2;1)+T";
    t->Gleichung = "Tabelle(Zeit)";
    t->Tabellenart = 1;
    t->Tabelle = std::make_unique<PunktListe>();
    t->Tabelle->Anhaengen({0, 1});
    t->Tabelle->Anhaengen({5, 3});
    for (auto& o : m.Objekte) o->Definiert = true;
    m.Numerik = NumerikParameter(0, 10, 0.5, 1, false);
    SchreibeSaat(ordner, "lauf_rk.dyn", m);
    m.Numerik.Euler = true;
    SchreibeSaat(ordner, "lauf_euler.dyn", m);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* ordner = std::getenv("KELVORA_SAAT")) Saat(ordner);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Modell m;
    if (LiesModellAusBytes({daten, groesse}, m) != 0) return 0;
    // Lange Läufe nur kürzen, nicht verbieten: höchstens 200 Schritte.
    std::int32_t n = 0, u = 0;
    if (PruefeLaufNumerik(m.Numerik, n, u) == NumerikFehler::Keiner && n > 200)
        m.Numerik.Endzeit = m.Numerik.Startzeit + 200 * m.Numerik.Dt;
    std::string erster, zweiter, schritte;
    const Laufergebnis a = Laufe(m, erster);
    const Laufergebnis b = Laufe(m, zweiter);
    // Ein abgebrochenes Sortieren darf der zweite Lauf fortsetzen; sonst ist die Liste
    // nach dem ersten Lauf geordnet, und der zweite beginnt genauso neu.
    if (a != Laufergebnis::NichtGestartet) {
        Pruefe(a == b, "zweiter Lauf endet wie der erste");
        Pruefe(erster == zweiter, "zweiter Lauf rechnet wie der erste");
        const Laufergebnis c = Laufe(m, schritte, false);
        Pruefe(c == b, "Lauf mit den Schritten endet wie in Maschinencode");
        Pruefe(schritte == zweiter, "Lauf mit den Schritten rechnet wie in Maschinencode");
    }
    return 0;
}
