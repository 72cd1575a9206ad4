// The mask editor's whole redraw of a million points (see mask_scene.h): the picture computed
// and painted onto the image at its start size, the lines of one colour in one drawing call,
// the outlines in exclusive-or. The target for the redraw after an edit is under 200 ms.
#include "mask_scene.h"
#include "pathscope/masks/ui/mask_painter.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

namespace {

using namespace mask_scene;

void BM_RedrawMaskPicture(benchmark::State& state) {
    const TTabulka& track = Track();
    QImage image(kStartFrame.width, kStartFrame.height, QImage::Format_RGB32);
    for (auto _ : state) {
        const MaskPicture p = DrawMasks(track, TenShapes(), kStartFrame);
        PaintMaskPicture(image, p);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RedrawMaskPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Painting alone, the picture computed once.
void BM_PaintMaskPicture(benchmark::State& state) {
    const MaskPicture p = DrawMasks(Track(), TenShapes(), kStartFrame);
    QImage image(kStartFrame.width, kStartFrame.height, QImage::Format_RGB32);
    for (auto _ : state) {
        PaintMaskPicture(image, p);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintMaskPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// A drag step: the outlines taken away and drawn at the new place.
void BM_DragStep(benchmark::State& state) {
    QImage image = MaskImage(DrawMasks(Track(), TenShapes(), kStartFrame));
    const std::vector<PixelSegment> outlines = DrawShapeOutlines(TenShapes(), kStartFrame);
    for (auto _ : state) {
        XorOutlines(image, outlines);
        XorOutlines(image, outlines);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return RunBenchmarksWithQt<QGuiApplication>(argc, argv);
}
