/*
 * Checks how the values of a table column are sorted into bins. Hand-worked examples fix edges,
 * counts, shares and range, and two larger tests compare the fast counting with ReferenceBin,
 * which walks over the bins one by one. Edges builds grids without a table, so that BinLocator
 * also meets coinciding, falling and non-finite edges. Filtering by bin needs a fixed order: a
 * histogram is computed first, a bin range is set from its edges, and a second computation applies
 * it.
 */
#include "pathscope/views/histogram.h"

#include "value_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace pathscope {
namespace {

using testing_support::kValueColumn;
using testing_support::ValueTable;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One input with its full expected result. The vectors edges and counts hold one entry per bin, as
// the test indexes them by bin.
struct Example {
    const char* name;
    std::vector<double> values;
    int bins;
    // Lower edges only: a bin ends where the next begins, and the last bin has no upper edge.
    std::vector<double> edges;
    std::vector<int> counts;
    // Is 1, not 0, when nothing was counted, which leaves a usable divisor for scaling bar
    // heights.
    int peak;
    // Rows that landed in a bin, which can be fewer than the values given: NaN reaches none, and
    // below an infinite maximum the finite values miss as well.
    int counted;
    double min, max;
};

class HistogramExample : public ::testing::TestWithParam<Example> {};

TEST_P(HistogramExample, EdgesAndCounts) {
    const Example& e = GetParam();
    const TTabulka table = ValueTable(e.values);
    THistogram h;
    HistogramResults r;
    EXPECT_EQ(ComputeHistogram(table, kValueColumn, e.bins, SelectionContext{}, h, r), e.peak);
    ASSERT_EQ(h.size(), std::size_t(e.bins));
    for (std::size_t i = 0; i < h.size(); ++i) {
        SCOPED_TRACE(i);
        // NaN compares unequal even to itself, so an expected NaN edge needs its own check.
        if (std::isnan(e.edges[i]))
            EXPECT_TRUE(std::isnan(h[i].LowerEdge)) << h[i].LowerEdge;
        else
            EXPECT_DOUBLE_EQ(h[i].LowerEdge, e.edges[i]);
        EXPECT_EQ(h[i].Count, e.counts[i]);
        // Shares are fractions of the counted rows, not of all rows; with none counted they are 0
        // / 0, NaN.
        if (e.counted > 0)
            EXPECT_DOUBLE_EQ(h[i].Share, double(e.counts[i]) / e.counted);
        else
            EXPECT_TRUE(std::isnan(h[i].Share));
    }
    EXPECT_EQ(r.BinCount, e.bins);
    EXPECT_EQ(r.PeakCount, e.peak);
    EXPECT_EQ(r.CountedRows, e.counted);
    EXPECT_EQ(r.HistogramMin, e.min);
    EXPECT_EQ(r.HistogramMax, e.max);
    EXPECT_EQ(r.HistogramColumn, kValueColumn);
}

// The lambda at the end turns the name field into the test's name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Examples, HistogramExample,
    ::testing::Values(
        // The maximum 4 falls into the last bin together with 3.
        Example{"ZeroToFourInFourBins", {0, 1, 2, 3, 4}, 4, {0, 1, 2, 3}, {1, 1, 1, 2}, 2, 5, 0, 4},
        // A value on an inner edge belongs to the upper bin.
        Example{"ValuesOnInnerEdges", {0, 1, 1, 2, 4}, 4, {0, 1, 2, 3}, {1, 2, 1, 1}, 2, 5, 0, 4},
        Example{"OneBin", {3, -1, 7}, 1, {-1}, {3}, 3, 3, -1, 7},
        // Width 0: every edge is the value and every row is in the last bin.
        Example{"AllValuesEqual", {2, 2, 2}, 3, {2, 2, 2}, {0, 0, 3}, 3, 3, 2, 2},
        Example{"NaNCountedNowhere", {0, kNaN, 4}, 2, {0, 2}, {1, 1}, 1, 2, 0, 4},
        // No row: the range runs from the start values 1e9 down to -1e9, nothing is counted.
        Example{"EmptySelection", {}, 4, {1e9, 5e8, 0, -5e8}, {0, 0, 0, 0}, 1, 0, 1e9, -1e9},
        // An infinite maximum makes the width infinite and the first edge 0 x inf = NaN: only
        // the infinite value reaches an edge (the last).
        Example{"InfiniteMaximum", {1, 2, kInf}, 3, {kNaN, kInf, kInf}, {0, 0, 1}, 1, 1, 1, kInf}),
    [](const auto& info) { return info.param.name; });

