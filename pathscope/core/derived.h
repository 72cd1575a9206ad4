#pragma once
// The derived-quantity pipeline: from pixel positions to kinematics, circles, distances from
// the mean line, per-trajectory means and the deviation of each point from them.
//
// Every step works on any TTabulka (the track table or a smoothed copy) over rows 1..last.
// Neighbours: row i-1 (i+1) belongs to the same trajectory when its column 1 equals that of
// row i; row 0 and the place after the last row belong to none. IEEE arithmetic throughout:
// equal frames in one trajectory or dt = 0 give infinities and NaN, never an error.

#include "pathscope/core/sentinels.h"
#include "pathscope/core/track_table.h"
#include "pathscope/core/work_watch.h"

#include <cmath>
#include <functional>

namespace pathscope {

// Parameters read from the window: Edit1 (scale, micrometres per pixel), Edit2 (time between
// frames), CheckBox2 with Edit5 and Edit6 (turned axes with offsets, pixels).
struct DerivedParams {
    double scale = 1;
    double dt = 1;
    bool turnAxes = false;
    double offsetX = 0; // added to the pixel y when the axes are turned (Edit5)
    double offsetY = 0; // from which the pixel x is subtracted when turned (Edit6)
    bool operator==(const DerivedParams&) const = default;
};

// Largest x, y (micrometres) and frame over the selected rows, set at the end of the pipeline.
struct DerivedMaxima {
    double maxX = 0;
    double maxY = 0;
    double maxFrame = 0;
};

inline constexpr double kDegreesPerRadian = 57.295779513082320877;

// Columns 5, 6 from columns 3, 4.
void ScalePositions(TTabulka& table, const DerivedParams& params);
// Columns 8-11: central differences inside a trajectory, one-sided at its ends, 0 for a lone row.
void ComputeVelocities(TTabulka& table, double dt);
// Columns 12-16 from columns 8, 9: as the velocities, times 1000.
void ComputeAccelerations(TTabulka& table, double dt);
// Columns 18, 34, 35: circle through the point and its neighbours.
void ComputeCurvatureCentres(TTabulka& table);
// Columns 17 (dst) and 21 (trajectory length), computed once per trajectory run.
void ComputeDstAndLength(TTabulka& table);
// Rebuilds trajTable (one row per trajectory number 0..M) and writes columns 19, 20 of table.
void BuildTrajectoryTable(TTabulka& table, TTabulka& trajTable);
// Columns 22-33: columns 7-18 minus the trajectory's mean; angle differences into (-180, 180].
void ComputeErrorColumns(TTabulka& table, const TTabulka& trajTable);

// Whole pipeline in its fixed order on (track, traj). `stepProgress` is called seven times
// (the progress bar's steps inside the pipeline); `rowPasses(row)` is the selection test of the
// track table, used for the maxima (ColumnMax of columns 5, 6 and 2). It is called from several
// threads at once and must only read. `watch` (may be null) is asked at every trajectory run;
// a stop leaves the two tables half computed, so a computation that may be stopped runs on
// tables of its own.
DerivedMaxima ComputeDerived(TTabulka& track, TTabulka& traj, const DerivedParams& params,
                             const std::function<void()>& stepProgress,
                             const std::function<bool(int row)>& rowPasses, WorkWatch* watch = nullptr);

// Smallest value of `column` over rows 1..last that pass `rowPasses(row)`, starting from 1e9;
// the predicate is consulted only for rows that would lower the minimum. NaN never counts.
template <class RowPredicate> double ColumnMin(const TTabulka& table, int column, RowPredicate&& rowPasses) {
    double m = kMinimumStart;
    for (std::size_t r = 1; r < table.size(); ++r) {
        const double v = table.at(r, column);
        if (v < m && rowPasses(static_cast<int>(r))) m = v;
    }
    return m;
}

// Largest value, starting from -1e9; as ColumnMin.
template <class RowPredicate> double ColumnMax(const TTabulka& table, int column, RowPredicate&& rowPasses) {
    double m = kMaximumStart;
    for (std::size_t r = 1; r < table.size(); ++r) {
        const double v = table.at(r, column);
        if (v > m && rowPasses(static_cast<int>(r))) m = v;
    }
    return m;
}

// Number of changes of the (rounded) trajectory number along the selected rows, in row order.
template <class RowPredicate> int CountSelectedTrajectories(const TTabulka& track, RowPredicate&& rowPasses) {
    long long last = -1;
    int count = 0;
    for (std::size_t r = 1; r < track.size(); ++r) {
        if (!rowPasses(static_cast<int>(r))) continue;
        const long long t = TrajectoryIndex(track.at(r, col::Trajectory));
        if (t != last) {
            last = t;
            ++count;
        }
    }
    return count;
}

inline bool AllRowsPass(int) {
    return true;
}

} // namespace pathscope
