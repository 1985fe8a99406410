// Zeit für ein Bild der Wertetabelle mit 100 000 Zeilen und 15 Spalten, oben,
// in der Mitte und am Ende (Ziel: unter 4 ms), und für das Füllen durch einen
// Lauf. Der Zähler "Bytes/Zeile" zeigt den Speicher der Zeilen.

#include "GuiBenchmark.h"
#include "model/Objekte.h"
#include "output/Tabellenzeilen.h"
#include "output/Wertetabelle.h"
#include "output/ui/Zeilenansicht.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int Zeilen = 100000;

ObjektListe FuenfzehnSpalten() {
    ObjektListe l;
    for (int s = 1; s <= 15; ++s) {
        auto* z =
            l.Einfuegen(std::make_unique<ZustandObjekt>(0, 0, "Bestand_" + std::to_string(s)));
        z->Spalte = static_cast<std::int16_t>(s);
    }
    return l;
}

void Setze(ObjektListe& l, int schritt) {
    int s = 0;
    for (const auto& o : l) {
        ++s;
        o->Wert = std::sin(schritt * 0.001 + s) * 1000.0 * s;
    }
}

// Gefüllt wie von einem Lauf mit 100 000 gespeicherten Schritten.
const Zeilenspeicher& Tabelle() {
    static ObjektListe objekte = FuenfzehnSpalten();
    static NumerikParameter numerik(0.0, (Zeilen - 1) * 0.5, 0.5, 0.5, true);
    static const std::int16_t stellen = 3;
    static Wertetabelle tabelle(stellen);
    if (tabelle.Zeilen().Leer()) {
        Laufstand lauf{objekte, numerik, 0.0, Zeilen - 1, 1};
        tabelle.Tabellenkopf(lauf);
        for (int k = 0; k < Zeilen; ++k) {
            Setze(objekte, k);
            lauf.Zeit = k * 0.5;
            tabelle.Tabellenzeile(lauf);
        }
    }
    return tabelle.Zeilen();
}

// Ein Bild der Ansicht (1024 × 768) bei der Zeile state.range(0) in Promille.
void Zeichnen(benchmark::State& state) {
    const Zeilenspeicher& zeilen = Tabelle();
    Zeilenansicht ansicht(zeilen, 255);
    ansicht.setAttribute(Qt::WA_DontShowOnScreen);
    ansicht.resize(1024, 768);
    ansicht.show();
    QApplication::processEvents();
    const int ziel = static_cast<int>(state.range(0) * static_cast<long>(zeilen.Anzahl()) / 1000);
    ansicht.RolleZu(ziel, 0);
    QImage bild(ansicht.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        ansicht.viewport()->render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["Zeile"] = ansicht.verticalScrollBar()->value();
    state.counters["Bytes/Zeile"] =
        static_cast<double>(zeilen.Bytes()) / static_cast<double>(zeilen.Anzahl());
}
BENCHMARK(Zeichnen)->Arg(0)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// Eine Datenzeile mit 15 Werten, wie sie ein Lauf je gespeichertem Schritt anhängt.
void Datenzeilen(benchmark::State& state) {
    ObjektListe l = FuenfzehnSpalten();
    Zeilenspeicher z;
    int k = 0;
    for (auto _ : state) {
        Setze(l, ++k);
        z.Anhaengen(Datenzeile(l, k * 0.5, 0.5, 3));
        if (z.Anzahl() == Zeilen) z.Leeren();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Datenzeilen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return LaufeGuiBenchmarks(argc, argv);
}
