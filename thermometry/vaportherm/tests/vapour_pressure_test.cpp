#include "thermometry/vaportherm/vapour_pressure.h"

#include "numbers/number_text.h"
#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace vaportherm;
using thermometry::DecimalMark;

const DecimalMark kPointMark = DecimalMark::FromSystemSeparator('.');
const DecimalMark kCommaMark = DecimalMark::FromSystemSeparator(',');

TVapourCoefficients Coefficients(DecimalMark mark) {
    return ReadCoefficients(CoefficientLines(), mark);
}

struct PressureCase {
    const char* name;
    const char* line;
    PressureUnit unit;
    double t;     // kelvin; 0 where the output is "--"
    bool outside; // of the scale's range, 114.734 Pa to 196016.5 Pa: the run warns
};

void PrintTo(const PressureCase& c, std::ostream* os) {
    *os << c.name;
}

// The worked examples (760 Torr ~ 4.2221 K through set 1, 10 Torr ~ 1.74358 K, 1000 Pa ~ 1.66974 K,
// 5000 Pa ~ 2.17342 K, 5042 Pa ~ 2.17682 K through set 1 because set 0 gives 2.1768149 K,
// 0.1 Torr ~ 0.984668 K, 300000 Pa ~ 5.58219 K), with the full digits of an independent
// double-precision evaluation of the polynomials with the published coefficients. Set 1 uses
// A5 = 0.001826: with 0.001823 the 760 Torr value would be 4.2220982083 K and 5042 Pa
// 2.1768173243 K, both far outside the tolerance.
const PressureCase kPressureCases[] = {
    {"normal_boiling_point_torr", "760", PressureUnit::Torr, 4.2220985440396159, false},
    {"normal_boiling_point_pa", "101325", PressureUnit::Pa, 4.2220985440396159, false},
    {"ten_torr", "10", PressureUnit::Torr, 1.7435849638104486, false},
    {"thousand_pa", "1000", PressureUnit::Pa, 1.6697395995932971, false},
    {"thousand_pa_exponent_comma", "1,0E3", PressureUnit::Pa, 1.6697395995932971, false},
    {"five_thousand_pa", "5000", PressureUnit::Pa, 2.1734219536388082, false},
    {"second_column_ignored", "5000\tnot a number", PressureUnit::Pa, 2.1734219536388082, false},
    {"just_below_lambda_set_0", "5041", PressureUnit::Pa, 2.176734300597075, false},
    {"just_above_lambda_set_1", "5042", PressureUnit::Pa, 2.1768151929126276, false},
    // The ends of the scale, 1.25 K and 5.0 K, lie at 114.734 Pa and 196016.5 Pa.
    {"just_inside_lowest_end", "114.735", PressureUnit::Pa, 1.250000872277398, false},
    {"just_outside_lowest_end", "114.734", PressureUnit::Pa, 1.2499995513753646, true},
    {"just_inside_highest_end", "196016", PressureUnit::Pa, 4.9999964754368165, false},
    {"just_outside_highest_end", "196017", PressureUnit::Pa, 5.000003089673007, true},
    {"below_scale_range", "0.1", PressureUnit::Torr, 0.9846676757542332, true},
    {"below_scale_range_comma", "0,1", PressureUnit::Torr, 0.9846676757542332, true},
    {"above_scale_range", "300 000", PressureUnit::Pa, 5.5821967559675487, true},
    // Set 1 there gives -163.263 K: no temperature, and the warning.
    {"below_absolute_zero", "1e6", PressureUnit::Torr, 0, true},
    {"zero", "0", PressureUnit::Pa, 0, false},
    {"zero_torr_with_fraction", "0,000", PressureUnit::Torr, 0, false},
};

class PressureTest : public ::testing::TestWithParam<PressureCase> {};

