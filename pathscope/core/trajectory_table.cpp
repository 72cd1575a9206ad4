// Per-trajectory means, up/down step shares and each point's deviation from its trajectory.
#include "pathscope/core/derived.h"

#include <algorithm>
#include <cmath>

namespace pathscope {

void BuildTrajectoryTable(TTabulka& table, TTabulka& traj) {
    const std::size_t rows = table.size();
    long long m = 0;
    for (std::size_t i = 1; i < rows; ++i) m = std::max(m, TrajectoryIndex(table.at(i, col::Trajectory)));
    traj.clear();
    traj.resize(static_cast<std::size_t>(m) + 1);

    double up = 0, down = 0;
    for (std::size_t i = 1; i < rows; ++i) {
        const long long k = TrajectoryIndex(table.at(i, col::Trajectory));
        if (k < 0) continue; // no trajectory number at all (NaN): belongs to no row
        TrackRow& t = traj[static_cast<std::size_t>(k)];
        const TrackRow& r = table[i];
        const double n = r[col::Length];
        // Columns 11, 16, 19 and 20 are overwritten below at the end of every run, so their
        // sums would never survive; the other columns accumulate the means.
        for (int j = 0; j < col::Length; ++j) {
            if (j == col::AngleV || j == col::AngleA || j == col::UpShare || j == col::DownShare) continue;
            t[static_cast<std::size_t>(j)] += r[static_cast<std::size_t>(j)] / n;
        }
        t[col::Length] = n;

        const bool sameNext = i + 1 < rows && table.at(i + 1, col::Trajectory) == r[col::Trajectory];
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
    for (std::size_t i = 1; i < rows; ++i) {
        const long long k = TrajectoryIndex(table.at(i, col::Trajectory));
        if (k < 0) continue;
        const TrackRow& t = traj[static_cast<std::size_t>(k)];
        table.at(i, col::UpShare) = t[col::UpShare] / table.at(i, col::Length);
        table.at(i, col::DownShare) = t[col::DownShare] / table.at(i, col::Length);
    }
    // Trajectory numbers without points give 0/0 here: NaN shares, as the table has always had.
    for (std::size_t k = 1; k < traj.size(); ++k) {
        traj.at(k, col::UpShare) = traj.at(k, col::UpShare) / traj.at(k, col::Length);
        traj.at(k, col::DownShare) = traj.at(k, col::DownShare) / traj.at(k, col::Length);
    }
}

void ComputeErrorColumns(TTabulka& table, const TTabulka& traj) {
    for (std::size_t i = 1; i < table.size(); ++i) {
        const long long k = TrajectoryIndex(table.at(i, col::Trajectory));
        if (k < 0 || static_cast<std::size_t>(k) >= traj.size()) continue;
        const TrackRow& t = traj[static_cast<std::size_t>(k)];
        TrackRow& r = table[i];
        for (int m = 0; m < 12; ++m)
            r[static_cast<std::size_t>(col::FirstError + m)] =
                r[static_cast<std::size_t>(col::M0 + m)] - t[static_cast<std::size_t>(col::M0 + m)];
        for (const int c : {col::AngleVError, col::AngleAError}) {
            double& a = r[static_cast<std::size_t>(c)];
            if (a < -180) a += 360;
            if (a > 180) a -= 360;
        }
    }
}

} // namespace pathscope
