// The colour ramp, its lookup over the two markers, the strip under the histogram and the
// dragging of its markers.
#include "pathscope/views/color_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pathscope {
namespace {

// The tolerance absorbs rounding, since shares such as 0.99 have no exact binary form.
void ExpectEntry(const RampEntry& e, double red, double green, double blue) {
    EXPECT_NEAR(e.red, red, 1e-12);
    EXPECT_NEAR(e.green, green, 1e-12);
    EXPECT_NEAR(e.blue, blue, 1e-12);
}

// A step changes two shares by 0.01, so entry 50 is half red and half green. The last piece stops
// halfway, after 50 steps, which is why entry 250 is 0.5 red and 0.5 blue rather than pure red.
TEST(ColorRamp, EntriesAlongTheRamp) {
    struct Row {
        int index;
        double red, green, blue;
    };
    // By the three pieces of the ramp: red to green, green to blue, blue to red-blue.
    const Row rows[] = {
        {0, 1, 0, 0},   {50, 0.5, 0.5, 0},    {100, 0, 1, 0},       {101, 0, 0.99, 0.01}, {150, 0, 0.5, 0.5},
        {200, 0, 0, 1}, {201, 0.01, 0, 0.99}, {249, 0.49, 0, 0.51}, {250, 0.5, 0, 0.5},
    };
    const TColorRamp& ramp = ColorRamp();
    // Stops the test on a wrong size, because the rows below index up to 250.
    ASSERT_EQ(ramp.size(), 251u);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        ExpectEntry(ramp[static_cast<std::size_t>(r.index)], r.red, r.green, r.blue);
    }
}

