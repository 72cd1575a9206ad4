#pragma once
// What the views of one refresh need from the table in view, gathered in a single pass.
//
// Table rows are 40 doubles (320 bytes) wide, so a pass over a million rows is bound by memory
// rather than by the tests it makes; the histogram (range and counts), the summary and the
// trajectory count therefore share one pass instead of making five.
//
// For one column it keeps:
//   - the range: the smallest and largest value over the rows that pass every active criterion
//     except the bin-range one (criterion 3), from the start values 1e9 and -1e9, NaN never
//     counting: exactly ColumnMin and ColumnMax with criterion 3 switched off;
//   - the values of the rows that pass every active criterion, in row order;
//   - the number of changes of the (rounded) trajectory number along those rows: what
//     CountSelectedTrajectories gives for this table.

#include "pathscope/core/sentinels.h"
#include "pathscope/select/row_passes.h"

#include <vector>

namespace pathscope {

class SelectedValues {
  public:
    // Replaces the content; the storage is kept for the next gather.
    void Gather(const TTabulka& table, int column, const SelectionContext& context);

    int column() const noexcept { return column_; }
    double rangeMin() const noexcept { return rangeMin_; }
    double rangeMax() const noexcept { return rangeMax_; }
    const std::vector<double>& values() const noexcept { return values_; }
    int trajectories() const noexcept { return trajectories_; }

  private:
    int column_ = 0;
    double rangeMin_ = kMinimumStart;
    double rangeMax_ = kMaximumStart;
    std::vector<double> values_;
    int trajectories_ = 0;
    // The values of each thread's stretch of rows before they are joined, kept for the next
    // gather.
    std::vector<std::vector<double>> parts_;
};

} // namespace pathscope
