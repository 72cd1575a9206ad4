#include "pathscope/masks/mask_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace pathscope {
namespace {

using shape_kind::Ellipse;
using shape_kind::Triangle;

// A picture where one pixel stands for one micrometre, and one where it stands for two.
constexpr MaskPictureFrame kUnitFrame{1000, 1000, 1000.0, 1000.0};
constexpr MaskPictureFrame kHalfFrame{500, 400, 1000.0, 800.0};

class MaskEditorTest : public ::testing::Test {
  protected:
    MaskEditorTest() : masks_(std::make_unique<MaskSet>(CreateMasks())) {}

    TMaska& Mask(int m = 0) { return (*masks_)[static_cast<std::size_t>(m)]; }
    MaskShape& Slot(int s, int m = 0) { return Mask(m).shapes[static_cast<std::size_t>(s)]; }
    void Triangle3(int s, MaskPoint a, MaskPoint b, MaskPoint c, int m = 0) {
        MaskShape& shape = Slot(s, m);
        shape.ShapeKind = Triangle;
        shape.active = true;
        shape.points[0] = a;
        shape.points[1] = b;
        shape.points[2] = c;
        if (s > Mask(m).LastShape) Mask(m).LastShape = s;
    }
    void Press(int x, int y, bool shift = false, bool left = true, const MaskPictureFrame& f = kUnitFrame) {
        editor_.MouseDown(*masks_, mouse_, f, x, y, left, shift);
    }
    std::string SelectedCaption() { return editor_.ShowShape(*masks_, '.').GroupBox3; }

