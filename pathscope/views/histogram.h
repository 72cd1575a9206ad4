#pragma once
// Histogram of one quantity over the selected rows.
//
// The range is the smallest and largest value over the rows that pass every active criterion
// but the bin-range one (criterion 3), so picking a bin keeps the bins of the whole selection;
// the counting then uses every active criterion. With width = (max - min) / bins, bin i has
// the lower edge i x width + min and the centre width / 2 + edge. A value v falls into bin i
// (below the last) when edge[i] <= v < edge[i + 1], into the last bin when edge[last] <= v:
// half-open bins, the last with no upper limit. A value below the first edge or not a number
// is counted nowhere. All values equal gives width 0, every edge that value and every count
// in the last bin. With no row selected the range is 1e9 down to -1e9 and nothing is counted;
// every Share is then 0/0, a NaN.
//
// Each table-based call makes its own pass over the table; a refresh that also needs the
// summary and the trajectory count gathers the selection once (SelectedValues) and computes
// all three from it.

#include "pathscope/core/own_message.h"
#include "pathscope/select/row_passes.h"
#include "pathscope/views/selected_values.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace pathscope {

struct HistogramBin {
    double LowerEdge = 0;
    double Centre = 0; // LowerEdge + half the bin width
    std::int32_t Count = 0;
    double Share = 0; // Count / CountedRows
};

using THistogram = std::vector<HistogramBin>;

// Results of the last computation; all zero before the first.
struct HistogramResults {
    std::int32_t BinCount = 0;
    std::int32_t PeakCount = 0;   // largest Count, but at least 1
    std::int32_t CountedRows = 0; // rows counted into some bin
    double HistogramMax = 0;      // upper end of the range
    double HistogramMin = 0;      // lower end of the range
    std::int32_t HistogramColumn = 0;
};

// A histogram needs at least one bin, and more bins than a million no screen or table could
// show (each bin is a bar and a line of the histogram table). Callers refuse a count outside
// this range (Edit3, the batch's --histogram and --summary) before computing, with
// OwnMessage::BinCount.
inline constexpr int kMaxBinCount = 1'000'000;
constexpr bool IsValidBinCount(long long bins) noexcept {
    return bins >= 1 && bins <= kMaxBinCount;
}
// Its English text, as pathscope-batch prints it.
inline constexpr std::string_view kBinCountMessage = EnglishTemplate(OwnMessage::BinCount);

// Fills `histogram` (resized to `bins`) and `results` from the rows of `table` that pass
// `context`, for `column` (0..39). Returns PeakCount. A bin count outside 1..kMaxBinCount
// changes nothing and returns 0.
int ComputeHistogram(const TTabulka& table, int column, int bins, const SelectionContext& context,
                     THistogram& histogram, HistogramResults& results);
// The same from values gathered once for the whole refresh (its column and selection).
int ComputeHistogram(const SelectedValues& selection, int bins, THistogram& histogram,
                     HistogramResults& results);

// Finds the bin a value is counted in, by the half-open rule above: the index, or -1 when the
// value is counted nowhere. Works on any edges, also the degenerate ones of infinite or NaN
// ranges; on ordinary rising edges it takes a few operations per value instead of one test per
// bin. `width` is the bin width the edges were made with. The histogram must outlive it.
class BinLocator {
  public:
    BinLocator(const THistogram& histogram, double width) noexcept;
    int operator()(double value) const noexcept;

  private:
    enum class Mode { Arithmetic, Search, EveryBin };
    int Search(double value) const noexcept;
    int EveryBin(double value) const noexcept;

    const THistogram& bins_;
    double first_ = 0;
    double width_ = 0;
    Mode mode_ = Mode::EveryBin;
};

// The bin under the mouse at pixel column `x` of an image `clientWidth` pixels wide showing
// `binCount` bins: x x binCount / clientWidth truncated toward zero (-1 for an image of no
// width). The caller checks that the result lies within 0..binCount-1 where it needs a bin.
int PickedBin(int x, int binCount, int clientWidth) noexcept;

} // namespace pathscope
