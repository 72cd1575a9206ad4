/*
 * Row 0 is skipped in each pass, and the divisor is the number of rows that passed, not the
 * table's size. The deviation and the covariance need finished means first, so they call
 * ColumnMean and then test the rows again in a second pass.
 */
#include "pathscope/views/statistics.h"

#include <algorithm>
#include <cmath>

namespace pathscope {

double ColumnMean(const TTabulka& table, int column, const SelectionContext& context) {
    double sum = 0;
    int n = 0;
    for (std::size_t r = 1; r < table.size(); ++r) {
        if (!RowPasses(context, table, static_cast<int>(r))) continue;
        sum += table.at(r, column);
        ++n;
    }
    return sum / n;
}

// For selected values 1 and 3 the mean is 2, the squares add up to 2 and the result is sqrt(2 / 2)
// = 1.
double ColumnSD(const TTabulka& table, int column, const SelectionContext& context) {
    const double m = ColumnMean(table, column, context);
    double squares = 0;
    int n = 0;
    for (std::size_t r = 1; r < table.size(); ++r) {
        if (!RowPasses(context, table, static_cast<int>(r))) continue;
        const double d = table.at(r, column) - m;
        squares += d * d;
        ++n;
    }
    return std::sqrt(squares / n);
}

double ColumnCovariance(const TTabulka& tableX, const TTabulka& tableY, int columnX, int columnY,
                        const SelectionContext& context) {
    const double mx = ColumnMean(tableX, columnX, context);
    const double my = ColumnMean(tableY, columnY, context);
    const std::size_t rows = std::min(tableX.size(), tableY.size());
    double sum = 0;
    int n = 0;
    for (std::size_t r = 1; r < rows; ++r) {
        const int row = static_cast<int>(r);
        // Row r of one table is paired with row r of the other, so both must list the same points
        // in the same order.
        if (!RowPasses(context, tableX, row) || !RowPasses(context, tableY, row)) continue;
        sum += (tableX.at(r, columnX) - mx) * (tableY.at(r, columnY) - my);
        ++n;
    }
    return sum / n;
}

} // namespace pathscope
