#pragma once
// The selection predicate: whether one row of a track-type table passes every active criterion.
//
// Criteria (v = column of the row under test, w = column of TrackTable at the same row index):
//   0 fails when MinLength > v(21)             5 NNGreater: fails when factor x v(20) >= v(19);
//   1 fails when v(7) > MaxM0                    otherwise fails when factor x v(19) >= v(20)
//   2 passes when lower <= v(2) <= upper       6 passes when PointInMask(mask, v(5), v(6)) differs
//     (the two frame scroll bars)                from MaskOutside
//   3 passes when BinLow <= v(QuantityColumn)  7-9 above = w(36..38) >= threshold; passes when
//     < BinHigh                                  above differs from the "below" flag
//   4 inside = RangeLow <= v(RangeColumn) <= RangeHigh; passes when inside differs from RangeInvert
// Every comparison with NaN is false, which settles the NaN cases: a NaN passes criteria 0, 1
// and 5, fails 2 and 3, is outside the range of 4 and below the thresholds of 7 to 9.
//
// Criteria 7 to 9 read TrackTable whichever table is under test, because the shape measures
// live there only. A row index TrackTable does not have (a trajectory table can have more rows
// than the track table when trajectory numbers are sparse) reads as NaN, that is as below the
// threshold. A mask number outside 0..15 counts as a mask that contains no point.
//
// RowPasses changes nothing and allocates nothing; it runs millions of times per refresh.

#include "pathscope/core/track_table.h"
#include "pathscope/masks/mask_model.h"
#include "pathscope/select/filter_settings.h"

#include <limits>

namespace pathscope {

// Everything the predicate reads besides the table under test. Build one per computation from
// the window's state; the pointers must outlive it.
struct SelectionContext {
    FilterSettings settings;
    int ScrollBar2Position = 0;              // lower frame bound of criterion 2
    int ScrollBar1Position = 0;              // upper frame bound of criterion 2
    int QuantityColumn = col::FirstQuantity; // column of criterion 3 (RadioGroup2 item + 5)
    const MaskSet* masks = nullptr;          // Masks, for criterion 6
    const TTabulka* trackTable = nullptr;    // TrackTable, for criteria 7 to 9

    bool operator==(const SelectionContext&) const = default;
};

namespace detail {

inline double TrackTableValue(const SelectionContext& c, int row, int column) noexcept {
    if (c.trackTable == nullptr || static_cast<std::size_t>(row) >= c.trackTable->size())
        return std::numeric_limits<double>::quiet_NaN();
    return c.trackTable->at(static_cast<std::size_t>(row), column);
}

inline bool InMaskOfFilter(const SelectionContext& c, double x, double y) noexcept {
    const int m = c.settings.MaskForFilter;
    if (c.masks == nullptr || m < 0 || m >= kMaskCount) return false;
    return PointInMask((*c.masks)[static_cast<std::size_t>(m)], x, y);
}

} // namespace detail

// `row` is a data row of `table` (1 .. size-1); RangeColumn and QuantityColumn are 0..39.
inline bool RowPasses(const SelectionContext& c, const TTabulka& table, int row) noexcept {
    const FilterSettings& f = c.settings;
    const TrackRow& v = table[static_cast<std::size_t>(row)];
    const auto on = [&f](int i) { return f.FilterOn[static_cast<std::size_t>(i)]; };

    if (on(criterion::MinLength) && static_cast<double>(f.MinLength) > v[col::Length]) return false;
    if (on(criterion::MaxMoment) && v[col::M0] > f.MaxM0) return false;
    if (on(criterion::Frames)) {
        const double frame = v[col::Frame];
        if (!(static_cast<double>(c.ScrollBar2Position) <= frame &&
              frame <= static_cast<double>(c.ScrollBar1Position)))
            return false;
    }
    if (on(criterion::BinRange)) {
        const double q = v[static_cast<std::size_t>(c.QuantityColumn)];
        if (!(f.BinLow <= q && q < f.BinHigh)) return false;
    }
    if (on(criterion::Range)) {
        const double r = v[static_cast<std::size_t>(f.RangeColumn)];
        const bool inside = f.RangeLow <= r && r <= f.RangeHigh;
        if (inside == f.RangeInvert) return false;
    }
    if (on(criterion::UpDown)) {
        const bool fails = f.NNGreater ? f.NNNSFactor * v[col::DownShare] >= v[col::UpShare]
                                       : f.NNNSFactor * v[col::UpShare] >= v[col::DownShare];
        if (fails) return false;
    }
    if (on(criterion::Mask) && detail::InMaskOfFilter(c, v[col::X], v[col::Y]) == f.MaskOutside) return false;
    if (on(criterion::StraightLine)) {
        const bool above = detail::TrackTableValue(c, row, col::StraightLine) >= f.StraightLineMin;
        if (above == f.StraightLineBelow) return false;
    }
    if (on(criterion::Density)) {
        const bool above = detail::TrackTableValue(c, row, col::Density) >= f.DensityMin;
        if (above == f.DensityBelow) return false;
    }
    if (on(criterion::AxisRepeat)) {
        const bool above = detail::TrackTableValue(c, row, col::AxisRepeat) >= f.AxisRepeatMin;
        if (above == f.AxisRepeatBelow) return false;
    }
    return true;
}

// RowPasses bound to a context and a table, as the predicate of ColumnMin, ColumnMax and
// CountSelectedTrajectories. Both must outlive the functor.
struct RowFilter {
    const SelectionContext& context;
    const TTabulka& table;
    bool operator()(int row) const noexcept { return RowPasses(context, table, row); }
};

} // namespace pathscope
