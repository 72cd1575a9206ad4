#include "pathscope/masks/mask_history.h"

#include <gtest/gtest.h>

#include <memory>

namespace pathscope {
namespace {

class MaskHistoryTest : public ::testing::Test {
  protected:
    MaskHistoryTest() : masks_(std::make_unique<MaskSet>(CreateMasks())) {}

    TMaska& Mask(int m) { return (*masks_)[static_cast<std::size_t>(m)]; }
    // One edit through the editor, kept for undoing when it changed the mask.
    template <class Edit> bool Edited(Edit edit) {
        MaskUndoStep before = MaskHistory::Before(editor_, *masks_);
        edit();
        return history_.Record(std::move(before), *masks_);
    }

    std::unique_ptr<MaskSet> masks_;
    MaskEditor editor_;
    MaskHistory history_;
};

TEST_F(MaskHistoryTest, UndoPutsBackTheMaskAndTheEditorsChoices) {
    ASSERT_TRUE(editor_.ChooseMask(3));
    EXPECT_TRUE(Edited([&] { editor_.NextShape(*masks_); })); // slot 1: the default triangle
    const auto afterFirst = std::make_unique<TMaska>(Mask(3));
    EXPECT_TRUE(Edited([&] { editor_.DeleteShape(*masks_); }));
    // Another mask shown: the undo goes back to the mask and slot of the edit.
    ASSERT_TRUE(editor_.ChooseMask(7));
    EXPECT_TRUE(history_.Undo(editor_, *masks_));
    EXPECT_EQ(editor_.EditedMask(), 3);
    EXPECT_EQ(editor_.EditedShape(), 1);
    EXPECT_TRUE(Mask(3) == *afterFirst);
    EXPECT_TRUE(history_.Undo(editor_, *masks_));
    EXPECT_EQ(editor_.EditedShape(), 0);
    EXPECT_TRUE(Mask(3) == CreateMasks()[3]);
    EXPECT_TRUE(history_.Empty());
    EXPECT_FALSE(history_.Undo(editor_, *masks_));
    EXPECT_EQ(editor_.EditedMask(), 3);
}

TEST_F(MaskHistoryTest, AnEditThatChangedNothingIsNotKept) {
    InitShape(Mask(0), 0);
    // The kind the shape has, the next slot in use, steps with nothing selected.
    EXPECT_FALSE(Edited([&] { editor_.SetKind(*masks_, shape_kind::Triangle); }));
    EXPECT_FALSE(Edited([&] { editor_.Step(*masks_, MaskStep::Button19); }));
    EXPECT_FALSE(Edited([&] { editor_.PreviousShape(); }));
    EXPECT_TRUE(history_.Empty());
}

TEST_F(MaskHistoryTest, KeepsTheLastEditsOnly) {
    InitShape(Mask(0), 0);
    Mask(0).shapes[0].selected = true;
    const std::size_t edits = MaskHistory::kDepth + 5;
    for (std::size_t i = 0; i < edits; ++i)
        EXPECT_TRUE(Edited([&] { editor_.Step(*masks_, MaskStep::Button19); }));
    EXPECT_EQ(history_.Size(), MaskHistory::kDepth);
    while (history_.Undo(editor_, *masks_)) {
    }
    // Back by kDepth steps of 10 um: the first five cannot be undone.
    EXPECT_EQ(Mask(0).shapes[0].points[0].x, 400.0 + 10.0 * 5);
}

} // namespace
} // namespace pathscope
