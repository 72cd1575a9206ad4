/*
 * Checks that splitting and joining agree on what a line is: a table of texts drives one
 * parameterised test of SplitLines, and a separate test joins lines and splits the result again.
 * CR LF, a lone LF and a lone CR each end a line, and a break at the very end opens no further
 * one.
 */
#include "thermometry/common/memo_lines.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    // Also the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    std::string text;
    Lines lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

// One output line per input line depends on counting exactly as the memo does.
const SplitCase kSplitCases[] = {
    {"empty", "", {}},
    {"one_without_break", "1,45", {"1,45"}},
    {"trailing_crlf_adds_no_line", "1\r\n2\r\n", {"1", "2"}},
    {"lf", "1\n2", {"1", "2"}},
    {"lone_cr", "1\r2\r", {"1", "2"}},
    {"empty_line_in_middle", "1\r\n\r\n3", {"1", "", "3"}},
    {"only_a_break", "\r\n", {""}},
    {"two_breaks", "\n\n", {"", ""}},
    {"cr_cr_lf", "1\r\r\n2", {"1", "", "2"}},
    {"tabs_kept", "5000\tx\n", {"5000\tx"}},
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, CountsLinesAsTheMemo) {
    EXPECT_EQ(thermometry::SplitLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitLinesTest, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JoinLinesCrLfTest, EndsEveryLineAndRoundTrips) {
    EXPECT_EQ(thermometry::JoinLinesCrLf({}), "");
    const Lines lines{"2,07", "", "--\t--"};
    const std::string text = thermometry::JoinLinesCrLf(lines);
    EXPECT_EQ(text, "2,07\r\n\r\n--\t--\r\n");
    EXPECT_EQ(thermometry::SplitLines(text), lines);
}

} // namespace
