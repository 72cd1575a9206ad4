#pragma once
// The mask editor's undo: the edited mask as it stood before each of its last edits, with the
// editor's choice of mask and shape at that time, newest last. Only an edit that changed its
// mask is kept (a chooser set to what it showed is no edit), and only the last kDepth of them.
// Undoing puts the newest back whole, its selected flags included, so that masks undone to
// the state of the start are byte for byte the masks of the start.

#include "pathscope/masks/mask_editor.h"
#include "pathscope/masks/mask_model.h"

#include <cstddef>
#include <deque>

namespace pathscope {

// The state an edit starts from: the editor's choices and the mask it shows.
struct MaskUndoStep {
    MaskEditor editor;
    TMaska mask;
};

class MaskHistory {
  public:
    static constexpr std::size_t kDepth = 20;

    // The state before an edit of `masks` through `editor`.
    static MaskUndoStep Before(const MaskEditor& editor, const MaskSet& masks);
    // After the edit: keeps `before` when its mask now differs from what it held, dropping the
    // oldest step beyond kDepth. True when kept.
    bool Record(MaskUndoStep before, const MaskSet& masks);
    // Puts the newest step's mask back into `masks` and its choices into `editor`, and forgets
    // the step. Without a step nothing changes (false).
    bool Undo(MaskEditor& editor, MaskSet& masks);

    bool Empty() const noexcept { return steps_.empty(); }
    std::size_t Size() const noexcept { return steps_.size(); }
    void Clear() noexcept { steps_.clear(); }

  private:
    std::deque<MaskUndoStep> steps_;
};

} // namespace pathscope
