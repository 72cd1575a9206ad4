/*
 * Keeps snapshots of a mask taken before an edit and puts the newest one back; Before must run
 * ahead of the edit and Record after it.
 */
#include "pathscope/masks/mask_history.h"

#include <utility>

namespace pathscope {

MaskUndoStep MaskHistory::Before(const MaskEditor& editor, const MaskSet& masks) {
    return {editor, editor.Edited(masks)};
}

bool MaskHistory::Record(MaskUndoStep before, const MaskSet& masks) {
    if (before.editor.Edited(masks) == before.mask) return false;
    if (steps_.size() == kDepth) steps_.pop_front();
    steps_.push_back(std::move(before));
    return true;
}

bool MaskHistory::Undo(MaskEditor& editor, MaskSet& masks) {
    if (steps_.empty()) return false;
    MaskUndoStep& last = steps_.back();
    editor = last.editor;
    // The editor is restored first, so its EditedMask() names the mask this step came from.
    masks[static_cast<std::size_t>(editor.EditedMask())] = last.mask;
    steps_.pop_back();
    return true;
}

} // namespace pathscope
