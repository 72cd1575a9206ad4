#pragma once
// The settings of the ten selection criteria, as the filter panel sets them.
//
// Criterion i is active when FilterOn[i] is set. Start values are those of a freshly opened
// window; the panel's handlers overwrite them from its edits, choosers and check boxes.

#include "pathscope/core/sentinels.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace pathscope {

// Outer bounds of the bin-range criterion when it is open on one side.
inline constexpr double kBinRangeLowest = -kNoValueMagnitude;
inline constexpr double kBinRangeHighest = kNoValueMagnitude;

// Criteria by number (index into FilterOn).
namespace criterion {
inline constexpr int MinLength = 0, MaxMoment = 1, Frames = 2, BinRange = 3, Range = 4, UpDown = 5, Mask = 6,
                     StraightLine = 7, Density = 8, AxisRepeat = 9;
inline constexpr int Count = 10;
} // namespace criterion

struct FilterSettings {
    std::array<bool, criterion::Count> FilterOn{};
    std::int32_t MinLength = 5;      // points; shorter trajectories fail criterion 0 (column 21)
    double MaxM0 = 0;                // largest zeroth moment that passes criterion 1 (column 7)
    double BinLow = kBinRangeLowest; // criterion 3 on QuantityColumn: BinLow <= v < BinHigh
    double BinHigh = kBinRangeHighest;
    std::int32_t RangeColumn = 0; // criterion 4: RangeLow <= v <= RangeHigh in this column
    double RangeLow = 0;
    double RangeHigh = 0;
    bool RangeInvert = false;        // criterion 4 keeps the rows outside the range
    double NNNSFactor = 0;           // criterion 5: compares the up and down step shares
    bool NNGreater = false;          // true: NN/length must exceed factor x NS/length; false: reverse
    std::int32_t MaskForFilter = 0;  // mask of criterion 6, 0..15
    bool MaskOutside = false;        // criterion 6 keeps the rows outside the mask
    double StraightLineRadius = 1.0; // micrometres; the radius column 36 is computed with
    double StraightLineMin = 0;      // threshold of criterion 7 on column 36 (percent)
    bool StraightLineBelow = false;  // criterion 7 keeps the rows below the threshold
    double DensitySquare = 1.0;      // micrometres; side of the test square of column 37
    double DensityMin = 0;           // threshold of criterion 8 on column 37 (points per square)
    bool DensityBelow = false;
    double AxisRepeatMin = 0; // threshold of criterion 9 on column 38 (percent)
    bool AxisRepeatBelow = false;

    bool operator==(const FilterSettings&) const = default;
};

// Items of ComboBox1, the direction of the bin-range criterion.
namespace bin_direction {
inline constexpr int Below = 0;     // "<": values below the picked bin's centre
inline constexpr int AtOrAbove = 1; // ">=": values from the centre upwards
} // namespace bin_direction

// Turns bin `bin` of `histogram` (any sequence of bins with a `Centre`, such as the views'
// THistogram) into the bounds of criterion 3: below its centre for item 0 of ComboBox1, from
// its centre upwards for item 1. Any other item, and a bin the histogram does not have (after
// the number of bins was lowered, or before the first histogram), leave the bounds as they are.
template <class Bins>
void SetBinRangeFilter(FilterSettings& settings, const Bins& histogram, int bin, int comboBox1Index) {
    if (bin < 0 || static_cast<std::size_t>(bin) >= std::size(histogram)) return;
    const double v = histogram[static_cast<std::size_t>(bin)].Centre;
    if (comboBox1Index == bin_direction::Below) {
        settings.BinLow = kBinRangeLowest;
        settings.BinHigh = v;
    } else if (comboBox1Index == bin_direction::AtOrAbove) {
        settings.BinLow = v;
        settings.BinHigh = kBinRangeHighest;
    }
}

} // namespace pathscope
