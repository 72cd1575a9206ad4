// Moving averages over the positions of each trajectory and the kinematics that follow.
//
// Only columns 3-6 differ between the passes: every other column of a pass's result is its
// source's, and so the track table's. The passes therefore run on a compact copy of the four
// position columns (32 bytes a row instead of 320), and the smoothed table is written once at
// the end. The values are those of passes over whole rows: the same sums in the same order.
#include "pathscope/post/smoothing.h"

#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "pathscope/core/derived_steps.h"

#include <array>
#include <cstring>
#include <vector>

namespace pathscope {
namespace {

constexpr int kFirstSmoothed = col::XPixel; // columns 3, 4, 5, 6
constexpr int kSmoothedCount = 4;
using Positions = std::array<double, kSmoothedCount>;
// Rows are read as one run of doubles, `stride` to a row.
static_assert(sizeof(TrackRow) == kColumnCount * sizeof(double));
static_assert(sizeof(Positions) == kSmoothedCount * sizeof(double));

// A read-only view of the four position columns of a table with `stride` doubles per row.
struct PositionSource {
    const double* base;
    std::size_t stride;
    const double* Row(std::size_t r) const { return base + r * stride; }
};

// Rows of a pass between two looks at the watch: a long window makes even one pass long.
constexpr std::size_t kRowsPerCheck = 4096;

// One pass over rows [from, to) of `source` into `out`; `trajectoryOf` gives column 1 by row.
void PassRows(PositionSource source, const TTabulka& trajectoryOf, Positions* out, std::size_t half,
              double length, std::size_t from, std::size_t to, WorkWatch* watch) {
    const std::size_t last = trajectoryOf.size() - 1;
    for (std::size_t j = from; j < to; ++j) {
        if ((j - from) % kRowsPerCheck == kRowsPerCheck - 1) CheckWork(watch);
        const double t = trajectoryOf.at(j, col::Trajectory);
        Positions& o = out[j];
        const bool inside = j >= half && j + half <= last &&
                            trajectoryOf.at(j - half, col::Trajectory) == t &&
                            trajectoryOf.at(j + half, col::Trajectory) == t;
        if (!inside) {
            const double* s = source.Row(j);
            for (int c = 0; c < kSmoothedCount; ++c)
                o[static_cast<std::size_t>(c)] = s[c];
            continue;
        }
        // Left to right over the window, then one division by L: each value is exactly the
        // window's sum over L, never a running sum updated from the previous row.
        double sum[kSmoothedCount] = {0, 0, 0, 0};
        for (std::size_t r = j - half; r <= j + half; ++r) {
            const double* s = source.Row(r);
            for (int c = 0; c < kSmoothedCount; ++c)
                sum[c] += s[c];
        }
        for (int c = 0; c < kSmoothedCount; ++c)
            o[static_cast<std::size_t>(c)] = sum[c] / length;
    }
}

// Runs fn(from, to) over all rows 0..size-1, split at the chunk bounds (which begin at row 1).
template <class Fn> void ForAllRows(const std::vector<std::size_t>& bounds, Fn&& fn) {
    detail::ForEachChunk(bounds, [&](std::size_t c, std::size_t from, std::size_t to) {
        fn(c == 0 ? std::size_t{0} : from, to);
    });
}

// The recomputation on a table whose positions are set, in the pipeline's order.
void RecomputeKinematics(TTabulka& table, TTabulka& traj, double dt, const std::vector<std::size_t>& bounds) {
    using namespace detail;
    // Velocities and accelerations look at the neighbouring rows only inside a trajectory, and
    // a trajectory lies inside one chunk, so the three steps can follow one another per chunk.
    RunChunked(bounds, [&](std::size_t a, std::size_t b) {
        VelocityRows(table, dt, a, b);
        AccelerationRows(table, dt, a, b);
        DstAndLengthRows(table, a, b);
    });
    BuildTrajectoryTableChunked(table, traj, bounds);
    RunChunked(bounds, [&](std::size_t a, std::size_t b) { ErrorColumnRows(table, traj, a, b); });
}

} // namespace

std::optional<OwnMessage> SmoothingRefusalMessage(int windowLength, int passes) {
    if (passes < 1) return OwnMessage::Passes;
    if (passes > kMaxSmoothingPasses) return OwnMessage::PassesBound;
    if (windowLength < 1 || windowLength % 2 == 0) return OwnMessage::WindowLength;
    return std::nullopt;
}

std::string SmoothingRefusal(int windowLength, int passes) {
    const std::optional<OwnMessage> m = SmoothingRefusalMessage(windowLength, passes);
    return m ? EnglishTemplate(*m) : "";
}

void SmoothTracks(const TTabulka& track, TTabulka& smoothed, TTabulka& smoothedTraj, int windowLength,
                  int passes, double dt, unsigned threads, WorkWatch* watch) {
    if (const auto refusal = SmoothingRefusalMessage(windowLength, passes)) throw OwnError(*refusal);
    const std::size_t rows = track.size();
    if (rows == 0) {
        smoothed.clear();
        smoothedTraj.clear();
        return;
    }
    const std::size_t half = static_cast<std::size_t>((windowLength - 1) / 2);
    const double length = windowLength;
    const std::vector<std::size_t> bounds = detail::TrajectoryChunks(track, threads);

    // The passes, alternating between two buffers; the first reads the track table itself.
    std::vector<Positions> current(rows), next(passes > 1 ? rows : 0);
    const PositionSource fromTrack{reinterpret_cast<const double*>(track.data()) + kFirstSmoothed,
                                   kColumnCount};
    ForAllRows(bounds, [&](std::size_t a, std::size_t b) {
        PassRows(fromTrack, track, current.data(), half, length, a, b, watch);
    });
    // A stop is heard between the passes, before anything is written into the tables.
    const auto total = static_cast<std::size_t>(passes);
    CheckWork(watch, 1, total);
    for (int p = 1; p < passes; ++p) {
        const PositionSource fromPass{reinterpret_cast<const double*>(current.data()), kSmoothedCount};
        ForAllRows(bounds, [&](std::size_t a, std::size_t b) {
            PassRows(fromPass, track, next.data(), half, length, a, b, watch);
        });
        current.swap(next);
        CheckWork(watch, static_cast<std::size_t>(p) + 1, total);
    }

    // Every value of every row is written below, so a table of the right size is reused as it
    // stands and a new one need not be zeroed first.
    if (smoothed.size() != rows) smoothed = TTabulka::WithUnsetRows(rows);
    ForAllRows(bounds, [&](std::size_t a, std::size_t b) {
        if (a < b) std::memcpy(&smoothed[a], &track[a], (b - a) * sizeof(TrackRow));
        for (std::size_t r = a; r < b; ++r)
            for (int c = 0; c < kSmoothedCount; ++c)
                smoothed.at(r, kFirstSmoothed + c) = current[r][static_cast<std::size_t>(c)];
    });
    RecomputeKinematics(smoothed, smoothedTraj, dt, bounds);
}

void CopyUnsmoothed(const TTabulka& track, TTabulka& smoothed, TTabulka& smoothedTraj) {
    smoothed = track;
    BuildTrajectoryTable(smoothed, smoothedTraj);
}

SmoothingRequest ReadSmoothingRequest(const SmoothingSettings& settings) {
    SmoothingRequest r;
    r.Passes = lab::StrToInt(settings.PassesText);
    r.WindowLength = lab::StrToInt(settings.LengthText);
    if (const auto refusal = SmoothingRefusalMessage(r.WindowLength, r.Passes)) throw OwnError(*refusal);
    return r;
}

} // namespace pathscope