TEST(ColorRamp, PenRoundsHalvesToEven) {
    struct Row {
        int index;
        PenColour pen;
    };
    // 0.5 x 255 = 127.5 draws as 128; 0.49 x 255 = 124.95 and 0.51 x 255 = 130.05.
    const Row rows[] = {
        {0, {255, 0, 0}},     {100, {0, 255, 0}},   {150, {0, 128, 128}},
        {249, {125, 0, 130}}, {250, {128, 0, 128}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(PenOf(ColorRamp()[static_cast<std::size_t>(r.index)]), r.pen);
    }
    // The three bytes are red, green and blue from the lowest up, so pure red is 0x0000FF and 128,
    // 0, 128 becomes 0x800080.
    EXPECT_EQ((PenColour{255, 0, 0}).Value(), 0x0000FFu); // red in the low byte
    EXPECT_EQ((PenColour{128, 0, 128}).Value(), 0x800080u);
}

// The expected index is (position - low) / (high - low) x 250, held within 0 to 250 and rounded.
// For markers 0.25 and 0.75, position 0.5 gives 0.25 / 0.5 x 250 = 125. Crossed markers 1 and 0
// give (0 - 1) / (0 - 1) = 1 at position 0, hence 250. Equal markers leave nothing to divide by
// and must give 0.
TEST(RampColor, IndexOverTheMarkers) {
    struct Row {
        const char* name;
        double low, high, position;
        int index;
    };
    const double nan = std::nan("");
    const Row rows[] = {
        {"left end", 0, 1, 0, 0},
        {"four tenths is green", 0, 1, 0.4, 100},
        {"last visible stripe of 293", 0, 1, 292.0 / 293, 249}, // 249.15
        {"right end", 0, 1, 1, 250},
        {"half below rounds to even 0", 0, 1, 1.0 / 500, 0}, // 0.5
        {"half above rounds to even 2", 0, 1, 3.0 / 500, 2}, // 1.5
        {"left of the low marker", 0.25, 0.75, 0.1, 0},
        {"middle of the markers", 0.25, 0.75, 0.5, 125},
        {"right of the high marker", 0.25, 0.75, 0.9, 250},
        {"far outside", 0, 1, 1e300, 250},
        {"markers crossed mirror the ramp", 1, 0, 0, 250},
        {"markers together", 0.5, 0.5, 0.7, 0},
        {"markers together, at them", 0.5, 0.5, 0.5, 0},
        {"position no number", 0, 1, nan, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const ColorScale scale{r.low, r.high};
        EXPECT_EQ(RampIndex(scale, r.position), r.index);
        // Compares addresses, not colours: the lookup has to return a reference into the one
        // shared ramp, not a copy.
        EXPECT_EQ(&RampColor(scale, r.position), &ColorRamp()[static_cast<std::size_t>(r.index)]);
    }
}

// Stripe i stands for position i / 293, so only stripe 293, one past the visible width, reaches
// position 1 and the last ramp entry. A marker box reaches 5 pixels to each side of its marker,
// even outside the strip: 0 gives -5 to 5 and 293 gives 288 to 298.
TEST(PictureOfColorScale, FullStripWithMarkersAtTheEnds) {
    const ColorScalePicture p = PictureOfColorScale(ColorScale{}, 293, 9);
    EXPECT_EQ(p.width, 293);
    EXPECT_EQ(p.height, 9);
    ASSERT_EQ(p.stripes.size(), 294u); // w + 1, the last just outside
    EXPECT_EQ(p.stripes[0], (PenColour{255, 0, 0}));
    EXPECT_EQ(p.stripes[292], (PenColour{125, 0, 130})); // entry 249
    EXPECT_EQ(p.stripes[293], (PenColour{128, 0, 128})); // entry 250
    EXPECT_EQ(p.outline, p.stripes[293]);
    EXPECT_EQ(p.low, (MarkerBox{-5, 5}));
    EXPECT_EQ(p.high, (MarkerBox{288, 298}));
}

TEST(PictureOfColorScale, MarkersStretchTheRamp) {
    // Markers at a quarter and three quarters of a 200-pixel strip: the left quarter is red,
    // the right quarter the last colour, the middle half carries the ramp.
    const ColorScalePicture p = PictureOfColorScale(ColorScale{0.25, 0.75}, 200, 9);
    ASSERT_EQ(p.stripes.size(), 201u);
    for (int i : {0, 25, 50})
        EXPECT_EQ(p.stripes[static_cast<std::size_t>(i)], (PenColour{255, 0, 0})) << i;
    // Stripe 70 is position 70 / 200 = 0.35, so q = (0.35 - 0.25) / 0.5 = 0.2 and the entry is 0.2
    // x 250 = 50.
    EXPECT_EQ(p.stripes[70], PenOf(ColorRamp()[50])); // q = 0.2
    EXPECT_EQ(p.stripes[100], PenOf(ColorRamp()[125]));
    for (int i : {150, 175, 200})
        EXPECT_EQ(p.stripes[static_cast<std::size_t>(i)], (PenColour{128, 0, 128})) << i;
    // The low marker stands at 0.25 x 200 = 50 and the high one at 150, each with 5 pixels either
    // side.
    EXPECT_EQ(p.low, (MarkerBox{45, 55}));
    EXPECT_EQ(p.high, (MarkerBox{145, 155}));
}

// Even the stripes to the right of the shared marker take entry 0, not the last colour.
TEST(PictureOfColorScale, MarkersTogetherTurnTheStripRed) {
    const ColorScalePicture p = PictureOfColorScale(ColorScale{0.3, 0.3}, 293, 9);
    for (const PenColour& c : p.stripes)
        ASSERT_EQ(c, (PenColour{255, 0, 0}));
    EXPECT_EQ(p.low, p.high);
}

// A position of -1e300 x 293 pixels does not fit an int, so that box must be absent instead of
// holding a converted number. The other marker is still placed as usual.
TEST(PictureOfColorScale, MarkerBeyondAnyScreenIsLeftOut) {
    const ColorScalePicture p = PictureOfColorScale(ColorScale{-1e300, 1}, 293, 9);
    EXPECT_FALSE(p.low.has_value());
    EXPECT_EQ(p.high, (MarkerBox{288, 298}));
}

TEST(ColorScaleMouse, PressGrabsMarkersWithinSixPixels) {
    struct Row {
        const char* name;
        double low, high;
        int x;
        MouseButton button;
        bool grabLow, grabHigh, leftDown;
    };
    // A 200-pixel strip: a marker at 0.5 stands at x 100, at 0.55 at x 110, at 1 at x 200.
    const Row rows[] = {
        {"6 left of the low marker", 0.5, 1, 94, MouseButton::Left, true, false, true},
        {"7 left of the low marker", 0.5, 1, 93, MouseButton::Left, false, false, true},
        {"6 right of the low marker", 0.5, 1, 106, MouseButton::Left, true, false, true},
        {"7 right of the low marker", 0.5, 1, 107, MouseButton::Left, false, false, true},
        {"6 left of the high marker at the end", 0, 1, 194, MouseButton::Left, false, true, true},
        {"7 left of the high marker at the end", 0, 1, 193, MouseButton::Left, false, false, true},
        {"between close markers grabs both", 0.5, 0.55, 105, MouseButton::Left, true, true, true},
        {"the right button grabs too", 0.5, 1, 100, MouseButton::Right, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ColorScale scale{r.low, r.high};
        // Scale and mouse are new for each row, because grab flags outlive a press and would carry
        // over into the next case.
        TMys mouse;
        ColorScaleMouseDown(scale, mouse, r.x, 4, r.button, 200);
        EXPECT_EQ(scale.GrabLow, r.grabLow);
        EXPECT_EQ(scale.GrabHigh, r.grabHigh);
        EXPECT_EQ(mouse.LeftDown, r.leftDown);
        EXPECT_EQ(mouse.LastX, r.x);
        EXPECT_EQ(mouse.LastY, 4);
    }
}

// The second press is 80 pixels from the low marker and 180 from the high one. It grabs nothing,
// but it must not clear the earlier grab either; that is left to the release.
TEST(ColorScaleMouse, AGrabStaysSetUntilRelease) {
    ColorScale scale{0.5, 1};
    TMys mouse;
    ColorScaleMouseDown(scale, mouse, 100, 0, MouseButton::Left, 200);
    ColorScaleMouseDown(scale, mouse, 20, 0, MouseButton::Left, 200); // far from both
    EXPECT_TRUE(scale.GrabLow);
    ColorScaleMouseUp(scale, mouse, 20, 0, MouseButton::Left);
    EXPECT_FALSE(scale.GrabLow);
    EXPECT_FALSE(scale.GrabHigh);
    EXPECT_FALSE(mouse.LeftDown);
}

// The marker goes to the pointer itself and keeps no offset from the press. Pressed at 198 and
// moved to 150, it lands at 150 / 200 = 0.75, where a shift by the 48 pixels moved would give
// 0.76. After the release a move returns false and the marker stays at 1.3.
TEST(ColorScaleMouse, DragMovesTheGrabbedMarker) {
    ColorScale scale{0, 1};
    TMys mouse;
    ColorScaleMouseDown(scale, mouse, 198, 0, MouseButton::Left, 200);
    ASSERT_TRUE(scale.GrabHigh);
    EXPECT_TRUE(ColorScaleMouseMove(scale, mouse, 150, 200));
    EXPECT_DOUBLE_EQ(scale.ScaleHigh, 0.75);
    EXPECT_DOUBLE_EQ(scale.ScaleLow, 0);
    // The button held beyond the strip takes the marker beyond its end.
    EXPECT_TRUE(ColorScaleMouseMove(scale, mouse, 260, 200));
    EXPECT_DOUBLE_EQ(scale.ScaleHigh, 1.3);
    ColorScaleMouseUp(scale, mouse, 260, 0, MouseButton::Left);
    EXPECT_FALSE(ColorScaleMouseMove(scale, mouse, 100, 200));
    EXPECT_DOUBLE_EQ(scale.ScaleHigh, 1.3);
}

TEST(ColorScaleMouse, MovesWithoutTheLeftButtonChangeNothing) {
    // A right-button press grabs, but only the left button drags.
    ColorScale scale{0.5, 1};
    TMys mouse;
    // x 100 is exactly on the low marker (0.5 x 200), so the grab is set while LeftDown stays
    // false, and the move below needs both.
    ColorScaleMouseDown(scale, mouse, 100, 0, MouseButton::Right, 200);
    EXPECT_FALSE(ColorScaleMouseMove(scale, mouse, 40, 200));
    EXPECT_DOUBLE_EQ(scale.ScaleLow, 0.5);
    // Releasing the right button leaves a left button held elsewhere alone.
    mouse.LeftDown = true;
    // A release of either button ends the grab, but LeftDown is cleared only by the left one.
    ColorScaleMouseUp(scale, mouse, 40, 0, MouseButton::Right);
    EXPECT_TRUE(mouse.LeftDown);
    EXPECT_FALSE(scale.GrabLow);
}

// Starts with the markers crossed and compares with a default scale, whose markers stand at 0 and
// 1.
TEST(ColorScaleMouse, DoubleClickPutsTheMarkersBackAtTheEnds) {
    ColorScale scale{0.4, 0.2, true, true};
    ColorScaleDoubleClick(scale);
    EXPECT_EQ(scale, ColorScale{});
}

} // namespace
} // namespace pathscope
