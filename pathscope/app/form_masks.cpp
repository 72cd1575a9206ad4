// TForm1: the mask file and the mask editor's handlers.
//
// The editor changes the session's masks through EditMasks, so that every view and criterion 6
// see the edited shapes (the session's revision moves on). When the mask edited is the one
// criterion 6 uses and the criterion is on, the views are refreshed after each finished edit;
// during a drag only the outlines follow the mouse.

#include "pathscope/app/form1.h"

#include "numbers/platform_error.h"
#include "pathscope/texts/own_messages.h"
#include "pathscope/masks/mask_file.h"
#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/select/ui/filter_panel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace pathscope::app {
namespace {

// Gives the file name in the bytes the platform's file functions expect, since the mask file is
// read and written through std::string paths rather than Qt's.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The position in the list is the mask number: item m names mask m, from 0 to kMaskCount - 1. The
// lists of both panels are filled from here, so the order must follow MaskName.
QStringList MaskNames() {
    QStringList names;
    for (int m = 0; m < kMaskCount; ++m)
        names << QString::fromStdString(MaskName(m));
    return names;
}

} // namespace

QString TForm1::MaskFilePath() const {
    return QDir(configDir_).filePath(QString::fromLatin1(kMaskFileName));
}

void TForm1::ConnectMaskEditor() {
    MaskEditorPanel* p = Panel6;
    // Every handler runs guarded: a lack of memory for a picture is shown, not fatal.
    connect(Button15, &QPushButton::clicked, this, GuardedSlot(&TForm1::Button15Click));
    connect(p, &MaskEditorPanel::MaskChosen, this, GuardedSlot(&TForm1::ComboBox6Change));
    connect(p, &MaskEditorPanel::PreviousShapeClicked, this, GuardedSlot(&TForm1::Button16Click));
    connect(p, &MaskEditorPanel::NextShapeClicked, this, GuardedSlot(&TForm1::Button17Click));
    connect(p, &MaskEditorPanel::DeleteClicked, this, GuardedSlot(&TForm1::Button18Click));
    connect(p, &MaskEditorPanel::NewClicked, this, GuardedSlot(&TForm1::Button24Click));
    connect(p, &MaskEditorPanel::KindChosen, this, GuardedSlot(&TForm1::ComboBox7Change));
    connect(p, &MaskEditorPanel::RelationClicked, this, GuardedSlot(&TForm1::RadioGroup4Click));
    connect(p, &MaskEditorPanel::CoordinatesEntered, this, GuardedSlot(&TForm1::ShapeEditKeyDown));
    connect(p, &MaskEditorPanel::StepClicked, this, GuardedSlot(&TForm1::MaskStepClick));
    connect(p, &MaskEditorPanel::TurnClicked, this, GuardedSlot(&TForm1::MaskTurnClick));
    connect(p, &MaskEditorPanel::TurnByEditClicked, this, GuardedSlot(&TForm1::Button27Click));
    connect(p, &MaskEditorPanel::PictureMouseDown, this, GuardedSlot(&TForm1::Image4MouseDown));
    connect(p, &MaskEditorPanel::PictureMouseMove, this, GuardedSlot(&TForm1::Image4MouseMove));
    connect(p, &MaskEditorPanel::PictureMouseUp, this, GuardedSlot(&TForm1::Image4MouseUp));
    connect(p, &MaskEditorPanel::PictureResized, this, GuardedSlot(&TForm1::DrawMasks));
}

// Runs after LoadSettings, which sets the configuration folder and firstStart_ that are used here.
// The created masks go into the session first and the file is then read into them, so the session
// has a mask set even when loading fails.
void TForm1::CreateAndLoadMasks() {
    ChangeFilter([](FilterSettings& f) { f.MaskForFilter = 0; });
    session_.SetMasks(pathscope::CreateMasks());
    const QStringList names = MaskNames();
    Panel4->SetMaskNames(names);
    // A first start has no mask file yet: that is no failure, and nothing is said.
    const std::string path = LocalPath(MaskFilePath());
    MaskLoadResult r;
    session_.EditMasks([&](MaskSet& masks) { r = LoadMasks(masks, path); });
    // Only a missing file on a first start is passed over. firstStart_ is true when neither the
    // settings file nor the mask file existed, so a mask file that is missing beside existing
    // settings is reported, and so is a file that is there but fails to load.
    if (!r.ok() && !(firstStart_ && r.state == MaskFileState::Missing)) {
        const lab::PlatformError failure(r.message, path, 0);
        // Thrown and caught on the spot, so that the failure is described and translated like any
        // other. Guarded swallows it, and start-up goes on to name the masks in the editor.
        Guarded([&] { throw failure; });
    }
    Panel6->SetMaskNames(names, 0);
}

