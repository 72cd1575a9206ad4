// The table selectors after each check box, case by case as the check boxes' tables give them.
#include "pathscope/session/table_selectors.h"

#include <gtest/gtest.h>

#include <functional>

namespace pathscope {
namespace {

using T = TableId;
// Cases that begin here show which selectors a click moves away from Track, since an untouched one
// still reads Track afterwards.
constexpr TableSelectors kStart{T::Track, T::Track, T::Track};
// A state where every selector points elsewhere, to show what a transition leaves alone.
constexpr TableSelectors kMixed{T::RadialSmoothed, T::Radial, T::RadialSmoothed};

// One click on a check box: the selectors before it, the transition and the selectors expected
// after it. The three values of a TableSelectors stand in the order View, CorrY, View3D.
struct Case {
    const char* name;
    TableSelectors before;
    // Each lambda below has a type of its own; std::function lets them share one array, and fixes
    // their auto parameter to TableSelectors.
    std::function<TableSelectors(TableSelectors)> click;
    TableSelectors after;
};

// Each case runs one transition on a fixed start and states all three selectors expected, so a
// selector that should have stayed put is checked as well as those that move.
TEST(TableSelectors, EveryCheckBoxRepointsOnlyItsSelectors) {
    using namespace selectors;
    // The first flag is the new state of the box clicked, the others are the states of boxes it
    // has to respect. In Box1TickedSmoothedY the flags true, false, true send View to Trajectory
    // but CorrY to SmoothedTrajectory: the second flag chooses smoothing for View, the third for
    // CorrY.
    const Case cases[] = {
        // CheckBox1: points or trajectories for ViewTable and CorrYTable; View3DTable stays.
        {"Box1TickedPlain",
         kMixed,
         [](auto s) { return AfterCheckBox1(s, true, false, false); },
         {T::Trajectory, T::Trajectory, T::RadialSmoothed}},
        {"Box1TickedSmoothedBoth",
         kStart,
         [](auto s) { return AfterCheckBox1(s, true, true, true); },
         {T::SmoothedTrajectory, T::SmoothedTrajectory, T::Track}},
        {"Box1TickedSmoothedY",
         kStart,
         [](auto s) { return AfterCheckBox1(s, true, false, true); },
         {T::Trajectory, T::SmoothedTrajectory, T::Track}},
        {"Box1Unticked",
         kMixed,
         [](auto s) { return AfterCheckBox1(s, false, true, false); },
         {T::Smoothed, T::Track, T::RadialSmoothed}},
        // CheckBox7: ViewTable and View3DTable; CorrYTable stays.
        {"Box7Ticked",
         kMixed,
         [](auto s) { return AfterCheckBox7(s, true, false); },
         {T::Smoothed, T::Radial, T::Smoothed}},
        {"Box7TickedTrajectories",
         kMixed,
         [](auto s) { return AfterCheckBox7(s, true, true); },
         {T::SmoothedTrajectory, T::Radial, T::Smoothed}},
        {"Box7Unticked",
         kMixed,
         [](auto s) { return AfterCheckBox7(s, false, false); },
         {T::Track, T::Radial, T::Track}},
        {"Box7UntickedTrajectories",
         kMixed,
         [](auto s) { return AfterCheckBox7(s, false, true); },
         {T::Trajectory, T::Radial, T::Track}},
        // CheckBox8: CorrYTable only.
        {"Box8Ticked",
         kMixed,
         [](auto s) { return AfterCheckBox8(s, true, false); },
         {T::RadialSmoothed, T::Smoothed, T::RadialSmoothed}},
        {"Box8TickedTrajectories",
         kMixed,
         [](auto s) { return AfterCheckBox8(s, true, true); },
         {T::RadialSmoothed, T::SmoothedTrajectory, T::RadialSmoothed}},
        {"Box8UntickedTrajectories",
         kMixed,
         [](auto s) { return AfterCheckBox8(s, false, true); },
         {T::RadialSmoothed, T::Trajectory, T::RadialSmoothed}},
        // CheckBox9: ViewTable and View3DTable, never a trajectory table.
        {"Box9Ticked",
         kStart,
         [](auto s) { return AfterCheckBox9(s, true, false); },
         {T::Radial, T::Track, T::Radial}},
        {"Box9TickedSmoothed",
         kStart,
         [](auto s) { return AfterCheckBox9(s, true, true); },
         {T::RadialSmoothed, T::Track, T::RadialSmoothed}},
        {"Box9Unticked",
         kMixed,
         [](auto s) { return AfterCheckBox9(s, false, false); },
         {T::Track, T::Radial, T::Track}},
        {"Box9UntickedSmoothed",
         kMixed,
         [](auto s) { return AfterCheckBox9(s, false, true); },
         {T::Smoothed, T::Radial, T::Smoothed}},
        // CheckBox10: CorrYTable only.
        {"Box10Ticked",
         kStart,
         [](auto s) { return AfterCheckBox10(s, true, false); },
         {T::Track, T::Radial, T::Track}},
        {"Box10TickedSmoothedY",
         kStart,
         [](auto s) { return AfterCheckBox10(s, true, true); },
         {T::Track, T::RadialSmoothed, T::Track}},
        {"Box10UntickedSmoothedY",
         kMixed,
         [](auto s) { return AfterCheckBox10(s, false, true); },
         {T::RadialSmoothed, T::Smoothed, T::RadialSmoothed}},
    };
    // EXPECT_EQ does not end the test, so one wrong case still lets the rest run.
    for (const Case& c : cases) {
        // The cases share one assertion, so this name is what tells which of them failed.
        SCOPED_TRACE(c.name);
        // The start state goes in by value, and the result is compared as a whole triple.
        EXPECT_EQ(c.click(c.before), c.after);
    }
}

// A selector on a smoothed trajectory table falls back to Trajectory; one on a smoothed or radial
// point table falls back to Track.
TEST(TableSelectors, WithoutDerivedTablesFallsBackToTheTablesOfTheFile) {
    // Here all three selectors point at tables that are dropped, so each of them moves.
    EXPECT_EQ(selectors::WithoutDerivedTables({T::SmoothedTrajectory, T::RadialSmoothed, T::Smoothed}),
              (TableSelectors{T::Trajectory, T::Track, T::Track}));
    // Only CorrY moves here: Trajectory and Track survive the drop and must be kept.
    EXPECT_EQ(selectors::WithoutDerivedTables({T::Trajectory, T::Radial, T::Track}),
              (TableSelectors{T::Trajectory, T::Track, T::Track}));
}

} // namespace
} // namespace pathscope
