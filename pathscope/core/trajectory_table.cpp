// Per-trajectory means, up/down step shares and each point's deviation from its trajectory.
#include "pathscope/core/derived_steps.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace pathscope {
namespace detail {
namespace {

// Adds the rows [from, to) into their trajectory rows, in row order. Columns 11, 16, 19 and 20
// are overwritten at the end of every run, so their sums would never survive; the other
// columns accumulate the means. `rowFor(k)` is asked at the first row of every trajectory
// number met for the row to add into; when it gives none, the chunk stops and reports false.
template <class RowFor>
bool AccumulateRowsInto(const TTabulka& table, std::size_t from, std::size_t to, RowFor&& rowFor) {
    double up = 0, down = 0;
    long long current = -2;
    TrackRow* target = nullptr;
    for (std::size_t i = from; i < to; ++i) {
        const TrackRow& r = table[i];
        const long long k = TrajectoryIndex(r[col::Trajectory]);
        if (k < 0) continue; // no trajectory number at all (NaN): belongs to no row
        if (k != current) {
            target = rowFor(k);
            if (!target) return false;
            current = k;
        }
        TrackRow& t = *target;
        const double n = r[col::Length];
        // Columns 0-10, 12-15 and 17-18: three plain stretches, each a loop the compiler can
        // take several columns at a time (every column still its own division and sum).
        auto add = [&](int first, int last) {
            for (int j = first; j <= last; ++j)
                t[static_cast<std::size_t>(j)] += r[static_cast<std::size_t>(j)] / n;
        };
        add(0, col::AngleV - 1);
        add(col::AngleV + 1, col::AngleA - 1);
        add(col::AngleA + 1, col::UpShare - 1);
        t[col::Length] = n;

        const bool sameNext = i + 1 < table.size() && table.at(i + 1, col::Trajectory) == r[col::Trajectory];
        if (sameNext) {
            const double y = r[col::Y], yNext = table.at(i + 1, col::Y);
            if (yNext > y) up += 1;
            if (yNext < y) down += 1;
        } else {
            // End of a run: the direction of the complete means and the step counts.
            t[col::AngleV] = std::atan2(t[col::Vx], t[col::Vy]) * kDegreesPerRadian;
            t[col::AngleA] = std::atan2(t[col::Ax], t[col::Ay]) * kDegreesPerRadian;
            t[col::UpShare] = up;
            t[col::DownShare] = down;
            up = down = 0;
        }
    }
    return true;
}

// The same into the rows of `traj`; `claim(k)` is asked at the first row of every trajectory
// number met; when it refuses, the chunk stops and reports false.
template <class Claim>
bool AccumulateRows(const TTabulka& table, TTabulka& traj, std::size_t from, std::size_t to, Claim&& claim) {
    return AccumulateRowsInto(table, from, to, [&](long long k) -> TrackRow* {
        return claim(k) ? &traj[static_cast<std::size_t>(k)] : nullptr;
    });
}

// Columns 19, 20 of a point from its trajectory's step counts.
inline void Shares(TrackRow& r, const TrackRow& t) {
    r[col::UpShare] = t[col::UpShare] / r[col::Length];
    r[col::DownShare] = t[col::DownShare] / r[col::Length];
}

// Columns 22-33 of a point from its trajectory's means; angle differences into (-180, 180].
inline void Errors(TrackRow& r, const TrackRow& t) {
    for (int m = 0; m < 12; ++m)
        r[static_cast<std::size_t>(col::FirstError + m)] =
            r[static_cast<std::size_t>(col::M0 + m)] - t[static_cast<std::size_t>(col::M0 + m)];
    for (const int c : {col::AngleVError, col::AngleAError}) {
        double& a = r[static_cast<std::size_t>(c)];
        if (a < -180) a += 360;
        if (a > 180) a -= 360;
    }
}

void ShareRows(TTabulka& table, const TTabulka& traj, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const long long k = TrajectoryIndex(table.at(i, col::Trajectory));
        if (k < 0) continue;
        Shares(table[i], traj[static_cast<std::size_t>(k)]);
    }
}

} // namespace

