#include "pathscope/app/controllers/mask_controller.h"

#include "numbers/platform_error.h"
#include "pathscope/app/controllers/filter_reading.h"
#include "pathscope/app/input_guards.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/masks/mask_file.h"
#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/select/ui/filter_panel.h"

#include <QFile>
#include <QFileInfo>

namespace pathscope::app {
namespace {

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QStringList MaskNames() {
    QStringList names;
    for (int m = 0; m < kMaskCount; ++m)
        names << QString::fromStdString(MaskName(m));
    return names;
}

} // namespace

MaskController::MaskController(WindowContext& context, MaskEditorPanel* panel, FilterPanel* filter,
                               panels::SettingsPanel* settings)
    : QObject(panel), c_(context), panel_(panel), filter_(filter) {
    // Every handler runs guarded: a lack of memory for a picture is shown, not fatal.
    const EventGuard& g = c_.guard;
    MaskEditorPanel* p = panel_;
    connect(settings, &panels::SettingsPanel::MaskEditorClicked, this, g.Slot([this] { EditorClick(); }));
    connect(p, &MaskEditorPanel::MaskChosen, this, g.Slot([this](int item) { MaskChange(item); }));
    connect(p, &MaskEditorPanel::PreviousShapeClicked, this, g.Slot([this] {
                editor_.PreviousShape();
                ShowShape();
            }));
    connect(p, &MaskEditorPanel::NextShapeClicked, this, g.Slot([this] { NextShapeClick(); }));
    connect(p, &MaskEditorPanel::DeleteClicked, this, g.Slot([this] { DeleteClick(); }));
    connect(p, &MaskEditorPanel::NewClicked, this, g.Slot([this] { NewClick(); }));
    connect(p, &MaskEditorPanel::KindChosen, this, g.Slot([this](int item) { KindChange(item); }));
    connect(p, &MaskEditorPanel::RelationClicked, this, g.Slot([this](int item) { RelationClick(item); }));
    connect(p, &MaskEditorPanel::CoordinatesEntered, this, g.Slot([this] { CoordinatesEntered(); }));
    connect(p, &MaskEditorPanel::StepClicked, this, g.Slot([this](MaskStep step) { StepClick(step); }));
    connect(p, &MaskEditorPanel::TurnClicked, this, g.Slot([this](double degrees) { TurnClick(degrees); }));
    connect(p, &MaskEditorPanel::TurnByEditClicked, this, g.Slot([this] {
                TurnClick(MaskEditor::RotationAngle(panel_->Values().Edit12, c_.DecimalSep()));
            }));
    connect(p, &MaskEditorPanel::PictureMouseDown, this,
            g.Slot([this](int x, int y, Qt::MouseButton b, bool shift) { PictureMouseDown(x, y, b, shift); }));
    connect(p, &MaskEditorPanel::PictureMouseMove, this, g.Slot([this](int x, int y) { PictureMouseMove(x, y); }));
    connect(p, &MaskEditorPanel::PictureMouseUp, this,
            g.Slot([this](int x, int y, Qt::MouseButton b) { PictureMouseUp(x, y, b); }));
    connect(p, &MaskEditorPanel::PictureResized, this, g.Slot([this] { Draw(); }));
    connect(p, &MaskEditorPanel::UndoClicked, this, g.Slot([this] { Undo(); }));
}

QString MaskController::MaskFilePath() const {
    return c_.ConfigPath(QString::fromLatin1(kMaskFileName));
}

void MaskController::CreateAndLoadMasks() {
    ChangeFilter(c_.session, [](FilterSettings& f) { f.MaskForFilter = 0; });
    c_.session.SetMasks(pathscope::CreateMasks());
    const QStringList names = MaskNames();
    filter_->SetMaskNames(names);
    const std::string path = LocalPath(MaskFilePath());
    MaskLoadResult r;
    c_.session.EditMasks([&](MaskSet& masks) { r = LoadMasks(masks, path); });
    loadedBytes_ = MaskFileBytes(c_.session.Masks());
    history_.Clear();
    pressedFrom_.reset();
    panel_->SetUndoEnabled(false);
    unreadable_.reset();
    const lab::PlatformError failure(r.message, path, 0);
    if (r.state == MaskFileState::Damaged && HoldsData(MaskFilePath())) {
        // The masks start empty; the close must not put them over the shapes of the file.
        if (!KeepUnreadable(c_, path, failure)) unreadable_ = failure;
    } else if (!r.ok() && !(c_.state.firstStart && r.state == MaskFileState::Missing)) {
        // A first start has no mask file yet: that is no failure, and nothing is said.
        ShowTogether(c_, {failure});
    }
    panel_->SetMaskNames(names, 0);
}

void MaskController::SaveMaskFile() {
    const std::string path = LocalPath(MaskFilePath());
    // Masks as they were loaded or created are written only where nothing would be lost (no
    // file, or an empty one), so that the next start finds its file: a file that loaded holds
    // them already, and one that could not be read, or was written by another run meanwhile,
    // is not this run's to replace.
    const QFileInfo file(MaskFilePath());
    const bool nothingToLose = !file.exists() || (file.isFile() && file.size() == 0);
    if (MaskFileBytes(c_.session.Masks()) == loadedBytes_ && !nothingToLose) return;
    // The user's shapes would go over a file that could not be kept aside at the start: it is
    // kept aside now, or the masks stay unsaved.
    if (unreadable_ && !KeepUnreadable(c_, path, *unreadable_)) return;
    unreadable_.reset();
    // Written aside and renamed: a failure leaves the masks of the last run as they were.
    c_.guard.Run([&] { SaveMasks(c_.session.Masks(), path); });
}

const TMaska& MaskController::EditedMask() const {
    return editor_.Edited(c_.session.Masks());
}

MaskPictureFrame MaskController::Frame() const {
    const DerivedMaxima& m = c_.session.Maxima();
    return {panel_->PictureWidth(), panel_->PictureHeight(), m.maxX, m.maxY};
}

void MaskController::Draw() {
    panel_->ShowPicture(pathscope::DrawMasks(c_.session.TrackTable(), EditedMask(), Frame()));
}

void MaskController::RedrawShown() {
    if (panel_->isVisible()) c_.guard.Run([this] { Draw(); });
}

void MaskController::ShowShape() {
    panel_->ShowShape(editor_.ShowShape(c_.session.Masks(), c_.DecimalSep()));
}

bool MaskController::Change(const std::function<bool(MaskSet&)>& edit) {
    bool changed = false;
    c_.session.EditMasks([&](MaskSet& masks) { changed = edit(masks); });
    return changed;
}

bool MaskController::Edit(const std::function<bool(MaskSet&)>& edit) {
    MaskUndoStep before = MaskHistory::Before(editor_, c_.session.Masks());
    const bool changed = Change(edit);
    KeepForUndo(std::move(before));
    return changed;
}

void MaskController::KeepForUndo(MaskUndoStep before) {
    if (history_.Record(std::move(before), c_.session.Masks())) panel_->SetUndoEnabled(true);
}

void MaskController::Undo() {
    // Not in the middle of a drag, which is not yet an edit.
    if ((pressedFrom_ && MaskEditor::Dragging(c_.mouse)) || history_.Empty()) return;
    Change([this](MaskSet& m) { return history_.Undo(editor_, m); });
    panel_->SetUndoEnabled(!history_.Empty());
    panel_->ChooseMask(editor_.EditedMask());
    Draw();
    ShowShape();
    Edited(true);
}

void MaskController::Edited(bool changed) {
    const FilterSettings& f = c_.session.Filter();
    if (changed && f.FilterOn[criterion::Mask] && f.MaskForFilter == editor_.EditedMask()) c_.refresher.RedrawAll();
}

void MaskController::EditorClick() {
    panel_->ChooseMask(0);
    editor_.Reset();
    if (panel_->isHidden())
        c_.showPanel(panel_);
    else
        panel_->hide();
    Draw();
    ShowShape();
}

void MaskController::MaskChange(int item) {
    if (!editor_.ChooseMask(item)) return;
    Draw();
    ShowShape();
}

void MaskController::NextShapeClick() {
    const bool created = Edit([this](MaskSet& m) { return editor_.NextShape(m); });
    if (created) Draw();
    ShowShape();
    Edited(created);
}

void MaskController::DeleteClick() {
    Edit([this](MaskSet& m) {
        editor_.DeleteShape(m);
        return true;
    });
    ShowShape();
    Draw();
    Edited(true);
}

void MaskController::NewClick() {
    if (!Edit([this](MaskSet& m) { return editor_.NewShape(m); })) {
        c_.guard.ShowError(OwnMessage::FullMask);
        return;
    }
    ShowShape();
    Draw();
    Edited(true);
}

void MaskController::KindChange(int item) {
    const bool changed = Edit([&](MaskSet& m) { return editor_.SetKind(m, item); });
    Draw();
    Edited(changed);
}

void MaskController::RelationClick(int item) {
    const bool changed = Edit([&](MaskSet& m) { return editor_.SetRelation(m, item); });
    Draw();
    Edited(changed);
}

void MaskController::CoordinatesEntered() {
    const MaskEditorValues v = panel_->Values();
    const bool changed =
        Edit([&](MaskSet& m) { return editor_.SetCoordinates(m, v.coordinates, c_.DecimalSep()) > 0; });
    Draw();
    Edited(changed);
}

void MaskController::StepClick(MaskStep step) {
    const bool moved = Edit([&](MaskSet& m) { return editor_.Step(m, step); });
    Draw();
    ShowShape();
    Edited(moved);
}

void MaskController::TurnClick(double degrees) {
    MaskPoint centre;
    const bool turned = Edit([&](MaskSet& m) {
        const bool any = SelectedCount(editor_.Edited(m)) > 0;
        centre = editor_.Rotate(m, degrees);
        return any;
    });
    Draw();
    // The centre of the turn stays marked until the next redraw.
    const MaskPictureFrame frame = Frame();
    if (frame.HasScale()) panel_->MarkRotationCentre(RotationMark(frame, centre));
    ShowShape();
    Edited(turned);
}

void MaskController::PictureMouseDown(int x, int y, Qt::MouseButton button, bool shift) {
    MaskUndoStep before = MaskHistory::Before(editor_, c_.session.Masks());
    bool pressed = false;
    Change([&](MaskSet& m) {
        pressed = editor_.MouseDown(m, c_.mouse, Frame(), x, y, button == Qt::LeftButton, shift);
        return false; // the press only picks: the shapes stay where they are
    });
    if (!pressed) return;
    // A second button pressed during a drag leaves the drag's start as it was.
    if (!pressedFrom_) pressedFrom_ = std::move(before);
    dragMoved_ = false;
    ShowShape();
}

void MaskController::PictureMouseMove(int x, int y) {
    const MaskPictureFrame frame = Frame();
    if (!MaskEditor::Dragging(c_.mouse) || !frame.HasScale()) return;
    MaskEditor::Drag drag = MaskEditor::Drag::Ignored;
    Change([&](MaskSet& m) {
        drag = editor_.MouseMove(m, c_.mouse, frame, x, y);
        return drag == MaskEditor::Drag::Moved;
    });
    // The trajectories are not redrawn while dragging: only the outlines follow the mouse.
    panel_->MoveOutlines(pathscope::DrawShapeOutlines(EditedMask(), frame));
    ShowShape();
    if (drag == MaskEditor::Drag::Moved) dragMoved_ = true;
}

void MaskController::PictureMouseUp(int x, int y, Qt::MouseButton button) {
    Change([&](MaskSet& m) {
        editor_.MouseUp(m, c_.mouse, x, y, button == Qt::LeftButton);
        return false;
    });
    Draw();
    ShowShape();
    const bool moved = dragMoved_;
    dragMoved_ = false;
    // The drag from the press to here is one edit; a click that only picked is none.
    if (moved && pressedFrom_) KeepForUndo(std::move(*pressedFrom_));
    pressedFrom_.reset();
    // Another button let go while the left one still drags: what follows is an edit of its own.
    if (MaskEditor::Dragging(c_.mouse)) pressedFrom_ = MaskHistory::Before(editor_, c_.session.Masks());
    Edited(moved);
}

} // namespace pathscope::app
