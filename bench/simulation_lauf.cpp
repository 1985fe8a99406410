// Ganze Läufe des Ringmodells (800 Objekte) über Simuliere mit verwerfender Ausgabe,
// gegen dasselbe Modell als natives C++ ohne Prüfungen, und kelvora-sim auf der
// Modelldatei. Zähler: Zeit je Objektauswertung und Allokationen je Lauf (bei
// gleicher Zahl für 500 und 5000 Schritte wächst der Speicher nicht mit).

#include "Benchhilfe.h"
#include "Ringmodell.h"

#include "cli/KelvoraSim.h"
#include "equations/Uebersetzer.h"
#include "model/Modelldatei.h"
#include "simulation/Simulation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <new>
#include <sstream>

namespace {

// Objektauswertungen je Schritt: Euler 800; Runge-Kutta vier Durchgänge über 600
// Hilfsgrößen und Flüsse und vier Raten je Zustand.
double AuswertungenJeSchritt(bool euler) {
    // Runge-Kutta comes to 2400 + 800 = 3200 evaluations, four times the Euler count, so the time
    // per evaluation stays comparable between both methods.
    return euler ? 800.0 : 4 * 600.0 + 4 * 200.0;
}

// A run over n steps is counted as n + 1 points, matching the count passed to the native loops:
// 500 Euler steps give 501 * 800 = 400800 evaluations. The flags multiply this by the iterations,
// divide by the time and invert the rate, which leaves seconds per evaluation.
void Zaehler(benchmark::State& state, bool euler, int schritte, long allokationen) {
    state.counters["s_je_Auswertung"] = benchmark::Counter(
        (schritte + 1) * AuswertungenJeSchritt(euler),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["Allokationen"] = double(allokationen);
}

void BM_Simuliere(benchmark::State& state) {
    const bool euler = state.range(0) != 0;
    const int schritte = int(state.range(1));
    // The end time follows from the step width 0.1: 500 steps end at 50, 5000 at 500.
    Modell m = ringmodell::Baue(schritte * 0.1, euler);
    // Created once outside the loop, so its construction is neither timed nor counted as an
    // allocation.
    Laufumgebung umgebung;
    long allokationen = 0;
    for (auto _ : state) {
        const long vorher = Allokationen.load();
        if (umgebung.Lauf(m) != Laufergebnis::Abgeschlossen)
            state.SkipWithError("Lauf nicht abgeschlossen");
        // Overwritten in each pass, so the counter shows the allocations of the last run, not a
        // sum or mean.
        allokationen = Allokationen.load() - vorher;
    }
    Zaehler(state, euler, schritte, allokationen);
}

void BM_Nativ(benchmark::State& state) {
    const bool euler = state.range(0) != 0;
    const int schritte = int(state.range(1));
    ringmodell::Werte w;
    for (auto _ : state) {
        if (euler)
            ringmodell::EulerLauf(w, schritte + 1, 0.1);
        else
            ringmodell::RungeKuttaLauf(w, schritte + 1, 0.1);
        benchmark::DoNotOptimize(w);
        benchmark::ClobberMemory();
    }
    // The zero is passed in as a fixed value; allocations are not counted for the native loops.
    Zaehler(state, euler, schritte, 0);
}

// The file is written on the first call only; later calls return the stored path. Both benchmarks
// that use it call this before their timing loop, so writing is not measured.
std::string Modelldatei() {
    static const std::string pfad = [] {
        const auto p = std::filesystem::temp_directory_path() / "kelvora_ringmodell.dyn";
        // The end time 500 corresponds to 5000 steps of 0.1. BM_FaktorZuNativ passes no end time
        // of its own and depends on this value; the method is set on the command line by both
        // callers.
        const Modell m = ringmodell::Baue(500, true);
        if (SchreibeModell(p.string(), m.Objekte, m.Numerik) != 0) std::abort();
        return p.string();
    }();
    return pfad;
}

// Wie auf der Kommandozeile: Datei lesen, übersetzen, rechnen, drei Spalten schreiben.
void BM_KelvoraSim(benchmark::State& state) {
    const bool euler = state.range(0) != 0;
    const int schritte = int(state.range(1));
    // The end time is an integer division that fits the step width 0.1: 5000 steps give 500. A
    // step count that is not a multiple of ten would be cut off, 505 to 50.
    const std::vector<std::string> argumente = {Modelldatei(),
                                                "--methode",
                                                euler ? "euler" : "runge-kutta",
                                                "--endzeit",
                                                std::to_string(schritte / 10),
                                                "--spalten",
                                                "S0,S1,F0",
                                                "-o",
                                                "/dev/null"};
    long allokationen = 0;
    for (auto _ : state) {
        // Created before the counter is read, so allocations made by constructing the streams are
        // left out, while those made by writing to them during the call are included.
        std::ostringstream aus, fehler;
        const long vorher = Allokationen.load();
        if (KelvoraSim(argumente, aus, fehler) != SimErfolg) state.SkipWithError("kelvora-sim");
        allokationen = Allokationen.load() - vorher;
    }
    Zaehler(state, euler, schritte, allokationen);
}

// CPU time of the calling thread in seconds. Time in which the thread is displaced does not count,
// and neither would work done on other threads.
double CpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Faktor zu nativ, abwechselnd gemessen (Rechenzeit des Threads): auf einer belasteten
// Maschine treffen Störungen beide Seiten gleich. Median der Faktoren je Runde.
// Zweites Argument: 0 Simuliere, 1 kelvora-sim auf der Modelldatei.
void BM_FaktorZuNativ(benchmark::State& state) {
    const bool euler = state.range(0) != 0;
    const bool kommandozeile = state.range(1) != 0;
    // Must agree with the end time stored by Modelldatei, because the arguments below do not set
    // one. Otherwise the command line run and the native loop would cover different numbers of
    // steps.
    constexpr int schritte = 5000;
    Modell m = ringmodell::Baue(schritte * 0.1, euler);
    StilleMeldung meldung;
    Uebersetzer uebersetzer(meldung);
    uebersetzer.LerneFunktionen();
    KeineAusgaben ausgaben;
    OhneWartecursor cursor;
    const std::vector<std::string> argumente = {
        Modelldatei(), "--methode", euler ? "euler" : "runge-kutta", "--spalten", "S0,S1,F0",
        "-o",          "/dev/null"};
    ringmodell::Werte w;
    std::vector<double> faktoren;
    for (auto _ : state) {
        const double t0 = CpuSekunden();
        if (kommandozeile) {
            std::ostringstream aus, fehler;
            if (KelvoraSim(argumente, aus, fehler) != SimErfolg) state.SkipWithError("kelvora-sim");
        } else if (Simuliere(m, uebersetzer, meldung, ausgaben, cursor) !=
                   Laufergebnis::Abgeschlossen) {
            state.SkipWithError("Lauf nicht abgeschlossen");
        }
        // Ends the first measurement and starts the second, so both sides run directly after each
        // other within one pass.
        const double t1 = CpuSekunden();
        if (euler)
            ringmodell::EulerLauf(w, schritte + 1, 0.1);
        else
            ringmodell::RungeKuttaLauf(w, schritte + 1, 0.1);
        benchmark::DoNotOptimize(w);
        const double t2 = CpuSekunden();
        // One factor per pass: 60 ms against 20 ms native gives 3.
        faktoren.push_back((t1 - t0) / (t2 - t1));
    }
    std::sort(faktoren.begin(), faktoren.end());
    // With the 15 registered iterations this is index 7, the middle of the sorted factors, so a
    // few disturbed passes do not shift it. The check for empty covers the case that no pass was
    // recorded.
    state.counters["Faktor"] = faktoren.empty() ? 0.0 : faktoren[faktoren.size() / 2];
}

// Beide Rechnungen müssen dasselbe ergeben, sonst vergleicht der Benchmark Äpfel mit Birnen.
void PruefeGleichheit() {
    for (bool euler : {true, false}) {
        // The end time 50 means 500 steps, hence the 501 passed to the native loops below.
        Modell m = ringmodell::Baue(50, euler);
        StilleMeldung meldung;
        Uebersetzer uebersetzer(meldung);
        uebersetzer.LerneFunktionen();
        KeineAusgaben ausgaben;
        OhneWartecursor cursor;
        if (Simuliere(m, uebersetzer, meldung, ausgaben, cursor) != Laufergebnis::Abgeschlossen)
            std::abort();
        ringmodell::Werte w;
        if (euler)
            ringmodell::EulerLauf(w, 501, 0.1);
        else
            ringmodell::RungeKuttaLauf(w, 501, 0.1);
        double abweichung = 0;
        for (int i = 0; i < ringmodell::Zellen; ++i) {
            // After the run Wert holds the final value of the state, which is compared with the
            // cell of the same index in w.S.
            const double s = m.Objekte.FindeName("S" + std::to_string(i))->Wert;
            abweichung = std::max(abweichung, std::fabs(s - w.S[std::size_t(i)]) / std::fabs(s));
        }
        // Goes to the error stream and so stays apart from benchmark results on standard output.
        std::cerr << (euler ? "Euler" : "Runge-Kutta")
                  << ": größte relative Abweichung Simuliere/nativ " << abweichung << '\n';
        // Small differences from rounding are accepted; from a relative deviation of 1e-9 on the
        // program ends before a single benchmark has run.
        if (!(abweichung < 1e-9)) std::abort();
    }
}

} // namespace

// The first argument selects the method, 1 for Euler and 0 for Runge-Kutta, the second is the
// number of steps. Two lengths are needed to see whether allocations grow with the run.
BENCHMARK(BM_Simuliere)->ArgsProduct({{1, 0}, {500, 5000}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nativ)->ArgsProduct({{1, 0}, {5000}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KelvoraSim)->ArgsProduct({{1, 0}, {500, 5000}})->Unit(benchmark::kMillisecond);
// The fixed, odd number of iterations gives the median a true middle element.
BENCHMARK(BM_FaktorZuNativ)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// Written out instead of using BENCHMARK_MAIN, so that the comparison of both calculations can run
// between reading the options and the first benchmark.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    PruefeGleichheit();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
