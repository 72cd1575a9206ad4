#pragma once
// The pipeline's steps over a range of rows [from, to). A range must begin and end at
// trajectory boundaries (detail::TrajectoryChunks); the whole-table functions of derived.h
// split the table into such ranges and run them on several threads.

#include "pathscope/core/derived.h"
#include "pathscope/core/row_chunks.h"

#include <atomic>
#include <memory>
#include <vector>

namespace pathscope::detail {

// Positions in micrometres (columns 5, 6) of a row from its pixels (columns 3, 4).
inline void ScaledPosition(const TrackRow& r, const DerivedParams& p, double& x, double& y) noexcept {
    if (p.turnAxes) {
        x = p.scale * (p.offsetX + r[col::YPixel]);
        y = p.scale * (p.offsetY - r[col::XPixel]);
    } else {
        x = p.scale * r[col::XPixel];
        y = p.scale * r[col::YPixel];
    }
}

void ScaleRows(TTabulka& t, const DerivedParams& p, std::size_t from, std::size_t to);
// Whether the per-point directions (columns 11 and 16) are computed: a reader that keeps only the
// trajectory table never reads them (its directions come from the means).
enum class PointDirections { Computed, Skipped };
void VelocityRows(TTabulka& t, double dt, std::size_t from, std::size_t to,
                  PointDirections directions = PointDirections::Computed);
void AccelerationRows(TTabulka& t, double dt, std::size_t from, std::size_t to,
                      PointDirections directions = PointDirections::Computed);
void CurvatureRows(TTabulka& t, std::size_t from, std::size_t to);
// The same, for rows whose positions are scaled range by range: a point after `to` (the first
// row of a two-row trajectory borrows the next trajectory's first point) is taken from its
// pixels, as ScaleRows will write it.
void CurvatureRowsScalingAhead(TTabulka& t, std::size_t from, std::size_t to, const DerivedParams& p);
void DstAndLengthRows(TTabulka& t, std::size_t from, std::size_t to);
void ErrorColumnRows(TTabulka& t, const TTabulka& traj, std::size_t from, std::size_t to);

// The end of the run that begins at row `first`: the first row before `to` whose rounded
// trajectory number differs, or `to`.
inline std::size_t RunEnd(const TTabulka& t, std::size_t first, std::size_t to) noexcept {
    const long long k = TrajectoryIndex(t.at(first, col::Trajectory));
    std::size_t end = first + 1;
    while (end < to && TrajectoryIndex(t.at(end, col::Trajectory)) == k)
        ++end;
    return end;
}

// Every per-point step for one run of rows [from, to) with one (rounded) trajectory number,
// in the pipeline's order: positions, velocities and circles, accelerations, dst and length.
// The rows after `to` are read only for their trajectory number and pixels.
void DeriveRunRows(TTabulka& t, const DerivedParams& p, std::size_t from, std::size_t to,
                   PointDirections directions = PointDirections::Computed);

// One run of rows [from, to) with one (rounded) trajectory number: adds them into `sums` (all
// zero before) as the trajectory table's row of that number would get them if no other run had
// the number; then the rows' up/down shares and error columns from those sums.
void AccumulateRun(const TTabulka& t, std::size_t from, std::size_t to, TrackRow& sums);
void ShareAndErrorRowsOfRun(TTabulka& t, std::size_t from, std::size_t to, const TrackRow& sums);
// The shares of the trajectory rows [from, to) (row 0 excluded) from their step counts.
void TrajectoryShareRows(TTabulka& traj, std::size_t from, std::size_t to);

// Splits [0, n) into `parts` stretches (the trajectory table's own passes).
inline std::vector<std::size_t> EvenBounds(std::size_t n, std::size_t parts) {
    std::vector<std::size_t> b(parts + 1);
    for (std::size_t j = 0; j <= parts; ++j)
        b[j] = n * j / parts;
    return b;
}

// The trajectory table's rows 0..rows-1 from the run sums of several parts, each with the
// `numbers` and `sums` of its runs: a row without a run zero, every row first touched by the
// thread that fills it, one thread per part. False when a number has more than one run (its
// row then holds the sums of one of them only).
template <class Part>
bool TrajectoryRowsFromRuns(TTabulka& traj, std::size_t rows, const std::vector<Part>& parts) {
    traj = TTabulka::WithUnsetRows(rows);
    ForEachChunk(EvenBounds(rows, parts.size()), [&](std::size_t, std::size_t a, std::size_t b) {
        for (std::size_t k = a; k < b; ++k)
            traj[k].fill(0.0);
    });
    const auto claimed = std::make_unique<std::atomic<bool>[]>(rows); // all false
    std::atomic<bool> repeated{false};
    FanOut(parts.size(), [&](std::size_t p) {
        const Part& part = parts[p];
        for (std::size_t j = 0; j < part.numbers.size(); ++j) {
            const auto k = static_cast<std::size_t>(part.numbers[j]);
            if (claimed[k].exchange(true, std::memory_order_relaxed))
                repeated.store(true, std::memory_order_relaxed);
            else
                traj[k] = part.sums[j];
        }
    });
    return !repeated.load();
}

// The trajectory table over prepared chunks.
void BuildTrajectoryTableChunked(TTabulka& t, TTabulka& traj, const std::vector<std::size_t>& bounds);

// Runs a range step over every chunk.
template <class Step> void RunChunked(const std::vector<std::size_t>& bounds, Step&& step) {
    ForEachChunk(bounds, [&](std::size_t, std::size_t from, std::size_t to) { step(from, to); });
}

} // namespace pathscope::detail
