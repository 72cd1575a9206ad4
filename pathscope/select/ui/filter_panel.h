#pragma once
// Panel4, the filter panel: one row per selection criterion, its check box FCBi first, then
// the edits and choosers of that criterion, and Button14 ("OK") at the bottom.
//
// The panel only holds the controls. The window reads them in the order its handlers need
// (each handler stops at the first edit that is not a number) and keeps the settings.

#include <QDockWidget>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pathscope {

class FilterPanel : public QDockWidget {
    Q_OBJECT
  public:
    // `quantityNames`: the 29 quantity labels, item k naming column k + 5 (ComboBox3's list).
    FilterPanel(const QStringList& quantityNames, QWidget* parent = nullptr);

    // FCB0..FCB9, the check boxes of criteria 0..9.
    QCheckBox* FCB(int criterion) const { return fcb_[static_cast<std::size_t>(criterion)]; }
    // Whether each FCBi is ticked.
    std::array<bool, 10> Ticks() const;

    // Replaces ComboBox3's list, keeping the text it shows but choosing no item.
    void SetQuantityNames(const QStringList& names);

    // Criterion 0: minimum trajectory length (integer).
    QCheckBox* FCB0;
    QLineEdit* Edit4;
    // Criterion 1: largest zeroth moment.
    QCheckBox* FCB1;
    QLineEdit* Edit9;
    // Criterion 2: frame window of the two scroll bars on the 3D panel.
    QCheckBox* FCB2;
    // Criterion 3: below ("<") or from (">=") the centre of the picked histogram bin.
    QCheckBox* FCB3;
    QComboBox* ComboBox1;
    // Criterion 4: value range of a chosen quantity.
    QCheckBox* FCB4;
    QComboBox* ComboBox3;
    QLineEdit* Edit10;
    QPushButton* Button28;
    QLineEdit* Edit19;
    QLabel* Label4; // smallest and largest selected value of the chosen quantity
    // Criterion 5: shares of upward and downward steps.
    QCheckBox* FCB5;
    QComboBox* ComboBox4;
    QLabel* Label23;
    QLineEdit* Edit11;
    QLabel* Label16;
    // Criterion 6: inside or outside a mask.
    QCheckBox* FCB6;
    QComboBox* ComboBox5;
    QComboBox* ComboBox8;
    // Criterion 7: straight-line measure (radius, threshold).
    QCheckBox* FCB7;
    QLabel* Label14;
    QLineEdit* Edit7;
    QLabel* Label15;
    QLineEdit* Edit8;
    QCheckBox* CheckBox4;
    // Criterion 8: density of pixels (side of the test square, threshold).
    QCheckBox* FCB8;
    QLabel* Label25;
    QLineEdit* Edit20;
    QLabel* Label26;
    QLineEdit* Edit21;
    QCheckBox* CheckBox5;
    // Criterion 9: share of the trajectory on one pixel row or column.
    QCheckBox* FCB9;
    QLabel* Label27;
    QLineEdit* Edit22;
    QCheckBox* CheckBox6;

    QPushButton* Button14;

  private:
    std::array<QCheckBox*, 10> fcb_{};
};

} // namespace pathscope
