#include "pathscope/core/derived_steps.h"

namespace pathscope {

DerivedMaxima ComputeDerived(TTabulka& track, TTabulka& traj, const DerivedParams& params,
                             const std::function<void()>& stepProgress,
                             const std::function<bool(int row)>& rowPasses) {
    using namespace detail;
    auto step = [&] {
        if (stepProgress) stepProgress();
    };
    // The trajectory numbers do not change in the pipeline, so one split serves every step.
    const std::vector<std::size_t> chunks = TrajectoryChunks(track);
    // The order is fixed: accelerations need the velocities, the trajectory table needs the
    // lengths, the error columns need the trajectory table.
    step();
    RunChunked(chunks, [&](std::size_t a, std::size_t b) { ScaleRows(track, params, a, b); });
    step();
    RunChunked(chunks, [&](std::size_t a, std::size_t b) {
        VelocityRows(track, params.dt, a, b);
        CurvatureRows(track, a, b);
    });
    step();
    RunChunked(chunks, [&](std::size_t a, std::size_t b) { AccelerationRows(track, params.dt, a, b); });
    step();
    step();
    RunChunked(chunks, [&](std::size_t a, std::size_t b) { DstAndLengthRows(track, a, b); });
    step();
    BuildTrajectoryTableChunked(track, traj, chunks);
    step();
    // The error columns and, while the rows are at hand, the maxima over the selection: per
    // chunk, then in chunk order, which is row order (a later equal value never replaces).
    std::vector<DerivedMaxima> partial(chunks.size() - 1);
    ForEachChunk(chunks, [&](std::size_t c, std::size_t a, std::size_t b) {
        ErrorColumnRows(track, traj, a, b);
        DerivedMaxima& p = partial[c];
        p.maxX = p.maxY = p.maxFrame = kMaximumStart;
        for (std::size_t r = a; r < b; ++r) {
            const TrackRow& row = track[r];
            const bool x = row[col::X] > p.maxX, y = row[col::Y] > p.maxY, f = row[col::Frame] > p.maxFrame;
            if (!(x || y || f) || (rowPasses && !rowPasses(static_cast<int>(r)))) continue;
            if (x) p.maxX = row[col::X];
            if (y) p.maxY = row[col::Y];
            if (f) p.maxFrame = row[col::Frame];
        }
    });
    DerivedMaxima m{kMaximumStart, kMaximumStart, kMaximumStart};
    for (const DerivedMaxima& p : partial) {
        if (p.maxX > m.maxX) m.maxX = p.maxX;
        if (p.maxY > m.maxY) m.maxY = p.maxY;
        if (p.maxFrame > m.maxFrame) m.maxFrame = p.maxFrame;
    }
    return m;
}

} // namespace pathscope
