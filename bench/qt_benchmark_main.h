#pragma once
// The main() of a benchmark program that draws with Qt: the application object of type App
// (QGuiApplication for pictures, QApplication for windows) lives while the benchmarks run.
#include <benchmark/benchmark.h>

template <class App> int RunBenchmarksWithQt(int argc, char** argv) {
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
