// Zahlen der CSV-Ausgabe: auf 12 Stellen gerundet gegen exakt, je Zahl.
#include "cli/Zahlform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Werte wie aus einem Lauf: Zeiten mit dt = 0,1 als 6-Byte-Reelle, glatte
// Konstanten und Zustände mit vollen Stellen.
std::vector<double> Werte() {
    std::vector<double> werte;
    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<double> verteilung(-1e4, 1e4);
    double zeit = 0;
    for (int i = 0; i < 4096; ++i) {
        switch (i % 4) {
        case 0:
            werte.push_back(zeit += 0.10000000000002274);
            break;
        case 1:
            werte.push_back(0.025000000000000005);
            break;
        default:
            werte.push_back(verteilung(zufall) * std::exp(verteilung(zufall) * 1e-3));
        }
    }
    return werte;
}

void BM_Zahlform(benchmark::State& state) {
    const auto form = state.range(0) ? Zahlform::Exakt : Zahlform::Gerundet;
    const std::vector<double> werte = Werte();
    std::string zeile;
    for (auto _ : state) {
        for (double x : werte) {
            zeile.clear();
            HaengeZahlAn(zeile, x, form);
            benchmark::DoNotOptimize(zeile.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(werte.size()));
}

} // namespace

BENCHMARK(BM_Zahlform)->ArgName("exakt")->Arg(0)->Arg(1);
BENCHMARK_MAIN();
