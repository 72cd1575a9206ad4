#pragma once
// Panel6, the mask editor: a column of controls on the left and the picture Image4 on the right,
// which keeps a margin equal to its top offset on the right and at the bottom and so grows and
// shrinks with the panel.
//
// The panel edits the window's masks in place and draws them over the window's track table; it
// holds only the editor's choices (the mask shown, the current shape). Every change of a
// mask's shapes is announced with MasksChanged, so that the selection and the views use the
// edited masks at once: during a drag with dragging = true for each step (only the outlines
// follow the mouse), and once more with dragging = false at the release.

#include "pathscope/core/track_table.h"
#include "pathscope/masks/mask_editor.h"
#include "pathscope/masks/mask_picture.h"
#include "pathscope/view3d/mouse_drag.h"

#include <QDockWidget>
#include <QStringList>

#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pathscope {

class MaskPictureBox;

class MaskEditorPanel : public QDockWidget {
    Q_OBJECT
  public:
    explicit MaskEditorPanel(QWidget* parent = nullptr);

    // ---- What the editor works on (kept by the window for the whole run) ---------------
    void SetMasks(MaskSet* masks);
    // The shared mouse-drag state; without one the panel keeps its own.
    void SetMouse(TMys* mouse);
    // The track table drawn in the picture and its largest x and y (micrometres). The table
    // must outlive the panel's use of it; call again after every load.
    void SetTrack(const TTabulka* track, double maxX, double maxY);
    // The decimal separator of the coordinate edits.
    void SetDecimalSep(char decimalSep);
    // ComboBox6's names of the sixteen masks; the mask shown stays.
    void SetMaskNames(const QStringList& names);

    const MaskEditor& Editor() const { return editor_; }
    int EditedMask() const { return editor_.EditedMask(); }
    int EditedShape() const { return editor_.EditedShape(); }
    // The picture's size and scale now.
    MaskPictureFrame Frame() const;

    // ---- Operations --------------------------------------------------------------------
    // What Button15 of the window does: the first mask and slot, the panel shown if hidden
    // and hidden if shown, then drawn.
    void Button15Click();
    // Redraws the whole picture.
    void DrawMasks();
    // The outlines of the shown mask's active shapes in exclusive-or: a second call removes
    // them again.
    void DrawShapeOutlines();
    // The current shape in GroupBox2, the number of selected shapes in GroupBox3.
    void ShowShape();

    // The text of the message for "New" on a full mask.
    QString FullMaskText = QStringLiteral("The mask is full: it has no place for another shape.");

    // ---- Controls (object names as the window's names) ---------------------------------
    QComboBox* ComboBox6;   // the mask shown
    QGroupBox* GroupBox2;   // the current shape: "Bod" and its slot
    QPushButton* Button16;  // "<" previous slot
    QLabel* Label24;        // the slot number
    QPushButton* Button17;  // ">" next slot
    QComboBox* ComboBox7;   // kind: "Trojuhelnik", "Elipsa"
    QGroupBox* RadioGroup4; // relation: "OR", "XOR"
    std::array<QRadioButton*, 2> RelationItems{};
    QLineEdit* Edit13; // point 0 x, y
    QLineEdit* Edit14;
    QLineEdit* Edit15; // point 1 x, y
    QLineEdit* Edit16;
    QLineEdit* Edit17; // point 2 x, y
    QLineEdit* Edit18;
    QPushButton* Button18; // "Delete"
    QPushButton* Button24; // "New"
    QGroupBox* GroupBox3;  // the selected shapes: "Selected: " and their number
    QPushButton* Button19; // "^"  x + 10
    QPushButton* Button22; // "v"  x - 10
    QPushButton* Button20; // "<"  y - 10
    QPushButton* Button21; // ">"  y + 10
    QPushButton* Button26; // "-15°"
    QPushButton* Button25; // "+15°"
    QLineEdit* Edit12;     // angle of Button27
    QPushButton* Button27; // "° Otoc!"
    MaskPictureBox* Image4;

    // RadioGroup4's chosen item, -1 for none.
    int RelationItem() const;

  signals:
    // A mask's shapes changed (see above).
    void MasksChanged(bool dragging);
    // A message for the user (a full mask).
    void Notice(const QString& text);

  private:
    void ComboBox6Change(int index);
    void Button16Click();
    void Button17Click();
    void Button18Click();
    void Button24Click();
    void ComboBox7Change(int index);
    void RadioGroup4Click(int index);
    void CoordinateEditKeyDown();
    void StepClick(MaskStep step);
    void RotateBy(double angleDegrees);
    void Button27Click();
    void Image4MouseDown(int x, int y, Qt::MouseButton button, bool shift);
    void Image4MouseMove(int x, int y);
    void Image4MouseUp(int x, int y, Qt::MouseButton button);
    void SetRelationItem(int index);
    void Edited(bool changed);

    MaskEditor editor_;
    MaskSet* masks_ = nullptr;
    TMys ownMouse_;
    TMys* mouse_ = &ownMouse_;
    const TTabulka* track_ = nullptr;
    double maxX_ = 0, maxY_ = 0;
    char decimalSep_ = '.';
    // The outlines on the picture now, so that a drag removes exactly what it drew.
    std::vector<PixelSegment> shownOutlines_;
    bool dragMoved_ = false;
};

} // namespace pathscope
