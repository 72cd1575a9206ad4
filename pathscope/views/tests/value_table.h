#pragma once
// Small tables for the view tests: one value per data row in a chosen column.

#include "pathscope/select/row_passes.h"

#include <vector>

namespace pathscope::testing_support {

inline constexpr int kValueColumn = col::AbsV;

inline TTabulka ValueTable(const std::vector<double>& values, int column = kValueColumn) {
    TTabulka t(values.size() + 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        t.at(i + 1, col::Trajectory) = double(i + 1);
        t.at(i + 1, col::Length) = 5;
        t.at(i + 1, column) = values[i];
    }
    return t;
}

} // namespace pathscope::testing_support
