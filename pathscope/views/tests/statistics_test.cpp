#include "pathscope/views/statistics.h"

#include "value_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pathscope {
namespace {

using testing_support::kValueColumn;
using testing_support::ValueTable;

TEST(ColumnMean, MeanAndPopulationDeviationOfTheSelection) {
    struct Row {
        const char* name;
        std::vector<double> values;
        double mean, sd;
    };
    const Row rows[] = {
        {"OneToFour", {1, 2, 3, 4}, 2.5, std::sqrt(1.25)}, // squares 2.25 + 0.25 + 0.25 + 2.25 over 4
        {"SingleRow", {7}, 7, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const TTabulka t = ValueTable(r.values);
        EXPECT_DOUBLE_EQ(ColumnMean(t, kValueColumn, SelectionContext{}), r.mean);
        EXPECT_DOUBLE_EQ(ColumnSD(t, kValueColumn, SelectionContext{}), r.sd);
    }
}

TEST(ColumnMean, NoSelectedRowGivesNaN) {
    TTabulka t = ValueTable({1, 2});
    SelectionContext ctx;
    ctx.settings.FilterOn[criterion::MinLength] = true;
    ctx.settings.MinLength = 6; // every row has length 5
    EXPECT_TRUE(std::isnan(ColumnMean(t, kValueColumn, ctx)));
    EXPECT_TRUE(std::isnan(ColumnSD(t, kValueColumn, ctx)));
    EXPECT_TRUE(std::isnan(ColumnCovariance(t, t, kValueColumn, kValueColumn, ctx)));
}

TEST(ColumnCovariance, OwnMeansOverTheRowsBothTablesHave) {
    // x 1, 2, 3, 4 (mean 2.5) and a shorter y 2, 4, 6 (mean 4): over rows 1-3,
    // (-1.5)(-2) + (-0.5)(0) + (0.5)(2) = 4, divided by 3.
    const TTabulka x = ValueTable({1, 2, 3, 4});
    const TTabulka y = ValueTable({2, 4, 6}, col::AbsA);
    EXPECT_DOUBLE_EQ(ColumnCovariance(x, y, kValueColumn, col::AbsA, SelectionContext{}), 4.0 / 3);

    // Row 2 dropped from y only: the mean of y (2, 6) stays 4, x keeps its own mean 2.5, and
    // the products run over rows 1 and 3: (-1.5)(-2) + (0.5)(2) = 4 over 2 rows.
    TTabulka y2 = y;
    y2.at(2, col::Length) = 1;
    SelectionContext ctx;
    ctx.settings.FilterOn[criterion::MinLength] = true;
    EXPECT_DOUBLE_EQ(ColumnCovariance(x, y2, kValueColumn, col::AbsA, ctx), 2.0);
}

} // namespace
} // namespace pathscope
