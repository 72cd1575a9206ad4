// Dragging on the 3D view: turns with the left button, distance with the right one, both
// buttons in their fixed order, and the angles brought back after each redraw.
#include "pathscope/view3d/camera.h"

#include <gtest/gtest.h>

#include <limits>

#include <vector>

namespace pathscope {
namespace {

struct Move {
    int x, y;
};

// Plays a whole gesture against one camera and mouse, with Redraw in the place of the view's own
// redraw, so that a test can check both the final state and what each redraw was given.
struct Drag {
    View3DCamera camera;
    TMys mouse;
    std::vector<View3DCamera> drawn; // the camera each redraw saw, before its wrap

    // The copy is taken first because WrapAngles changes the camera; the other way round, an angle
    // past 360 would not show in `drawn`.
    void Redraw() {
        drawn.push_back(camera);
        camera.WrapAngles();
    }
    // Every button goes down at `from` before the first move and comes up after the last, so all
    // the moves see the same set of held buttons.
    void Run(std::initializer_list<MouseButton> buttons, Move from, std::initializer_list<Move> moves) {
        for (MouseButton b : buttons)
            View3DMouseDown(mouse, from.x, from.y, b);
        for (const Move& m : moves)
            View3DMouseMove(mouse, camera, m.x, m.y, [this] { Redraw(); });
        for (MouseButton b : buttons)
            View3DMouseUp(mouse, b);
    }
};

TEST(View3DDrag, StepsOfTheButtons) {
    struct Row {
        const char* name;
        View3DCamera start;
        std::initializer_list<MouseButton> buttons;
        Move from;
        std::initializer_list<Move> moves;
        View3DCamera end;
        std::size_t redraws;
    };
    using B = MouseButton;
    // Cameras are written {AngleX, AngleY, ViewDistance}, so sideways travel shows in the second
    // number. Dragging right-button from y 50 to 10 gives 3 * (10 - 50) = -120, hence -2120. With
    // both buttons the left step has already stored y 40, so the right step adds 3 * 0 but still
    // redraws, which makes 2 redraws for one move.
    const Row rows[] = {
        {"90 pixels right turns 90 degrees about y", {}, {B::Left}, {10, 10}, {{100, 10}}, {0, 90, -2000}, 1},
        {"down turns about x", {}, {B::Left}, {10, 10}, {{10, 40}, {10, 45}}, {35, 0, -2000}, 2},
        {"past 360 comes back once", {0, 350, -2000}, {B::Left}, {0, 0}, {{20, 0}}, {0, 10, -2000}, 1},
        {"left past 0 stays negative", {0, 10, -2000}, {B::Left}, {50, 0}, {{20, 0}}, {0, -20, -2000}, 1},
        {"far past 360 comes back only once",
         {0, 0, -2000},
         {B::Left},
         {0, 0},
         {{800, 0}},
         {0, 440, -2000},
         1},
        {"right drag 100 down comes 300 nearer", {}, {B::Right}, {0, 0}, {{0, 100}}, {0, 0, -1700}, 1},
        {"right drag up goes farther", {}, {B::Right}, {5, 50}, {{90, 10}}, {0, 0, -2120}, 1},
        {"both buttons: the right step sees no movement",
         {},
         {B::Left, B::Right},
         {0, 0},
         {{30, 40}},
         {40, 30, -2000},
         2},
        {"the middle button does nothing", {}, {B::Other}, {0, 0}, {{30, 40}}, {}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Drag d;
        d.camera = r.start;
        d.Run(r.buttons, r.from, r.moves);
        // Exact comparison holds for the angles because whole numbers of this size are exact in a
        // double.
        EXPECT_EQ(d.camera, r.end);
        EXPECT_EQ(d.drawn.size(), r.redraws);
        EXPECT_FALSE(d.mouse.LeftDown);
        EXPECT_FALSE(d.mouse.RightDown);
    }
}

TEST(View3DDrag, TheRedrawSeesTheAngleBeforeItsWrap) {
    Drag d;
    d.camera.AngleY = 350;
    d.Run({MouseButton::Left}, {0, 0}, {{20, 0}, {25, 0}});
    ASSERT_EQ(d.drawn.size(), 2u);
    // 350 + 20 = 370 is drawn, then wrapped to 10; the second move adds 25 - 20 = 5 to the wrapped
    // angle, giving 15.
    EXPECT_EQ(d.drawn[0].AngleY, 370);
    EXPECT_EQ(d.drawn[1].AngleY, 15);
    EXPECT_EQ(d.camera.AngleY, 15);
}

TEST(View3DDrag, MovesWithoutAPressChangeNothing) {
    Drag d;
    // With no button held neither step runs, so there is no redraw either.
    View3DMouseMove(d.mouse, d.camera, 100, 100, [&d] { d.Redraw(); });
    EXPECT_EQ(d.camera, View3DCamera{});
    EXPECT_TRUE(d.drawn.empty());
}

TEST(View3DDrag, ReleasingOneButtonKeepsTheOther) {
    Drag d;
    View3DMouseDown(d.mouse, 0, 0, MouseButton::Left);
    View3DMouseDown(d.mouse, 0, 0, MouseButton::Right);
    View3DMouseUp(d.mouse, MouseButton::Left);
    View3DMouseMove(d.mouse, d.camera, 10, 10, [&d] { d.Redraw(); });
    // Only the right step is left: -2000 + 3 * (10 - 0) = -1970, and the angles stay 0.
    EXPECT_EQ(d.camera, (View3DCamera{0, 0, -1970}));
    EXPECT_EQ(d.mouse.LastX, 0); // the right-button step records only y
    EXPECT_EQ(d.mouse.LastY, 10);
}

TEST(View3DWheel, NotchesMoveAlongTheViewingAxisNoNearerThanTheEye) {
    struct Case {
        const char* name;
        std::int32_t from;
        int eighths;
        std::int32_t to;
    };
    // Two notches from -50 would reach -50 + 200 = 150 and stop at -10. Ten notches back from 10
    // above the smallest 32-bit value would pass it by 990, so the result rests on that value.
    const Case cases[] = {
        {"one notch away from the user: nearer", kStartViewDistance, 120, kStartViewDistance + kDistancePerNotch},
        {"one notch towards the user: farther", kStartViewDistance, -120, kStartViewDistance - kDistancePerNotch},
        {"half a notch of a fine wheel", kStartViewDistance, 60, kStartViewDistance + kDistancePerNotch / 2},
        {"past the eye: stops in front of it", -50, 240, kNearestViewDistance},
        {"far away: no overflow", std::numeric_limits<std::int32_t>::min() + 10, -1200,
         std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View3DCamera camera;
        camera.ViewDistance = c.from;
        View3DWheel(camera, c.eighths);
        EXPECT_EQ(camera.ViewDistance, c.to);
        EXPECT_EQ(camera.AngleX, 0);
    }
}

} // namespace
} // namespace pathscope

