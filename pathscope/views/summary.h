#pragma once
// The statistics summary beside the histogram: mean and standard deviation of the quantity
// over the selected rows, over those below the split value and over those at or above it.
//
// The split value is the centre of the picked bin; a picked bin beyond the last is lowered to
// the last first, and the lowered number is handed back for the window to keep (without any
// bin it stays as it is). A value equal
// to the split value belongs to the upper group, a NaN to the lower one. An empty group has
// the mean and deviation 0/0, which print as "-NAN". Without any bin there is no split value:
// line 4 shows NAN and every row counts as below it.
//
// Eight lines, cells separated by tab; numbers in the general format with 4 significant
// digits and exponent width 4:
//   1 quantity name      2 window caption       3 min-length caption, MinLength
//   4 split caption, split value                5 "S", mean heading, deviation heading
//   6 all: mean, SD      7 below: mean, SD      8 at or above: mean, SD

#include "pathscope/select/row_passes.h"
#include "pathscope/views/histogram.h"
#include "pathscope/views/selected_values.h"

#include <array>
#include <string>
#include <string_view>

namespace pathscope {

// The captions the summary shows, in the window's language.
struct SummaryTexts {
    std::string_view quantityName;     // RadioGroup2's chosen item
    std::string_view caption;          // the window caption
    std::string_view minLength;        // LangText(10)
    std::string_view splitValue;       // LangText(31)
    std::string_view meanHeading;      // LangText(32)
    std::string_view deviationHeading; // LangText(33)
    std::string_view all;              // LangText(34)
    std::string_view below;            // LangText(35)
    std::string_view atOrAbove;        // LangText(36)
};

struct Summary {
    std::array<std::string, 8> lines;
    int SelectedBin = 0; // the picked bin, lowered to the last bin when it lay beyond it
};

// `column` is the quantity's column of `table` (RadioGroup2 item + 5); `binCount` the
// BinCount of the histogram's results; MinLength comes from the context's settings.
Summary SummarizeQuantity(const TTabulka& table, int column, const THistogram& histogram, int binCount,
                          int selectedBin, const SelectionContext& context, const SummaryTexts& texts,
                          char decimalSep);
// The same over values gathered once for the whole refresh; `minLength` is the MinLength
// setting shown in line 3.
Summary SummarizeQuantity(const SelectedValues& selection, const THistogram& histogram, int binCount,
                          int selectedBin, int minLength, const SummaryTexts& texts, char decimalSep);

} // namespace pathscope
