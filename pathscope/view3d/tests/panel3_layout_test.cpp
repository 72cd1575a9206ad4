// The 3D panel's layout after a change of its size.
#include "pathscope/view3d/panel3_layout.h"

#include <gtest/gtest.h>

namespace pathscope {
namespace {

TEST(Panel3Resize, SurfaceFillsThePanelWithTheBarsUnderIt) {
    struct Row {
        const char* name;
        int width, height;
        Panel3Layout expected;
    };
    // Margins of 8, scroll bars 13 and the check box 17 high: the surface is 16 narrower and
    // 16 + 43 lower than the panel; the bars leave 48 pixels of its width to their frame numbers.
    const Row rows[] = {
        {"start size",
         281,
         321,
         {{8, 8, 265, 262},
          {8, 270, 217, 13},
          {8, 283, 217, 13},
          {8, 296, 233, 17},
          {225, 270, 48, 13},
          {225, 283, 48, 13}}},
        {"floating and larger",
         600,
         500,
         {{8, 8, 584, 441},
          {8, 449, 536, 13},
          {8, 462, 536, 13},
          {8, 475, 233, 17},
          {544, 449, 48, 13},
          {544, 462, 48, 13}}},
        {"too small for the margins",
         10,
         40,
         {{8, 8, 0, 0}, {8, 8, 0, 13}, {8, 21, 0, 13}, {8, 34, 233, 17}, {8, 8, 0, 13}, {8, 21, 0, 13}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Panel3Resize(kPanel3Start, r.width, r.height), r.expected);
    }
}

TEST(Panel3Resize, TheSameSizeGivesTheSameLayout) {
    const Panel3Layout once = Panel3Resize(kPanel3Start, 400, 350);
    EXPECT_EQ(Panel3Resize(once, 400, 350), once);
}

} // namespace
} // namespace pathscope
