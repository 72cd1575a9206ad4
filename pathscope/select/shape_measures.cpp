/*
 * Measures how long a trajectory stays near one point or on one pixel line, and how many points
 * share a test square. The two run measures hand LongestRunMeasure a condition on two rows; it
 * walks the track table once for the runs and again for the percentages. PixelDensityOf counts
 * points in a grid instead. Results gather in MeasureColumns while the tables are only read, and
 * WriteMeasure copies them in afterwards; the Compute functions chain both halves. Rows of one
 * trajectory must be adjacent, because a change of trajectory number closes its result.
 */
#include "pathscope/select/shape_measures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace pathscope {
namespace {

// Starting points of a run measure between two looks at the watch.
constexpr std::size_t kStartsPerCheck = 64;
// Rows of the density between two looks.
constexpr std::size_t kRowsPerCheck = 65536;

// The trajectory table's row for a trajectory number, or -1 when it has none.
long long TrajectoryRow(std::size_t trajectoryRows, double trajectoryNumber) {
    const long long k = TrajectoryIndex(trajectoryNumber);
    if (k < 0 || static_cast<unsigned long long>(k) >= trajectoryRows) return -1;
    return k;
}

// The values of `column` in every row of `table`.
std::vector<double> ColumnOf(const TTabulka& table, int column) {
    std::vector<double> values(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        values[i] = table.at(i, column);
    return values;
}

// Longest run of following rows that `stays(i, j)` admits, from every starting point that
// continues a trajectory; the per-trajectory result goes to `column` of the trajectory table,
// then every row gets it as a percentage of its trajectory's length.
template <class Stays>
MeasureColumns LongestRunMeasure(const TTabulka& track, const TTabulka& trajectories, int column, Stays stays,
                                 WorkWatch* watch) {
    // Starting from copies keeps the old value in row 0 and in trajectory rows that no track row
    // refers to.
    MeasureColumns out{column, ColumnOf(track, column), ColumnOf(trajectories, column)};
    const std::size_t n = track.size();
    if (n == 0) return out;
    std::vector<double>& perTrajectory = out.trajectories;
    const auto store = [&](double trajectoryNumber, double value) {
        if (const long long k = TrajectoryRow(perTrajectory.size(), trajectoryNumber); k >= 0)
            perTrajectory[static_cast<std::size_t>(k)] = value;
    };
    double best = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (i % kStartsPerCheck == 1) CheckWork(watch, i, n);
        // The first point of a trajectory takes the other branch, so it closes the previous
        // trajectory and starts no run itself.
        if (track.at(i, col::Trajectory) == track.at(i - 1, col::Trajectory)) {
            double count = 0;
            // Each row is compared with the starting row i, not with its predecessor, so a slow
            // drift ends the run too.
            for (std::size_t j = i + 1; j < n && stays(track[i], track[j]); ++j)
                count += 1;
            if (count > best) best = count;
        } else {
            // Five points at rest: the second one starts the longest run, 3 rows follow it, and 4
            // is stored. At i = 1 this closes the header's trajectory 0 with 1.
            store(track.at(i - 1, col::Trajectory), best + 1);
            best = 0;
        }
    }
    // No change of number follows the last trajectory, so it is closed here.
    store(track.at(n - 1, col::Trajectory), best + 1);

    // Percentages need a second pass, since a trajectory's result is known only after its last
    // row: 4 points of 5 give 80.
    for (std::size_t i = 1; i < n; ++i) {
        const long long k = TrajectoryRow(perTrajectory.size(), track.at(i, col::Trajectory));
        out.track[i] = k >= 0 ? perTrajectory[static_cast<std::size_t>(k)] * 100 / track.at(i, col::Length)
                              : std::numeric_limits<double>::quiet_NaN();
    }
    return out;
}

} // namespace

void ComputeStraightLine(TTabulka& track, TTabulka& trajectories, double radiusMicrometres) {
    WriteMeasure(StraightLineOf(track, trajectories, radiusMicrometres), track, trajectories);
}

void ComputeAxisRepeat(TTabulka& track, TTabulka& trajectories) {
    WriteMeasure(AxisRepeatOf(track, trajectories), track, trajectories);
}

DensityStatus ComputePixelDensity(TTabulka& track, double sideMicrometres) {
    MeasureColumns density;
    const DensityStatus status = PixelDensityOf(track, sideMicrometres, density);
    if (status == DensityStatus::Done) {
        // A density has no per-trajectory part; the empty table only fills WriteMeasure's
        // parameter.
        TTabulka noTrajectories;
        WriteMeasure(density, track, noTrajectories);
    }
    return status;
}

