#pragma once
// The window's left column: loading (Button1, Button5), the parameters of the kinematics
// (Edit1 scale, Edit2 frame interval, CheckBox2 turned axes with the offsets Edit5, Edit6), the
// number of histogram bins (Edit3), the language (RadioGroup1), the progress of a long
// computation with its Cancel (Panel5),
// the trajectory counts (Label21, Label22) and the buttons that open the panels. The radial
// centre (Panel9) and the radii (GroupBox1) stand at its foot.

#include "pathscope/core/derived.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace pathscope {
class RadioGroup;
}

namespace pathscope::app::panels {

// The texts of the kinematics' parameters as typed.
struct KinematicsTexts {
    QString scale;         // Edit1, micrometres per pixel
    QString frameInterval; // Edit2
    QString offsetX;       // Edit5, pixels
    QString offsetY;       // Edit6
    bool turnAxes = false; // CheckBox2
};

class SettingsPanel : public QWidget {
    Q_OBJECT
  public:
    SettingsPanel(QWidget* radialPanel, QWidget* radiiBox, QWidget* parent = nullptr);

    KinematicsTexts Kinematics() const;
    void ShowKinematics(const KinematicsTexts& texts);
    QString BinCountText() const; // Edit3
    void ShowBinCountText(const QString& text);
    int Language() const; // RadioGroup1
    void ShowLanguage(int language);
    void SetOffsetsEnabled(bool enabled); // Edit5, Edit6 follow CheckBox2
    void ShowTurnAxes(bool turned);       // CheckBox2

    // Panel5 with the progress bar at 0 of `steps` and ButtonCancel, for the time of a long
    // computation.
    void ShowProgress(int steps);
    void HideProgress();
    void StepProgress();
    void SetCancelCaption(const QString& text);
    // Panel5, the one part of the window that takes input while a computation runs.
    QWidget* ProgressPanel() const;
    void ShowTrajectoryCount(const QString& text); // Label21
    void ShowSelectedCount(const QString& text);   // Label22
    // After the first file: the buttons that work on data.
    void EnableAnalysis();
    QString CaptionOf(const char* button) const;

  signals:
    void LoadClicked();            // Button1
    void AppendClicked();          // Button5
    void ScaleEntered();           // Edit1
    void FrameIntervalEntered();   // Edit2
    void BinCountEntered();        // Edit3
    void TurnAxesClicked();        // CheckBox2
    void LanguageClicked(int item); // RadioGroup1
    void FilterPanelClicked();     // Button13
    void View3DPanelClicked();     // Button12
    void CorrelationPanelClicked(); // Button11
    void MaskEditorClicked();      // Button15
    void SmoothingPanelClicked();  // Button7
    void CancelClicked();          // ButtonCancel
    void LagrangianPanelClicked(); // Button31

  private:
    QPushButton* Button1;
    QPushButton* Button5;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QCheckBox* CheckBox2;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    RadioGroup* RadioGroup1;
    QFrame* Panel5;
    QProgressBar* ProgressBar1;
    QPushButton* ButtonCancel;
    QLabel* Label21;
    QLabel* Label22;
    QPushButton* Button13;
    QPushButton* Button12;
    QPushButton* Button11;
    QPushButton* Button15;
    QPushButton* Button7;
    QPushButton* Button31;
    QWidget* radialPanel_;
    QWidget* radiiBox_;
};

} // namespace pathscope::app::panels
