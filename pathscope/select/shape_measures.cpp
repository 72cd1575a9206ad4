#include "pathscope/select/shape_measures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace pathscope {
namespace {

// The trajectory table's row for a trajectory number, or null when it has none.
TrackRow* TrajectoryRow(TTabulka& trajectories, double trajectoryNumber) {
    const long long k = TrajectoryIndex(trajectoryNumber);
    if (k < 0 || static_cast<unsigned long long>(k) >= trajectories.size()) return nullptr;
    return &trajectories[static_cast<std::size_t>(k)];
}

// Longest run of following rows that `stays(i, j)` admits, from every starting point that
// continues a trajectory; the per-trajectory result goes to `column` of the trajectory table,
// then every row gets it as a percentage of its trajectory's length.
template <class Stays>
void LongestRunMeasure(TTabulka& track, TTabulka& trajectories, int column, Stays stays) {
    const std::size_t n = track.size();
    if (n == 0) return;
    const auto store = [&](double trajectoryNumber, double value) {
        if (TrackRow* t = TrajectoryRow(trajectories, trajectoryNumber))
            (*t)[static_cast<std::size_t>(column)] = value;
    };
    double best = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (track.at(i, col::Trajectory) == track.at(i - 1, col::Trajectory)) {
            double count = 0;
            for (std::size_t j = i + 1; j < n && stays(track[i], track[j]); ++j)
                count += 1;
            if (count > best) best = count;
        } else {
            store(track.at(i - 1, col::Trajectory), best + 1);
            best = 0;
        }
    }
    store(track.at(n - 1, col::Trajectory), best + 1);

    for (std::size_t i = 1; i < n; ++i) {
        const TrackRow* t = TrajectoryRow(trajectories, track.at(i, col::Trajectory));
        track.at(i, column) = t ? (*t)[static_cast<std::size_t>(column)] * 100 / track.at(i, col::Length)
                                : std::numeric_limits<double>::quiet_NaN();
    }
}

} // namespace

void ComputeStraightLine(TTabulka& track, TTabulka& trajectories, double radiusMicrometres) {
    const double r2 = radiusMicrometres * radiusMicrometres;
    LongestRunMeasure(track, trajectories, col::StraightLine, [r2](const TrackRow& a, const TrackRow& b) {
        const double dx = a[col::X] - b[col::X];
        const double dy = a[col::Y] - b[col::Y];
        return dx * dx + dy * dy < r2;
    });
}

void ComputeAxisRepeat(TTabulka& track, TTabulka& trajectories) {
    LongestRunMeasure(track, trajectories, col::AxisRepeat, [](const TrackRow& a, const TrackRow& b) {
        return a[col::XPixel] == b[col::XPixel] || a[col::YPixel] == b[col::YPixel];
    });
}

DensityStatus ComputePixelDensity(TTabulka& track, double sideMicrometres) {
    if (!(sideMicrometres > 0)) return DensityStatus::SideNotPositive;
    const std::size_t n = track.size();
    if (n <= 1) return DensityStatus::Done;

    // Square indices of a row: positions in units of the side, rounded half to even.
    const auto square = [&](std::size_t i, double& gx, double& gy) {
        gx = std::nearbyint(track.at(i, col::X) / sideMicrometres);
        gy = std::nearbyint(track.at(i, col::Y) / sideMicrometres);
    };

    // The grid spans the squares that hold points, so every point has its counter.
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (std::size_t i = 1; i < n; ++i) {
        double gx, gy;
        square(i, gx, gy);
        if (!std::isfinite(gx) || !std::isfinite(gy)) return DensityStatus::TooManySquares;
        minX = std::min(minX, gx);
        maxX = std::max(maxX, gx);
        minY = std::min(minY, gy);
        maxY = std::max(maxY, gy);
    }
    const double columns = maxX - minX + 1, rows = maxY - minY + 1;
    if (!(columns * rows <= kMaxDensitySquares)) return DensityStatus::TooManySquares;

    const auto ny = static_cast<std::size_t>(rows);
    std::vector<std::int32_t> densityGrid(static_cast<std::size_t>(columns) * ny, 0);
    const auto cell = [&](std::size_t i) {
        double gx, gy;
        square(i, gx, gy);
        return static_cast<std::size_t>(gx - minX) * ny + static_cast<std::size_t>(gy - minY);
    };
    for (std::size_t i = 1; i < n; ++i)
        ++densityGrid[cell(i)];
    for (std::size_t i = 1; i < n; ++i)
        track.at(i, col::Density) = densityGrid[cell(i)];
    return DensityStatus::Done;
}

} // namespace pathscope
