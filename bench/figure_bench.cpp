// A figure of a 1000-bin histogram in each file type, at the default sizes (PNG four times
// Image1, SVG and PDF 120 x 90 mm), made in memory as "Save figure…" and pathscope-batch
// --figure make it before writing. Saving should feel immediate: the target is under 100 ms.
#include "pathscope/views/ui/figure_writer.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>

namespace {

using namespace pathscope;

constexpr int kBins = 1000;

FigureDrawing Histogram() {
    static THistogram bins(kBins);
    HistogramResults r;
    r.BinCount = kBins;
    r.HistogramMin = -3.7;
    r.HistogramMax = 12.2;
    for (int i = 0; i < kBins; ++i) {
        const double z = (i - kBins / 2.0) / (kBins / 8.0);
        bins[static_cast<std::size_t>(i)].Count =
            static_cast<std::int32_t>(std::lround(5000 * std::exp(-z * z / 2)));
        r.PeakCount = std::max(r.PeakCount, bins[static_cast<std::size_t>(i)].Count);
        r.CountedRows += bins[static_cast<std::size_t>(i)].Count;
    }
    return HistogramFigure(bins, r, kBins / 3, QStringLiteral("vx"), QStringLiteral("Count"), '.');
}

void Figure(benchmark::State& state, FigureFormat format, FigureSize size) {
    const FigureDrawing drawing = Histogram();
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderFigure(drawing, format, size));
}

BENCHMARK_CAPTURE(Figure, png_1172x1156, FigureFormat::Png, FigureSize{1172, 1156})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Figure, svg_120x90mm, FigureFormat::Svg, FigureSize{120, 90})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Figure, pdf_120x90mm, FigureFormat::Pdf, FigureSize{120, 90})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return RunBenchmarksWithQt<QGuiApplication>(argc, argv);
}
