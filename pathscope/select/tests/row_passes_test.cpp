/*
 * Checks the selection predicate criterion by criterion, mostly at the exact limits and with NaN,
 * where a changed comparison would show. Each Case is a small setup function that RowPassesCase
 * runs on a new Fixture, after which it compares the verdict on row 1 with the expected one. Two
 * plain tests follow: one for criteria acting together, one for the bounds that SetBinRangeFilter
 * derives from a histogram bin. A setup names just the fields it needs, so the cases also rest on
 * the start values of FilterSettings, such as a minimum length of 5.
 */
#include "pathscope/select/row_passes.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace pathscope {
namespace {

// NaN makes every ordered comparison false, so the way a criterion words its test decides whether
// such a row passes.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One data row under test (row 1 of `table`) and the same row of the track table, which
// criteria 7 to 9 read. Every criterion starts inactive.
struct Fixture {
    // The context holds a plain pointer to this set, and the fixture owns it for as long as the
    // context is in use.
    std::unique_ptr<MaskSet> masks = std::make_unique<MaskSet>(CreateMasks());
    TTabulka table{2};
    TTabulka track{2};
    // Holds pointers to the members above, so a Fixture has to stay where it was built; the setups
    // therefore take it by reference.
    SelectionContext ctx;

    Fixture() {
        ctx.masks = masks.get();
        ctx.trackTable = &track;
    }
    FilterSettings& f() { return ctx.settings; }
    // Returns a reference, so a setup can assign to the cell. This is the table under test; w
    // below is the same row of the track table.
    double& v(int column) { return table.at(1, column); }
    double& w(int column) { return track.at(1, column); }
    void On(int criterion) { ctx.settings.FilterOn[static_cast<std::size_t>(criterion)] = true; }
};

// The setup is a plain function pointer, which a lambda without captures converts to. The name
// becomes part of the test's name, so it must be unique and consist of letters, digits or
// underscores.
struct Case {
    const char* name;
    void (*setup)(Fixture&);
    bool passes;
};

class RowPassesCase : public ::testing::TestWithParam<Case> {};

TEST_P(RowPassesCase, Criterion) {
    Fixture fx;
    GetParam().setup(fx);
    EXPECT_EQ(RowPasses(fx.ctx, fx.table, 1), GetParam().passes);
    // RowFilter stores references to the context and the table, so it sees the same state as the
    // direct call and must give the same verdict.
    const RowFilter filter{fx.ctx, fx.table};
    EXPECT_EQ(filter(1), GetParam().passes);
}

// Criterion 6 masks: Maska_2 holds the triangle (0,0) (10,0) (0,10); Maska_0 is empty.
void TriangleInMask2(Fixture& fx, double x, double y, bool outside) {
    // The mask must be filled in the set that the context points to, hence the reference; changing
    // a copy would leave Maska_2 as it was.
    TMaska& m = (*fx.masks)[2];
    m.shapes[0].active = true;
    m.shapes[0].points = {MaskPoint{0, 0}, MaskPoint{10, 0}, MaskPoint{0, 10}, MaskPoint{}};
    m.LastShape = 0;
    fx.On(criterion::Mask);
    fx.f().MaskForFilter = 2;
    fx.f().MaskOutside = outside;
    // The long side of the triangle is x + y = 10, so (2, 3) with sum 5 lies inside and (8, 8)
    // with sum 16 outside.
    fx.v(col::X) = x;
    fx.v(col::Y) = y;
}

// Criteria 7 to 9 share their form: above = w >= threshold, passes when above != below.
template <int Criterion, int Column, double FilterSettings::*Min, bool FilterSettings::*Below>
void Threshold(Fixture& fx, double value, bool below) {
    // The criterion, its column and its two fields are template arguments, so one body serves all
    // three criteria. They have to belong together: a wrong column would leave the tested cell
    // unset.
    fx.On(Criterion);
    fx.f().*Min = 90;
    fx.f().*Below = below;
    // Goes to the track table, because criteria 7 to 9 take their value from there and not from
    // the table under test.
    fx.w(Column) = value;
}
// Each name is a pointer to one instance of Threshold, with the threshold fixed at 90; the cases
// vary the value and the "below" flag.
constexpr auto Straight = Threshold<criterion::StraightLine, col::StraightLine,
                                    &FilterSettings::StraightLineMin, &FilterSettings::StraightLineBelow>;
constexpr auto Density =
    Threshold<criterion::Density, col::Density, &FilterSettings::DensityMin, &FilterSettings::DensityBelow>;
constexpr auto Axis = Threshold<criterion::AxisRepeat, col::AxisRepeat, &FilterSettings::AxisRepeatMin,
                                &FilterSettings::AxisRepeatBelow>;

// Cases on a limit come with a neighbour just past it. For length, 5 > 5 is false and the row
// passes, while 5 > 4 is true and it fails. The final lambda takes the test name from the case.
INSTANTIATE_TEST_SUITE_P(
    Criteria, RowPassesCase,
    ::testing::Values(
        Case{"AllInactivePassNaNRow",
             [](Fixture& fx) {
                 // With every column NaN, a criterion that ran although it is switched off could
                 // reject the row, as 2 and 3 do with a NaN.
                 for (int c = 0; c < kColumnCount; ++c) fx.v(c) = kNaN;
             },
             true},
        // 0: minimum length
        Case{"LengthEqualToMinimum", [](Fixture& fx) { fx.On(0), fx.v(col::Length) = 5; }, true},
        Case{"LengthBelowMinimum", [](Fixture& fx) { fx.On(0), fx.v(col::Length) = 4; }, false},
        Case{"LengthNaN", [](Fixture& fx) { fx.On(0), fx.v(col::Length) = kNaN; }, true},
        // 1: maximum moment
        Case{"MomentEqualToMaximum", [](Fixture& fx) { fx.On(1), fx.f().MaxM0 = 1e6, fx.v(col::M0) = 1e6; }, true},
        Case{"MomentAboveMaximum", [](Fixture& fx) { fx.On(1), fx.f().MaxM0 = 1e6, fx.v(col::M0) = 1.000001e6; },
             false},
        Case{"MomentNaN", [](Fixture& fx) { fx.On(1), fx.v(col::M0) = kNaN; }, true},
        // 2: frame window of the scroll bars, both ends inclusive
        Case{"FrameOnLowerBar",
             [](Fixture& fx) { fx.On(2), fx.ctx.ScrollBar2Position = 3, fx.ctx.ScrollBar1Position = 9, fx.v(col::Frame) = 3; },
             true},
        Case{"FrameOnUpperBar",
             [](Fixture& fx) { fx.On(2), fx.ctx.ScrollBar2Position = 3, fx.ctx.ScrollBar1Position = 9, fx.v(col::Frame) = 9; },
             true},
        Case{"FrameBeyondUpperBar",
             [](Fixture& fx) { fx.On(2), fx.ctx.ScrollBar2Position = 3, fx.ctx.ScrollBar1Position = 9, fx.v(col::Frame) = 9.5; },
             false},
        Case{"LowerBarAboveUpper",
             [](Fixture& fx) { fx.On(2), fx.ctx.ScrollBar2Position = 9, fx.ctx.ScrollBar1Position = 3, fx.v(col::Frame) = 5; },
             false},
        Case{"FrameNaN", [](Fixture& fx) { fx.On(2), fx.ctx.ScrollBar1Position = 9, fx.v(col::Frame) = kNaN; }, false},
        // 3: bin range on QuantityColumn, lower bound inclusive, upper exclusive
        Case{"BelowCentreDropsTheCentre",
             [](Fixture& fx) { fx.On(3), fx.ctx.QuantityColumn = 10, fx.f().BinHigh = 2.5, fx.v(10) = 2.5; }, false},
        Case{"BelowCentreKeepsLess",
             [](Fixture& fx) { fx.On(3), fx.ctx.QuantityColumn = 10, fx.f().BinHigh = 2.5, fx.v(10) = 2.4; }, true},
        Case{"FromCentreKeepsTheCentre",
             [](Fixture& fx) { fx.On(3), fx.ctx.QuantityColumn = 10, fx.f().BinLow = 2.5, fx.v(10) = 2.5; }, true},
        Case{"ValueBelowOpenLowerBound",
             [](Fixture& fx) { fx.On(3), fx.ctx.QuantityColumn = 10, fx.f().BinHigh = 2.5, fx.v(10) = -2e9; }, false},
        Case{"ValueAtOpenUpperBound",
             [](Fixture& fx) { fx.On(3), fx.ctx.QuantityColumn = 10, fx.f().BinLow = 2.5, fx.v(10) = 1e9; }, false},
        Case{"BinRangeNaN", [](Fixture& fx) { fx.On(3), fx.ctx.QuantityColumn = 10, fx.v(10) = kNaN; }, false},
        Case{"BinRangeReadsQuantityColumn",
             [](Fixture& fx) { fx.On(3), fx.ctx.QuantityColumn = 12, fx.f().BinHigh = 2.5, fx.v(10) = 9, fx.v(12) = 1; },
             true},
        // 4: own range, both bounds inclusive, or its complement
        Case{"RangeOnLowerBound",
             [](Fixture& fx) { fx.On(4), fx.f().RangeColumn = 8, fx.f().RangeLow = -1e3, fx.f().RangeHigh = 1e3, fx.v(8) = -1e3; },
             true},
        Case{"RangeOnUpperBound",
             [](Fixture& fx) { fx.On(4), fx.f().RangeColumn = 8, fx.f().RangeLow = -1e3, fx.f().RangeHigh = 1e3, fx.v(8) = 1e3; },
             true},
        Case{"RangeOutside",
             [](Fixture& fx) { fx.On(4), fx.f().RangeColumn = 8, fx.f().RangeLow = -1e3, fx.f().RangeHigh = 1e3, fx.v(8) = 2e3; },
             false},
        Case{"InvertedRangeOnBound",
             [](Fixture& fx) {
                 // The bounds count as inside, so a value on a bound is dropped by the inverted
                 // range: inside is true and equals RangeInvert.
                 fx.On(4), fx.f().RangeColumn = 8, fx.f().RangeLow = -1e3, fx.f().RangeHigh = 1e3, fx.f().RangeInvert = true;
                 fx.v(8) = 1e3;
             },
             false},
        Case{"InvertedRangeOutside",
             [](Fixture& fx) {
                 fx.On(4), fx.f().RangeColumn = 8, fx.f().RangeLow = -1e3, fx.f().RangeHigh = 1e3, fx.f().RangeInvert = true;
                 // 2000 lies above the upper bound of 1000, so inside is false, differs from
                 // RangeInvert, and the row passes.
                 fx.v(8) = 2e3;
             },
             true},
        Case{"RangeNaNIsOutside",
             [](Fixture& fx) { fx.On(4), fx.f().RangeColumn = 8, fx.f().RangeHigh = 1e3, fx.v(8) = kNaN; }, false},
        Case{"InvertedRangeNaNIsOutside",
             [](Fixture& fx) { fx.On(4), fx.f().RangeColumn = 8, fx.f().RangeHigh = 1e3, fx.f().RangeInvert = true, fx.v(8) = kNaN; },
             true},
        // With no quantity chosen in ComboBox3 the range tests column 4 (y in pixels).
        Case{"RangeWithoutChoiceTestsPixelY",
             [](Fixture& fx) { fx.On(4), fx.f().RangeColumn = 4, fx.f().RangeHigh = 1e3, fx.v(4) = 7, fx.v(5) = -1; },
             true},
        // 5: NN/NS comparison
        Case{"UpShareEqualToFactorTimesDown",
             [](Fixture& fx) { fx.On(5), fx.f().NNGreater = true, fx.f().NNNSFactor = 3, fx.v(19) = 3.0, fx.v(20) = 1.0; },
             false},
        Case{"UpShareAboveFactorTimesDown",
             [](Fixture& fx) { fx.On(5), fx.f().NNGreater = true, fx.f().NNNSFactor = 3, fx.v(19) = 3.1, fx.v(20) = 1.0; },
             true},
        Case{"DownShareEqualToFactorTimesUp",
             [](Fixture& fx) { fx.On(5), fx.f().NNNSFactor = 3, fx.v(19) = 1.0, fx.v(20) = 3.0; }, false},
        Case{"DownShareAboveFactorTimesUp",
             [](Fixture& fx) { fx.On(5), fx.f().NNNSFactor = 3, fx.v(19) = 1.0, fx.v(20) = 3.1; }, true},
        Case{"UpDownNaN", [](Fixture& fx) { fx.On(5), fx.f().NNGreater = true, fx.f().NNNSFactor = 3, fx.v(19) = kNaN; },
             true},
        // 6: mask, inside or outside
        Case{"InsideMaskIn", [](Fixture& fx) { TriangleInMask2(fx, 2, 3, false); }, true},
        Case{"OutsideMaskIn", [](Fixture& fx) { TriangleInMask2(fx, 8, 8, false); }, false},
        Case{"InsideMaskOut", [](Fixture& fx) { TriangleInMask2(fx, 2, 3, true); }, false},
        Case{"OutsideMaskOut", [](Fixture& fx) { TriangleInMask2(fx, 8, 8, true); }, true},
        Case{"EmptyMaskInDropsAll", [](Fixture& fx) { fx.On(6); }, false},
        Case{"EmptyMaskOutKeepsAll", [](Fixture& fx) { fx.On(6), fx.f().MaskOutside = true; }, true},
        Case{"MaskNumberOutOfRangeContainsNothing",
             [](Fixture& fx) {
                 // On its own this setup fails, as InsideMaskOut shows, so a pass can come only
                 // from the mask number set next.
                 TriangleInMask2(fx, 2, 3, true);
                 // Has to follow the helper, which sets the number to 2. With -1 the lookup
                 // answers "not inside" before it indexes the set, and that differs from
                 // MaskOutside.
                 fx.f().MaskForFilter = -1;
             },
             true},
        // 7 to 9: thresholds on the track table's shape measures
        Case{"StraightAtThresholdSeeTicked", [](Fixture& fx) { Straight(fx, 90, false); }, true},
        Case{"StraightBelowThresholdSeeTicked", [](Fixture& fx) { Straight(fx, 89.9, false); }, false},
        Case{"StraightAtThresholdSeeUnticked", [](Fixture& fx) { Straight(fx, 90, true); }, false},
        Case{"StraightBelowThresholdSeeUnticked", [](Fixture& fx) { Straight(fx, 89.9, true); }, true},
        Case{"StraightNaNIsBelow", [](Fixture& fx) { Straight(fx, kNaN, true); }, true},
        Case{"DensityAtThreshold", [](Fixture& fx) { Density(fx, 90, false); }, true},
        Case{"DensityBelowThreshold", [](Fixture& fx) { Density(fx, 89, false); }, false},
        Case{"DensityNaNIsBelow", [](Fixture& fx) { Density(fx, kNaN, false); }, false},
        Case{"AxisAtThreshold", [](Fixture& fx) { Axis(fx, 90, false); }, true},
        Case{"AxisBelowThresholdSeeUnticked", [](Fixture& fx) { Axis(fx, 10, true); }, true},
        Case{"ShapeMeasureReadFromTrackTable",
             [](Fixture& fx) {
                 // 10 is below the threshold of 90, so the row must fail. Reading the 100 from the
                 // other table would make it pass.
                 Straight(fx, 10, false);
                 fx.v(col::StraightLine) = 100; // the table under test has its own column 36
             },
             false},
        Case{"RowBeyondTrackTableIsBelow",
             [](Fixture& fx) {
                 // While row 1 exists, its 100 is above the threshold and the "below" flag rejects
                 // it.
                 Straight(fx, 100, true);
                 // Leaves row 0 alone, so row 1 now reads as NaN, counts as below and passes. The
                 // resize comes last because the helper writes to row 1.
                 fx.track.resize(1);
             },
             true}),
    [](const auto& info) { return info.param.name; });

// Both values start exactly on their limits, length 5 and moment 10, and pass. Raising the moment
// to 11 must fail the row although its length still passes.
TEST(RowPasses, EveryCriterionMustPass) {
    Fixture fx;
    fx.On(criterion::MinLength);
    fx.On(criterion::MaxMoment);
    fx.f().MaxM0 = 10;
    fx.v(col::Length) = 5;
    fx.v(col::M0) = 10;
    EXPECT_TRUE(RowPasses(fx.ctx, fx.table, 1));
    fx.v(col::M0) = 11;
    EXPECT_FALSE(RowPasses(fx.ctx, fx.table, 1));
}

// The smallest bin type the template accepts: it needs a Centre, and the container needs a size
// and an index operator.
struct Bin {
    double Centre;
};

TEST(SetBinRangeFilter, BoundsFromThePickedBinsCentre) {
    const std::vector<Bin> bins{{0.5}, {1.5}, {2.5}};
    struct Row {
        const char* name;
        int bin;
        int item;
        double low, high;
    };
    // Bin 1 has centre 1.5 and bin 2 has 2.5. Bin 3 equals the number of bins and is the first
    // invalid one; items 2 and -1 are neither direction.
    const Row rows[] = {
        {"BelowCentre", 1, bin_direction::Below, kBinRangeLowest, 1.5},
        {"FromCentre", 2, bin_direction::AtOrAbove, 2.5, kBinRangeHighest},
        {"OtherItemKeepsBounds", 1, 2, -7, 7},
        {"NoChoiceKeepsBounds", 1, -1, -7, 7},
        {"BinBeyondLastKeepsBounds", 3, bin_direction::Below, -7, 7},
        {"NegativeBinKeepsBounds", -1, bin_direction::AtOrAbove, -7, 7},
    };
    for (const Row& r : rows) {
        // Adds the row's name to a failure message, since all rows share the same two
        // expectations.
        SCOPED_TRACE(r.name);
        FilterSettings s;
        // -7 and 7 are neither start values nor bin centres, so bounds left alone can be told from
        // bounds that were reset or overwritten.
        s.BinLow = -7;
        s.BinHigh = 7;
        SetBinRangeFilter(s, bins, r.bin, r.item);
        EXPECT_EQ(s.BinLow, r.low);
        EXPECT_EQ(s.BinHigh, r.high);
    }
    FilterSettings s;
    // In an empty histogram even bin 0 is out of range, so the function must return before it
    // reads a centre. Item Below would have changed BinHigh, which is why that bound is checked.
    SetBinRangeFilter(s, std::vector<Bin>{}, 0, bin_direction::Below);
    EXPECT_EQ(s.BinHigh, kBinRangeHighest);
}

} // namespace
} // namespace pathscope
