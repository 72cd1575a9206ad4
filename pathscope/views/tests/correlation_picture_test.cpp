#include "pathscope/views/correlation_picture.h"

#include "numbers/number_text.h"
#include "pathscope/views/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace pathscope {
namespace {

constexpr int kX = col::AbsV, kY = col::AbsA;
constexpr int kSize = 256;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One point per data row: x in column kX, y in column kY, each row its own trajectory of length 5.
TTabulka Points(const std::vector<std::pair<double, double>>& points) {
    TTabulka t(points.size() + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        t.at(i + 1, col::Trajectory) = double(i + 1);
        t.at(i + 1, col::Length) = 5;
        t.at(i + 1, kX) = points[i].first;
        t.at(i + 1, kY) = points[i].second;
    }
    return t;
}

CorrelationPicture Draw(const TTabulka& t, const SelectionContext& c = {}, int columnY = kY) {
    return PictureOfCorrelation({t, kX, t, columnY}, c, kSize, kSize, "Korelace", ',');
}

// The pixels that differ from the white area with its black frame.
std::vector<std::pair<std::pair<int, int>, std::uint32_t>> Marks(const CorrelationPicture& p) {
    std::vector<std::pair<std::pair<int, int>, std::uint32_t>> marks;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const bool frame = x == 0 || y == 0 || x == p.width - 1 || y == p.height - 1;
            const std::uint32_t expected = frame ? 0 : kCorrelationWhite;
            if (p.at(x, y) != expected) marks.push_back({{x, y}, p.at(x, y)});
        }
    return marks;
}

using Mark = std::pair<std::pair<int, int>, std::uint32_t>;

TEST(PictureOfCorrelation, ShadingOfRepeatedHits) {
    // Ranges 1..11 in both quantities keep the axes (value 0) outside the image. The value 6
    // maps to 256 x 5 / 10 = 128: column 128, row 256 - 128 = 128. The corners (1, 1) and
    // (11, 11) map to row 256 and column 256, just outside: no mark.
    struct Case {
        const char* name;
        int hits;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {"FirstHitTurnsBlack", 1, 0},
        {"ThreeHitsGiveFifty", 3, 50},
        {"RedCarriesIntoGreen", 12, 0x000113}, // 11 x 25 = 275: red 0x13, green 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<double, double>> pts = {{1, 1}, {11, 11}};
        for (int i = 0; i < c.hits; ++i)
            pts.push_back({6, 6});
        const CorrelationPicture p = Draw(Points(pts));
        EXPECT_EQ(p.ranges, (CorrelationRanges{1, 11, 1, 11}));
        EXPECT_FALSE(p.axisColumn);
        EXPECT_FALSE(p.axisRow);
        EXPECT_EQ(Marks(p), (std::vector<Mark>{{{128, 128}, c.colour}}));
    }
}

TEST(PictureOfCorrelation, PointOnTheFrameCountsAsAlreadyHit) {
    // x = 1 is the smallest value: column 0, the frame's left edge; y = 11 the largest: row
    // 256 - 256 = 0, the top edge. Their black 0 becomes 25. (11, 1) lies outside.
    const CorrelationPicture p = Draw(Points({{1, 6}, {11, 1}, {6, 11}}));
    EXPECT_EQ(Marks(p), (std::vector<Mark>{{{128, 0}, 25}, {{0, 128}, 25}}));
}

TEST(PictureOfCorrelation, AxesAreDrawnAfterThePointsAndCoverThem) {
    // Ranges -5..5: the value 0 lies at column 128 and row 128; the point (0, 3) sits on the
    // vertical axis, the point (2, 0) on the horizontal one.
    const CorrelationPicture p = Draw(Points({{-5, -5}, {5, 5}, {0, 3}, {2, 0}, {2, 3}}));
    ASSERT_TRUE(p.axisColumn);
    ASSERT_TRUE(p.axisRow);
    EXPECT_EQ(*p.axisColumn, 128);
    EXPECT_EQ(*p.axisRow, 128);
    for (int i = 0; i < kSize; ++i) {
        EXPECT_EQ(p.at(128, i), 0u) << "row " << i;
        EXPECT_EQ(p.at(i, 128), 0u) << "column " << i;
    }
    // (2, 3): column 256 x 7 / 10 = 179.2 -> 179, row 256 - 204.8 -> 51; the one point off the axes.
    EXPECT_EQ(p.at(179, 51), 0u);
    std::size_t offAxes = 0;
    for (const Mark& m : Marks(p))
        if (m.first.first != 128 && m.first.second != 128) ++offAxes;
    EXPECT_EQ(offAxes, 1u);
}

