#include "pathscope/views/summary.h"

#include "value_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pathscope {
namespace {

using testing_support::kValueColumn;
using testing_support::ValueTable;

const SummaryTexts kTexts{
    "abs(v)", "Pathscope tracks.txt", "Min length", "Split", "Mean", "SD", "All", "Below", "Above"};

// Histogram of `table` in `bins` bins and its summary with bin `selected` picked.
Summary Summarize(const TTabulka& table, int bins, int selected, const SelectionContext& ctx = {},
                  char sep = ',') {
    THistogram h;
    HistogramResults r;
    SelectionContext c = ctx;
    c.QuantityColumn = kValueColumn;
    ComputeHistogram(table, kValueColumn, bins, c, h, r);
    return SummarizeQuantity(table, kValueColumn, h, r.BinCount, selected, c, kTexts, sep);
}

TEST(SummarizeQuantity, WorkedExampleWithDecimalComma) {
    // 1, 2, 3, 4 in 3 bins: centres 1.5, 2.5, 3.5; bin 1 splits at 2.5. All: mean 2.5,
    // deviation sqrt(1.25) = 1.118; below {1, 2}: 1.5, 0.5; above {3, 4}: 3.5, 0.5.
    SelectionContext ctx;
    ctx.settings.MinLength = 7; // shown although the criterion is off
    const Summary s = Summarize(ValueTable({1, 2, 3, 4}), 3, 1, ctx);
    const std::array<std::string, 8> expected{
        "abs(v)",      "Pathscope tracks.txt", "Min length\t7",   "Split\t2,5",
        "S\tMean\tSD", "All\t2,5\t1,118",      "Below\t1,5\t0,5", "Above\t3,5\t0,5",
    };
    EXPECT_EQ(s.lines, expected);
    EXPECT_EQ(s.SelectedBin, 1);
}

TEST(SummarizeQuantity, SplitValueBelongsToTheUpperGroup) {
    // 0..4 in 2 bins: centres 1 and 3; bin 0 splits at 1, which goes up: below {0}, above {1..4}.
    const Summary s = Summarize(ValueTable({0, 1, 2, 3, 4}), 2, 0);
    EXPECT_EQ(s.lines[3], "Split\t1");
    EXPECT_EQ(s.lines[6], "Below\t0\t0");
    EXPECT_EQ(s.lines[7], "Above\t2,5\t1,118");
}

TEST(SummarizeQuantity, PickedBinBeyondTheLastIsLowered) {
    // Bin 5 of 3 becomes bin 2, centre 3.5: below {1, 2, 3}: mean 2, deviation sqrt(2/3).
    const Summary s = Summarize(ValueTable({1, 2, 3, 4}), 3, 5, {}, '.');
    EXPECT_EQ(s.SelectedBin, 2);
    EXPECT_EQ(s.lines[3], "Split\t3.5");
    EXPECT_EQ(s.lines[6], "Below\t2\t0.8165");
    EXPECT_EQ(s.lines[7], "Above\t4\t0");
}

TEST(SummarizeQuantity, EmptyGroupPrintsNegativeNaN) {
    // The bin-range criterion keeps the values below the split: the upper group is empty.
    const TTabulka t = ValueTable({1, 2, 3, 4});
    SelectionContext ctx;
    ctx.settings.FilterOn[criterion::BinRange] = true;
    ctx.settings.BinHigh = 2.5;
    const Summary s = Summarize(t, 3, 1, ctx);
    EXPECT_EQ(s.lines[5], "All\t1,5\t0,5");
    EXPECT_EQ(s.lines[7], "Above\t-NAN\t-NAN");
}

TEST(SummarizeQuantity, NaNValueGoesBelow) {
    const Summary s = Summarize(ValueTable({1, std::numeric_limits<double>::quiet_NaN(), 4}), 3, 1, {}, '.');
    EXPECT_NE(s.lines[5].find("NAN"), std::string::npos) << s.lines[5];
    EXPECT_NE(s.lines[6].find("NAN"), std::string::npos) << s.lines[6];
    EXPECT_EQ(s.lines[7], "Above\t4\t0");
}

TEST(SummarizeQuantity, WithoutBinsThereIsNoSplitValue) {
    const TTabulka t = ValueTable({1, 3});
    const Summary s = SummarizeQuantity(t, kValueColumn, THistogram{}, 0, 0, SelectionContext{}, kTexts, '.');
    EXPECT_EQ(s.lines[3], "Split\tNAN");
    EXPECT_EQ(s.lines[6], "Below\t2\t1");
    EXPECT_EQ(s.lines[7], "Above\t-NAN\t-NAN");
}

} // namespace
} // namespace pathscope
