#pragma once
// The cell rule of the laboratory's text tables.
//
// A cell is separated from the next by a tab, or by a run of two or more spaces followed by
// another character (the spaces stay at the end of the cell before). A single space belongs
// to the cell. Every '.' and ',' of a cell reads as the decimal separator, so files written
// with either mark convert everywhere. Only the first 4096 characters of a line are seen.

#include <cstddef>
#include <string>
#include <string_view>

namespace pathscope {

inline constexpr std::size_t kMaxLineChars = 4096;
inline constexpr char kColumnSep = '\t';

// The cells of one line by the cell rule, one after another, each as it stands in the line
// ('.' and ',' not yet turned). The line is cut to its first kMaxLineChars characters first; a
// line with n separators has n + 1 cells. Both the line store (CellOf) and the track reader
// take their cells from here.
class CellScanner {
  public:
    explicit CellScanner(std::string_view line) noexcept;
    // The next cell; false when the line has no more.
    bool Next(std::string_view& cell) noexcept;

  private:
    std::string_view line_;
    std::size_t pos_ = 0;
    bool done_ = false;
};

// The text of cell `column` of `line` by the cell rule, '.' and ',' turned into `decimalSep`.
// A line with fewer cells gives an empty text.
std::string CellOf(std::string_view line, int column, char decimalSep);

} // namespace pathscope
