/*
 * Lays radio buttons out in columns and addresses them by item index, which is also their id in
 * the QButtonGroup. The group knows which button is checked; chosen_ repeats that index so that a
 * click can be compared with the choice before it. Rebuild() creates the buttons for the
 * constructor and for a list of another length, while a list of equal length only changes the
 * texts.
 */
#include "pathscope/widgets/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace pathscope {

RadioGroup::RadioGroup(const QString& objectName, const QString& caption, const QStringList& items, int rows,
                       QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), layout_(new QGridLayout(this)),
      rows_(rows < 1 ? 1 : rows) {
    setObjectName(objectName);
    layout_->setContentsMargins(6, 4, 6, 4);
    layout_->setHorizontalSpacing(8);
    layout_->setVerticalSpacing(0);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
        if (index == chosen_) return;
        // Stored before the signal, so that a SetItemIndex() call made by a receiver is not
        // overwritten afterwards.
        chosen_ = index;
        emit Clicked(index);
    });
    Rebuild(items);
}

int RadioGroup::ItemIndex() const {
    return group_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    // An index without a button counts as -1: with three items, 5 clears the choice.
    chosen_ = group_->button(index) ? index : -1;
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; clearing needs the exclusivity off briefly.
    if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

int RadioGroup::Count() const {
    return static_cast<int>(group_->buttons().size());
}

QStringList RadioGroup::Items() const {
    QStringList items;
    for (int i = 0; i < Count(); ++i)
        items << ItemText(i);
    return items;
}

QString RadioGroup::ItemText(int index) const {
    const QAbstractButton* b = group_->button(index);
    return b ? b->text() : QString();
}

QString RadioGroup::ChosenText() const {
    return ItemText(ItemIndex());
}

void RadioGroup::SetItemText(int index, const QString& text) {
    if (QAbstractButton* b = group_->button(index)) b->setText(text);
}

void RadioGroup::SetItems(const QStringList& items) {
    if (items.size() == Count()) {
        for (int i = 0; i < Count(); ++i)
            SetItemText(i, items[i]);
        return;
    }
    // Read before Rebuild() deletes the buttons, and the checked state with them.
    const int chosen = ItemIndex();
    Rebuild(items);
    // With item 2 chosen, a new list of two items clears the choice; item 1 would stay chosen.
    SetItemIndex(chosen < Count() ? chosen : -1);
}

QRadioButton* RadioGroup::Button(int index) const {
    return qobject_cast<QRadioButton*>(group_->button(index));
}

void RadioGroup::Rebuild(const QStringList& items) {
    // buttons() returns a list by value, so removing buttons from the group does not disturb the
    // loop.
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName() + QStringLiteral("_item") + QString::number(i));
        group_->addButton(b, i);
        // With two rows, item 3 lands in row 1, column 1.
        layout_->addWidget(b, i % rows_, i / rows_);
    }
}

} // namespace pathscope
