// Zeit für ein Neuzeichnen: ein Modell aus 500 Objekten über QtZeichenflaeche in ein
// Bild außerhalb des Bildschirms (Ziel: unter 16 ms).

#include "GuiBenchmark.h"
#include "editor/Symbole.h"
#include "model/Objekte.h"
#include "platform/ui/QtZeichenflaeche.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

template <class T, class... A> T* Neu(ObjektListe& l, A&&... a) {
    return l.Einfuegen(std::make_unique<T>(std::forward<A>(a)...));
}

// 50 Gruppen zu je 10 Objekten (2 Wolken, 2 Zustände, 3 Flüsse, 1 Hilfsgröße,
// 2 Pfeile), in 5 Spalten und 10 Zeilen.
ObjektListe Modell500() {
    ObjektListe l;
    for (int g = 0; g < 50; ++g) {
        const int x = 40 + (g % 5) * 500;
        const int y = 40 + (g / 5) * 120;
        const std::string n = std::to_string(g);
        auto* q = Neu<Wolke>(l, x, y);
        auto* a = Neu<ZustandObjekt>(l, x + 120, y, "Bestand_A" + n);
        auto* b = Neu<ZustandObjekt>(l, x + 280, y + 30, "Bestand_B" + n);
        auto* s = Neu<Wolke>(l, x + 420, y + 30);
        auto* zu = Neu<VentilObjekt>(l, 0, 0, "Zufluss" + n, q, a);
        Neu<VentilObjekt>(l, 0, 0, "Uebergang" + n, a, b);
        Neu<VentilObjekt>(l, 0, 0, "Abfluss" + n, b, s);
        auto* w = Neu<WertObjekt>(l, x + 40, y + 70, "Rate" + n);
        Neu<WirkPfeilObjekt>(l, w, zu);
        Neu<WirkPfeilObjekt>(l, a, zu);
        a->Definiert = g % 2 == 0;
        w->Tabellenart = static_cast<std::uint8_t>(g % 3);
    }
    return l;
}

void Zeichnen(benchmark::State& state) {
    const ObjektListe liste = Modell500();
    QImage bild(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        bild.fill(Qt::white);
        QPainter maler(&bild);
        QtZeichenflaeche flaeche(maler);
        ZeichneModell(flaeche, liste);
        maler.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["Objekte"] = liste.Anzahl();
}
// ganzes Modell sichtbar; nur ein Fenster groß (der Rest wird abgeschnitten)
BENCHMARK(Zeichnen)->Args({2560, 1280})->Args({1024, 768})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return LaufeGuiBenchmarks(argc, argv);
}
