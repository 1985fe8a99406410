// Zeit je Auswertung: übersetzte Gleichungen (Auswerten, mit allen
// Bereichsprüfungen) gegen dieselben Ausdrücke als C++ (ohne Prüfungen), dazu
// die Rechnung Knoten für Knoten (Berechne). Jede Form liest die Modellwerte
// bei jedem Aufruf aus dem Speicher; die C++-Form ist eine eigene, nicht
// eingebettete Funktion, wie ein Aufruf je Objekt und Schritt.
//
// Verhältnis je Ausdruck: Zähler baum_x von Verhaeltnis/i (Baum durch C++),
// knoten_x für die Rechnung Knoten für Knoten.

#include "equations/Gleichungsbaum.h"
#include "equations/Uebersetzer.h"
#include "platform/Meldung.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#if defined(__clang__)
// Clang does not know noipa, so it gets noinline alone, which keeps the call itself.
#define NICHT_EINBETTEN [[gnu::noinline]]
#else
// GCC's noipa goes further than noinline: it also stops cloning and any conclusions about the body
// at the call site, so the native side pays for a real call.
#define NICHT_EINBETTEN [[gnu::noipa]]
#endif

namespace {

// The C++ functions read these values by reference, the compiled equations through bound
// addresses. They also fix which branches run: A is below B, so the conditional takes its second
// branch.
struct Werte {
    double S = 100, A = 1.3, B = 2.7, C = 0.5, X = 7.5;
    std::array<double, 20> N{};
};

// Has static storage because the Umgebung constructor binds the addresses of its fields. N holds
// zeros until that constructor writes 1 to 20.
Werte werte;

// The same points appear as text in the TABELLE entry of Ausdruecke, so both must change together.
// The search in NTabelle needs the x values in ascending order.
constexpr std::array<std::array<double, 2>, 11> Punkte{{{0, 0},
                                                        {1, 1},
                                                        {2, 4},
                                                        {3, 9},
                                                        {4, 16},
                                                        {5, 25},
                                                        {6, 36},
                                                        {7, 49},
                                                        {8, 64},
                                                        {9, 81},
                                                        {10, 100}}};

NICHT_EINBETTEN double NZustand(const Werte& w) {
    return w.S * 0.1;
}
NICHT_EINBETTEN double NBruch(const Werte& w) {
    return w.A * w.B / (w.C + 1);
}
NICHT_EINBETTEN double NMaxMin(const Werte& w) {
    // With the given values sin(1.3) is about 0.964, which is below B and above C, so the sine
    // passes through both limits.
    return std::max(std::min(std::sin(w.A), w.B), w.C);
}
NICHT_EINBETTEN double NWenn(const Werte& w) {
    return w.A > w.B ? w.A * 2 : w.B;
}
NICHT_EINBETTEN double NSumme(const Werte& w) {
    const auto& n = w.N;
    // Added from left to right in the order that Summentext writes the names; with N filled from 1
    // to 20 the result is 210.
    return n[0] + n[1] + n[2] + n[3] + n[4] + n[5] + n[6] + n[7] + n[8] + n[9] + n[10] + n[11] +
           n[12] + n[13] + n[14] + n[15] + n[16] + n[17] + n[18] + n[19];
}
NICHT_EINBETTEN double NTabelle(const Werte& w) {
    const double x = w.X;
    // The loop condition is written as a negated "greater", so a NaN runs to the end and comes out
    // of the interpolation as NaN; with "less or equal" it would stop at once and return the first
    // y.
    std::size_t i = 0;
    while (i < Punkte.size() && !(Punkte[i][0] > x)) ++i;
    // No point lies to the right when x is 10 or more. Stepping back to the last index keeps
    // Punkte[i] valid, and x = 10 exactly still interpolates to 81 + 1 * 19 = 100.
    if (i == Punkte.size()) i = Punkte.size() - 1;
    // Left of the first point there is no Punkte[i - 1], so the first y is held.
    if (i == 0) return Punkte[0][1];
    // Beyond the last point its y is held instead of extending the last slope.
    if (x > Punkte.back()[0]) return Punkte.back()[1];
    const auto& a = Punkte[i - 1];
    const auto& b = Punkte[i];
    return a[1] + (x - a[0]) * ((a[1] - b[1]) / (a[0] - b[0]));
}
NICHT_EINBETTEN double NPotenz(const Werte& w) {
    return std::pow(w.A, 1.5);
}

// One case to measure: the equation text and its C++ twin must describe the same calculation,
// which the Umgebung constructor checks.
struct Ausdruck {
    const char* Name;
    std::string Text;
    double (*Nativ)(const Werte&);
};

// Yields N1+N2 and so on up to N20, the names that the Umgebung constructor binds to werte.N.
std::string Summentext() {
    std::string t = "N1";
    for (int i = 2; i <= 20; ++i) t += "+N" + std::to_string(i);
    return t;
}

// The position in this array is the benchmark argument and also the index into Baeume. A new row
// therefore needs a larger array size here and a higher upper bound in each DenseRange below.
const std::array<Ausdruck, 7>& Ausdruecke() {
    static const std::array<Ausdruck, 7> a{{
        {"1_Zustand_mal_Konstante", "S*0.1", &NZustand},
        {"2_A_mal_B_durch_C_plus_1", "A*B/(C+1)", &NBruch},
        {"3_MAX_MIN_SIN", "MAX(MIN(SIN(A);B);C)", &NMaxMin},
        {"4_WENN", "WENN(A>B;A*2;B)", &NWenn},
        {"5_Summe_20_Namen", Summentext(), &NSumme},
        {"6_TABELLE_11_Punkte",
         "TABELLE(X)((0;0)(1;1)(2;4)(3;9)(4;16)(5;25)(6;36)(7;49)(8;64)(9;81)(10;100))", &NTabelle},
        {"7_Potenz", "A^1.5", &NPotenz},
    }};
    return a;
}

// Holds the compiler and one finished tree per expression. The constructor binds the variables
// first, then compiles and checks, so the benchmarks start only with trees that match their C++
// form.
class Umgebung {
public:
    Umgebung() {
        u.LerneFunktionen();
        u.BindeVariable("S", &werte.S, nullptr, nullptr);
        u.BindeVariable("A", &werte.A, nullptr, nullptr);
        u.BindeVariable("B", &werte.B, nullptr, nullptr);
        u.BindeVariable("C", &werte.C, nullptr, nullptr);
        u.BindeVariable("X", &werte.X, nullptr, nullptr);
        // The index is shifted by one: N[0] gets 1 and is bound as N1, N[19] gets 20 and is bound
        // as N20.
        for (std::size_t i = 0; i < werte.N.size(); ++i) {
            werte.N[i] = static_cast<double>(i + 1);
            u.BindeVariable("N" + std::to_string(i + 1), &werte.N[i], nullptr, nullptr);
        }
        // Trees are appended in the order of Ausdruecke, and a failure ends the program, so
        // Baeume[i] belongs to Ausdruecke()[i] without gaps.
        for (const Ausdruck& a : Ausdruecke()) {
            auto baum = u.Uebersetze(a.Text, nullptr);
            if (!baum) {
                std::fprintf(stderr, "übersetzt nicht: %s\n", a.Text.c_str());
                std::abort();
            }
            // Gegenprobe: gleicher Wert wie C++ (bis auf Rundung), kein Fehler.
            const double x = u.Auswerten(baum.get());
            const double n = a.Nativ(werte);
            // The tolerance is relative: for the sum of 210 it allows about 2.1e-10. An expected
            // value of 0 would need an exact match.
            if (u.RechenFehler != Laufzeitfehler::Keiner ||
                std::fabs(x - n) > 1e-12 * std::fabs(n)) {
                std::fprintf(stderr, "%s: %.17g gegen %.17g\n", a.Name, x, n);
                std::abort();
            }
            Baeume.push_back(std::move(baum));
        }
    }
    // Must stay declared before u, because members are built in this order and u is initialised
    // with it.
    AufzeichnendeMeldung meldung;
    Uebersetzer u{meldung};
    std::vector<std::unique_ptr<Ausdrucksbaum>> Baeume;
};

// Built on the first call and then shared. The benchmarks fetch it before their timing loop, so
// compiling and checking are not measured.
Umgebung& Welt() {
    static Umgebung umgebung;
    return umgebung;
}

void Nativ(benchmark::State& state) {
    const Ausdruck& a = Ausdruecke()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.Nativ(werte));
        // Makes the compiler assume that memory has changed, so values from the previous pass
        // cannot be reused.
        benchmark::ClobberMemory();
    }
    state.SetLabel(a.Name);
}