TEST(ComputeHistogram, BinPickKeepsRangeAndNarrowsTheCount) {
    // Row 6 fails the minimum length and stays out of the range as well as the count.
    TTabulka table = ValueTable({0, 1, 2, 3, 4, 100});
    table.at(6, col::Length) = 2;
    SelectionContext ctx;
    ctx.settings.FilterOn[criterion::MinLength] = true;
    THistogram h;
    HistogramResults r;
    ComputeHistogram(table, kValueColumn, 4, ctx, h, r);
    // Reads the edges of the histogram just computed, so the call has to come after the first
    // computation. Bin 1 spans 1 to 2, which puts the limit at its middle.
    SetBinRangeFilter(ctx.settings, h, 1, bin_direction::Below); // values below 1.5
    ctx.settings.FilterOn[criterion::BinRange] = true;
    ctx.QuantityColumn = kValueColumn;
    ComputeHistogram(table, kValueColumn, 4, ctx, h, r);
    EXPECT_EQ(r.HistogramMin, 0);
    EXPECT_EQ(r.HistogramMax, 4);
    // Shows that the bin range does not feed back into the edges: had the range shrunk to the two
    // remaining values 0 and 1, this edge would be 0.5.
    EXPECT_EQ(h[2].LowerEdge, 2);
    EXPECT_EQ(h[0].Count, 1);
    EXPECT_EQ(h[1].Count, 1);
    EXPECT_EQ(h[2].Count, 0);
    EXPECT_EQ(h[3].Count, 0);
    EXPECT_EQ(r.CountedRows, 2);
}

TEST(ComputeHistogram, BinCountOutsideItsRangeChangesNothing) {
    const TTabulka table = ValueTable({1, 2});
    THistogram h(3);
    // Marks the old contents, so that a refused call which cleared or resized the bins would show.
    h[0].Count = 9;
    HistogramResults r;
    r.BinCount = 3;
    for (int bins : {0, -1, kMaxBinCount + 1, 1000000000}) {
        SCOPED_TRACE(bins);
        EXPECT_FALSE(IsValidBinCount(bins));
        // The 0 cannot be mistaken for a peak, since even an empty selection returns 1.
        EXPECT_EQ(ComputeHistogram(table, kValueColumn, bins, SelectionContext{}, h, r), 0);
        EXPECT_EQ(h.size(), 3u);
        EXPECT_EQ(h[0].Count, 9);
        EXPECT_EQ(r.BinCount, 3);
    }
}

// The counting rule as written: every bin tested in turn.
int ReferenceBin(const THistogram& h, double v) {
    // The histogram must have at least one bin, or this unsigned subtraction wraps around.
    const std::size_t last = h.size() - 1;
    int found = -1;
    for (std::size_t i = 0; i < last; ++i)
        if (h[i].LowerEdge <= v && v < h[i + 1].LowerEdge) {
            // Rising edges put a value into one bin at most; a second hit would mean the rule
            // itself is ambiguous for this grid.
            EXPECT_EQ(found, -1) << "value " << v << " in two bins";
            found = int(i);
        }
    // The last bin is open upwards, so it takes the maximum, anything beyond it and infinity. NaN
    // fails this comparison and those above, which leaves -1.
    if (h[last].LowerEdge <= v) {
        EXPECT_EQ(found, -1) << "value " << v << " in two bins";
        found = int(last);
    }
    return found;
}

THistogram Edges(double min, double width, int bins) {
    THistogram h(static_cast<std::size_t>(bins));
    // Multiplying for each edge keeps rounding errors from adding up. It also makes the first edge
    // 0 x inf = NaN when the width is infinite.
    for (int i = 0; i < bins; ++i)
        h[static_cast<std::size_t>(i)].LowerEdge = i * width + min;
    return h;
}

