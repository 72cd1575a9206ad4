// The filter panel's edits are read in their handler's order, up to the first that is no number.
#include "pathscope/select/filter_edits.h"

#include "numbers/platform_error.h"
#include "pathscope/core/track_table.h"

#include <gtest/gtest.h>

// GCC 12 warns wrongly about overlapping copies in short string assignments at -O3.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace pathscope {
namespace {

FilterPanelValues Typed() {
    FilterPanelValues v;
    v.Edit4 = "7";
    v.Edit9 = "2,5";
    v.Edit11 = "3";
    v.ComboBox3 = 2;
    v.Edit10 = "-1";
    v.Edit19 = "1";
    v.Edit7 = "4";
    v.Edit20 = "6";
    v.Edit8 = "80";
    v.Edit21 = "50";
    v.Edit22 = "70";
    return v;
}

TEST(ReadFilterEdits, EveryEditOfACriterionClickLandsInItsField) {
    FilterSettings s;
    ReadFilterEdits(filter_reads::kCriterionClick, Typed(), ',', s);
    EXPECT_EQ(s.MinLength, 7);
    EXPECT_EQ(s.MaxM0, 2.5);
    EXPECT_EQ(s.NNNSFactor, 3);
    EXPECT_EQ(s.RangeColumn, 2 + col::FirstQuantity);
    EXPECT_EQ(s.RangeLow, -1);
    EXPECT_EQ(s.RangeHigh, 1);
    EXPECT_EQ(s.StraightLineRadius, 4);
    EXPECT_EQ(s.DensitySquare, 6);
    EXPECT_EQ(s.StraightLineMin, 80);
    EXPECT_EQ(s.DensityMin, 50);
    EXPECT_EQ(s.AxisRepeatMin, 70);
}

TEST(ReadFilterEdits, TheFirstBadEditStopsTheReadingWithTheFieldsBeforeItSet) {
    FilterPanelValues v = Typed();
    v.Edit10 = "abc";
    FilterSettings s;
    try {
        ReadFilterEdits(filter_reads::kCriterionClick, v, ',', s);
        FAIL() << "no failure";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(s.NNNSFactor, 3);                       // before
    EXPECT_EQ(s.RangeColumn, 2 + col::FirstQuantity); // before
    EXPECT_EQ(s.RangeLow, FilterSettings{}.RangeLow); // the bad one
    EXPECT_EQ(s.StraightLineRadius, 1.0);             // after: untouched
}

TEST(ReadFilterEdits, TheMinimumLengthIsAWholeNumber) {
    FilterPanelValues v = Typed();
    v.Edit4 = "5,5";
    FilterSettings s;
    EXPECT_THROW(ReadFilterEdits(filter_reads::kLengthAndMoment, v, ',', s), lab::PlatformError);
    EXPECT_EQ(s.MaxM0, 0);
}

} // namespace
} // namespace pathscope
