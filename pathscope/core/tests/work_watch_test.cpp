// The watch of a long computation: its bar and its stop.
#include "pathscope/core/work_watch.h"

#include <gtest/gtest.h>

namespace pathscope {
namespace {

TEST(WorkWatch, SharesFillTheirStageAndTheBarNeverGoesBack) {
    WorkWatch w(100);
    w.Check(1, 4);
    EXPECT_EQ(w.StepsDone(), 25);
    // The second half of the bar for a second part: half of it done is three quarters.
    w.Stage(50, 100);
    w.Check(1, 2);
    EXPECT_EQ(w.StepsDone(), 75);
    w.Check(0, 2);
    EXPECT_EQ(w.StepsDone(), 75);
    w.Step();
    EXPECT_EQ(w.StepsDone(), 76);
    w.Check(5, 2); // more than the whole: the bar's end, no further
    EXPECT_EQ(w.StepsDone(), 100);
    w.Step();
    EXPECT_EQ(w.StepsDone(), 100);
}

TEST(WorkWatch, AStopEndsTheNextCheck) {
    WorkWatch w(10);
    EXPECT_NO_THROW(w.Check());
    EXPECT_FALSE(w.StopRequested());
    w.RequestStop();
    EXPECT_TRUE(w.StopRequested());
    for (int share = 0; share < 2; ++share) {
        try {
            share ? w.Check(1, 2) : w.Check();
            ADD_FAILURE() << "no stop";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), kWorkStopped);
        }
    }
    // No watch: the computation runs to its end.
    EXPECT_NO_THROW(CheckWork(nullptr));
}

} // namespace
} // namespace pathscope