void Baum(benchmark::State& state) {
    Umgebung& w = Welt();
    const Ausdrucksbaum* baum = w.Baeume[static_cast<std::size_t>(state.range(0))].get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.u.Auswerten(baum));
        benchmark::ClobberMemory();
    }
    state.SetLabel(Ausdruecke()[static_cast<std::size_t>(state.range(0))].Name);
}

void KnotenFuerKnoten(benchmark::State& state) {
    Umgebung& w = Welt();
    // The cast is unchecked and relies on Uebersetze having produced a Gleichungsbaum; it is
    // needed to reach Wurzel.
    const auto& baum =
        static_cast<const Gleichungsbaum&>(*w.Baeume[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state) {
        // Berechne is called directly here, so the error state is cleared by hand before each
        // call. The assignment is part of the measured time.
        w.u.RechenFehler = Laufzeitfehler::Keiner;
        benchmark::DoNotOptimize(w.u.Berechne(baum.Wurzel));
        benchmark::ClobberMemory();
    }
    state.SetLabel(Ausdruecke()[static_cast<std::size_t>(state.range(0))].Name);
}

// Abwechselnd je ein kurzer Block C++ und Baum, das jeweils schnellste Blockmittel
// zählt: so stören fremde Last und Taktwechsel beide Seiten gleich.
template <typename F> double Block(F&& f) {
    // The two clock readings are spread over 2000 calls, while a block stays short enough for the
    // forms to alternate quickly.
    constexpr int Anzahl = 2000;
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < Anzahl; ++k) {
        benchmark::DoNotOptimize(f());
        benchmark::ClobberMemory();
    }
    const auto t1 = std::chrono::steady_clock::now();
    // Mean nanoseconds per call: a block of 40000 ns gives 20 ns.
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / Anzahl;
}