    std::unique_ptr<MaskSet> masks_;
    MaskEditor editor_;
    TMys mouse_;
};

TEST_F(MaskEditorTest, APressGrabsEveryCornerInReachOfAnyShape) {
    // Two triangles sharing the corner (400, 400); a third corner 100 um away, one beyond.
    Triangle3(0, {400, 400}, {600, 400}, {400, 600});
    Triangle3(1, {400, 400}, {300, 300}, {200, 400});
    Triangle3(2, {500, 400}, {800, 800}, {900, 700});
    Triangle3(3, {470, 472}, {900, 100}, {950, 100}); // 100.4 um from the press
    Slot(4) = Slot(0);
    Slot(4).active = false; // an inactive shape's corners are not grabbed
    Mask().LastShape = 4;
    Press(400, 400);
    EXPECT_TRUE(Slot(0).grabbed[0]);
    EXPECT_TRUE(Slot(1).grabbed[0]);
    EXPECT_FALSE(Slot(1).grabbed[1]); // (300, 300): 141 um
    EXPECT_TRUE(Slot(2).grabbed[0]);  // exactly 100 um
    EXPECT_FALSE(Slot(3).grabbed[0]);
    EXPECT_FALSE(Slot(4).grabbed[0]);
    EXPECT_EQ(editor_.EditedShape(), 2); // the last shape with a grabbed corner
    EXPECT_EQ(SelectedCaption(), "Selected: 0");
    EXPECT_TRUE(MaskEditor::Dragging(mouse_));

    // The drag takes every grabbed corner to the mouse: the shared corner stays shared.
    EXPECT_EQ(editor_.MouseMove(*masks_, mouse_, kUnitFrame, 420, 380), MaskEditor::Drag::Moved);
    for (int s : {0, 1, 2}) {
        EXPECT_EQ(Slot(s).points[0].x, 420) << s;
        EXPECT_EQ(Slot(s).points[0].y, 380) << s;
    }
    EXPECT_EQ(Slot(0).points[1].x, 600);
    EXPECT_EQ(Slot(3).points[0].x, 470);

    // The release lets go of them all; the grabbed corners do not follow the next drag.
    editor_.MouseUp(*masks_, mouse_, 420, 380, true);
    EXPECT_FALSE(MaskEditor::Dragging(mouse_));
    for (const MaskShape& s : Mask().shapes)
        EXPECT_FALSE(s.grabbed[0] || s.grabbed[1] || s.grabbed[2]);
    EXPECT_EQ(editor_.MouseMove(*masks_, mouse_, kUnitFrame, 10, 10), MaskEditor::Drag::Ignored);
    EXPECT_EQ(Slot(0).points[0].x, 420);
}

// Two micrometres per pixel: the default triangle (400, 400), (600, 400), (400, 600) is drawn
// at pixels (200, 200), (300, 200), (200, 300), and 100 um are 50 pixels.
TEST_F(MaskEditorTest, APressInsideASmallShapeGrabsItsCornerOnlyFromClose) {
    constexpr MaskPictureFrame frame{600, 600, 1200.0, 1200.0};
    struct Case {
        const char* name;
        int x, y;
        int grabbed; // the corner of slot 0 grabbed, -1 for none
        bool selected;
    };
    const Case cases[] = {
        {"inside, 4.2 px from corner 0", 203, 203, 0, false},
        {"inside, 5.7 px", 204, 204, 0, false},
        {"inside, 6.1 px", 206, 201, -1, true},
        {"inside, 20 px (40 um)", 214, 214, -1, true},
        {"inside, 5 px from corner 1", 296, 203, 1, false},
        {"inside, 11 px from corner 1", 290, 204, -1, true},
        {"inside, beyond 100 um of every corner", 240, 240, -1, true},
        // On the corner the press is on the triangle's edge, which is outside.
        {"on corner 0", 200, 200, 0, false},
        {"outside, 5 px", 197, 196, 0, false},
        {"outside, exactly 100 um", 170, 160, 0, false},
        {"outside, beyond 100 um", 170, 159, -1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        *masks_ = CreateMasks();
        InitShape(Mask(), 0);
        Triangle3(1, {900, 900}, {1000, 900}, {900, 1000}); // elsewhere: the current shape before
        editor_.Reset();
        editor_.NextShape(*masks_);
        ASSERT_TRUE(editor_.MouseDown(*masks_, mouse_, frame, k.x, k.y, true, false));
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Slot(0).grabbed[static_cast<std::size_t>(c)], c == k.grabbed) << c;
        EXPECT_EQ(Slot(0).selected, k.selected);
        EXPECT_EQ(editor_.EditedShape(), k.grabbed >= 0 || k.selected ? 0 : 1);
        editor_.MouseUp(*masks_, mouse_, k.x, k.y, true);
    }
}

// The corners of the shape under the press are those it has, wherever they come from: a corner
// it shares stays with it; a corner of another shape the press lies outside of is grabbed
// from 100 um.
TEST_F(MaskEditorTest, APressInsideAShapeLeavesItsSharedCornersTogether) {
    constexpr MaskPictureFrame frame{600, 600, 1200.0, 1200.0};
    InitShape(Mask(), 0);
    Triangle3(1, {400, 400}, {300, 400}, {400, 300}); // glued at (400, 400)
    Triangle3(2, {520, 420}, {570, 420}, {520, 460}); // within slot 0, over 100 um from (400, 400)
    // Inside slot 0 only, 8 px from the shared corner: both shapes are selected, no corner
    // moves.
    Press(202, 208, false, true, frame);
    for (int s : {0, 1})
        EXPECT_FALSE(Slot(s).grabbed[0]) << s;
    EXPECT_TRUE(Slot(0).selected);
    EXPECT_TRUE(Slot(1).selected);
    EXPECT_FALSE(Slot(2).selected);
    EXPECT_EQ(editor_.EditedShape(), 0);
    editor_.MouseUp(*masks_, mouse_, 202, 208, true);
    // Inside slot 0 but outside slot 2, 11 px from slot 2's corner (520, 420): slot 2's corners
    // in reach, not the shape about the press.
    Press(250, 215, false, true, frame);
    EXPECT_TRUE(Slot(2).grabbed[0]);
    EXPECT_FALSE(Slot(0).grabbed[1]);
    EXPECT_EQ(SelectedCaption(), "Selected: 0");
    EXPECT_EQ(editor_.EditedShape(), 2);
    editor_.MouseUp(*masks_, mouse_, 250, 215, true);
    // A shape too large to be picked by a click inside keeps the 100 um for its corners.
    Triangle3(3, {-100000, -100000}, {300000, -100000}, {700, 700}); // 2e10 um^2
    ASSERT_TRUE(ShapeContains(Mask(), 3, 688, 684));
    Press(344, 342, false, true, frame); // 10 px from (700, 700)
    EXPECT_TRUE(Slot(3).grabbed[2]);
}

TEST_F(MaskEditorTest, APressInsideNestedShapesPicksTheSmallest) {
    Triangle3(0, {0, 0}, {900, 0}, {0, 900});
    Triangle3(1, {100, 100}, {500, 100}, {100, 500});
    Triangle3(2, {100, 100}, {500, 100}, {100, 500}); // the same area: the lower slot wins
    Triangle3(3, {0, 0}, {0, 0}, {0, 0});             // all of the plane, area 0 ...
    Slot(3).active = false;                           // ... but inactive
    // No corner lies within 100 um of the presses.
    Press(220, 220);
    EXPECT_EQ(editor_.EditedShape(), 1);
    EXPECT_TRUE(Slot(1).selected);
    EXPECT_FALSE(Slot(0).selected);
    Press(600, 200);
    EXPECT_EQ(editor_.EditedShape(), 0);
    EXPECT_TRUE(Slot(0).selected);
    EXPECT_FALSE(Slot(1).selected);
}

TEST_F(MaskEditorTest, AShapeOfAGiantAreaCannotBePicked) {
    Triangle3(0, {-100000, -100000}, {300000, -100000}, {-100000, 300000}); // 8e10 um^2
    Press(500, 500);
    EXPECT_EQ(SelectedCaption(), "Selected: 0");
}

TEST_F(MaskEditorTest, ShapesGluedAtACornerAreSelectedTogetherUnlessShiftIsHeld) {
    Triangle3(0, {200, 200}, {600, 200}, {200, 600});
    Triangle3(1, {600, 200}, {900, 200}, {900, 500}); // glued at (600, 200)
    Triangle3(2, {700, 700}, {900, 700}, {700, 900}); // apart
    Triangle3(3, {600.001, 200}, {0, 900}, {0, 950}); // close, but not equal
    struct Case {
        bool shift;
        const char* caption;
        bool second;
    };
    for (const Case k : {Case{false, "Selected: 2", true}, Case{true, "Selected: 1", false}}) {
        SCOPED_TRACE(k.shift);
        Press(320, 330, k.shift);
        EXPECT_EQ(SelectedCaption(), k.caption);
        EXPECT_TRUE(Slot(0).selected);
        EXPECT_EQ(Slot(1).selected, k.second);
        EXPECT_FALSE(Slot(2).selected);
        EXPECT_FALSE(Slot(3).selected);
        editor_.MouseUp(*masks_, mouse_, 320, 330, true);
    }
}

TEST_F(MaskEditorTest, APressOnEmptyGroundDeselectsAndKeepsTheCurrentShape) {
    Triangle3(0, {200, 200}, {400, 200}, {200, 400});
    Triangle3(1, {600, 600}, {800, 600}, {600, 800});
    Press(680, 690);
    EXPECT_EQ(editor_.EditedShape(), 1);
    EXPECT_EQ(SelectedCaption(), "Selected: 1");
    Press(950, 50);
    EXPECT_EQ(SelectedCaption(), "Selected: 0");
    EXPECT_EQ(editor_.EditedShape(), 1);
}

TEST_F(MaskEditorTest, DraggingMovesTheSelectedShapesByTheMouseStepInMicrometres) {
    Triangle3(0, {200, 200}, {800, 200}, {200, 800});
    // Two micrometres per pixel both ways: the press at (175, 175) stands for (350, 350).
    Press(175, 175, false, true, kHalfFrame);
    ASSERT_TRUE(Slot(0).selected);
    EXPECT_EQ(editor_.MouseMove(*masks_, mouse_, kHalfFrame, 180, 172), MaskEditor::Drag::Moved);
    EXPECT_EQ(Slot(0).points[0].x, 210);
    EXPECT_EQ(Slot(0).points[0].y, 194);
    EXPECT_EQ(Slot(0).points[2].y, 794);
    EXPECT_EQ(mouse_.LastX, 180);
    EXPECT_EQ(mouse_.LastY, 172);
    editor_.MouseUp(*masks_, mouse_, 180, 172, true);
    EXPECT_TRUE(Slot(0).selected); // the step buttons act on it next
}

TEST_F(MaskEditorTest, OnlyTheLeftButtonDrags) {
    Triangle3(0, {200, 200}, {800, 200}, {200, 800});
    Press(350, 350, false, /*left=*/false);
    EXPECT_TRUE(Slot(0).selected);
    EXPECT_EQ(editor_.MouseMove(*masks_, mouse_, kUnitFrame, 300, 300), MaskEditor::Drag::Ignored);
    EXPECT_EQ(Slot(0).points[0].x, 200);
    editor_.MouseUp(*masks_, mouse_, 300, 300, false);
    // A left drag that holds nothing still runs (the outlines are redrawn in place).
    Press(950, 950);
    EXPECT_EQ(editor_.MouseMove(*masks_, mouse_, kUnitFrame, 900, 900), MaskEditor::Drag::NothingHeld);
}

TEST_F(MaskEditorTest, WithoutAScaleTheMouseIsIgnored) {
    Triangle3(0, {200, 200}, {400, 200}, {200, 400});
    Slot(0).selected = true;
    for (const MaskPictureFrame frame :
         {MaskPictureFrame{609, 473, 0, 800}, MaskPictureFrame{609, 473, 1000, 0},
          MaskPictureFrame{0, 473, 1, 1}, MaskPictureFrame{609, 473, NAN, 1}}) {
        EXPECT_FALSE(editor_.MouseDown(*masks_, mouse_, frame, 250, 250, true, false));
        EXPECT_FALSE(MaskEditor::Dragging(mouse_));
        EXPECT_EQ(mouse_.LastX, 0);
        EXPECT_TRUE(Slot(0).selected);
        mouse_.LeftDown = true; // a drag begun while there was a scale
        EXPECT_EQ(editor_.MouseMove(*masks_, mouse_, frame, 300, 300), MaskEditor::Drag::Ignored);
        EXPECT_EQ(Slot(0).points[0].x, 200);
        mouse_.LeftDown = false;
    }
}

TEST_F(MaskEditorTest, SlotButtonsStopAtTheEnds) {
    editor_.PreviousShape();
    EXPECT_EQ(editor_.EditedShape(), 0);
    for (int i = 0; i < 300; ++i)
        editor_.NextShape(*masks_);
    EXPECT_EQ(editor_.EditedShape(), 255);
    EXPECT_EQ(Mask().LastShape, 255);
    EXPECT_FALSE(editor_.NextShape(*masks_));
    EXPECT_EQ(editor_.EditedShape(), 255);
    editor_.PreviousShape();
    EXPECT_EQ(editor_.EditedShape(), 254);
}

TEST_F(MaskEditorTest, NextBeyondTheLastShapeMakesTheDefaultTriangle) {
    for (int s = 0; s < 3; ++s)
        Triangle3(s, {1, 1}, {2, 1}, {1, 2});
    Slot(3).ShapeKind = Ellipse;
    Slot(3).ShapeRelation = shape_relation::Xor;
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(editor_.NextShape(*masks_)); // slots 1 and 2 are in use
    EXPECT_TRUE(editor_.NextShape(*masks_));
    EXPECT_EQ(editor_.EditedShape(), 3);
    EXPECT_EQ(Mask().LastShape, 3);
    const MaskShape& s = Slot(3);
    EXPECT_EQ(s.ShapeKind, Triangle);
    EXPECT_EQ(s.ShapeRelation, shape_relation::Or);
    EXPECT_TRUE(s.active);
    EXPECT_EQ(s.points[0].x, 400);
    EXPECT_EQ(s.points[0].y, 400);
    EXPECT_EQ(s.points[1].x, 600);
    EXPECT_EQ(s.points[1].y, 400);
    EXPECT_EQ(s.points[2].x, 400);
    EXPECT_EQ(s.points[2].y, 600);
}

TEST_F(MaskEditorTest, DeleteClosesTheGap) {
    for (int s = 0; s < 4; ++s)
        Triangle3(s, {10.0 * s, 0}, {10.0 * s + 5, 0}, {10.0 * s, 5});
    Slot(2).ShapeRelation = shape_relation::Xor;
    editor_.NextShape(*masks_); // slot 1
    editor_.DeleteShape(*masks_);
    EXPECT_EQ(Mask().LastShape, 2);
    EXPECT_EQ(Slot(0).points[0].x, 0);
    EXPECT_EQ(Slot(1).points[0].x, 20);
    EXPECT_EQ(Slot(1).ShapeRelation, shape_relation::Xor);
    EXPECT_TRUE(Slot(1).active);
    EXPECT_EQ(Slot(2).points[0].x, 30);
    EXPECT_EQ(editor_.EditedShape(), 1);

    // The last slot is only deactivated; so is a slot above the last one.
    editor_.NextShape(*masks_); // slot 2
    editor_.DeleteShape(*masks_);
    EXPECT_EQ(Mask().LastShape, 1);
    EXPECT_FALSE(Slot(2).active);
    editor_.DeleteShape(*masks_); // slot 2 now lies above the last shape
    EXPECT_EQ(Mask().LastShape, 1);
    EXPECT_EQ(Slot(1).points[0].x, 20);
    EXPECT_TRUE(Slot(1).active);
}

TEST_F(MaskEditorTest, NewOnANeverUsedMaskActivatesAShapeThatHoldsEverything) {
    ASSERT_TRUE(editor_.ChooseMask(4));
    EXPECT_TRUE(editor_.NewShape(*masks_));
    EXPECT_EQ(Mask(4).LastShape, 0);
    EXPECT_EQ(editor_.EditedShape(), 0);
    EXPECT_TRUE(Slot(0, 4).active);
    EXPECT_TRUE(PointInMask(Mask(4), 123, 456));
    EXPECT_TRUE(PointInMask(Mask(4), -1e6, 1e6));
    EXPECT_EQ(Mask(0).LastShape, -1);
}

TEST_F(MaskEditorTest, NewOnAFullMaskChangesNothing) {
    for (int s = 0; s < kShapeSlots; ++s)
        InitShape(Mask(), s);
    editor_.PreviousShape();
    const auto before = std::make_unique<TMaska>(Mask());
    EXPECT_FALSE(editor_.NewShape(*masks_));
    EXPECT_EQ(Mask().LastShape, 255);
    EXPECT_EQ(editor_.EditedShape(), 0);
    for (int s = 0; s < kShapeSlots; ++s)
        EXPECT_EQ(std::memcmp(&Slot(s), &before->shapes[static_cast<std::size_t>(s)], sizeof(MaskShape)), 0)
            << s;
}

TEST_F(MaskEditorTest, StepButtonsMoveTheSelectedShapes) {
    struct Case {
        MaskStep step;
        double dx, dy;
    };
    // "^" and "v" change x: right and left in the picture; "<" and ">" change y.
    for (const Case k : {Case{MaskStep::Button19, 10, 0}, Case{MaskStep::Button22, -10, 0},
                         Case{MaskStep::Button20, 0, -10}, Case{MaskStep::Button21, 0, 10}}) {
        SCOPED_TRACE(static_cast<int>(k.step));
        Triangle3(0, {200, 200}, {400, 200}, {200, 400});
        Triangle3(1, {600, 600}, {800, 600}, {600, 800});
        Slot(2) = Slot(1);
        Slot(2).active = false; // a selected inactive slot moves as well
        Mask().LastShape = 2;
        Slot(0).selected = false;
        Slot(1).selected = Slot(2).selected = true;
        EXPECT_TRUE(editor_.Step(*masks_, k.step));
        EXPECT_EQ(Slot(0).points[0].x, 200);
        for (int s : {1, 2}) {
            EXPECT_EQ(Slot(s).points[0].x, 600 + k.dx);
            EXPECT_EQ(Slot(s).points[1].x, 800 + k.dx);
            EXPECT_EQ(Slot(s).points[2].y, 800 + k.dy);
        }
    }
    Slot(1).selected = Slot(2).selected = false;
    EXPECT_FALSE(editor_.Step(*masks_, MaskStep::Button19));
}

TEST_F(MaskEditorTest, PlusThenMinusFifteenDegreesReturnsTheShapes) {
    Triangle3(0, {200, 200}, {400, 250}, {260, 420});
    Triangle3(1, {400, 250}, {500, 300}, {450, 500});
    Triangle3(2, {700, 700}, {900, 700}, {700, 900});
    Slot(0).selected = Slot(1).selected = true;
    const MaskPoint c1 = editor_.Rotate(*masks_, 15);
    EXPECT_NE(Slot(0).points[0].x, 200);
    EXPECT_EQ(Slot(2).points[0].x, 700);
    const MaskPoint c2 = editor_.Rotate(*masks_, -15);
    EXPECT_NEAR(c1.x, c2.x, 1e-9);
    EXPECT_NEAR(c1.y, c2.y, 1e-9);
    const MaskPoint expected[2][3] = {{{200, 200}, {400, 250}, {260, 420}},
                                      {{400, 250}, {500, 300}, {450, 500}}};
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(Slot(s).points[static_cast<std::size_t>(k)].x, expected[s][k].x, 1e-9);
            EXPECT_NEAR(Slot(s).points[static_cast<std::size_t>(k)].y, expected[s][k].y, 1e-9);
        }
    // Nothing selected: the centre is (0, 0) and nothing turns.
    Slot(0).selected = Slot(1).selected = false;
    const MaskPoint none = editor_.Rotate(*masks_, 90);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_EQ(Slot(2).points[0].x, 700);
    EXPECT_EQ(MaskEditor::RotationAngle("45", '.'), 45);
    EXPECT_EQ(MaskEditor::RotationAngle("-7,5", ','), -7.5);
    EXPECT_EQ(MaskEditor::RotationAngle("-7.5", ','), 0);
    EXPECT_EQ(MaskEditor::RotationAngle("", '.'), 0);
}

