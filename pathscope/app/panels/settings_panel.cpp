/*
 * Builds a fixed-width column of controls once, in the constructor, and afterwards acts as a thin
 * layer over them: user actions leave as signals, and callers read or write the controls through
 * the methods. Texts pass through unparsed, so judging what was typed is the caller's task. The
 * analysis controls start disabled or hidden until EnableAnalysis. A computation calls
 * ShowProgress first, then StepProgress for each step done, and HideProgress at the end.
 */
#include "pathscope/app/panels/settings_panel.h"

#include "pathscope/app/panels/control_makers.h"
#include "pathscope/widgets/radio_group.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>

namespace pathscope::app::panels {

// Both passed widgets must be non-null: the constructor dereferences them and takes them in as
// children.
SettingsPanel::SettingsPanel(QWidget* radialPanel, QWidget* radiiBox, QWidget* parent)
    : QWidget(parent), radialPanel_(radialPanel), radiiBox_(radiiBox) {
    setFixedWidth(184);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    // The next free grid row. The increment sits on the last widget of a row, so Button1 and
    // Button5 share row 0 and the first edit lands in row 1.
    int row = 0;

    Button1 = Button(this, "Button1", QStringLiteral("Button1"));
    Button5 = Button(this, "Button5", QStringLiteral("Button5"));
    grid->addWidget(Button1, row, 0);
    grid->addWidget(Button5, row++, 1);

    // Captures row by reference, so each call moves the shared counter on: Edit1 goes to row 1 and
    // the offsets to row 5. The left alignment keeps a control at its own width instead of
    // stretching it over the cell.
    const auto addEditRow = [&](QLabel* label, QWidget* control) {
        label->setWordWrap(true);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row++, 1, Qt::AlignLeft);
    };
    Edit1 = Edit(this, "Edit1", QStringLiteral("1"));
    addEditRow(Label(this, "Label1", QStringLiteral("Meritko (1 pix = ... um)")), Edit1);
    Edit2 = Edit(this, "Edit2", QStringLiteral("1"));
    addEditRow(Label(this, "Label2", QStringLiteral("Label2")), Edit2);
    Edit3 = Edit(this, "Edit3", QStringLiteral("20"));
    addEditRow(Label(this, "Label3", QStringLiteral("Label3")), Edit3);
    CheckBox2 = Check(this, "CheckBox2", QString());
    addEditRow(Label(this, "Label5", QStringLiteral("Label5")), CheckBox2);
    // Two edits have to fit in one grid cell, so they get a container with a layout of its own.
    auto* offsets = new QWidget(this);
    auto* offsetsLine = new QHBoxLayout(offsets);
    offsetsLine->setContentsMargins(0, 0, 0, 0);
    offsetsLine->setSpacing(4);
    Edit5 = Edit(offsets, "Edit5", QStringLiteral("Edit5"), 42);
    Edit6 = Edit(offsets, "Edit6", QStringLiteral("Edit6"), 42);
    offsetsLine->addWidget(Edit5);
    offsetsLine->addWidget(Edit6);
    addEditRow(Label(this, "Label6", QStringLiteral("Label6")), offsets);

    RadioGroup1 = new RadioGroup(
        QStringLiteral("RadioGroup1"), QStringLiteral("Jazyk"),
        {QStringLiteral("Česky"), QStringLiteral("Italsky"), QStringLiteral("Anglicky")}, 2, this);
    grid->addWidget(RadioGroup1, row++, 0, 1, 2);

    Panel5 = Named(new QFrame(this), "Panel5");
    Panel5->setFrameShape(QFrame::StyledPanel);
    auto* progressLine = new QHBoxLayout(Panel5);
    progressLine->setContentsMargins(3, 3, 3, 3);
    ProgressBar1 = Named(new QProgressBar(Panel5), "ProgressBar1");
    // The upper end only holds until ShowProgress sets the real length; the lower end stays 0 from
    // here on.
    ProgressBar1->setRange(0, 10);
    ProgressBar1->setValue(0);
    progressLine->addWidget(ProgressBar1, 1);
    ButtonCancel = Button(Panel5, "ButtonCancel", QStringLiteral("Cancel"));
    progressLine->addWidget(ButtonCancel);
    KeepPlace(Panel5);
    Panel5->hide();
    grid->addWidget(Panel5, row++, 0, 1, 2);

    // The counts appear with the first file; before it there is nothing to count.
    Label21 = Label(this, "Label21", QString());
    Label22 = Label(this, "Label22", QString());
    grid->addWidget(Label21, row++, 0, 1, 2);
    grid->addWidget(Label22, row++, 0, 1, 2);

    Button13 = Button(this, "Button13", QStringLiteral("filtr"));
    Button12 = Button(this, "Button12", QStringLiteral("OpenGl"));
    Button11 = Button(this, "Button11", QStringLiteral("Korelace"));
    Button15 = Button(this, "Button15", QStringLiteral("MaskEditor"));
    Button7 = Button(this, "Button7", QStringLiteral("Smoothing"));
    Button31 = Button(this, "Button31", QStringLiteral("Lagrangian statistics"));
    grid->addWidget(Button13, row, 0);
    grid->addWidget(Button12, row++, 1);
    grid->addWidget(Button11, row, 0);
    grid->addWidget(Button15, row++, 1);
    grid->addWidget(Button7, row++, 0);
    grid->addWidget(Button31, row++, 0, 1, 2);
    KeepPlace(Button12);

