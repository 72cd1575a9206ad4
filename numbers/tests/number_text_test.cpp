#include "numbers/number_text.h"
#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using lab::FormatGeneral;

struct FormatCase {
    const char* name;
    double value;
    int precision;
    int expDigits;
    char sep;
    const char* expected;
};

// The worked examples of the format and hand-rounded values around its switch points.
const FormatCase kFormatCases[] = {
    {"micro_comma", 1.5e-6, 15, 0, ',', "1,5E-6"},
    {"micro_p4_d4", 1.5e-6, 4, 4, ',', "1,5E-0006"},
    {"round_up_p4_d4", 12345.0, 4, 4, ',', "1,235E0004"},
    {"ten_thousandth_fixed", 0.0001, 15, 0, ',', "0,0001"},
    {"hundred_thousandth_sci", 0.00001, 15, 0, '.', "1E-5"},
    {"zero", 0.0, 15, 0, '.', "0"},
    {"negative_zero", -0.0, 15, 0, '.', "0"},
    {"integer", 200.0, 15, 0, '.', "200"},
    {"decimal_point", 145.65, 15, 0, '.', "145.65"},
    {"decimal_comma", 145.65, 15, 0, ',', "145,65"},
    {"fifteen_digits_fixed", 123456789012345.0, 15, 0, '.', "123456789012345"},
    {"sixteen_digits_sci", 1234567890123456.0, 15, 0, '.', "1.23456789012346E15"},
    {"one_e15", 1e15, 15, 0, '.', "1E15"},
    {"billion_p4_d4", 1e9, 4, 4, ',', "1E0009"},
    {"minus_billion_p4_d4", -1e9, 4, 4, ',', "-1E0009"},
    {"half_away_from_zero", 0.125, 2, 0, '.', "0.13"},
    {"half_away_negative", -0.125, 2, 0, '.', "-0.13"},
    {"binary_below_half", 0.15, 1, 0, '.', "0.1"}, // 0.1499999... in binary
    {"carry_into_new_digit", 9.9996, 4, 0, '.', "10"},
    {"carry_changes_notation", 99999.6, 5, 0, '.', "1E5"},
    {"third", 1.0 / 3.0, 15, 0, '.', "0.333333333333333"},
    {"two_thirds_p3", 2.0 / 3.0, 3, 3, ',', "0,667"},
    {"sd_example", 1.118033988749895, 4, 4, ',', "1,118"},
    {"large_negative_exponent", 1.25e-300, 15, 0, '.', "1.25E-300"},
    {"p3_d3_sci", 0.0000123, 3, 3, '.', "1.23E-005"},
    {"e_minus_three_fixed", 0.000123, 3, 3, '.', "0.000123"},
    {"lambda", 2.1768, 15, 0, ',', "2,1768"},
    {"one_and_a_half", 1.5, 15, 0, '.', "1.5"},
    {"point_three_digits", 0.001, 15, 0, '.', "0.001"},
};

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, Formats) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.precision, c.expDigits, c.sep), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatGeneralTest, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatGeneral, NotANumberAndInfinityKeepTheirSign) {
    const double inf = std::numeric_limits<double>::infinity();
    volatile double zero = 0.0;
    EXPECT_EQ(FormatGeneral(inf), "INF");
    EXPECT_EQ(FormatGeneral(-inf), "-INF");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::quiet_NaN()), "-NAN");
    // On the x86 FPU 0/0 yields the "default NaN", whose sign bit is set.
    EXPECT_EQ(FormatGeneral(zero / zero), "-NAN");
}

TEST(FormatGeneral, ShortestDigitsRoundTripAtFifteen) {
    // Values with up to 15 significant digits come back exactly as written.
    for (const char* text : {"0.1", "-2.5", "1234.5678", "6.02214076E23", "9.99999999999999E-5"}) {
        const double v = lab::StrToFloat(text, '.');
        EXPECT_EQ(FormatGeneral(v), text);
    }
}

struct ParseCase {
    const char* name;
    const char* text;
    char sep;
    bool ok;
    double value;
};