TEST_F(MaskEditorTest, ShowShapeFillsTheControlsOfTheCurrentShape) {
    Triangle3(3, {1.5, -2}, {1e20, 0.001}, {400, 600});
    Slot(3).ShapeKind = Ellipse;
    Slot(3).ShapeRelation = shape_relation::Xor;
    for (int i = 0; i < 3; ++i)
        editor_.NextShape(*masks_);
    ShapeControls c = editor_.ShowShape(*masks_, ',');
    EXPECT_EQ(c.GroupBox2, "Bod3");
    EXPECT_EQ(c.Label24, "3");
    EXPECT_EQ(c.ComboBox7, 1);
    EXPECT_EQ(c.RadioGroup4, 1);
    const std::array<std::string, 6> edits = {"1,5", "-2", "1E20", "0,001", "400", "600"};
    EXPECT_EQ(c.edits, edits);
    EXPECT_EQ(c.GroupBox3, "Selected: 0");
    // Relations and kinds the choosers do not offer show no item.
    Slot(3).ShapeRelation = shape_relation::And;
    Slot(3).ShapeKind = 5;
    c = editor_.ShowShape(*masks_, ',');
    EXPECT_EQ(c.RadioGroup4, -1);
    EXPECT_EQ(c.ComboBox7, -1);
}

