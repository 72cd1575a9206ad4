#pragma once
// The track input file and the two ways of bringing one in.
//
// The first line is a header and is never read. Every further line holds at least seven
// cells: point index, trajectory number, frame, x and y in pixels, any number (overwritten by
// the scaled x), zeroth moment m0. They land in columns 0-5 and 7 of the row of the same
// index (line i -> row i; row 0 stays zero). Cells after the seventh are ignored.
//
// A file is rejected as a whole, with lab::PlatformError naming the file and the 1-based line,
// when a cell does not convert ("'%s' is not a valid floating point value"), when it has no
// data line, or when a trajectory number is not a whole number from 1 to kMaxTrajectoryNumber.

#include "pathscope/core/text_table.h"
#include "pathscope/core/track_table.h"
#include "pathscope/core/work_watch.h"

#include <string>

namespace pathscope {

// Largest trajectory number a file may use: the trajectory table holds one row per number.
inline constexpr double kMaxTrajectoryNumber = 10'000'000;

// Rows for every line of `text` (row 0 for the header, all zero). Conversion runs on several
// threads; the result and the reported error do not depend on their number. `watch` (may be
// null) is asked every few ten thousand lines.
TTabulka ReadTrackTable(const TextTable& text, char decimalSep, const std::string& fileName,
                        WorkWatch* watch = nullptr);
// The same for a text read no more afterwards: the memory of its lines is given back while
// they are converted, so that the file and the table are not held whole at the same time.
TTabulka ReadTrackTable(TextTable&& text, char decimalSep, const std::string& fileName,
                        WorkWatch* watch = nullptr);

// Reads and converts a whole track file.
TTabulka LoadTrackFile(const std::string& path, char decimalSep);

// Appends the data rows of `added` (a table made by ReadTrackTable) after the last row of
// `track`, with point index, trajectory number and frame shifted by the largest values of
// columns 0, 1 and 2 in the data rows of `track` before the append (0 when it has none).
// Throws, leaving `track` unchanged, when the shifted trajectory numbers would exceed
// kMaxTrajectoryNumber.
void AppendTrackTable(TTabulka& track, const TTabulka& added, const std::string& fileName);
// The same as a new table, `track` left as it is.
TTabulka AppendedTrackTable(const TTabulka& track, const TTabulka& added, const std::string& fileName);

} // namespace pathscope
