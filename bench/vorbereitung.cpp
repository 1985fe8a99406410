// Die Vorbereitung eines Laufs, wie kelvora-sim sie macht: Modelldatei lesen
// (aus den Bytes im Speicher), prüfen und sortieren, alle Gleichungen übersetzen,
// Startwerte und Bilanzen, die Schritte des Laufs; dazu ein einziger Schritt und
// das Freigeben des Modells. Modelle nach dem Muster des Ringmodells mit 920 und
// 9200 Objekten mit Gleichung (dazu die Wirkpfeile). Zähler: Zeit je Objekt mit
// Gleichung (linear heißt: an beiden Größen gleich) und Allokationen je Vorbereitung.

#include "Benchhilfe.h"
#include "Ringmodell.h"

#include "equations/Uebersetzer.h"
#include "model/Modelldatei.h"
#include "simulation/Simulation.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Das Ringmodell mit so vielen Zellen (je vier Objekte mit Gleichung, dazu drei
// oder vier Pfeile), ein Schritt; als Bytes der Modelldatei.
std::vector<std::uint8_t> Modelldatei(int zellen) {
    Modell m = ringmodell::Baue(0.1, true, zellen);
    m.Numerik = NumerikParameter(0, 0.1, 0.1, 0.1, true);
    return ModellBytes(m.Objekte, m.Numerik);
}

void BM_Vorbereitung(benchmark::State& state) {
    const int objekte = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> datei = Modelldatei(objekte / 4);
    Laufumgebung umgebung;
    long allokationen = 0;
    for (auto _ : state) {
        const long vorher = Allokationen.load();
        {
            Modell m;
            if (LiesModellAusBytes(datei, m) != StromOk) {
                state.SkipWithError("Datei nicht lesbar");
                return;
            }
            if (umgebung.Lauf(m) != Laufergebnis::Abgeschlossen) {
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
