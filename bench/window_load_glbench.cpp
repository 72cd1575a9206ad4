// The Load button of the window on a large track file: from the moment the file dialog gives
// its answer to the repainted window with every view drawn (the handler runs to its end, then
// the window paints), in a window just opened and in one that shows the file already.
// Counters: CPU of the whole process per load (all threads, the load alone) and the peak
// resident memory.
//
// The file is LAB_BENCH_TRACKS (scripts/run-benchmarks.sh makes it); needs a display (the 3D
// view is OpenGL): run it under xvfb-run.
#include "pathscope/app/form1.h"
#include "process_counters.h"
#include "qt_benchmark_main.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace pathscope::app;

QString TrackFilePath() {
    const char* env = std::getenv("LAB_BENCH_TRACKS");
    return QString::fromLocal8Bit(env ? env : "tracks_1M.txt");
}

// A window of its own, its dialog answered by `file`, shown and idle.
struct Window {
    QTemporaryDir config;
    QStringList messages;
    std::unique_ptr<TForm1> form;
    QPushButton* load = nullptr;

    explicit Window(const QString& file) {
        TForm1Options o;
        o.decimalSep = '.';
        o.configDir = config.path();
        o.chooseFile = [file](const QString&) { return file; };
        o.showMessage = [this](const QString& text) { messages << text; };
        form = std::make_unique<TForm1>(std::move(o));
        form->show();
        QApplication::processEvents();
        load = form->findChild<QPushButton*>(QStringLiteral("Button1"));
    }

    // Button1, then the window painted; false with a message when the file was not loaded.
    bool Load(benchmark::State& state) {
        load->click();
        form->repaint();
        QApplication::processEvents();
        if (messages.isEmpty() && form->Session().FileLoaded()) return true;
        state.SkipWithError(("the file was not loaded: " + messages.join(' ')).toStdString().c_str());
        return false;
    }
};

// The first load of a window just opened.
void BM_WindowFirstLoad(benchmark::State& state) {
    const QString file = TrackFilePath();
    double cpu = 0; // seconds of the loads alone: making and closing the windows left out
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Window>(file);
        state.ResumeTiming();
        const double before = bench_support::ProcessCpuSeconds();
        if (!window->Load(state)) return;
        cpu += bench_support::ProcessCpuSeconds() - before;
        state.PauseTiming();
        rows = window->form->Session().TrackTable().size() - 1;
        window.reset();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = bench_support::PeakMiB();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_WindowFirstLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The file loaded again into a window that shows it: the old tables stay until the new file
// has been read whole (a file that is refused leaves the data on screen), so the memory holds
// two tables for a moment.
void BM_WindowReload(benchmark::State& state) {
    Window window(TrackFilePath());
    if (!window.load || !window.Load(state)) return;
    const bench_support::ProcessCounters process;
    for (auto _ : state)
        if (!window.Load(state)) return;
    process.Report(state);
}
BENCHMARK(BM_WindowReload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithQt<QApplication>(argc, argv);
}
