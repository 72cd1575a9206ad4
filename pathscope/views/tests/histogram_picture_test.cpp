/*
 * Checks the pixel geometry and the texts of a drawn histogram against numbers worked out by hand.
 * Most tests send a few values through ComputeHistogram and hand both of its outputs to
 * PictureOfHistogram, so they rely on the binning as well as on the drawing. The zero mark is
 * tested with results filled in directly, without bins. Positions are whole pixels with y growing
 * downwards, which makes a taller bar one with a smaller top.
 */
#include "pathscope/views/histogram_picture.h"

#include "value_table.h"

#include <gtest/gtest.h>

namespace pathscope {
namespace {

using testing_support::kValueColumn;
using testing_support::ValueTable;

// The two outputs of one ComputeHistogram call, kept together because the picture needs the bins
// from h and the range, peak and row count from r.
struct Computed {
    THistogram h;
    HistogramResults r;
};

Computed Histogram(const std::vector<double>& values, int bins) {
    Computed c;
    ComputeHistogram(ValueTable(values), kValueColumn, bins, SelectionContext{}, c.h, c.r);
    return c;
}

// Neighbouring bars share an edge: the right of one equals the left of the next, so rounding
// leaves neither gap nor overlap between them.
void ExpectBar(const PixelRect& b, int left, int top, int right, int bottom) {
    EXPECT_EQ(b.left, left);
    EXPECT_EQ(b.top, top);
    EXPECT_EQ(b.right, right);
    EXPECT_EQ(b.bottom, bottom);
}

TEST(PictureOfHistogram, ZeroToFourOnTheFullImage) {
    // 293 x 289, counts 1, 1, 1, 2 (peak 2): edges 293 i / 4 = 0, 73.25, 146.5, 219.75, 293 give
    // 0, 73, 146 (tie to even), 220, 293; tops 289 - 284 x 1 / 2 = 147 and 289 - 284 = 5.
    const Computed c = Histogram({0, 1, 2, 3, 4}, 4);
    const HistogramPicture p = PictureOfHistogram(c.h, c.r, 0, 293, 289, ',');
    EXPECT_EQ(p.width, 293);
    EXPECT_EQ(p.height, 289);
    ASSERT_EQ(p.bars.size(), 4u);
    ExpectBar(p.bars[0], 0, 147, 73, 289);
    ExpectBar(p.bars[1], 73, 147, 146, 289);
    ExpectBar(p.bars[2], 146, 147, 220, 289);
    ExpectBar(p.bars[3], 220, 5, 293, 289);
    EXPECT_EQ(p.limeX, 37); // 293 x 0.5 / 4 = 36.625
    EXPECT_EQ(p.label13Left, 0);
    EXPECT_EQ(p.Label7, "0");
    EXPECT_EQ(p.Label8, "4");
    EXPECT_EQ(p.Label9, "40%"); // 2 / 5
}

// On a logarithmic count axis from half a count: counts 1, 0, 8 (peak 8) reach
// log10(c / 0.5) / log10(16) of the 100 pixels below the headroom: a quarter, nothing, all.
TEST(PictureOfHistogram, LogarithmicCountsFromHalfACount) {
    // The range 0 to 2 in three bins has edges 0, 2/3 and 4/3, so the eight twos land in the last
    // bin and the middle one stays empty. A count of 1 reaches log10(2) / log10(16) = 1/4, hence
    // the top at 105 - 25 = 80.
    const Computed c = Histogram({0, 2, 2, 2, 2, 2, 2, 2, 2}, 3);
    const HistogramPicture p = PictureOfHistogram(c.h, c.r, 0, 30, 105, '.', CountAxis::Logarithmic);
    ASSERT_EQ(p.bars.size(), 3u);
    ExpectBar(p.bars[0], 0, 80, 10, 105);
    ExpectBar(p.bars[1], 10, 105, 20, 105);
    ExpectBar(p.bars[2], 20, 5, 30, 105);
    // The texts around the picture stay as on a linear axis.
    EXPECT_EQ(p.Label9, PictureOfHistogram(c.h, c.r, 0, 30, 105, '.').Label9);
}

TEST(PictureOfHistogram, RoundingTiesToEven) {
    struct Row {
        const char* name;
        int width, height, selected;
        int limeX, top0;
    };
    // Counts 1, 4 (peak 4) in 2 bins: the line stands at w (s + 0.5) / 2, bar 0's top at
    // h - (h - 5) / 4, the whole expression rounded.
    const Row rows[] = {
        {"TiesGoDownToEven", 10, 7, 0, 2, 6}, // 2.5 -> 2; 7 - 0.5 = 6.5 -> 6
        {"TiesGoUpToEven", 14, 11, 0, 4, 10}, // 3.5 -> 4; 11 - 1.5 = 9.5 -> 10
        {"NoTie", 292, 289, 1, 219, 218},     // 219; 289 - 71
    };
    const Computed c = Histogram({0, 1, 1, 1, 1}, 2);
    // The expected pixels below hold just for counts 1 and 4, so a different binning ends the test
    // here rather than as a puzzling pixel error.
    ASSERT_EQ(c.h[0].Count, 1);
    ASSERT_EQ(c.h[1].Count, 4);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const HistogramPicture p = PictureOfHistogram(c.h, c.r, r.selected, r.width, r.height, '.');
        EXPECT_EQ(p.limeX, r.limeX);
        EXPECT_EQ(p.bars[0].top, r.top0);
        // The peak bar needs no rounding: h - (h - 5) is 5 at any height.
        EXPECT_EQ(p.bars[1].top, 5);
    }
}

TEST(PictureOfHistogram, Label13MarksZeroOnTheAxis) {
    HistogramResults r;
    r.HistogramMin = -2;
    r.HistogramMax = 6;
    r.PeakCount = 1;
    r.CountedRows = 1;
    // 293 x 2 / 8 = 73.25
    EXPECT_EQ(PictureOfHistogram({}, r, 0, 293, 289, '.').label13Left, 73);
    // A range of width 0 puts zero nowhere.
    r.HistogramMin = r.HistogramMax = 2;
    // With a width of 0 the position would be -2 / 0, minus infinity, and in the next case 0 / 0,
    // NaN; neither can be turned into a pixel, so the mark is absent.
    EXPECT_FALSE(PictureOfHistogram({}, r, 0, 293, 289, '.').label13Left.has_value());
    r.HistogramMin = r.HistogramMax = 0;
    EXPECT_FALSE(PictureOfHistogram({}, r, 0, 293, 289, '.').label13Left.has_value());
}

TEST(PictureOfHistogram, OneBinAndEmptySelection) {
    const Computed one = Histogram({3, -1, 7}, 1);
    const HistogramPicture p1 = PictureOfHistogram(one.h, one.r, 0, 293, 289, ',');
    EXPECT_EQ(p1.Label9, "100%");
    ExpectBar(p1.bars[0], 0, 5, 293, 289);

    // With no rows the range stays at its start values, 1e9 down to -1e9, and the labels show them
    // as they are. Share and bar heights must still come out as 0 rather than as a division by
    // zero.
    const Computed none = Histogram({}, 4);
    const HistogramPicture p0 = PictureOfHistogram(none.h, none.r, 0, 293, 289, ',');
    EXPECT_EQ(p0.Label7, "1E0009");
    EXPECT_EQ(p0.Label8, "-1E0009");
    EXPECT_EQ(p0.Label9, "0%");
    for (const PixelRect& b : p0.bars)
        EXPECT_EQ(b.top, b.bottom); // no bar has height
    EXPECT_EQ(p0.label13Left, 146); // 293 x -1e9 / -2e9 = 146.5
}

TEST(ReadoutOfBin, TextsOfTheBinUnderTheMouse) {
    const Computed c = Histogram({0, 1, 2, 3, 4}, 4);
    // Bin 1 runs from 1 to 2 and the readout names its middle, 1.5; it holds one of five rows,
    // 20%.
    const auto r = ReadoutOfBin(c.h, 1, "abs(v)", "Count", "Share", ',');
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Label10, "abs(v) 1,5");
    EXPECT_EQ(r->Label11, "Count 1");
    EXPECT_EQ(r->Label12, "Share 20%");
    // Bins run from 0 to 3, so 4 is the first index past the end, and -1 is what PickedBin returns
    // for an image without width.
    EXPECT_FALSE(ReadoutOfBin(c.h, 4, "abs(v)", "Count", "Share", ',').has_value());
    EXPECT_FALSE(ReadoutOfBin(c.h, -1, "abs(v)", "Count", "Share", ',').has_value());
}

} // namespace
} // namespace pathscope