TEST(BinLocator, AgreesWithTestingEveryBin) {
    struct Grid {
        const char* name;
        double min, width;
        int bins;
    };
    const Grid grids[] = {
        {"TenthsWhoseEdgesRound", 0, 0.1, 10},
        {"NegativeStart", -3, 0.7, 7},
        {"ThirdsManyBins", -1, 1.0 / 3, 1000},
        {"OneBin", 5, 2, 1},
        {"WidthZero", 2, 0, 5},
        // Near 1e15 the spacing of doubles is 0.125: neighbouring edges coincide.
        {"EdgesThatCoincide", 1e15, 0.05, 40},
        {"DenormalWidth", 1e-300, 1e-310, 6},
        {"FallingEdgesOfAnEmptySelection", 1e9, -5e8, 4},
        {"InfiniteWidth", 0, kInf, 3},
        {"InfiniteMinimum", -kInf, kInf, 3},
        {"NaNWidth", 0, kNaN, 3},
    };
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 rng(12345);
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.name);
        const THistogram h = Edges(g.min, g.width, g.bins);
        std::vector<double> values{kNaN, kInf, -kInf, 0.0, -0.0, g.min, std::nextafter(g.min, -kInf)};
        for (const HistogramBin& b : h) {
            // An edge and its two neighbouring doubles are where a bin found by division can be
            // off by one.
            values.push_back(b.LowerEdge);
            values.push_back(std::nextafter(b.LowerEdge, kInf));
            values.push_back(std::nextafter(b.LowerEdge, -kInf));
            values.push_back(b.LowerEdge + g.width / 2);
        }
        const double lo = h.front().LowerEdge, hi = h.back().LowerEdge + g.width;
        // uniform_real_distribution needs finite bounds, so the grids with infinite or NaN edges
        // are tested with the listed values alone.
        if (std::isfinite(lo) && std::isfinite(hi)) {
            // At least 1, so that the grid of width 0 still gets values on both sides. Falling
            // edges are why min and max are taken below: 1e9 and -1e9 give a span of 2e9 and draws
            // from -3e9 to 3e9.
            const double span = std::max(std::fabs(hi - lo), 1.0);
            std::uniform_real_distribution<double> u(std::min(lo, hi) - span, std::max(lo, hi) + span);
            for (int k = 0; k < 2000; ++k)
                values.push_back(u(rng));
        }
        const BinLocator locate(h, g.width);
        for (double v : values)
            ASSERT_EQ(locate(v), ReferenceBin(h, v)) << "value " << v;
    }
}

TEST(ComputeHistogram, CountsEqualTestingEveryBin) {
    // Values on a 0.1 grid put many rows on or next to the rounded edges; some rows fail the
    // selection, some are NaN. The larger selection is counted on several threads.
    for (const int size : {20000, 600000}) {
        SCOPED_TRACE(size);
        std::mt19937_64 rng(7);
        std::uniform_int_distribution<int> tenth(-50, 50);
        std::vector<double> values;
        for (int k = 0; k < size; ++k) {
            // The product is rounded: 3 x 0.1 gives 0.30000000000000004, just above 0.3.
            double v = tenth(rng) * 0.1;
            if (k % 97 == 0) v = kNaN;
            if (k % 13 == 0) v = std::nextafter(v, kInf);
            values.push_back(v);
        }
        TTabulka table = ValueTable(values);
        // Data rows start at 1, here and in the counting loop below.
        for (std::size_t r = 1; r < table.size(); r += 5)
            table.at(r, col::Length) = 1;
        SelectionContext ctx;
        ctx.settings.FilterOn[criterion::MinLength] = true;

        for (int bins : {1, 3, 10, 37, 100, 1000}) {
            SCOPED_TRACE(bins);
            THistogram h;
            HistogramResults res;
            ComputeHistogram(table, kValueColumn, bins, ctx, h, res);
            std::vector<int> expected(static_cast<std::size_t>(bins), 0);
            int counted = 0;
            for (std::size_t r = 1; r < table.size(); ++r) {
                if (!RowPasses(ctx, table, int(r))) continue;
                // Uses the edges ComputeHistogram returned, so this test covers the counts and not
                // the edges.
                const int b = ReferenceBin(h, table.at(r, kValueColumn));
                // NaN rows pass the selection but get -1, so they must stay out of the total as
                // well.
                if (b >= 0) ++expected[static_cast<std::size_t>(b)], ++counted;
            }
            for (int i = 0; i < bins; ++i)
                ASSERT_EQ(h[static_cast<std::size_t>(i)].Count, expected[static_cast<std::size_t>(i)])
                    << "bin " << i;
            EXPECT_EQ(res.CountedRows, counted);
        }
    }
}

// The bin is x times the bin count divided by the width, truncated. Column 292 gives 2044 / 293 =
// 6.98, so the last column stays inside the last bin.
TEST(PickedBin, MousePositionToBin) {
    EXPECT_EQ(PickedBin(0, 7, 293), 0);
    EXPECT_EQ(PickedBin(292, 7, 293), 6); // the last pixel column gives the last bin
    EXPECT_EQ(PickedBin(42, 7, 293), 1);  // 294 / 293, truncated
    EXPECT_EQ(PickedBin(41, 7, 293), 0);  // 287 / 293
    // An image of width 0 has no bin to pick, and the division must not be carried out.
    EXPECT_EQ(PickedBin(10, 7, 0), -1);
}

} // namespace
} // namespace pathscope