void Verhaeltnis(benchmark::State& state) {
    Umgebung& w = Welt();
    const auto i = static_cast<std::size_t>(state.range(0));
    const Ausdruck& a = Ausdruecke()[i];
    const Ausdrucksbaum* baum = w.Baeume[i].get();
    const auto& knoten = static_cast<const Gleichungsbaum&>(*baum);
    // Start values in nanoseconds, far above any expected block mean, so the first round replaces
    // them.
    double nativ = 1e9, schnell = 1e9, einzeln = 1e9;
    for (auto _ : state) {
        // Each round runs one block per form, which makes 300 * 2000 = 600000 calls for each of
        // the three.
        for (int runde = 0; runde < 300; ++runde) {
            nativ = std::min(nativ, Block([&] { return a.Nativ(werte); }));
            schnell = std::min(schnell, Block([&] { return w.u.Auswerten(baum); }));
            einzeln = std::min(einzeln, Block([&] {
                                   w.u.RechenFehler = Laufzeitfehler::Keiner;
                                   return w.u.Berechne(knoten.Wurzel);
                               }));
        }
    }
    state.counters["nativ_ns"] = nativ;
    state.counters["baum_ns"] = schnell;
    // A factor without unit: 6 ns for the tree against 2 ns native gives 3.
    state.counters["baum_x"] = schnell / nativ;
    state.counters["knoten_x"] = einzeln / nativ;
    state.SetLabel(a.Name);
}

// One iteration is enough because the 300 rounds repeat inside it. The time reported by the
// library covers all blocks together; the counters carry the result.
BENCHMARK(Verhaeltnis)->DenseRange(0, 6)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Nativ)->DenseRange(0, 6);
BENCHMARK(Baum)->DenseRange(0, 6);
BENCHMARK(KnotenFuerKnoten)->DenseRange(0, 6);

} // namespace

BENCHMARK_MAIN();