const ParseCase kParseCases[] = {
    {"integer", "12", '.', true, 12},
    {"blanks_around", "  -3.5  ", '.', true, -3.5},
    {"plus_sign", "+7", '.', true, 7},
    {"comma_separator", "3,14", ',', true, 3.14},
    {"comma_rejected_on_point_system", "3,14", '.', false, 0},
    {"point_rejected_on_comma_system", "3.14", ',', false, 0},
    {"exponent", "1,5E-3", ',', true, 1.5e-3},
    {"lower_exponent_plus", "2e+2", '.', true, 200},
    {"trailing_separator", "5.", '.', true, 5},
    {"leading_separator", ".5", '.', true, 0.5},
    {"two_separators", "1,234,5", ',', false, 0},
    {"empty", "", '.', false, 0},
    {"blank_only", "   ", '.', false, 0},
    {"sign_only", "-", '.', false, 0},
    {"separator_only", ".", '.', false, 0},
    {"exponent_without_digits", "1E", '.', false, 0},
    {"word", "abc", '.', false, 0},
    {"inner_blank", "1 450", '.', false, 0},
    {"nan_word", "NAN", '.', false, 0},
    {"inf_word", "INF", '.', false, 0},
    {"overflow", "1E400", '.', false, 0},
    {"underflow_is_zero", "1E-400", '.', true, 0},
    {"hex_rejected", "0x10", '.', false, 0},
};

class StrToFloatTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToFloatTest, Converts) {
    const ParseCase& c = GetParam();
    if (c.ok) {
        EXPECT_DOUBLE_EQ(lab::StrToFloat(c.text, c.sep), c.value);
    } else {
        try {
            lab::StrToFloat(c.text, c.sep);
            ADD_FAILURE() << "converted '" << c.text << "'";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), std::string("'") + c.text + "' is not a valid floating point value");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrToFloatTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrToInt, AcceptsWholeNumbersOnly) {
    EXPECT_EQ(lab::StrToInt(" 42 "), 42);
    EXPECT_EQ(lab::StrToInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(lab::StrToInt("2147483647"), 2147483647);
    for (const char* bad : {"2147483648", "1.5", "", "5a", "1E3"}) {
        try {
            lab::StrToInt(bad);
            ADD_FAILURE() << "converted '" << bad << "'";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), std::string("'") + bad + "' is not a valid integer value");
        }
    }
}

TEST(StrToBool, NumbersAndWords) {
    EXPECT_TRUE(lab::StrToBool("-1", '.'));
    EXPECT_TRUE(lab::StrToBool("2", '.'));
    EXPECT_FALSE(lab::StrToBool("0", '.'));
    EXPECT_TRUE(lab::StrToBool("tRuE", '.'));
    EXPECT_FALSE(lab::StrToBool("FALSE", '.'));
    try {
        lab::StrToBool("yes", '.');
        ADD_FAILURE();
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "'yes' is not a valid boolean value");
    }
}

TEST(PlatformError, NamesFileAndLine) {
    const lab::PlatformError e = lab::PlatformError("'x' is not a valid floating point value").At("a.txt", 5);
    EXPECT_EQ(e.text(), "'x' is not a valid floating point value");
    EXPECT_STREQ(e.what(), "'x' is not a valid floating point value (file \"a.txt\", line 5)");
}

} // namespace

namespace {

TEST(StrToFloat, AgreesWithTheCorrectlyRoundedReadingOnManyDecimals) {
    // Short plain numbers take an exact shortcut; compare it with from_chars on random texts
    // of the shapes track files hold (and some longer ones that take the general path).
    std::uint64_t seed = 12345;
    auto next = [&] { return seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; };
    for (int n = 0; n < 200000; ++n) {
        const int intDigits = static_cast<int>(next() >> 60) % 8;
        const int fracDigits = static_cast<int>(next() >> 59) % 19;
        std::string text = (next() >> 63) ? "-" : "";
        for (int i = 0; i < intDigits; ++i)
            text += char('0' + (next() >> 33) % 10);
        if (intDigits == 0) text += '0';
        if (fracDigits) text += '.';
        for (int i = 0; i < fracDigits; ++i)
            text += char('0' + (next() >> 33) % 10);
        if ((next() >> 61) == 0) {
            text += 'E';
            text += std::to_string(static_cast<int>((next() >> 56) % 60) - 30);
        }
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        SCOPED_TRACE(text);
        ASSERT_EQ(lab::StrToFloat(text, '.'), expected);
        std::string comma = text;
        for (char& c : comma)
            if (c == '.') c = ',';
        double either = 0;
        ASSERT_TRUE(lab::TryStrToFloatEitherMark(comma, either));
        ASSERT_EQ(either, expected);
    }
}

TEST(StrToFloat, EitherMarkTakesOneMarkOnly) {
    double v = 0;
    EXPECT_TRUE(lab::TryStrToFloatEitherMark("2,5", v));
    EXPECT_EQ(v, 2.5);
    EXPECT_FALSE(lab::TryStrToFloatEitherMark("1,234.5", v));
    EXPECT_FALSE(lab::TryStrToFloatEitherMark("1..5", v));
}

} // namespace