void TForm1::SaveMaskFile() {
    // Written aside and renamed: a failure leaves the masks of the last run as they were.
    Guarded([this] { SaveMasks(session_.Masks(), LocalPath(MaskFilePath())); });
}

// Put together anew at each call from the current picture size and the maxima of the data, so a
// resized panel or a new file needs no separate update. Callers that convert between pixels and
// data check HasScale first.
MaskPictureFrame TForm1::MaskFrame() const {
    const DerivedMaxima& m = session_.Maxima();
    return {Panel6->PictureWidth(), Panel6->PictureHeight(), m.maxX, m.maxY};
}

void TForm1::DrawMasks() {
    // The qualifier is needed: inside the class the member DrawMasks hides the free function of
    // the same name.
    Panel6->ShowPicture(
        pathscope::DrawMasks(session_.TrackTable(), maskEditor_.Edited(session_.Masks()), MaskFrame()));
}

void TForm1::RedrawMaskEditor() {
    if (Panel6->isVisible()) DrawMasks();
}

void TForm1::ShowShape() {
    Panel6->ShowShape(maskEditor_.ShowShape(session_.Masks(), DecimalSep()));
}

// The session's callback hands nothing back, so the edit's own verdict is carried out through the
// captured variable. True means that shapes changed, and callers pass it on to MasksEdited.
bool TForm1::EditMasks(const std::function<bool(MaskSet&)>& edit) {
    bool changed = false;
    session_.EditMasks([&](MaskSet& masks) { changed = edit(masks); });
    return changed;
}

// All three conditions must hold. With criterion 6 on and set to mask 0, an edit of mask 2 leaves
// the selection as it was, so the costly refresh is skipped.
void TForm1::MasksEdited(bool changed) {
    const FilterSettings& f = session_.Filter();
    if (changed && f.FilterOn[criterion::Mask] && f.MaskForFilter == maskEditor_.EditedMask()) RefreshViews();
}

// Panel and editor both go back to their starting choice on each click, whether the panel opens or
// closes. The drawing follows the change of visibility because MaskFrame asks the panel for its
// picture size.
void TForm1::Button15Click() {
    Panel6->ChooseMask(0);
    maskEditor_.Reset();
    if (Panel6->isHidden()) {
        ShowPanel(Panel6);
    } else {
        Panel6->hide();
    }
    DrawMasks();
    ShowShape();
}

void TForm1::ComboBox6Change(int item) {
    if (!maskEditor_.ChooseMask(item)) return;
    DrawMasks();
    ShowShape();
}

// Stepping back gets no access to the masks and so cannot change a shape: the values shown are
// enough, with no new picture and no refresh of the views.
void TForm1::Button16Click() {
    maskEditor_.PreviousShape();
    ShowShape();
}

void TForm1::Button17Click() {
    // Unlike the step back, the step forward may add a shape to the mask. Only then do the picture
    // and the views need renewing.
    const bool created = EditMasks([this](MaskSet& m) { return maskEditor_.NextShape(m); });
    if (created) DrawMasks();
    ShowShape();
    MasksEdited(created);
}

void TForm1::Button18Click() {
    EditMasks([this](MaskSet& m) {
        maskEditor_.DeleteShape(m);
        // Each deletion is reported as a change, without asking the editor whether a shape was
        // removed.
        return true;
    });
    ShowShape();
    DrawMasks();
    MasksEdited(true);
}

void TForm1::Button24Click() {
    // False means that no shape was added; the message is shown and the picture, the values and
    // the views stay as they are.
    if (!EditMasks([this](MaskSet& m) { return maskEditor_.NewShape(m); })) {
        ShowError(std::string(kFullMaskMessage));
        return;
    }
    ShowShape();
    DrawMasks();
    MasksEdited(true);
}

