#pragma once
// The quantity shown (RadioGroup2: item k is column k + 5) and the tables the views read:
// CheckBox1 over trajectories instead of points, CheckBox7 the smoothed tables, CheckBox9 the
// radial tables.

#include <QStringList>
#include <QWidget>

class QCheckBox;

namespace pathscope {
class RadioGroup;
}

namespace pathscope::app::panels {

struct QuantityTicks {
    bool trajectories = false; // CheckBox1
    bool smoothed = false;     // CheckBox7
    bool radial = false;       // CheckBox9
};

class QuantityPanel : public QWidget {
    Q_OBJECT
  public:
    QuantityPanel(const QStringList& quantityNames, QWidget* parent = nullptr);

    int Item() const;
    QString ChosenText() const;
    QStringList Items() const;
    QString ItemText(int item) const;
    void SetItemText(int item, const QString& text);
    bool QuantityEnabled() const;
    QuantityTicks Ticks() const;
    void SetSmoothedBox(bool enabled, bool checked);
    void SetRadialBox(bool enabled, bool checked);
    void EnableSmoothed();
    void EnableRadial();
    // The captions of CheckBox7 and CheckBox9, and what follows them while their tables are
    // from an earlier scale or time step.
    void SetBoxCaptions(const QString& smoothed, const QString& radial, const QString& earlier);
    void ShowEarlier(bool smoothed, bool radial);
    // After the first file.
    void EnableAnalysis();
    // CheckBox1, CheckBox7 and CheckBox9 in a row, for the window to place (under the export
    // buttons, where the column has room for them).
    QWidget* TableBoxes() const { return tableBoxes_; }

  signals:
    void QuantityClicked(int item); // RadioGroup2
    void TrajectoriesClicked();     // CheckBox1
    void SmoothedClicked();         // CheckBox7
    void RadialClicked();           // CheckBox9

  private:
    RadioGroup* RadioGroup2;
    QWidget* tableBoxes_;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox7;
    QCheckBox* CheckBox9;
    QString smoothedCaption_ = QStringLiteral("Smoothed");
    QString radialCaption_ = QStringLiteral("Radial coord.");
    QString earlierCaption_ = QStringLiteral(" (earlier)");
    bool smoothedEarlier_ = false, radialEarlier_ = false;
    void ShowBoxCaptions();
};

} // namespace pathscope::app::panels
