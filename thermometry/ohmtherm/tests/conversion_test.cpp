#include "thermometry/ohmtherm/conversion_run.h"

#include "numbers/number_text.h"
#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ohmtherm;
using thermometry::DecimalMark;

const DecimalMark kPointMark = DecimalMark::FromSystemSeparator('.');
const DecimalMark kCommaMark = DecimalMark::FromSystemSeparator(',');

TCalibration Calibration(DecimalMark mark) {
    return ReadCalibration(CalibrationLines(), mark);
}

// Relative closeness for values carried with 15 significant digits through the output text.
void ExpectClose(double expected, double got) {
    EXPECT_NEAR(got, expected, 1e-13 * std::fabs(expected)) << "expected " << expected << ", got " << got;
}

// --- The series at the worked example -----------------------------------------------------

TEST(ChebyshevTest, WorkedExampleIntermediates) {
    // Resistor "I.A" at 1.45 kilo-ohm: z = 0.5, T2 = -0.5, T3 = -1, T4 = -0.5, so by hand
    // S = 4801.04562 + 1375.599245 - 1425.429985 + 957.82937 - 122.541215 = 5586.503035 and
    // E = 475.08523 + 406.98446 + 259.396145 + 219.62283 + 28.20959 = 1389.298255.
    for (const DecimalMark mark : {kPointMark, kCommaMark}) {
        SCOPED_TRACE(mark.separator);
        const TCalibration cal = Calibration(mark);
        const double z = NormalisedResistance(0, 1.45);
        EXPECT_DOUBLE_EQ(z, 0.5);
        EXPECT_NEAR(ChebyshevSum(cal, 0, z), 5586.503035, 1e-9);
        EXPECT_NEAR(ChebyshevErrorSum(cal, 0, z), 1389.298255, 1e-9);
    }
}

TEST(ChebyshevTest, NoResistorGivesNoValue) {
    const TCalibration cal = Calibration(kPointMark);
    for (const int index : {-1, 12}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(std::isnan(NormalisedResistance(index, 1.45)));
        EXPECT_TRUE(std::isnan(ChebyshevSum(cal, index, 0.5)));
        EXPECT_TRUE(std::isnan(ChebyshevErrorSum(cal, index, 0.5)));
    }
}

// --- Readings to temperatures, in both decimal modes ---------------------------------------