void TForm1::ComboBox7Change(int item) {
    // The editor's picture is redrawn in any case, while the views wait for a real change, as in
    // RadioGroup4Click.
    const bool changed = EditMasks([&](MaskSet& m) { return maskEditor_.SetKind(m, item); });
    DrawMasks();
    MasksEdited(changed);
}

void TForm1::RadioGroup4Click(int item) {
    const bool changed = EditMasks([&](MaskSet& m) { return maskEditor_.SetRelation(m, item); });
    DrawMasks();
    MasksEdited(changed);
}

void TForm1::ShapeEditKeyDown() {
    const MaskEditorValues v = Panel6->Values();
    const bool changed =
        EditMasks([&](MaskSet& m) { return maskEditor_.SetCoordinates(m, v.coordinates, DecimalSep()) > 0; });
    DrawMasks();
    MasksEdited(changed);
}

void TForm1::MaskStepClick(MaskStep step) {
    const bool moved = EditMasks([&](MaskSet& m) { return maskEditor_.Step(m, step); });
    DrawMasks();
    ShowShape();
    MasksEdited(moved);
}

void TForm1::MaskTurnClick(double degrees) {
    MaskPoint centre;
    const bool turned = EditMasks([&](MaskSet& m) {
        // Rotate returns the centre and not whether anything turned, so the selected shapes are
        // counted to decide that. With none selected the views are not refreshed.
        const bool any = SelectedCount(maskEditor_.Edited(m)) > 0;
        centre = maskEditor_.Rotate(m, degrees);
        return any;
    });
    DrawMasks();
    // The centre of the turn stays marked until the next redraw.
    const MaskPictureFrame frame = MaskFrame();
    // Must follow DrawMasks, which shows a new picture and would take the mark away. Without a
    // scale the centre has no place in the picture, so no mark is set.
    if (frame.HasScale()) Panel6->MarkRotationCentre(RotationMark(frame, centre));
    ShowShape();
    MasksEdited(turned);
}

void TForm1::Button27Click() {
    MaskTurnClick(MaskEditor::RotationAngle(Panel6->Values().Edit12, DecimalSep()));
}

void TForm1::Image4MouseDown(int x, int y, Qt::MouseButton button, bool shift) {
    bool pressed = false;
    EditMasks([&](MaskSet& m) {
        pressed = maskEditor_.MouseDown(m, mouse_, MaskFrame(), x, y, button == Qt::LeftButton, shift);
        return false; // the press only picks: the shapes stay where they are
    });
    // A press the editor did not take leaves the flag of the drag and the shown values untouched.
    if (!pressed) return;
    // Each drag starts as unmoved; Image4MouseMove sets the flag and Image4MouseUp reads it.
    maskDragMoved_ = false;
    ShowShape();
}

void TForm1::Image4MouseMove(int x, int y) {
    const MaskPictureFrame frame = MaskFrame();
    // Mouse moves also arrive with no drag under way, and without a scale pixels cannot be turned
    // into data coordinates.
    if (!MaskEditor::Dragging(mouse_) || !frame.HasScale()) return;
    MaskEditor::Drag drag = MaskEditor::Drag::Ignored;
    EditMasks([&](MaskSet& m) {
        drag = maskEditor_.MouseMove(m, mouse_, frame, x, y);
        return drag == MaskEditor::Drag::Moved;
    });
    // The trajectories are not redrawn while dragging: only the outlines follow the mouse.
    Panel6->MoveOutlines(pathscope::DrawShapeOutlines(maskEditor_.Edited(session_.Masks()), frame));
    ShowShape();
    // Remembered for the release: one moved step is enough, even if later steps of the same drag
    // are ignored.
    if (drag == MaskEditor::Drag::Moved) maskDragMoved_ = true;
}

void TForm1::Image4MouseUp(int x, int y, Qt::MouseButton button) {
    EditMasks([&](MaskSet& m) {
        maskEditor_.MouseUp(m, mouse_, x, y, button == Qt::LeftButton);
        // The release itself does not count as a change; whether the drag moved anything is taken
        // from maskDragMoved_.
        return false;
    });
    DrawMasks();
    ShowShape();
    const bool moved = maskDragMoved_;
    // Cleared before the views are refreshed, so that a refresh that fails cannot leave the flag
    // set for the next release.
    maskDragMoved_ = false;
    MasksEdited(moved);
}

} // namespace pathscope::app
