#pragma once
// How a whole trajectory moves on the camera image: the three measures that criteria 7 to 9
// of the selection test, in columns 36 to 38 of the track table.
//
//   36  100 x (1 + the longest run of following points that stay strictly within `radius`
//       micrometres of one starting point) / trajectory length: a particle that does not move
//       gives (length - 1) x 100 / length.
//   37  number of points of the whole table (selected or not, the row itself included) whose
//       position rounds to the same multiple of `side` in x and in y: the test squares are
//       centred on (k x side, m x side), halves go to the even neighbour.
//   38  as 36, with the run going on while a point keeps the starting point's pixel x or its
//       pixel y exactly.
//
// Runs start at every point but the first of a trajectory, and do not stop at the end of
// the trajectory: they go on into the next rows for as long as the condition holds, so 36 and
// 38 can exceed 100. Row 0 (the header line, trajectory number 0) is compared with row 1.
// The per-trajectory result (1 + longest run, in points) is kept in column 36 or 38 of the
// trajectory's row of the trajectory table; a trajectory number that table has no row for
// (negative, not a number, beyond its end) keeps no result and its rows get NaN.
// Every data row needs column 21 (trajectory length, points) of at least 1.

#include "pathscope/core/own_message.h"
#include "pathscope/core/track_table.h"
#include "pathscope/core/work_watch.h"

#include <vector>

namespace pathscope {

void ComputeStraightLine(TTabulka& track, TTabulka& trajectories, double radiusMicrometres);
void ComputeAxisRepeat(TTabulka& track, TTabulka& trajectories);

enum class DensityStatus {
    Done,
    SideNotPositive, // side <= 0 or not a number: nothing computed
    TooManySquares,  // the squares covering the points would exceed kMaxDensitySquares (or a
                     // position divided by side is not finite): nothing computed
};

// What the window and pathscope-batch say of a density that was not computed, in English.
inline constexpr const char* kSquareSideMessage = EnglishTemplate(OwnMessage::SquareSide);
inline constexpr const char* kTooManySquaresMessage = EnglishTemplate(OwnMessage::TooManySquares);

// Squares the counting grid may hold: 128 MB of counters.
inline constexpr double kMaxDensitySquares = 33554432.0;

// The grid of counters covers every square that holds a point, wherever the points lie
// (negative coordinates included), so no count is lost. Column 37 is left untouched unless the
// result is Done.
DensityStatus ComputePixelDensity(TTabulka& track, double sideMicrometres);

// The same in two halves, so that the tables stay as they are until a measure is complete: the
// ...Of functions compute a measure's columns whole (the values it leaves as they were
// included), WriteMeasure writes them into the tables they were computed from. Runs that go on
// far (a particle that does not move) make a measure take long: `watch` (may be null) is asked
// every few dozen starting points.
struct MeasureColumns {
    int column = 0;
    std::vector<double> track;        // one value per track row
    std::vector<double> trajectories; // one per trajectory row; empty for the density
};
MeasureColumns StraightLineOf(const TTabulka& track, const TTabulka& trajectories, double radiusMicrometres,
                              WorkWatch* watch = nullptr);
MeasureColumns AxisRepeatOf(const TTabulka& track, const TTabulka& trajectories, WorkWatch* watch = nullptr);
// `out` is set only when the result is Done.
DensityStatus PixelDensityOf(const TTabulka& track, double sideMicrometres, MeasureColumns& out,
                             WorkWatch* watch = nullptr);
void WriteMeasure(const MeasureColumns& measure, TTabulka& track, TTabulka& trajectories);

} // namespace pathscope
