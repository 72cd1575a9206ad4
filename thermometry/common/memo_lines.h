#pragma once
// Multi-line text as lines, the way the converters' input and output fields count them.
//
// A line ends at CR LF, LF or CR. A break after the last line adds no line, so a column copied
// from a spreadsheet (which ends every line, the last one too) gives exactly its readings, and
// an empty text gives no line at all. Text going out to the clipboard ends every line, the last
// one too, with CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace thermometry {

std::vector<std::string> SplitLines(std::string_view text);

// Every line followed by CR LF; empty for no lines.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

} // namespace thermometry