TEST_P(PressureTest, ConvertsInBothDecimalModes) {
    const PressureCase& c = GetParam();
    for (const DecimalMark mark : {kPointMark, kCommaMark}) {
        SCOPED_TRACE(std::string("system separator ") + mark.separator);
        const TVapourRun run = RunConversion(Coefficients(mark), {c.line}, c.unit, mark);
        EXPECT_EQ(run.error, "");
        EXPECT_EQ(run.OutOfRangeSeen, c.outside);
        ASSERT_EQ(run.lines.size(), 1u);
        if (c.t == 0) {
            EXPECT_EQ(run.lines[0], kNoTemperatureLine);
            continue;
        }
        // Reading back with the system's separator also checks that the output uses it.
        const double got = lab::StrToFloat(run.lines[0], mark.separator);
        EXPECT_NEAR(got, c.t, 1e-13 * c.t) << "expected " << c.t << ", got " << got;
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, PressureTest, ::testing::ValuesIn(kPressureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VapourTemperatureTest, TheRangesEndsAreTheScalesEnds) {
    const TVapourCoefficients coeff = Coefficients(kPointMark);
    EXPECT_NEAR(VapourTemperature(coeff, kScaleLowestPa), 1.25, 1e-12);
    EXPECT_NEAR(VapourTemperature(coeff, kScaleHighestPa), 5.0, 1e-12);
    EXPECT_TRUE(InScaleRange(kScaleLowestPa));
    EXPECT_TRUE(InScaleRange(kScaleHighestPa));
}

TEST(VapourTemperatureTest, LogarithmFaultsAreErrors) {
    const TVapourCoefficients coeff = Coefficients(kPointMark);
    EXPECT_THROW(VapourTemperature(coeff, -1), lab::PlatformError);
    EXPECT_THROW(VapourTemperature(coeff, 0), lab::PlatformError);
    EXPECT_THROW(PressureInPa(1e308, PressureUnit::Torr), lab::PlatformError);
    EXPECT_DOUBLE_EQ(PressureInPa(760, PressureUnit::Torr), 101325);
}

struct RunCase {
    const char* name;
    DecimalMark mark;
    PressureUnit unit;
    std::vector<std::string> input;
    std::size_t kept; // output lines before the run ended
    const char* error;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

const RunCase kRunCases[] = {
    {"empty_input", kPointMark, PressureUnit::Torr, {}, 0, ""},
    {"all_converted", kPointMark, PressureUnit::Torr, {"760", "0", "10"}, 3, ""},
    {"empty_second_line_stops",
     kCommaMark,
     PressureUnit::Torr,
     {"760", "", "10"},
     1,
     "'' is not a valid floating point value"},
    {"text_stops",
     kPointMark,
     PressureUnit::Pa,
     {"1000", "5000", "abc", "1000"},
     2,
     "'abc' is not a valid floating point value"},
    {"no_thousands_separator",
     kCommaMark,
     PressureUnit::Pa,
     {"1.234,5"},
     0,
     "'1,234,5' is not a valid floating point value"},
    {"negative_torr_stops",
     kPointMark,
     PressureUnit::Torr,
     {"10", "-5", "10"},
     1,
     "Invalid floating point operation ('-5')"},
    {"negative_pa_comma",
     kCommaMark,
     PressureUnit::Pa,
     {"-0.5"},
     0,
     "Invalid floating point operation ('-0,5')"},
    {"torr_overflow", kPointMark, PressureUnit::Torr, {"1e308"}, 0, "Floating point overflow ('1e308')"},
};

class RunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunTest, StopsAtFirstFailingLineKeepingEarlierOutput) {
    const RunCase& c = GetParam();
    const TVapourRun run = RunConversion(Coefficients(c.mark), c.input, c.unit, c.mark);
    EXPECT_EQ(run.error, c.error);
    ASSERT_EQ(run.lines.size(), c.kept);
    // The kept lines are those a run over just these lines gives.
    const std::vector<std::string> before(c.input.begin(), c.input.begin() + static_cast<long>(c.kept));
    const TVapourRun alone = RunConversion(Coefficients(c.mark), before, c.unit, c.mark);
    EXPECT_EQ(alone.error, "");
    EXPECT_EQ(run.lines, alone.lines);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LambdaTextTest, InSystemNotation) {
    EXPECT_EQ(LambdaText(','), "2,1768 K");
    EXPECT_EQ(LambdaText('.'), "2.1768 K");
}

} // namespace
