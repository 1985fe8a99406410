#pragma once
// Gemeinsamer Start der Benchmarks mit Qt: ohne Anzeige offscreen, eine
// QApplication (auch für Widgets), dann Google Benchmark.

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

inline int LaufeGuiBenchmarks(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
