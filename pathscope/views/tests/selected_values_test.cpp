#include "pathscope/views/selected_values.h"

#include "pathscope/core/derived.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace pathscope {
namespace {

// The one-pass gather must agree with the separate passes it replaces: ColumnMin and ColumnMax
// with criterion 3 off, RowPasses for the values, CountSelectedTrajectories for the count.
// A large table is gathered in stretches on several threads: the joins must not show, also
// where a trajectory, or a run of rows without a trajectory number (NaN), spans a border.
TEST(SelectedValues, AgreesWithTheSeparatePasses) {
    for (const std::size_t size : {std::size_t{3001}, std::size_t{700001}}) {
        SCOPED_TRACE(size);
        std::mt19937_64 rng(99);
        std::uniform_real_distribution<double> u(-5, 5);
        std::uniform_int_distribution<int> len(1, 9);
        TTabulka t(size);
        double trajectory = 1;
        for (std::size_t r = 1; r < t.size(); ++r) {
            if (r % 7 == 0) trajectory += (r % 3 == 0) ? -1 : 2; // numbers that also come back
            t.at(r, col::Trajectory) = (r / 1000) % 29 == 3 ? std::nan("") : trajectory;
            t.at(r, col::Length) = len(rng);
            t.at(r, col::AbsV) = r % 50 == 0 ? std::nan("") : u(rng);
            t.at(r, col::Vx) = u(rng);
        }
        struct Row {
            const char* name;
            bool binRange;
            int quantityColumn;
        };
        const Row rows[] = {
            {"BinRangeOff", false, col::AbsV},
            {"BinRangeOnSameColumn", true, col::AbsV},
            {"BinRangeOnOtherColumn", true, col::Vx},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            SelectionContext ctx;
            ctx.settings.FilterOn[criterion::MinLength] = true;
            ctx.settings.FilterOn[criterion::BinRange] = row.binRange;
            ctx.settings.BinLow = -1;
            ctx.settings.BinHigh = 2;
            ctx.QuantityColumn = row.quantityColumn;

            SelectedValues s;
            s.Gather(t, col::AbsV, ctx);

            SelectionContext others = ctx;
            others.settings.FilterOn[criterion::BinRange] = false;
            EXPECT_EQ(s.rangeMin(), ColumnMin(t, col::AbsV, RowFilter{others, t}));
            EXPECT_EQ(s.rangeMax(), ColumnMax(t, col::AbsV, RowFilter{others, t}));
            EXPECT_EQ(s.trajectories(), CountSelectedTrajectories(t, RowFilter{ctx, t}));
            std::vector<double> expected;
            for (std::size_t r = 1; r < t.size(); ++r)
                if (RowPasses(ctx, t, int(r))) expected.push_back(t.at(r, col::AbsV));
            ASSERT_EQ(s.values().size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
                if (!std::isnan(expected[i]))
                    ASSERT_EQ(s.values()[i], expected[i]) << i;
                else
                    ASSERT_TRUE(std::isnan(s.values()[i])) << i;
            EXPECT_EQ(s.column(), col::AbsV);
        }
    }
}

} // namespace
} // namespace pathscope
