#pragma once
// Splitting the data rows of a table among threads at trajectory boundaries.
//
// A chunk begins only where the rounded trajectory number changes, so that every trajectory
// (and every run of equal numbers) lies inside one chunk: the steps that look at neighbouring
// rows, or at the whole trajectory, give the same values whatever the number of threads.

#include "pathscope/core/fan_out.h"
#include "pathscope/core/track_table.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace pathscope::detail {

// Below this many rows a table is handled by the calling thread alone.
inline constexpr std::size_t kRowsPerChunk = 32768;

// Boundaries b0 = 1 < b1 < ... < bk = size(); chunk j holds rows [b_j, b_j+1). `threads` caps
// the number of chunks (0: one per hardware thread).
inline std::vector<std::size_t> TrajectoryChunks(const TTabulka& t, std::size_t threads = 0) {
    const std::size_t n = t.size();
    std::vector<std::size_t> bounds{1};
    if (n <= 1) {
        bounds.push_back(1);
        return bounds;
    }
    const std::size_t hw =
        threads > 0 ? threads : std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t chunks = std::clamp<std::size_t>((n - 1) / kRowsPerChunk, 1, hw);
    for (std::size_t j = 1; j < chunks; ++j) {
        std::size_t p = std::max(bounds.back() + 1, 1 + (n - 1) * j / chunks);
        while (p < n &&
               TrajectoryIndex(t.at(p - 1, col::Trajectory)) == TrajectoryIndex(t.at(p, col::Trajectory)))
            ++p;
        if (p >= n) break;
        bounds.push_back(p);
    }
    bounds.push_back(n);
    return bounds;
}

// Runs fn(chunkIndex, from, to) for every chunk, on one thread per chunk.
template <class Fn> void ForEachChunk(const std::vector<std::size_t>& bounds, Fn&& fn) {
    FanOut(bounds.size() - 1, [&](std::size_t c) { fn(c, bounds[c], bounds[c + 1]); });
}

} // namespace pathscope::detail
