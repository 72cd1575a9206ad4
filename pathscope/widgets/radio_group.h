#pragma once
// A captioned group of radio buttons addressed by item index, as the window's choosers are:
// one item chosen at most, -1 for none, items renamed in place without losing the choice.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace pathscope {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    // `rows` items per column; the items fill the columns top to bottom.
    RadioGroup(const QString& objectName, const QString& caption, const QStringList& items, int rows,
               QWidget* parent = nullptr);

    int ItemIndex() const;
    // -1 clears the choice. Emits nothing: only a click is a user's choice.
    void SetItemIndex(int index);

    int Count() const;
    QStringList Items() const;
    QString ItemText(int index) const;
    // The text of the chosen item; empty when none is chosen.
    QString ChosenText() const;
    void SetItemText(int index, const QString& text);
    // Replaces the list; the chosen index stays when the new list still has it.
    void SetItems(const QStringList& items);

    QRadioButton* Button(int index) const;

  signals:
    // The user chose another item by clicking it; a click on the item already chosen changes
    // nothing and says nothing.
    void Clicked(int index);

  private:
    void Rebuild(const QStringList& items);

    QButtonGroup* group_;
    QGridLayout* layout_;
    int rows_;
    int chosen_ = -1;
};

} // namespace pathscope
