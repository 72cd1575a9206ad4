#pragma once
// Velocity and acceleration relative to a centre (x0, y0), in micrometres like columns 5, 6.
//
// With dx = x - x0, dy = y - y0, r = sqrt(dx^2 + dy^2) and the unit vector u = (dx, dy) / r
// pointing from the centre to the point, a radial row is its source row with
//   column 8  = v . u           (velocity along the line from the centre)
//   column 9  = vx uy - vy ux   (velocity across it)
//   column 12 = a . u           (acceleration along the line)
//   column 13 = r (v . u)
// and every other column unchanged: positions stay Cartesian, magnitudes, directions and the
// error columns stay those of the Cartesian components. A point at the centre (r = 0) gets NaN
// in the four columns, which fails every comparison of the views.

#include "pathscope/core/track_table.h"
#include "pathscope/core/work_watch.h"

namespace pathscope {

// `target` := as many rows as `source`; row 0 (the header line) holds zeros, rows 1.. the
// converted rows. An empty source gives an empty target. `threads` caps the threads used
// (0: those of the machine); the values do not depend on it. `watch` (may be null) is asked
// every few thousand rows; a stop leaves `target` half converted.
void ConvertToRadial(const TTabulka& source, TTabulka& target, double x0, double y0, unsigned threads = 0,
                     WorkWatch* watch = nullptr);

} // namespace pathscope