MeasureColumns StraightLineOf(const TTabulka& track, const TTabulka& trajectories, double radiusMicrometres,
                              WorkWatch* watch) {
    const double r2 = radiusMicrometres * radiusMicrometres;
    return LongestRunMeasure(
        track, trajectories, col::StraightLine,
        [r2](const TrackRow& a, const TrackRow& b) {
            const double dx = a[col::X] - b[col::X];
            const double dy = a[col::Y] - b[col::Y];
            // Squares are compared to spare the root. A point exactly at the radius, or one with a
            // NaN position, ends the run.
            return dx * dx + dy * dy < r2;
        },
        watch);
}

MeasureColumns AxisRepeatOf(const TTabulka& track, const TTabulka& trajectories, WorkWatch* watch) {
    return LongestRunMeasure(
        track, trajectories, col::AxisRepeat,
        [](const TrackRow& a, const TrackRow& b) {
            // The shared axis may change along a run: from pixel (4, 7) the rows (4, 9) and (6, 7)
            // continue it, while (5, 8) ends it.
            return a[col::XPixel] == b[col::XPixel] || a[col::YPixel] == b[col::YPixel];
        },
        watch);
}

DensityStatus PixelDensityOf(const TTabulka& track, double sideMicrometres, MeasureColumns& out,
                             WorkWatch* watch) {
    if (!(sideMicrometres > 0)) return DensityStatus::SideNotPositive;
    const std::size_t n = track.size();
    // Without data rows the extremes below would stay infinite and the size test would answer
    // TooManySquares, so this case returns first.
    if (n <= 1) {
        out = {col::Density, ColumnOf(track, col::Density), {}};
        return DensityStatus::Done;
    }

    // Square indices of a row: positions in units of the side, rounded half to even.
    const auto square = [&](std::size_t i, double& gx, double& gy) {
        // With a side of 2, x = 3 gives 1.5 and x = 5 gives 2.5; both round to square 2.
        gx = std::nearbyint(track.at(i, col::X) / sideMicrometres);
        gy = std::nearbyint(track.at(i, col::Y) / sideMicrometres);
    };

    // The grid spans the squares that hold points, so every point has its counter.
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (std::size_t i = 1; i < n; ++i) {
        double gx, gy;
        square(i, gx, gy);
        // This must precede the minima and maxima: std::min and std::max would pass over a NaN
        // here, and its later conversion to an index would be undefined.
        if (!std::isfinite(gx) || !std::isfinite(gy)) return DensityStatus::TooManySquares;
        minX = std::min(minX, gx);
        maxX = std::max(maxX, gx);
        minY = std::min(minY, gy);
        maxY = std::max(maxY, gy);
    }
    const double columns = maxX - minX + 1, rows = maxY - minY + 1;
    // The product is tested as a double, before the conversions to size_t, so a huge extent cannot
    // overflow. Squares -1 to 2 make 4 columns.
    if (!(columns * rows <= kMaxDensitySquares)) return DensityStatus::TooManySquares;

    const auto ny = static_cast<std::size_t>(rows);
    std::vector<std::int32_t> densityGrid(static_cast<std::size_t>(columns) * ny, 0);
    const auto cell = [&](std::size_t i) {
        double gx, gy;
        square(i, gx, gy);
        // Subtracting the minimum makes negative squares valid indices. With minX = -1, minY = 0
        // and ny = 3, square (1, 2) is counter 2 x 3 + 2 = 8.
        return static_cast<std::size_t>(gx - minX) * ny + static_cast<std::size_t>(gy - minY);
    };
    for (std::size_t i = 1; i < n; ++i) {
        if (i % kRowsPerCheck == 1) CheckWork(watch, i, 2 * n);
        ++densityGrid[cell(i)];
    }
    std::vector<double> counts = ColumnOf(track, col::Density);
    // Reading waits until all rows are counted. Progress runs on from n, as the two passes
    // together make 2n steps.
    for (std::size_t i = 1; i < n; ++i) {
        if (i % kRowsPerCheck == 1) CheckWork(watch, n + i, 2 * n);
        counts[i] = densityGrid[cell(i)];
    }
    out = {col::Density, std::move(counts), {}};
    return DensityStatus::Done;
}

void WriteMeasure(const MeasureColumns& measure, TTabulka& track, TTabulka& trajectories) {
    // The smaller size bounds each loop, so an empty trajectory column writes nothing.
    for (std::size_t i = 0; i < std::min(track.size(), measure.track.size()); ++i)
        track.at(i, measure.column) = measure.track[i];
    for (std::size_t k = 0; k < std::min(trajectories.size(), measure.trajectories.size()); ++k)
        trajectories.at(k, measure.column) = measure.trajectories[k];
}

} // namespace pathscope
