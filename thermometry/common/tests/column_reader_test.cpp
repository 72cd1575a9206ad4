/*
 * Reads each sample line in both decimal modes and compares the results with texts worked out by
 * hand. The samples feed a parameterized test, so a failing row is reported under its own name and
 * the others still run. A separate test checks how the decimal mark follows from the system's
 * separator.
 */
#include "thermometry/common/column_reader.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using thermometry::ReadColumn;

// One line and column with the text expected in either mode; the name labels the test.
struct ColumnCase {
    const char* name;
    const char* line;
    int column;
    const char* withPoint; // system separator '.'
    const char* withComma; // system separator ','
};

// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}

// Hand-worked: only the requested column survives, spaces go, both marks become the system's.
const ColumnCase kColumnCases[] = {
    {"comma_reading", "1,45", 0, "1.45", "1,45"},
    {"point_reading", "1.45", 0, "1.45", "1,45"},
    {"first_of_two", "2,2\t17", 0, "2.2", "2,2"},
    {"second_of_two", "2,2\t17", 1, "17", "17"},
    {"grouped_digits", " 1 450 ", 0, "1450", "1450"},
    {"grouped_with_fraction", "1 450.5", 0, "1450.5", "1450,5"},
    {"thousands_and_decimal", "1.234,5", 0, "1.234.5", "1,234,5"},
    {"empty_first_column", "\t5", 0, "", ""},
    {"missing_column", "5", 1, "", ""},
    {"empty_line", "", 0, "", ""},
    {"third_after_empty_second", "1\t\t3,5e-2", 2, "3.5e-2", "3,5e-2"},
    {"text_unchanged", "abc", 0, "abc", "abc"},
    {"non_ascii_kept", "1,5 \xc2\xb0K", 0, "1.5\xc2\xb0K", "1,5\xc2\xb0K"},
};

class ReadColumnTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ReadColumnTest, ReadsColumnInBothDecimalModes) {
    const ColumnCase& c = GetParam();
    // The result is a std::string, so the comparison is by content and not by pointer.
    EXPECT_EQ(ReadColumn(c.line, c.column, false), c.withPoint);
    EXPECT_EQ(ReadColumn(c.line, c.column, true), c.withComma);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ReadColumnTest, ::testing::ValuesIn(kColumnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommaIsDecimalTest, FollowsTheSystemConversion) {
    EXPECT_TRUE(thermometry::CommaIsDecimal(','));
    EXPECT_FALSE(thermometry::CommaIsDecimal('.'));
    // Builds the pair from the separator alone, which checks that the flag agrees with it.
    const auto comma = thermometry::DecimalMark::FromSystemSeparator(',');
    EXPECT_EQ(comma.separator, ',');
    EXPECT_TRUE(comma.commaIsDecimal);
    EXPECT_FALSE(thermometry::DecimalMark::FromSystemSeparator('.').commaIsDecimal);
}

} // namespace
