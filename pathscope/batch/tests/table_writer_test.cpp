// Large tables are formatted in blocks on several threads and written in order; the text must be
// that of the rows formatted one after another.
#include "pathscope/batch/table_writer.h"

#include "pathscope/core/column_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace pathscope::batch {
namespace {

TEST(WriteTable, BlocksOnSeveralThreadsGiveTheTextOfOneRowAfterAnother) {
    // More rows than one block holds, values of every shape: whole numbers, readings, long
    // quotients, tiny and huge ones, zeros of both signs, NaN and infinity.
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> u(-1000, 1000);
    const double specials[] = {0.0,
                               -0.0,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               1e-300,
                               12345678901234567.0};
    TTabulka t(150001);
    for (std::size_t r = 1; r < t.size(); ++r)
        for (int c = 0; c < kColumnCount; ++c) {
            double v = u(rng);
            switch ((r + static_cast<std::size_t>(c)) % 9) {
            case 0:
                v = std::round(v);
                break;
            case 1:
                v = std::round(v * 1000) / 1000;
                break;
            case 2:
                v = specials[rng() % 6];
                break;
            case 3:
                v /= 7e9;
                break;
            default:
                break;
            }
            t.at(r, c) = v;
        }
    std::string expected;
    for (int c = 0; c < kColumnCount; ++c) {
        if (c) expected += '\t';
        expected += OutputColumnName(c);
    }
    expected += "\r\n";
    for (std::size_t r = 1; r < t.size(); ++r)
        expected += FormatRow(t[r]) + "\r\n";

    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    WriteTable(t, f, "table.txt");
    std::string written(static_cast<std::size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    ASSERT_EQ(std::fread(written.data(), 1, written.size(), f), written.size());
    std::fclose(f);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
}

} // namespace
} // namespace pathscope::batch
