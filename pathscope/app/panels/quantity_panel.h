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
    // After the first file.
    void EnableAnalysis();

  signals:
    void QuantityClicked(int item); // RadioGroup2
    void TrajectoriesClicked();     // CheckBox1
    void SmoothedClicked();         // CheckBox7
    void RadialClicked();           // CheckBox9

  private:
    RadioGroup* RadioGroup2;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox7;
    QCheckBox* CheckBox9;
};

} // namespace pathscope::app::panels
