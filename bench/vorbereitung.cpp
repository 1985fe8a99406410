// Die Vorbereitung eines Laufs, wie kelvora-sim sie macht: Modelldatei lesen
// (aus den Bytes im Speicher), prüfen und sortieren, alle Gleichungen übersetzen,
// Startwerte und Bilanzen, die Schritte des Laufs; dazu ein einziger Schritt und
// das Freigeben des Modells. Modelle nach dem Muster des Ringmodells mit 920 und
// 9200 Objekten mit Gleichung (dazu die Wirkpfeile). Zähler: Zeit je Objekt mit
// Gleichung (linear heißt: an beiden Größen gleich) und Allokationen je Vorbereitung.

#include "Ringmodell.h"

#include "equations/Uebersetzer.h"
#include "model/Modelldatei.h"
#include "simulation/Simulation.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <new>
#include <vector>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<long> Allokationen{0};
} // namespace

void* operator new(std::size_t n) {
    Allokationen.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using ringmodell::GleichungA;
using ringmodell::GleichungB;
using ringmodell::N;
using ringmodell::Z;

class StilleMeldung : public Meldung {
public:
    MeldungAntwort Zeige(const std::string& text, const std::string& titel, MeldungSymbol,
                         MeldungKnoepfe) override {
        std::cerr << titel << ": " << text << '\n';
        return MeldungAntwort::Ok;
    }
};

// Zellen wie im Ringmodell (Zustand, Hilfsgrößen A und B, Fluss zum Nachbarn im
// Ring, drei oder vier Pfeile); je vier Objekte mit Gleichung.
std::vector<std::uint8_t> Modelldatei(int zellen) {
    constexpr int ring = 10;
    Modell m;
    std::vector<ZustandObjekt*> s(static_cast<std::size_t>(zellen));
    for (int i = 0; i < zellen; ++i) {
        auto& z = s[static_cast<std::size_t>(i)];
        z = m.Objekte.Einfuegen(
            std::make_unique<ZustandObjekt>(80 + i % ring * 120, 80 + i / ring * 160, N("S", i)));
        z->Gleichung = Z(100.0 + (i % 7) * 10.0);
        z->Definiert = true;
    }
    for (int i = 0; i < zellen; ++i) {
        ZustandObjekt* zustand = s[static_cast<std::size_t>(i)];
        const int naechster = i / ring * ring + (i % ring + 1) % ring;
        const Punkt mitte = zustand->Mitte();
        auto* a =
            m.Objekte.Einfuegen(std::make_unique<WertObjekt>(mitte.X, mitte.Y - 60, N("A", i)));
        a->Gleichung = GleichungA(i);
        auto* b = m.Objekte.Einfuegen(
            std::make_unique<WertObjekt>(mitte.X + 40, mitte.Y - 60, N("B", i)));
        b->Gleichung = GleichungB(i);
        auto* f = m.Objekte.Einfuegen(std::make_unique<VentilObjekt>(
            0, 0, N("F", i), zustand, s[static_cast<std::size_t>(naechster)]));
        f->Gleichung = N("S", i) + "*" + N("B", i);
        a->Definiert = b->Definiert = f->Definiert = true;
        if (i % 5 != 0) m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(zustand, a));
        m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(a, b));
        m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(zustand, f));
        m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(b, f));
    }
    // Ein Schritt: Endzeit = Dt.
    m.Numerik = NumerikParameter(0, 0.1, 0.1, 0.1, true);
    return ModellBytes(m.Objekte, m.Numerik);
}

void BM_Vorbereitung(benchmark::State& state) {
    const int objekte = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> datei = Modelldatei(objekte / 4);
    StilleMeldung meldung;
    Uebersetzer uebersetzer(meldung);
    uebersetzer.LerneFunktionen();
    KeineAusgaben ausgaben;
    OhneWartecursor cursor;
    long allokationen = 0;
    for (auto _ : state) {
        const long vorher = Allokationen.load();
        {
            Modell m;
            if (LiesModellAusBytes(datei, m) != StromOk) {
                state.SkipWithError("Datei nicht lesbar");
                return;
            }
            if (Simuliere(m, uebersetzer, meldung, ausgaben, cursor) !=
                Laufergebnis::Abgeschlossen) {
                state.SkipWithError("Lauf nicht vollständig");
                return;
            }
        }
        allokationen = Allokationen.load() - vorher;
    }
    state.counters["s_je_Objekt"] = benchmark::Counter(
        objekte, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["Allokationen"] = double(allokationen);
}

} // namespace

BENCHMARK(BM_Vorbereitung)->Arg(920)->Arg(9200)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