void BuildTrajectoryTableChunked(TTabulka& table, TTabulka& traj, const std::vector<std::size_t>& bounds) {
    const std::size_t chunks = bounds.size() - 1;
    std::vector<long long> chunkMax(chunks, 0);
    ForEachChunk(bounds, [&](std::size_t c, std::size_t from, std::size_t to) {
        long long m = 0;
        for (std::size_t i = from; i < to; ++i)
            m = std::max(m, TrajectoryIndex(table.at(i, col::Trajectory)));
        chunkMax[c] = m;
    });
    const long long m = *std::max_element(chunkMax.begin(), chunkMax.end());
    EnsureMemoryForTrajectoryTable(static_cast<double>(m));
    traj.clear();
    traj.resize(static_cast<std::size_t>(m) + 1);

    // Sums in row order: in parallel as long as every trajectory number lies in one chunk
    // (the rule for track files); otherwise the sums of a number split over chunks would be
    // added in another order, so the table is built again on one thread.
    bool parallelOk = chunks > 1;
    if (parallelOk) {
        const auto owner = std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(m) + 1);
        for (long long k = 0; k <= m; ++k)
            owner[static_cast<std::size_t>(k)].store(-1, std::memory_order_relaxed);
        std::atomic<bool> split{false};
        ForEachChunk(bounds, [&](std::size_t c, std::size_t from, std::size_t to) {
            const int me = static_cast<int>(c);
            const bool ok = AccumulateRows(table, traj, from, to, [&](long long k) {
                if (split.load(std::memory_order_relaxed)) return false;
                int expected = -1;
                auto& o = owner[static_cast<std::size_t>(k)];
                if (o.compare_exchange_strong(expected, me) || expected == me) return true;
                split.store(true);
                return false;
            });
            if (!ok) split.store(true);
        });
        if (split.load()) {
            parallelOk = false;
            traj.clear();
            traj.resize(static_cast<std::size_t>(m) + 1);
        }
    }
    if (!parallelOk) AccumulateRows(table, traj, 1, table.size(), [](long long) { return true; });

    RunChunked(bounds, [&](std::size_t from, std::size_t to) { ShareRows(table, traj, from, to); });
    TrajectoryShareRows(traj, 1, traj.size());
}

void TrajectoryShareRows(TTabulka& traj, std::size_t from, std::size_t to) {
    // Trajectory numbers without points give 0/0 here: NaN shares, as the table has always had.
    for (std::size_t k = std::max<std::size_t>(from, 1); k < to; ++k) {
        traj.at(k, col::UpShare) = traj.at(k, col::UpShare) / traj.at(k, col::Length);
        traj.at(k, col::DownShare) = traj.at(k, col::DownShare) / traj.at(k, col::Length);
    }
}

void AccumulateRun(const TTabulka& table, std::size_t from, std::size_t to, TrackRow& sums) {
    AccumulateRowsInto(table, from, to, [&](long long) { return &sums; });
}

void ShareAndErrorRowsOfRun(TTabulka& table, std::size_t from, std::size_t to, const TrackRow& sums) {
    for (std::size_t i = from; i < to; ++i) {
        Shares(table[i], sums);
        Errors(table[i], sums);
    }
}

void ErrorColumnRows(TTabulka& table, const TTabulka& traj, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const long long k = TrajectoryIndex(table.at(i, col::Trajectory));
        if (k < 0 || static_cast<std::size_t>(k) >= traj.size()) continue;
        Errors(table[i], traj[static_cast<std::size_t>(k)]);
    }
}

} // namespace detail

void BuildTrajectoryTable(TTabulka& table, TTabulka& traj) {
    detail::BuildTrajectoryTableChunked(table, traj, detail::TrajectoryChunks(table));
}

void ComputeErrorColumns(TTabulka& table, const TTabulka& traj) {
    detail::RunChunked(detail::TrajectoryChunks(table), [&](std::size_t from, std::size_t to) {
        detail::ErrorColumnRows(table, traj, from, to);
    });
}

} // namespace pathscope
