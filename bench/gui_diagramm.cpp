// Zeit für ein Neuzeichnen der Diagramme über QtZeichenflaeche in ein Bild außerhalb
// des Bildschirms: vier Kurven zu je 5000 Punkten (Ziel: unter 8 ms) und eine
// Phasenbahn aus 1 000 000 Punkten eines Laufs (Ziel: unter 30 ms); dazu der Platz
// je Punkt.

#include "GuiBenchmark.h"
#include "equations/Uebersetzer.h"
#include "model/Modelldatei.h"
#include "output/Diagrammfenster.h"
#include "output/Laufausgaben.h"
#include "output/Skalenwert.h"
#include "platform/ui/QtZeichenflaeche.h"
#include "simulation/Simulation.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Answers each message with Ok at once, so a run in Phasenbahn cannot wait for a click.
struct OhneMeldung final : Meldung {
    MeldungAntwort Zeige(const std::string&, const std::string&, MeldungSymbol,
                         MeldungKnoepfe) override {
        return MeldungAntwort::Ok;
    }
};

// Shared drawing loop for both benchmarks; the two arguments are width and height of the image.
// The caller fills the window beforehand, so only drawing is timed.
void Zeichne(benchmark::State& state, Diagrammfenster& fenster) {
    QImage bild(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                QImage::Format_ARGB32_Premultiplied);
    fenster.SetzeGroesse(bild.width(), bild.height());
    for (auto _ : state) {
        // Clearing belongs to each pass and is measured too; otherwise the curves would be painted
        // over the previous picture.
        bild.fill(Qt::white);
        QPainter maler(&bild);
        QtZeichenflaeche flaeche(maler);
        fenster.Zeichne(flaeche);
        // Ends painting before the pixels are read in the next line.
        maler.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// Vier gedämpfte Schwingungen über 0 bis 500, je 5000 gespeicherte Schritte.
void Zeitkurven(benchmark::State& state) {
    Diagrammfenster fenster(true, true, true, false);
    for (int k = 1; k <= 4; ++k) {
        const int nummer = fenster.KurvenNummer(k);
        fenster.Bild().SetzeKurvenname(nummer, "Kurve_" + std::to_string(k));
        for (int i = 0; i < 5000; ++i) {
            const double t = i * 0.1;
            // The sine term stays within 40 around 50, so values lie between 10 and 90, which is
            // why the scale below ends at the rounded 90. The last t is 499.9, just inside the
            // axis end of 500.
            fenster.Bild().NeuerPunkt(nummer, t,
                                      50 + 40 * std::exp(-t / 300) * std::sin(t / (3 + k)));
        }
    }
    fenster.SetzeAchsentitel("Zeit", "");
    fenster.SetzeSkalierung(0, 500, 0, RundeSkalenwert(90));
    Zeichne(state, fenster);
    state.counters["Punkte"] = 4 * 5000;
}
BENCHMARK(Zeitkurven)->Args({760, 540})->Args({1900, 1000})->Unit(benchmark::kMillisecond);

// Das Beispiel Räuber und Beute mit dt = 0,0001: der Lauf gibt dem Phasendiagramm
// eine Million Punkte (die Bahn umläuft ihren Kreis acht Mal).
struct Phasenlauf final : Ausgabefenster, Diagrammziel {
    Diagrammfenster Fenster{true, true, true, false};
    // The run gets no time diagram and no table, only the phase diagram that this object itself
    // provides.
    Diagrammziel* AktuellesZeitdiagramm() override { return nullptr; }
    Diagrammziel* AktuellesPhasendiagramm() override { return this; }
    Tabellenziel* AktuelleTabelle() override { return nullptr; }
    Diagrammfenster& Diagrammbild() override { return Fenster; }
    // Requests to redraw are ignored, so the run only collects points and drawing happens later in
    // Zeichne.
    void NeuZeichnen() override {}
};

void Phasenbahn(benchmark::State& state) {
    Phasenlauf lauf;
    lauf.Fenster.AnfangMarkieren = true;
    Modell modell;
    OhneMeldung meldung;
    if (LiesModell(KELVORA_QUELLEN "/examples/raeuber_beute.dyn", modell) != StromOk) {
        state.SkipWithError("Beispiel fehlt");
        return;
    }
    modell.Numerik.Dt = 0.0001;
    // Roles 1 and 2 follow the order of the axis titles set after the run.
    modell.Objekte.FindeName("Beute")->Phasenrolle = 1;
    // The name is looked up with ä as the single byte E4, as in Latin-1. The escape ends there
    // because u is not a hex digit.
    modell.Objekte.FindeName("R\xE4uber")->Phasenrolle = 2;
    Uebersetzer sprache(meldung);
    sprache.LerneFunktionen();
    Ausgabewahl wahl;
    Laufausgaben ausgaben(lauf, wahl, {});
    OhneWartecursor warten;
    // The run takes place once before the timing loop. If it does not finish, the benchmark is
    // skipped, since the point count would be wrong.
    if (Simuliere(modell, sprache, meldung, ausgaben, warten) != Laufergebnis::Abgeschlossen) {
        state.SkipWithError("Lauf misslungen");
        return;
    }
    const auto& punkte = lauf.Fenster.Bild().Kurve(lauf.Fenster.KurvenNummer(1))->Punktliste;
    lauf.Fenster.SetzeAchsentitel("Beute", "Räuber");
    Zeichne(state, lauf.Fenster);
    state.counters["Punkte"] = static_cast<double>(punkte.size());
    // Uses the capacity, not the size, so reserved but unused space counts: room for 1.5 million
    // points holding 1 million gives 1.5 times sizeof(Kurvenpunkt).
    state.counters["Bytes_je_Punkt"] =
        static_cast<double>(punkte.capacity() * sizeof(Kurvenpunkt)) /
        static_cast<double>(punkte.size());
}
BENCHMARK(Phasenbahn)->Args({760, 540})->Args({1900, 1000})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return LaufeGuiBenchmarks(argc, argv);
}
