// Ticks of a figure's axes and the figure types and sizes of the command line and the dialog.
#include "pathscope/views/figure_axes.h"
#include "pathscope/views/figure_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pathscope {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each value is formatted together with the step of its own axis, because TickLabel uses the step
// to tell a real value from rounding residue: 1e-17 at a step of 0.1 reads "0".
std::vector<std::string> Labels(const AxisTicks& t, char sep = '.') {
    std::vector<std::string> labels;
    for (double v : t.values)
        labels.push_back(TickLabel(v, t.step, sep));
    return labels;
}

using Texts = std::vector<std::string>;

// The label lists pin down the step as well as the tick positions. From -3.7 to 12.2 a step of 5
// has just three multiples (0, 5, 10), so the next finer step, 2, is taken with its eight from -2
// to 12.
TEST(NiceTicks, StepsOfOneTwoOrFiveTimesAPowerOfTen) {
    // Expected ticks by hand: the coarsest 1-2-5 step with four to eight multiples in range.
    struct Case {
        const char* name;
        double low, high;
        Texts labels;
        double axisLow, axisHigh; // the drawn span
    };
    const Case cases[] = {
        {"unit range", 0, 1, {"0", "0.2", "0.4", "0.6", "0.8", "1"}, 0, 1},
        {"across zero", -3.7, 12.2, {"-2", "0", "2", "4", "6", "8", "10", "12"}, -3.7, 12.2},
        {"tiny values", 1e-7, 3e-7, {"1E-7", "1.5E-7", "2E-7", "2.5E-7", "3E-7"}, 1e-7, 3e-7},
        {"large values", 1200, 56000, {"10000", "20000", "30000", "40000", "50000"}, 1200, 56000},
        {"negative only", -0.034, -0.011, {"-0.03", "-0.025", "-0.02", "-0.015"}, -0.034, -0.011},
        // Three multiples of 5 and nine of 2 lie in the range: widened to the nearer multiple of 5.
        {"no step fits, widened above", 0.3, 19.9, {"5", "10", "15", "20"}, 0.3, 20},
        {"no step fits, widened below", 0.05, 19.2, {"0", "5", "10", "15"}, 0, 19.2},
        {"ends on ticks", 5, 20, {"5", "10", "15", "20"}, 5, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AxisTicks t = NiceTicks(c.low, c.high);
        // Comparing labels sidesteps binary rounding: 3 x 0.2 is 0.6000000000000001 as a double
        // but has to read "0.6".
        EXPECT_EQ(Labels(t), c.labels);
        EXPECT_DOUBLE_EQ(t.low, c.axisLow);
        EXPECT_DOUBLE_EQ(t.high, c.axisHigh);
        // Fatal on failure, since front() and back() of an empty vector are undefined.
        ASSERT_FALSE(t.values.empty());
        EXPECT_GE(t.values.front(), t.low);
        EXPECT_LE(t.values.back(), t.high);
    }
}

TEST(NiceTicks, EveryRangeOfADecadeGetsFourToEightTicks) {
    // Spans from 1 to 100 in small steps and offsets over a whole step: the count rule holds
    // wherever the range falls.
    for (double span = 1; span < 100; span *= 1.013) {
        // The offset is a fraction of the span, so the range shifts relative to the tick grid at
        // any scale; -3.3 puts it wholly below zero, from -3.3 to -2.3 spans.
        for (double offset : {0.0, 0.13, 0.5, 0.77, -3.3}) {
            const double low = offset * span, high = low + span;
            const AxisTicks t = NiceTicks(low, high);
            SCOPED_TRACE(std::to_string(low) + " .. " + std::to_string(high));
            EXPECT_GE(t.values.size(), 4u);
            EXPECT_LE(t.values.size(), 8u);
            // Divides the step by its power of ten, which leaves 1, 2 or 5: for 0.2 the floor is
            // -1 and the ratio 0.2 / 0.1 = 2. The added 1e-9 keeps a logarithm that comes out a
            // hair below a whole number from being floored a decade too low, which would give a
            // ratio of 10.
            const double ratio = t.step / std::pow(10.0, std::floor(std::log10(t.step) + 1e-9));
            EXPECT_TRUE(std::fabs(ratio - 1) < 1e-9 || std::fabs(ratio - 2) < 1e-9 ||
                        std::fabs(ratio - 5) < 1e-9)
                << t.step;
        }
    }
}

// The third argument of NiceTicks sets a smallest step. With 1, the range 0 to 1 keeps two ticks
// instead of the six at steps of 0.2, so the rule of at least four ticks gives way for small
// counts.
TEST(NiceTicks, CountsTakeWholeSteps) {
    struct Case {
        const char* name;
        double high;
        Texts labels;
    };
    const Case cases[] = {
        {"one count", 1, {"0", "1"}},
        {"two counts", 2, {"0", "1", "2"}},
        {"three counts", 3, {"0", "1", "2", "3"}},
        {"seventeen counts", 17, {"0", "5", "10", "15"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Labels(NiceTicks(0, c.high, 1)), c.labels);
    }
}

TEST(NiceTicks, NoRangeGivesNoTicks) {
    struct Case {
        const char* name;
        double low, high;
    };
    // In the last case both ends are finite, but their difference, 3e308, overflows to infinity,
    // so checking the ends alone would not catch it.
    const Case cases[] = {
        {"zero width", 2.5, 2.5},
        {"NaN low", kNaN, 1},
        {"NaN high", 0, kNaN},
        {"infinite", 0, kInf},
        {"reversed (no row selected)", 1e9, -1e9},
        {"wider than a double", -1.5e308, 1.5e308},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AxisTicks t = NiceTicks(c.low, c.high);
        EXPECT_TRUE(t.values.empty());
        // A step of 0 goes with the empty tick list, so code that divides by the step has to check
        // for it first.
        EXPECT_EQ(t.step, 0);
    }
}

TEST(TickLabel, DecimalSeparatorInForceAndAZeroThatIsZero) {
    EXPECT_EQ(TickLabel(0.5, 0.1, ','), "0,5");
    EXPECT_EQ(TickLabel(1e-17, 0.1, '.'), "0");
}

TEST(FigureFormatOfPath, TheSuffixChoosesTheType) {
    struct Case {
        const char* path;
        std::optional<FigureFormat> format;
    };
    // The suffix counts in either case, but it needs a dot and a name before it: "pdf" and ".png"
    // have no type, and in "dir.pdf/name" the dot belongs to the directory.
    const Case cases[] = {
        {"a.png", FigureFormat::Png}, {"/x/y/Fig 1.SVG", FigureFormat::Svg},
        {"b.pdf", FigureFormat::Pdf}, {"b.jpeg", std::nullopt},
        {"pdf", std::nullopt},        {"dir.pdf/name", std::nullopt},
        {".png", std::nullopt},       {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FigureFormatOfPath(c.path), c.format);
    }
}

TEST(ParseFigureSize, PixelsWholeMillimetresAnyPositive) {
    struct Case {
        const char* text;
        FigureFormat format;
        std::optional<FigureSize> size;
    };
    // The rules depend on the format: 80.5 passes for PDF while 800.5 is refused for PNG, and 3000
    // is already too large for PDF. Comma and point both serve as decimal separator, and the
    // smallest side accepted here is 1. NaN needs its own case because every ordered comparison
    // with it is false, so a test for "too small or too large" would let it through.
    const Case cases[] = {
        {"800x600", FigureFormat::Png, FigureSize{800, 600}},
        {"80,5 X 60.25", FigureFormat::Pdf, FigureSize{80.5, 60.25}},
        {"800.5x600", FigureFormat::Png, std::nullopt},
        {"0x600", FigureFormat::Svg, std::nullopt},
        {"0,5x60", FigureFormat::Svg, std::nullopt},
        {"1x1", FigureFormat::Pdf, FigureSize{1, 1}},
        {"-5x6", FigureFormat::Svg, std::nullopt},
        {"800", FigureFormat::Png, std::nullopt},
        {"axb", FigureFormat::Png, std::nullopt},
        {"30000x10", FigureFormat::Png, std::nullopt},
        {"3000x10", FigureFormat::Pdf, std::nullopt},
        {"nanx5", FigureFormat::Pdf, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<FigureSize> s = ParseFigureSize(c.text, c.format);
        // Fatal on a mismatch, because the comparisons below dereference c.size whenever s holds a
        // value.
        ASSERT_EQ(s.has_value(), c.size.has_value());
        if (s) {
            EXPECT_DOUBLE_EQ(s->width, c.size->width);
            EXPECT_DOUBLE_EQ(s->height, c.size->height);
        }
    }
}

} // namespace
} // namespace pathscope
