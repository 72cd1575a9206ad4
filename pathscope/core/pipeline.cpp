#include "pathscope/core/derived_steps.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace pathscope {
namespace {

// What one chunk's pass leaves behind: the sums of each of its runs (in row order) with the
// run's rounded trajectory number, and the maxima over its selected rows.
struct ChunkResult {
    std::vector<long long> numbers;
    std::vector<TrackRow> sums;
    DerivedMaxima maxima{kMaximumStart, kMaximumStart, kMaximumStart};
};

// The maxima over the selected rows [from, to), in row order: a later equal value never
// replaces, and the predicate is asked only for rows that would raise one.
void MaximaRows(const TTabulka& track, std::size_t from, std::size_t to,
                const std::function<bool(int row)>& rowPasses, DerivedMaxima& p) {
    for (std::size_t r = from; r < to; ++r) {
        const TrackRow& row = track[r];
        const bool x = row[col::X] > p.maxX, y = row[col::Y] > p.maxY, f = row[col::Frame] > p.maxFrame;
        if (!(x || y || f) || (rowPasses && !rowPasses(static_cast<int>(r)))) continue;
        if (x) p.maxX = row[col::X];
        if (y) p.maxY = row[col::Y];
        if (f) p.maxFrame = row[col::Frame];
    }
}

// Every step for the rows of one chunk, run after run, while a run's rows are still in the
// cache: positions, velocities and circles, accelerations, dst and length, the run's sums, and
// from them the shares and error columns, which are final when no other run has the number.
void ChunkPass(TTabulka& track, const DerivedParams& params, std::size_t from, std::size_t to,
               const std::function<bool(int row)>& rowPasses, ChunkResult& out, WorkWatch* watch) {
    using namespace detail;
    out.numbers.reserve((to - from) / 8 + 1);
    out.sums.reserve((to - from) / 8 + 1);
    std::size_t first = from;
    while (first < to) {
        CheckWork(watch);
        const long long k = TrajectoryIndex(track.at(first, col::Trajectory));
        const std::size_t end = RunEnd(track, first, to);
        DeriveRunRows(track, params, first, end);
        if (k >= 0) {
            out.numbers.push_back(k);
            TrackRow& sums = out.sums.emplace_back();
            sums.fill(0.0);
            AccumulateRun(track, first, end, sums);
            ShareAndErrorRowsOfRun(track, first, end, sums);
        }
        MaximaRows(track, first, end, rowPasses, out.maxima);
        first = end;
    }
}

} // namespace

namespace detail {

void DeriveRunRows(TTabulka& t, const DerivedParams& params, std::size_t from, std::size_t to,
                   PointDirections directions) {
    ScaleRows(t, params, from, to);
    VelocityRows(t, params.dt, from, to, directions);
    CurvatureRowsScalingAhead(t, from, to, params);
    AccelerationRows(t, params.dt, from, to, directions);
    DstAndLengthRows(t, from, to);
}

} // namespace detail

DerivedMaxima ComputeDerived(TTabulka& track, TTabulka& traj, const DerivedParams& params,
                             const std::function<void()>& stepProgress,
                             const std::function<bool(int row)>& rowPasses, WorkWatch* watch) {
    using namespace detail;
    auto step = [&] {
        if (stepProgress) stepProgress();
    };
    // The trajectory numbers do not change in the pipeline, so one split serves every step.
    const std::vector<std::size_t> chunks = TrajectoryChunks(track);
    const std::size_t chunkCount = chunks.size() - 1;
    step();
    step();
    // Accelerations need the velocities, the trajectory table the lengths, the error columns
    // the trajectory table: all of them hold within a run, which lies inside one chunk.
    std::vector<ChunkResult> results(chunkCount);
    ForEachChunk(chunks, [&](std::size_t c, std::size_t a, std::size_t b) {
        ChunkPass(track, params, a, b, rowPasses, results[c], watch);
    });
    CheckWork(watch);
    step();
    step();
    step();

    // The trajectory table: one row per number 0..M, each filled from the sums of its run and
    // first touched by the thread that fills it.
    long long m = 0;
    for (const ChunkResult& r : results)
        for (const long long k : r.numbers)
            m = std::max(m, k);
    const std::size_t trajRows = static_cast<std::size_t>(m) + 1;
    const bool oneRunEach = TrajectoryRowsFromRuns(traj, trajRows, results);
    const std::vector<std::size_t> even = EvenBounds(trajRows, chunkCount);
    CheckWork(watch);
    step();

    DerivedMaxima total{kMaximumStart, kMaximumStart, kMaximumStart};
    if (!oneRunEach) {
        // A number with more than one run: its means take every run, in row order, so the
        // table is summed again on one thread and the shares and error columns follow it.
        const std::vector<std::size_t> one{1, track.size()};
        BuildTrajectoryTableChunked(track, traj, one);
        std::vector<DerivedMaxima> partial(chunkCount, total);
        ForEachChunk(chunks, [&](std::size_t c, std::size_t a, std::size_t b) {
            ErrorColumnRows(track, traj, a, b);
            MaximaRows(track, a, b, rowPasses, partial[c]);
        });
        for (std::size_t c = 0; c < chunkCount; ++c)
            results[c].maxima = partial[c];
    } else {
        ForEachChunk(even,
                     [&](std::size_t, std::size_t a, std::size_t b) { TrajectoryShareRows(traj, a, b); });
    }
    step();
    // The maxima per chunk, then in chunk order, which is row order.
    for (const ChunkResult& r : results) {
        if (r.maxima.maxX > total.maxX) total.maxX = r.maxima.maxX;
        if (r.maxima.maxY > total.maxY) total.maxY = r.maxima.maxY;
        if (r.maxima.maxFrame > total.maxFrame) total.maxFrame = r.maxima.maxFrame;
    }
    return total;
}

} // namespace pathscope
