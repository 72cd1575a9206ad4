#pragma once
// The filter panel as plain values, and the order in which its handlers read its edits.
//
// Each handler of the panel converts some of its edits into the filter settings, in a fixed
// order, and stops at the first text that is not a number: the settings read before it keep
// their new values, nothing after it changes. The orders are tables here, so that the window
// only supplies the panel's texts.

#include "pathscope/select/filter_settings.h"

#include <array>
#include <span>
#include <string>

namespace pathscope {

// What the filter panel shows: the ticks of FCB0..FCB9, the texts of its edits and the chosen
// items of its choosers (-1 where none is chosen).
struct FilterPanelValues {
    std::array<bool, criterion::Count> ticks{};
    std::string Edit4, Edit9, Edit10, Edit19, Edit11, Edit7, Edit8, Edit20, Edit21, Edit22;
    int ComboBox1 = -1; // direction of the bin-range criterion
    int ComboBox3 = -1; // quantity of the range criterion: item k names column k + 5
    int ComboBox4 = 0;  // 0: NN / delka must exceed, 1: NS / delka must exceed
    int ComboBox5 = -1; // mask of criterion 6
    int ComboBox8 = 0;  // 0: inside the mask, 1: outside
    bool CheckBox4 = true, CheckBox5 = true, CheckBox6 = true; // "see": keep rows above

    bool operator==(const FilterPanelValues&) const = default;
};

// One step of a handler: an edit converted into a field, or (edit null) the range criterion's
// quantity taken from ComboBox3.
struct FilterEditRead {
    enum class Field {
        MinLength, // whole number
        MaxM0,
        NNNSFactor,
        RangeColumn,
        RangeLow,
        RangeHigh,
        StraightLineRadius,
        DensitySquare,
        StraightLineMin,
        DensityMin,
        AxisRepeatMin,
    };
    Field field;
    std::string FilterPanelValues::*edit;
};

namespace filter_reads {
using F = FilterEditRead::Field;
using V = FilterPanelValues;
// A click on any FCB check box.
inline constexpr FilterEditRead kCriterionClick[] = {
    {F::MinLength, &V::Edit4},          {F::MaxM0, &V::Edit9},          {F::NNNSFactor, &V::Edit11},
    {F::RangeColumn, nullptr},          {F::RangeLow, &V::Edit10},      {F::RangeHigh, &V::Edit19},
    {F::StraightLineRadius, &V::Edit7}, {F::DensitySquare, &V::Edit20}, {F::StraightLineMin, &V::Edit8},
    {F::DensityMin, &V::Edit21},        {F::AxisRepeatMin, &V::Edit22},
};
// Button14 ("OK").
inline constexpr FilterEditRead kOk[] = {{F::MinLength, &V::Edit4},
                                         {F::MaxM0, &V::Edit9},
                                         {F::RangeColumn, nullptr},
                                         {F::RangeLow, &V::Edit10},
                                         {F::RangeHigh, &V::Edit19}};
// Enter in Edit4 or Edit9, and the quantity and trajectory switches of the histogram.
inline constexpr FilterEditRead kLengthAndMoment[] = {{F::MinLength, &V::Edit4}, {F::MaxM0, &V::Edit9}};
// Enter in Edit10 or Edit19.
inline constexpr FilterEditRead kRange[] = {
    {F::RangeColumn, nullptr}, {F::RangeLow, &V::Edit10}, {F::RangeHigh, &V::Edit19}};
inline constexpr FilterEditRead kUpDown[] = {{F::NNNSFactor, &V::Edit11}};
inline constexpr FilterEditRead kStraightLine[] = {{F::StraightLineRadius, &V::Edit7},
                                                   {F::StraightLineMin, &V::Edit8}};
inline constexpr FilterEditRead kStraightLineMin[] = {{F::StraightLineMin, &V::Edit8}};
inline constexpr FilterEditRead kDensity[] = {{F::DensitySquare, &V::Edit20}, {F::DensityMin, &V::Edit21}};
inline constexpr FilterEditRead kDensityMin[] = {{F::DensityMin, &V::Edit21}};
inline constexpr FilterEditRead kAxisRepeatMin[] = {{F::AxisRepeatMin, &V::Edit22}};
} // namespace filter_reads

// Converts the edits of `reads` in order into `settings` (numbers with `decimalSep`). Throws
// lab::PlatformError at the first text that is no number; the fields before it are set.
void ReadFilterEdits(std::span<const FilterEditRead> reads, const FilterPanelValues& values, char decimalSep,
                     FilterSettings& settings);

} // namespace pathscope