    // Reparenting hands ownership to this panel, which deletes both widgets with itself.
    radialPanel_->setParent(this);
    grid->addWidget(radialPanel_, row++, 0, 1, 2);
    radiiBox_->setParent(this);
    grid->addWidget(radiiBox_, row++, 0, 1, 2);
    // By now row is one past the last one used, so this empty row takes the spare height and the
    // controls stay together at the top.
    grid->setRowStretch(row, 1);

    // An explicit hide is needed: without it these children would appear together with the panel.
    radialPanel_->hide();
    radiiBox_->hide();
    Button12->hide();
    // The same six buttons are listed in EnableAnalysis; one added only here would stay disabled.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button5, Button7, Button11, Button13, Button15, Button31})
        w->setEnabled(false);

    // Signals are forwarded straight to signals. The sources chosen for the edits and the check
    // box fire on user input, not on setText or setChecked, so the Show methods can fill those
    // controls without setting off a recomputation.
    connect(Button1, &QPushButton::clicked, this, &SettingsPanel::LoadClicked);
    connect(Button5, &QPushButton::clicked, this, &SettingsPanel::AppendClicked);
    connect(Edit1, &QLineEdit::returnPressed, this, &SettingsPanel::ScaleEntered);
    connect(Edit2, &QLineEdit::returnPressed, this, &SettingsPanel::FrameIntervalEntered);
    connect(Edit3, &QLineEdit::returnPressed, this, &SettingsPanel::BinCountEntered);
    connect(CheckBox2, &QCheckBox::clicked, this, &SettingsPanel::TurnAxesClicked);
    connect(RadioGroup1, &RadioGroup::Clicked, this, &SettingsPanel::LanguageClicked);
    connect(Button13, &QPushButton::clicked, this, &SettingsPanel::FilterPanelClicked);
    connect(Button12, &QPushButton::clicked, this, &SettingsPanel::View3DPanelClicked);
    connect(Button11, &QPushButton::clicked, this, &SettingsPanel::CorrelationPanelClicked);
    connect(Button15, &QPushButton::clicked, this, &SettingsPanel::MaskEditorClicked);
    connect(Button7, &QPushButton::clicked, this, &SettingsPanel::SmoothingPanelClicked);
    connect(ButtonCancel, &QPushButton::clicked, this, &SettingsPanel::CancelClicked);
    connect(Button31, &QPushButton::clicked, this, &SettingsPanel::LagrangianPanelClicked);
}

// The order must match the fields of KinematicsTexts: four of them are strings, so a swapped pair
// would still compile. Text typed but not yet confirmed with Enter is included.
KinematicsTexts SettingsPanel::Kinematics() const {
    return {Edit1->text(), Edit2->text(), Edit5->text(), Edit6->text(), CheckBox2->isChecked()};
}

void SettingsPanel::ShowKinematics(const KinematicsTexts& t) {
    Edit1->setText(t.scale);
    Edit2->setText(t.frameInterval);
    Edit5->setText(t.offsetX);
    Edit6->setText(t.offsetY);
    CheckBox2->setChecked(t.turnAxes);
}

QString SettingsPanel::BinCountText() const {
    return Edit3->text();
}

void SettingsPanel::ShowBinCountText(const QString& text) {
    Edit3->setText(text);
}

int SettingsPanel::Language() const {
    return RadioGroup1->ItemIndex();
}

void SettingsPanel::ShowLanguage(int language) {
    RadioGroup1->SetItemIndex(language);
}

// Disabled edits keep their text, and Kinematics still returns it.
void SettingsPanel::SetOffsetsEnabled(bool enabled) {
    Edit5->setEnabled(enabled);
    Edit6->setEnabled(enabled);
}

// Changes the tick alone; the offset edits are switched separately through SetOffsetsEnabled.
void SettingsPanel::ShowTurnAxes(bool turned) {
    CheckBox2->setChecked(turned);
}

void SettingsPanel::ShowProgress(int steps) {
    // Back to 0 before the new length, so that the bar never passes through a value outside it.
    ProgressBar1->setValue(0);
    // With 0 steps both ends of the range are 0, which Qt shows as a busy indicator without a
    // percentage.
    ProgressBar1->setMaximum(steps);
    Panel5->show();
}

// The bar keeps its value and length while hidden, so they can still be read after the
// computation.
void SettingsPanel::HideProgress() {
    Panel5->hide();
}

// QProgressBar ignores a value beyond its maximum: with 5 steps, a sixth call asks for 6 and the
// bar stays at 5.
void SettingsPanel::StepProgress() {
    ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void SettingsPanel::SetCancelCaption(const QString& text) {
    ButtonCancel->setText(text);
}

QWidget* SettingsPanel::ProgressPanel() const {
    return Panel5;
}

void SettingsPanel::ShowTrajectoryCount(const QString& text) {
    Label21->setText(text);
}

void SettingsPanel::ShowSelectedCount(const QString& text) {
    Label22->setText(text);
}

// Calling it again changes nothing, so it may run after every load.
void SettingsPanel::EnableAnalysis() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button5, Button13, Button11, Button15, Button7, Button31})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Button12, radialPanel_, radiiBox_})
        w->show();
}

// Looks the button up by object name among all descendants, so ButtonCancel inside Panel5 is found
// too. An unknown name gives an empty string.
QString SettingsPanel::CaptionOf(const char* button) const {
    const auto* b = findChild<QPushButton*>(QString::fromLatin1(button));
    return b ? b->text() : QString();
}

} // namespace pathscope::app::panels
