#pragma once
// Big particles: the points of long trajectories whose zeroth moment exceeds a bound, from the
// track table with no selection, in BigParticles_<m0>_length_<n>.TXT (export_names.h); lines as
// export_lines.h writes them.

#include "pathscope/core/track_table.h"

#include <string>
#include <vector>

namespace pathscope {

// Every row whose trajectory length is at least minLength (a NaN length passes) and whose m0
// exceeds maxM0 (a NaN m0 does not): trajectory number, the point's index minus that of the
// reference row, frame, x, y, vx, vy, ax, ay. The reference starts at row 0 (zeros) and moves to
// an exported row that ends its trajectory.
std::vector<std::string> BigParticlesLines(const TTabulka& trackTable, int minLength, double maxM0,
                                           char decimalSep);

// Writes the file; returns its path.
std::string ExportBigParticles(const TTabulka& trackTable, int minLength, double maxM0, char decimalSep,
                               const std::string& folder);

} // namespace pathscope
