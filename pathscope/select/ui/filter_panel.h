#pragma once
// Panel4, the filter panel: one row per selection criterion, its check box FCBi first, then
// the edits and choosers of that criterion, and Button14 ("OK") at the bottom.
//
// The panel converts between its controls and plain values: Values() gives what it shows
// (ticks, edit texts, chosen items), the Show... calls put results on it, and each control
// event is a signal of its own. The window decides what an event does; the order in which the
// edits are read is in filter_edits.h.

#include "pathscope/select/filter_edits.h"

#include <QDockWidget>
#include <QStringList>

#include <array>
#include <string>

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

    FilterPanelValues Values() const;
    bool IsTicked(int criterion) const;
    // FCB0..FCB9 ticked as `ticks` says (no click is signalled).
    void ShowTicks(const std::array<bool, criterion::Count>& ticks);
    // The texts of the chosen items (empty where none is chosen) and Button28's caption, as the
    // export header quotes them.
    struct ChosenTexts {
        std::string ComboBox1, ComboBox3, ComboBox4, ComboBox5, ComboBox8, Button28;
    };
    ChosenTexts Chosen() const;

    // The texts the settings file keeps: Edit7, Edit8, Edit20, Edit21, Edit22.
    struct StoredTexts {
        QString Edit7, Edit8, Edit20, Edit21, Edit22;
    };
    StoredTexts Stored() const;
    void SetStored(const StoredTexts& texts);

    // Renames ComboBox3's items; the chosen item stays chosen.
    void SetQuantityNames(const QStringList& names);
    // Renames item `item` of ComboBox3 in place; the chosen item stays chosen.
    void SetQuantityName(int item, const QString& name);
    // The sixteen mask names of ComboBox5, none chosen.
    void SetMaskNames(const QStringList& names);
    void SetBinDirection(int comboBox1Index);
    // Label4: the smallest and largest selected value of the range criterion's quantity.
    void ShowRangeBounds(const QString& text);
    // Button28's caption: "<=x<=" or "not(<=x<=)".
    void ShowRangeInverted(bool inverted);
    // Label16 names the share the chosen one of ComboBox4 is compared with.
    void ShowComparedShare(int comboBox4Index);
    // Label16 again after ComboBox4's items were renamed.
    void RenameComparedShare();

  signals:
    void CriterionClicked(int criterion); // FCB0..FCB9
    void OkClicked();                     // Button14
    void LengthOrMomentEntered();         // Enter in Edit4 or Edit9
    void BinDirectionChosen();            // ComboBox1
    void RangeQuantityChosen();           // ComboBox3
    void RangeEntered();                  // Enter in Edit10 or Edit19
    void InvertClicked();                 // Button28
    void UpDownChosen();                  // ComboBox4
    void UpDownEntered();                 // Enter in Edit11
    void MaskChosen();                    // ComboBox5 or ComboBox8
    void StraightLineRadiusEntered();     // Enter in Edit7
    void StraightLineMinEntered();        // Enter in Edit8
    void DensitySquareEntered();          // Enter in Edit20
    void DensityMinEntered();             // Enter in Edit21
    void AxisRepeatMinEntered();          // Enter in Edit22
    void SeeClicked();                    // CheckBox4, CheckBox5 or CheckBox6

  private:
    void Connect();

    std::array<QCheckBox*, criterion::Count> fcb_{};
    QLineEdit* Edit4;
    QLineEdit* Edit9;
    QComboBox* ComboBox1;
    QComboBox* ComboBox3;
    QLineEdit* Edit10;
    QPushButton* Button28;
    QLineEdit* Edit19;
    QLabel* Label4;
    QComboBox* ComboBox4;
    QLabel* Label23;
    QLineEdit* Edit11;
    QLabel* Label16;
    QComboBox* ComboBox5;
    QComboBox* ComboBox8;
    QLabel* Label14;
    QLineEdit* Edit7;
    QLabel* Label15;
    QLineEdit* Edit8;
    QCheckBox* CheckBox4;
    QLabel* Label25;
    QLineEdit* Edit20;
    QLabel* Label26;
    QLineEdit* Edit21;
    QCheckBox* CheckBox5;
    QLabel* Label27;
    QLineEdit* Edit22;
    QCheckBox* CheckBox6;
    QPushButton* Button14;
};

} // namespace pathscope