TEST_F(MaskEditorTest, CoordinateEditsStopAtTheFirstTextThatIsNotANumber) {
    Triangle3(0, {1, 2}, {3, 4}, {5, 6});
    EXPECT_EQ(editor_.SetCoordinates(*masks_, {"10", "20,5", "x", "40", "50", "60"}, ','), 2);
    EXPECT_EQ(Slot(0).points[0].x, 10);
    EXPECT_EQ(Slot(0).points[0].y, 20.5);
    EXPECT_EQ(Slot(0).points[1].x, 3);
    EXPECT_EQ(Slot(0).points[2].y, 6);
    EXPECT_EQ(editor_.SetCoordinates(*masks_, {"-1", "-2", "-3", "-4", "-5", "-6E2"}, '.'), 6);
    EXPECT_EQ(Slot(0).points[2].y, -600);
}

TEST_F(MaskEditorTest, ChoosersOfferOnlyTheirItemsAndTheSixteenMasks) {
    Triangle3(0, {1, 2}, {3, 4}, {5, 6});
    EXPECT_TRUE(editor_.SetKind(*masks_, 1));
    EXPECT_EQ(Slot(0).ShapeKind, Ellipse);
    EXPECT_FALSE(editor_.SetKind(*masks_, -1));
    EXPECT_FALSE(editor_.SetKind(*masks_, 2));
    EXPECT_EQ(Slot(0).ShapeKind, Ellipse);
    EXPECT_TRUE(editor_.SetRelation(*masks_, 1));
    EXPECT_FALSE(editor_.SetRelation(*masks_, 2));
    EXPECT_FALSE(editor_.SetRelation(*masks_, -1));
    EXPECT_EQ(Slot(0).ShapeRelation, shape_relation::Xor);

    for (int bad : {-1, 16, 1000}) {
        EXPECT_FALSE(editor_.ChooseMask(bad));
        EXPECT_EQ(editor_.EditedMask(), 0);
    }
    editor_.NextShape(*masks_);
    EXPECT_TRUE(editor_.ChooseMask(15));
    EXPECT_EQ(editor_.EditedMask(), 15);
    EXPECT_EQ(editor_.EditedShape(), 1); // stays, though mask 15 has no shape
    editor_.Reset();
    EXPECT_EQ(editor_.EditedMask(), 0);
    EXPECT_EQ(editor_.EditedShape(), 0);
}

} // namespace
} // namespace pathscope
