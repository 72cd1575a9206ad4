#pragma once
// One data line of a track file into a row: the two readers of the track file, for every
// reader that meets the lines one by one.

#include "numbers/platform_error.h"
#include "pathscope/core/track_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace pathscope::detail {

// The common line: seven numbers each ended by a tab (the last by a tab or the line's end), no
// blanks, a valid trajectory number. The end of each cell is met by reading its number, so the
// line is read once; bytes up to `readable` (not before the line's end) may be looked at. Any
// other line (blanks, a cell that is not a plain number, a long line) gives false and leaves
// the row undefined: it is then read by ConvertLine.
bool ConvertPlainLine(std::string_view line, const char* readable, TrackRow& row) noexcept;

// Any line by the cell rule: columns 0-5 and 7 from its first seven cells, every other column
// zero. On failure the error ("'<cell>' is not a valid floating point value", or the own message
// of a cell that is not a trajectory number), the cell shown with `decimalSep` for its marks; the
// row is then partly set.
std::optional<lab::PlatformError> ConvertLine(std::string_view line, char decimalSep, TrackRow& row);

} // namespace pathscope::detail