TEST(PictureOfCorrelation, PositionsWithoutFiniteValueLeaveNoMark) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        bool axisColumn, axisRow;
    };
    const Case cases[] = {
        // All x equal: the horizontal range has no width, no point and no vertical axis has a
        // column; the horizontal axis (y = 0 at the bottom edge, row 256) lies outside.
        {"HorizontalRangeOfZeroWidth", {{3, 0}, {3, 5}, {3, 10}}, false, false},
        // A NaN value has no position; it does not count for the range either.
        {"NotANumber", {{kNaN, 5}, {2, kNaN}}, false, false},
        // Values far from 0: the axes would lie thousands of pixels away.
        {"AxesFarOutside", {{1e6, 1e6}, {1e6 + 1, 1e6 + 1}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CorrelationPicture p = Draw(Points(c.points));
        ASSERT_EQ(p.pixels.size(), std::size_t(kSize) * kSize);
        EXPECT_EQ(bool(p.axisColumn), c.axisColumn);
        EXPECT_EQ(bool(p.axisRow), c.axisRow);
        EXPECT_TRUE(Marks(p).empty());
    }
}

TEST(PictureOfCorrelation, NoRowSelected) {
    // The ranges keep the start values 1e9 and -1e9, so both axes fall in the middle; the
    // covariance is 0/0.
    SelectionContext c;
    c.settings.FilterOn[criterion::MinLength] = true;
    c.settings.MinLength = 6;
    const CorrelationPicture p = Draw(Points({{1, 2}, {3, 4}}), c);
    EXPECT_EQ(p.ranges, (CorrelationRanges{1e9, -1e9, 1e9, -1e9}));
    EXPECT_EQ(p.axisColumn, 128);
    EXPECT_EQ(p.axisRow, 128);
    EXPECT_EQ(p.Label19, "cov = -NAN");
    EXPECT_EQ(p.Label20, "Korelace = -NAN%");
}

TEST(PictureOfCorrelation, SameQuantityTwiceGivesHundredPerCentOnTheDiagonal) {
    const TTabulka t = Points({{0, 0}, {2.5, 0}, {5, 0}, {7.5, 0}, {10, 0}});
    const CorrelationPicture p = Draw(t, {}, kX);
    EXPECT_EQ(p.Label20, "Korelace = 100%");
    // 0 -> column 0 and row 256 (outside); 2,5 -> 64 and 192; 5 -> 128 and 128; 7,5 -> 192, 64.
    for (int c : {64, 128, 192})
        EXPECT_EQ(p.at(c, kSize - c), 0u) << c;
    // Everything but the axes at column 0 (the frame) and the diagonal points stays white.
    EXPECT_EQ(Marks(p).size(), 3u);
}

TEST(PictureOfCorrelation, StatisticsAsTheColumnFunctionsGiveThem) {
    // Different tables for x and y, with a selection that drops a different row in each: the
    // covariance pairs the rows both pass, each mean and deviation its own table's rows.
    TTabulka xt = Points({{1, 0}, {2, 0}, {4, 0}, {8, 0}, {16, 0}});
    TTabulka yt = Points({{0, 3}, {0, 1}, {0, 4}, {0, 1}, {0, 5}});
    xt.at(2, col::Length) = 2;
    yt.at(4, col::Length) = 2;
    SelectionContext c;
    c.settings.FilterOn[criterion::MinLength] = true;
    c.settings.MinLength = 5;
    const CorrelationPicture p = PictureOfCorrelation({xt, kX, yt, kY}, c, kSize, kSize, "r", '.');
    const double cov = ColumnCovariance(xt, yt, kX, kY, c);
    const double r = cov / (ColumnSD(xt, kX, c) * ColumnSD(yt, kY, c)) * 100;
    EXPECT_EQ(p.Label19, "cov = " + lab::FormatGeneral(cov, 3, 3, '.'));
    EXPECT_EQ(p.Label20, "r = " + lab::FormatGeneral(r, 3, 3, '.') + "%");
    EXPECT_EQ(p.ranges, (CorrelationRanges{1, 16, 1, 5}));
}

TEST(PictureOfCorrelation, RangesHonourTheBinRangeCriterion) {
    // Unlike the histogram, the range is that of the rows every active criterion passes.
    SelectionContext c;
    c.settings.FilterOn[criterion::BinRange] = true;
    c.QuantityColumn = kX;
    c.settings.BinLow = 2;
    c.settings.BinHigh = 8;
    const CorrelationPicture p = Draw(Points({{1, 1}, {2, 2}, {5, 3}, {8, 4}}), c);
    EXPECT_EQ(p.ranges, (CorrelationRanges{2, 5, 2, 3}));
}

TEST(ReadoutOfCorrelation, ValueUnderTheMouse) {
    struct Case {
        const char* name;
        int x, y;
        const char *label17, *label18;
    };
    // Ranges 0..10 horizontally, -1..1 vertically on 256 x 256.
    const Case cases[] = {
        {"Middle", 128, 128, "x = 5", "y = 0"},
        {"TopLeft", 0, 0, "x = 0", "y = 1"},
        {"QuarterFromTheBottom", 64, 192, "x = 2,5", "y = -0,5"},
        {"ThreeDigits", 85, 256, "x = 3,32", "y = -1"},
    };
    const CorrelationRanges ranges{0, 10, -1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CorrelationReadout r = ReadoutOfCorrelation(ranges, c.x, c.y, kSize, kSize, "x", "y", ',');
        EXPECT_EQ(r.Label17, c.label17);
        EXPECT_EQ(r.Label18, c.label18);
    }
}

TEST(CorrelationValuePairs, BothValuesFromTheTableInView) {
    TTabulka t = Points({{1.5, 10}, {2, 20}, {3, 30}});
    t.at(2, col::Length) = 1;
    SelectionContext c;
    c.settings.FilterOn[criterion::MinLength] = true;
    c.settings.MinLength = 5;
    EXPECT_EQ(CorrelationValuePairs(t, kX, kY, c, ','), (std::vector<std::string>{"1,5\t10", "3\t30"}));
}

} // namespace
} // namespace pathscope