struct ReadingCase {
    const char* name;
    int index;
    ReadingUnit unit;
    const char* line;
    double t;  // kelvin
    double dt; // kelvin
    bool outOfRange;
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

// The worked examples (T ~ 2.07724, dT ~ 0.516585 for "I.A" at 1.45 kOhm; 9.25575 and 13.5966
// at 1.1 kOhm; 2.19579 and 0.0286108 for "III.A" at 2.2 kOhm), with the full digits of an
// independent evaluation of K / S and K E / S^2 in double precision. The range ends are
// hand-checked: z = 0 at 1.2 kOhm and z = 1 at 1.7 kOhm are inside.
const ReadingCase kReadingCases[] = {
    {"IA_kOhm_comma", 0, ReadingUnit::KiloOhm, "1,45", 2.0772386227392512, 0.51658505789932763, false},
    {"IA_kOhm_point", 0, ReadingUnit::KiloOhm, "1.45", 2.0772386227392512, 0.51658505789932763, false},
    {"IA_Ohm", 0, ReadingUnit::Ohm, "1450", 2.0772386227392512, 0.51658505789932763, false},
    {"IA_Ohm_grouped_digits", 0, ReadingUnit::Ohm, " 1 450 ", 2.0772386227392512, 0.51658505789932763, false},
    {"IA_below_range", 0, ReadingUnit::KiloOhm, "1,1", 9.25575285354605, 13.5966028450445, true},
    {"IIIA_kOhm", 8, ReadingUnit::KiloOhm, "2,2", 2.195787479424387, 0.02861080179192238, false},
    {"IIIA_second_column_ignored", 8, ReadingUnit::KiloOhm, "2,2\t17", 2.195787479424387, 0.02861080179192238,
     false},
    {"IA_lower_end_inside", 0, ReadingUnit::KiloOhm, "1.2", 5.28614248805187, 2.52908428884488, false},
    {"IA_upper_end_inside", 0, ReadingUnit::KiloOhm, "1,7", 1.1975306691691292, 0.25752614624504122, false},
    {"IIB_inside", 5, ReadingUnit::KiloOhm, "1.5", 1.84636080876183, 0.0547270099667209, false},
    {"IA_exponent", 0, ReadingUnit::Ohm, "1,45E3", 2.0772386227392512, 0.51658505789932763, false},
};

class ReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingTest, ConvertsInBothDecimalModes) {
    const ReadingCase& c = GetParam();
    for (const DecimalMark mark : {kPointMark, kCommaMark}) {
        SCOPED_TRACE(std::string("system separator ") + mark.separator);
        const TConversionRun run = RunConversion(Calibration(mark), {c.line}, c.unit, c.index, mark);
        ASSERT_EQ(run.lines.size(), 1u);
        const std::string& line = run.lines[0];
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        // Reading back with the system's separator also checks that the output uses it.
        ExpectClose(c.t, lab::StrToFloat(line.substr(0, tab), mark.separator));
        ExpectClose(c.dt, lab::StrToFloat(line.substr(tab + 1), mark.separator));
        EXPECT_EQ(run.OutOfRangeSeen, c.outOfRange);
        if (c.outOfRange)
            EXPECT_EQ(run.messages, std::vector<std::string>{kOutOfRangeMessage});
        else
            EXPECT_TRUE(run.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ReadingTest, ::testing::ValuesIn(kReadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadingTest, PrintsFifteenSignificantDigits) {
    // 2.0772386227392512 and 0.51658505789932763 rounded to 15 digits.
    EXPECT_EQ(RunConversion(Calibration(kCommaMark), {"1,45"}, ReadingUnit::KiloOhm, 0, kCommaMark).lines,
              std::vector<std::string>{"2,07723862273925\t0,516585057899328"});
}

// --- Placeholder lines and messages -------------------------------------------------------

struct RunCase {
    const char* name;
    DecimalMark mark;
    int index;
    std::vector<std::string> input;
    std::vector<bool> placeholder; // per output line
    std::vector<std::string> messages;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

const RunCase kRunCases[] = {
    {"empty_input", kPointMark, 0, {}, {}, {}},
    {"empty_line_in_middle", kPointMark, 0, {"1.45", "", "1.5"}, {false, true, false}, {}},
    {"text_line", kCommaMark, 0, {"abc", "1,45"}, {true, false}, {}},
    {"no_thousands_separator", kCommaMark, 0, {"1.234,5"}, {true}, {}},
    {"no_thousands_separator_point", kPointMark, 0, {"1.234,5"}, {true}, {}},
    // One message for all the numeric lines the resistor refuses, counting them; lines that are
    // no number are not counted.
    {"uncalibrated_one_message_counting_numeric_lines",
     kCommaMark,
     kUncalibratedResistor,
     {"1,45", "abc", "1,5", "1,6", ""},
     {true, true, true, true, true},
     {"Chyba, rezistor I.C je nekalibrovaný. Počet nepřevedených hodnot: 3"}},
    {"uncalibrated_no_numeric_line", kCommaMark, kUncalibratedResistor, {"abc", ""}, {true, true}, {}},
    {"no_resistor_selected",
     kPointMark,
     -1,
     {"1.45", "x", "1.5"},
     {true, true, true},
     {"chyba, i je -1 ve funkci TForm1.fX. Počet nepřevedených hodnot: 2"}},
    {"typed_name_matches_none",
     kPointMark,
     12,
     {"1.45"},
     {true},
     {"chyba, i je 12 ve funkci TForm1.fX. Počet nepřevedených hodnot: 1"}},
    {"warning_once_per_run",
     kPointMark,
     0,
     {"1.1", "1.45", "1.0", "2"},
     {false, false, false, false},
     {kOutOfRangeMessage}},
    // 1e300 kOhm: z^2 overflows in the sum, which is a fault of that line only.
    {"overflowing_reading", kPointMark, 0, {"1e300", "1.45"}, {true, false}, {}},
};

class RunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunTest, OneLinePerInputLineAndItsMessages) {
    const RunCase& c = GetParam();
    const TConversionRun run =
        RunConversion(Calibration(c.mark), c.input, ReadingUnit::KiloOhm, c.index, c.mark);
    ASSERT_EQ(run.lines.size(), c.placeholder.size());
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        if (c.placeholder[i])
            EXPECT_EQ(run.lines[i], kPlaceholderLine);
        else
            EXPECT_EQ(run.lines[i].find("--"), std::string::npos) << run.lines[i];
    }
    EXPECT_EQ(run.messages, c.messages);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunTest, ResistorIndexMessageText) {
    EXPECT_EQ(ResistorIndexMessage(-1), "chyba, i je -1 ve funkci TForm1.fX");
}

// A calibration whose sum vanishes: the division by zero is that line's fault, not an infinity.
TEST(RunTest, VanishingSumGivesPlaceholderNotInfinity) {
    TCalibration cal = Calibration(kPointMark);
    for (double& c : cal.CalValue[0])
        c = 0;
    TConversionRun single;
    try {
        ConvertReading(cal, 0, 1.45, '.', single);
        ADD_FAILURE() << "no error raised";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "Floating point division by zero");
    }
    const TConversionRun run = RunConversion(cal, {"1.45", "1.1"}, ReadingUnit::KiloOhm, 0, kPointMark);
    EXPECT_EQ(run.lines, (std::vector<std::string>{kPlaceholderLine, kPlaceholderLine}));
    // 1.1 kOhm lay outside the range before its division failed.
    EXPECT_TRUE(run.OutOfRangeSeen);
    EXPECT_EQ(run.messages, std::vector<std::string>{kOutOfRangeMessage});
}

TEST(CalibrationTest, BadCellRaisesConversionError) {
    std::vector<std::string> lines = CalibrationLines();
    lines[3] = "ID\t13306,16141\tx";
    try {
        ReadCalibration(lines, kCommaMark);
        ADD_FAILURE() << "no error raised";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "'x' is not a valid floating point value");
    }
}

} // namespace
