#pragma once
// The histogram as tables for the clipboard, lines as export_lines.h writes them.
//
//   HistogramTableLines  the histogram as a table (centre, count, per cent, centre / SD)
//   FiveHistogramsLines  five histograms side by side, for minimum lengths 5, 10, 20, 50, 99

#include "pathscope/select/row_passes.h"
#include "pathscope/views/histogram.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pathscope {

// Header: quantity name, "pocet", "PDF", "x/SD"; then per bin: centre, count, share in per cent,
// centre / sd.
std::vector<std::string> HistogramTableLines(const THistogram& histogram, std::string_view quantityName,
                                             double sd, char decimalSep);
// The same for a histogram of `column` with `bins` bins over the rows of `table` that pass
// `context`, sd being the column's standard deviation over them.
std::vector<std::string> HistogramTableLines(const TTabulka& table, int column, int bins,
                                             const SelectionContext& context, std::string_view quantityName,
                                             char decimalSep);

// The minimum trajectory lengths of the five histograms side by side.
inline constexpr std::array<int, 5> kFiveHistogramLengths{5, 10, 20, 50, 99};

// Five histograms of `column` with `bins` bins, each over the rows that pass `context` with the
// minimum-length criterion active and set to its length (5, 10, 20, 50, 99) whatever the
// context says about it; the context itself is not changed. Header: q + " T5", "PDF T5", ...;
// then per bin, for each histogram in that order, its centre and its share in per cent.
std::vector<std::string> FiveHistogramsLines(const TTabulka& table, int column, int bins,
                                             const SelectionContext& context, std::string_view quantityName,
                                             char decimalSep);

} // namespace pathscope
