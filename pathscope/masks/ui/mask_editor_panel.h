#pragma once
// Panel6, the mask editor: a column of controls on the left and the picture Image4 on the right,
// which keeps a margin equal to its top offset on the right and at the bottom and so grows and
// shrinks with the panel.
//
// The panel converts between its controls and plain values: Values() gives what the edits and
// choosers hold, ShowShape() puts the current shape on them, ShowPicture() paints a picture of
// the masks, and each control event is a signal of its own. The window decides what an event
// does to the masks (see MaskEditor).
//
// The panel remembers the outlines it last painted, so that a drag can take exactly those away
// (exclusive-or again) before it paints them at their new place.
//
// ButtonUndo and Ctrl+Z anywhere in the panel ask for the last mask edit to be undone. In an
// edit that holds typing not yet entered, Ctrl+Z undoes the typing instead; once the shape is
// shown anew or Enter takes the texts, the edit hands Ctrl+Z on to the panel.

#include "pathscope/masks/mask_editor.h"
#include "pathscope/masks/mask_picture.h"

#include <QDockWidget>
#include <QImage>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pathscope {

class ImageBox;

// What the panel's edits and choosers hold.
struct MaskEditorValues {
    int ComboBox6 = -1;                     // the mask chosen, -1 for none
    int ComboBox7 = -1;                     // the kind chosen
    int RadioGroup4 = -1;                   // the relation chosen
    std::array<std::string, 6> coordinates; // Edit13..Edit18: x0, y0, x1, y1, x2, y2
    std::string Edit12;                     // the angle of Button27
};

class MaskEditorPanel : public QDockWidget {
    Q_OBJECT
  public:
    explicit MaskEditorPanel(QWidget* parent = nullptr);

    MaskEditorValues Values() const;
    // ComboBox6's sixteen names; item `chosen` is chosen (-1: none).
    void SetMaskNames(const QStringList& names, int chosen);
    void ChooseMask(int item);
    // The current shape in GroupBox2 and the number of selected shapes in GroupBox3. The
    // coordinate edits show their numbers from the first digit on.
    void ShowShape(const ShapeControls& shape);
    // The texts of GroupBox2 before the shape's number ("Bod") and of GroupBox3 before the
    // count ("Selected: "), in the window's language.
    void SetTitlePrefixes(const QString& shape, const QString& selected);
    // Whether there is an edit to undo.
    void SetUndoEnabled(bool enabled);

    // The picture's drawing area, pixels.
    int PictureWidth() const;
    int PictureHeight() const;
    const QImage& Picture() const;
    // Paints the whole picture, its outlines last.
    void ShowPicture(const MaskPicture& picture);
    // Outlines in exclusive-or over what the picture shows: the same outlines a second time
    // take them away again.
    void XorOutlines(const std::vector<PixelSegment>& outlines);
    // Takes away the outlines painted last and paints `outlines` instead.
    void MoveOutlines(std::vector<PixelSegment> outlines);
    // The circle at the centre of a rotation, in exclusive-or.
    void MarkRotationCentre(const PixelSquare& square);

  signals:
    void MaskChosen(int item);        // ComboBox6
    void PreviousShapeClicked();      // Button16 "<"
    void NextShapeClicked();          // Button17 ">"
    void DeleteClicked();             // Button18
    void NewClicked();                // Button24
    void KindChosen(int item);        // ComboBox7
    void RelationClicked(int item);   // RadioGroup4
    void CoordinatesEntered();        // Enter in Edit13..Edit18
    void StepClicked(MaskStep step);  // Button19, Button22, Button20, Button21
    void TurnClicked(double degrees); // Button25 (+15), Button26 (-15)
    void TurnByEditClicked();         // Button27, or Enter in Edit12
    void UndoClicked();               // ButtonUndo, or Ctrl+Z
    void PictureMouseDown(int x, int y, Qt::MouseButton button, bool shift); // Image4
    void PictureMouseMove(int x, int y);
    void PictureMouseUp(int x, int y, Qt::MouseButton button);
    // Image4 has a new size (the panel was resized, docked or undocked) and is blank.
    void PictureResized();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Connect();
    void SetRelationItem(int index);

    QComboBox* ComboBox6;
    QGroupBox* GroupBox2;
    QPushButton* Button16;
    QLabel* Label24;
    QPushButton* Button17;
    QComboBox* ComboBox7;
    QGroupBox* RadioGroup4;
    std::array<QRadioButton*, 2> relationItems_{};
    std::array<QLineEdit*, 6> coordinateEdits_{}; // Edit13..Edit18
    QPushButton* Button18;
    QPushButton* Button24;
    QGroupBox* GroupBox3;
    QPushButton* Button19;
    QPushButton* Button22;
    QPushButton* Button20;
    QPushButton* Button21;
    QPushButton* Button26;
    QPushButton* Button25;
    QLineEdit* Edit12;
    QPushButton* Button27;
    QPushButton* ButtonUndo;
    ImageBox* Image4;
    std::vector<PixelSegment> shownOutlines_;
    QString shapePrefix_ = QStringLiteral("Bod");
    QString selectedPrefix_ = QStringLiteral("Selected: ");
    QString selectedCount_ = QStringLiteral("0");
};

} // namespace pathscope
