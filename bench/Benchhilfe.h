#pragma once
// Für Benchmark-Programme (je Programm eine Quelldatei, die dies einbindet):
// Allokationen zählen über einen eigenen globalen operator new auf malloc, und
// was ein Lauf ohne Oberfläche braucht.

#include "equations/Uebersetzer.h"
#include "platform/Meldung.h"
#include "platform/Wartecursor.h"
#include "simulation/Ausgaben.h"
#include "simulation/Simulation.h"

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

inline std::atomic<long> Allokationen{0};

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

class StilleMeldung : public Meldung {
public:
    MeldungAntwort Zeige(const std::string& text, const std::string& titel, MeldungSymbol,
                         MeldungKnoepfe) override {
        std::cerr << titel << ": " << text << '\n';
        return MeldungAntwort::Ok;
    }
};

// Meldung, Uebersetzer mit den eingebauten Funktionen, verwerfende Ausgaben.
struct Laufumgebung {
    StilleMeldung Melder;
    Uebersetzer U{Melder};
    KeineAusgaben Aus;
    OhneWartecursor Cursor;

    Laufumgebung() { U.LerneFunktionen(); }
    Laufergebnis Lauf(Modell& m) { return Simuliere(m, U, Melder, Aus, Cursor); }
};
