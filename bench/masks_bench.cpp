// The mask editor's picture of a million points (see mask_scene.h): for each segment the
// point-in-mask test of its first point against a mask of ten shapes, and its line in pixels of
// the picture at its start size. It runs after every discrete edit, so it should answer at
// once: the target is under 200 ms. Measured on all cores and on one.
#include "mask_scene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mask_scene;

void BM_DrawMasks(benchmark::State& state) {
    const TTabulka& track = Track();
    const TMaska& mask = TenShapes();
    const unsigned threads = static_cast<unsigned>(state.range(0));
    std::size_t green = 0, silver = 0;
    for (auto _ : state) {
        MaskPicture p = DrawMasks(track, mask, kStartFrame, threads);
        green = p.green.size();
        silver = p.silver.size();
        benchmark::DoNotOptimize(p);
    }
    state.counters["green"] = static_cast<double>(green);
    state.counters["silver"] = static_cast<double>(silver);
}
// 0: as many threads as the machine has.
BENCHMARK(BM_DrawMasks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
