#pragma once
// Mean, standard deviation and covariance of columns over the selected rows.
//
// Sums run over rows 1..last that pass the selection, in row order, in double precision;
// the deviations are population ones (divided by n, not n - 1). With no selected row the
// result is 0/0, a NaN.

#include "pathscope/select/row_passes.h"

namespace pathscope {

double ColumnMean(const TTabulka& table, int column, const SelectionContext& context);
double ColumnSD(const TTabulka& table, int column, const SelectionContext& context);
// Each mean is taken over its own table's selected rows; the products over the rows both
// tables have and both selections pass.
double ColumnCovariance(const TTabulka& tableX, const TTabulka& tableY, int columnX, int columnY,
                        const SelectionContext& context);

} // namespace pathscope
