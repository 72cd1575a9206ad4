// Building the 3D view's scene from a million points: every redraw (each mouse move of a drag)
// builds it again before the segments are sent, so it must stay well inside a frame.
// Colouring per trajectory and by the quantity; into a scene whose buffers are kept from the
// last redraw, and into a fresh one (the first redraw).
#include "pathscope/view3d/scene.h"
#include "view3d_tracks.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pathscope;

SceneInput Input(bool byQuantity) {
    SceneInput in;
    in.table = &view3d_bench::Tracks();
    in.selection.settings.FilterOn[criterion::MinLength] = true;
    in.selection.ScrollBar2Position = 0;
    in.selection.ScrollBar1Position = 5000;
    in.maxima = {1000, 1000, 5000};
    in.ColourByQuantity = byQuantity;
    in.HistogramMin = 0;
    in.HistogramMax = 200;
    in.HistogramColumn = col::AbsV;
    in.RadialDone = true;
    in.centreX = "500";
    in.centreY = "500";
    return in;
}

void BuildSceneRedraw(benchmark::State& state) {
    const SceneInput in = Input(state.range(0) != 0);
    Scene3D scene;
    BuildScene(in, scene);
    for (auto _ : state) {
        BuildScene(in, scene);
        benchmark::DoNotOptimize(scene.vertices.data());
    }
    state.counters["segments"] = static_cast<double>(scene.SegmentCount());
}
BENCHMARK(BuildSceneRedraw)->ArgName("byQuantity")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BuildSceneFirst(benchmark::State& state) {
    const SceneInput in = Input(false);
    for (auto _ : state) {
        Scene3D scene = BuildScene(in);
        benchmark::DoNotOptimize(scene.vertices.data());
    }
}
BENCHMARK(BuildSceneFirst)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
