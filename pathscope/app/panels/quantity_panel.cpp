/*
 * Holds the choice of quantity and the three check boxes that select the tables, and reports user
 * clicks as signals. The panel keeps no copy of the choice: Item and Ticks read the controls at
 * the moment of the call. Enabling goes in steps, EnableAnalysis for the quantity and CheckBox1,
 * separate calls for the smoothed and radial boxes. The captions of those two are composed from
 * stored texts and flags.
 */
#include "pathscope/app/panels/quantity_panel.h"

#include "pathscope/app/panels/control_makers.h"
#include "pathscope/core/track_table.h"
#include "pathscope/widgets/radio_group.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace pathscope::app::panels {

QuantityPanel::QuantityPanel(const QStringList& quantityNames, QWidget* parent) : QWidget(parent) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("RadioGroup2"), quantityNames,
                                 col::QuantityCount, this);
    // An item is chosen from the start, though the group is disabled; under the header's rule item
    // 0 stands for column 5.
    RadioGroup2->SetItemIndex(0);
    RadioGroup2->setEnabled(false);
    box->addWidget(RadioGroup2);
    box->addStretch(1);
    // Child of this panel but not added to its layout: the window takes it through TableBoxes and
    // has to place it.
    tableBoxes_ = new QWidget(this);
    auto* boxes = new QHBoxLayout(tableBoxes_);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(8);
    CheckBox1 = Check(tableBoxes_, "CheckBox1", QStringLiteral("CheckBox1"));
    CheckBox7 = Check(tableBoxes_, "CheckBox7", QStringLiteral("Smoothed"));
    CheckBox9 = Check(tableBoxes_, "CheckBox9", QStringLiteral("Radial coord."));
    for (QCheckBox* c : {CheckBox1, CheckBox7, CheckBox9}) {
        c->setEnabled(false);
        boxes->addWidget(c);
    }
    boxes->addStretch(1);

    connect(RadioGroup2, &RadioGroup::Clicked, this, &QuantityPanel::QuantityClicked);
    connect(CheckBox1, &QCheckBox::clicked, this, &QuantityPanel::TrajectoriesClicked);
    connect(CheckBox7, &QCheckBox::clicked, this, &QuantityPanel::SmoothedClicked);
    connect(CheckBox9, &QCheckBox::clicked, this, &QuantityPanel::RadialClicked);
}

int QuantityPanel::Item() const {
    return RadioGroup2->ItemIndex();
}

QString QuantityPanel::ChosenText() const {
    return RadioGroup2->ChosenText();
}

QStringList QuantityPanel::Items() const {
    return RadioGroup2->Items();
}

QString QuantityPanel::ItemText(int item) const {
    return RadioGroup2->ItemText(item);
}

void QuantityPanel::SetItemText(int item, const QString& text) {
    RadioGroup2->SetItemText(item, text);
}

bool QuantityPanel::QuantityEnabled() const {
    return RadioGroup2->isEnabled();
}

// Reports the ticks whether or not the boxes are enabled, so a box that is disabled but checked
// still counts as true.
QuantityTicks QuantityPanel::Ticks() const {
    return {CheckBox1->isChecked(), CheckBox7->isChecked(), CheckBox9->isChecked()};
}

// Sets both states together, so a box can be unticked as it is disabled. setChecked does not emit
// clicked, so no SmoothedClicked follows and the caller must redraw what depends on the tick.
void QuantityPanel::SetSmoothedBox(bool enabled, bool checked) {
    CheckBox7->setChecked(checked);
    CheckBox7->setEnabled(enabled);
}

void QuantityPanel::SetRadialBox(bool enabled, bool checked) {
    CheckBox9->setChecked(checked);
    CheckBox9->setEnabled(enabled);
}

void QuantityPanel::EnableSmoothed() {
    CheckBox7->setEnabled(true);
}

void QuantityPanel::EnableRadial() {
    CheckBox9->setEnabled(true);
}

// The earlier flags are left alone, so new captions, for instance in another language, keep the
// mark where it was shown.
void QuantityPanel::SetBoxCaptions(const QString& smoothed, const QString& radial, const QString& earlier) {
    smoothedCaption_ = smoothed;
    radialCaption_ = radial;
    earlierCaption_ = earlier;
    ShowBoxCaptions();
}

void QuantityPanel::ShowEarlier(bool smoothed, bool radial) {
    smoothedEarlier_ = smoothed;
    radialEarlier_ = radial;
    ShowBoxCaptions();
}

// Builds each caption from its parts instead of appending to the text shown, so repeated calls
// can't double the mark. With the default texts, smoothedEarlier_ gives "Smoothed (earlier)", and
// clearing it gives "Smoothed" again.
void QuantityPanel::ShowBoxCaptions() {
    CheckBox7->setText(smoothedEarlier_ ? smoothedCaption_ + earlierCaption_ : smoothedCaption_);
    CheckBox9->setText(radialEarlier_ ? radialCaption_ + earlierCaption_ : radialCaption_);
}

// CheckBox7 and CheckBox9 are left as they are; they have their own enabling calls.
void QuantityPanel::EnableAnalysis() {
    RadioGroup2->setEnabled(true);
    CheckBox1->setEnabled(true);
}

} // namespace pathscope::app::panels
