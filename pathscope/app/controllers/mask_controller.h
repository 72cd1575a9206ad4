#pragma once
// The mask file ("Masky.bit" beside the settings file) and the mask editor (Panel6, opened by
// Button15).
//
// The editor changes the session's masks through EditMasks, so that every view and criterion 6
// see the edited shapes (the session's revision moves on). When the mask edited is the one
// criterion 6 uses and the criterion is on, the views are refreshed after each finished edit;
// during a drag only the outlines follow the mouse.
//
// Each finished edit that changed its mask can be undone (ButtonUndo, Ctrl+Z), the last
// MaskHistory::kDepth of them, newest first; a drag from press to release is one edit. The
// undo goes through the session as an edit does, and shows the mask and slot of the edit.
// Undone back to the masks of the start, the masks count as unchanged at the close.

#include "numbers/platform_error.h"
#include "pathscope/app/window_context.h"
#include "pathscope/masks/mask_editor.h"
#include "pathscope/masks/mask_history.h"
#include "pathscope/masks/mask_picture.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace pathscope {
class FilterPanel;
class MaskEditorPanel;
} // namespace pathscope

namespace pathscope::app {
namespace panels {
class SettingsPanel;
}

class MaskController : public QObject {
    Q_OBJECT
  public:
    MaskController(WindowContext& context, MaskEditorPanel* panel, FilterPanel* filter,
                   panels::SettingsPanel* settings);

    // The sixteen masks as start-up makes them, then the mask file over them. A file that
    // cannot be read whole is renamed aside (lab::SetAside) and the masks start empty.
    void CreateAndLoadMasks();
    // Writes the masks when they changed since the start, or when no file has the name yet.
    void SaveMaskFile();
    // The picture anew while the editor is shown: after the derived quantities, whose largest
    // x and y the picture spans.
    void RedrawShown();
    // The mask the editor shows, for its figure.
    const TMaska& EditedMask() const;

  private:
    QString MaskFilePath() const;
    MaskPictureFrame Frame() const;
    void Draw();
    void ShowShape();
    // Changes the masks through the session; `edit` says whether a shape changed.
    bool Change(const std::function<bool(MaskSet&)>& edit);
    // A finished edit: Change, kept for undoing when it changed the mask.
    bool Edit(const std::function<bool(MaskSet&)>& edit);
    void KeepForUndo(MaskUndoStep before);
    void Edited(bool changed);
    void Undo();
    void EditorClick();
    void MaskChange(int item);
    void NextShapeClick();
    void DeleteClick();
    void NewClick();
    void KindChange(int item);
    void RelationClick(int item);
    void CoordinatesEntered();
    void StepClick(MaskStep step);
    void TurnClick(double degrees);
    void PictureMouseDown(int x, int y, Qt::MouseButton button, bool shift);
    void PictureMouseMove(int x, int y);
    void PictureMouseUp(int x, int y, Qt::MouseButton button);

    WindowContext& c_;
    MaskEditorPanel* panel_;
    FilterPanel* filter_;
    // The mask editor's choices of mask and shape.
    MaskEditor editor_;
    bool dragMoved_ = false;
    MaskHistory history_;
    // The state a press on the picture started from, until the release.
    std::optional<MaskUndoStep> pressedFrom_;
    // The file's bytes of the masks as start-up left them: the close writes only a change.
    std::string loadedBytes_;
    // The failure of a mask file that could not be read nor renamed aside: it still stands
    // under its name.
    std::optional<lab::PlatformError> unreadable_;
};

} // namespace pathscope::app
