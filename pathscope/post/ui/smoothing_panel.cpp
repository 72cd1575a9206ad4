/*
 * Builds the panel's controls in the constructor and moves settings in and out of them. No copy of
 * the settings is kept: Values reads the button group and both edits afresh, and SetValues writes
 * to the same controls. Numbers travel as unchecked text, so a bad entry comes to light only when
 * the receiver converts it.
 */
#include "pathscope/post/ui/smoothing_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pathscope {
namespace {

// Serves as the least size of the body and as the dock's starting size.
constexpr QSize kPanelSize(385, 137);

// Returns the widget it was given, so creating, naming and storing fit in one expression; the
// object names are what findChild looks up.
template <class W> W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QString Text(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string Text(const QString& s) {
    return s.toStdString();
}

} // namespace

SmoothingPanel::SmoothingPanel(QWidget* parent) : QDockWidget(QStringLiteral("Smoothing"), parent) {
    setObjectName(QStringLiteral("Panel7"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* body = new QWidget(this);
    body->setMinimumSize(kPanelSize);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(10);

    RadioGroup5 = Named(new QGroupBox(QStringLiteral("Smoothing"), body), "RadioGroup5");
    auto* items = new QVBoxLayout(RadioGroup5);
    items->setContentsMargins(6, 4, 6, 4);
    methods_ = new QButtonGroup(this);
    methods_->setExclusive(true);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(kSmoothingMethodNames[i]), RadioGroup5);
        b->setObjectName(QStringLiteral("RadioGroup5_item") + QString::number(i));
        // The id equals the item's index in kSmoothingMethodNames, and Values later returns it as
        // Method.
        methods_->addButton(b, i);
        items->addWidget(b);
    }
    items->addStretch(1);
    grid->addWidget(RadioGroup5, 0, 0, 3, 1);

    Label28 = Named(new QLabel(QStringLiteral("Length(form 2n+1)"), body), "Label28");
    Edit23 = Named(new QLineEdit(QStringLiteral("3"), body), "Edit23");
    Label29 = Named(new QLabel(QStringLiteral("number of iterations"), body), "Label29");
    Edit24 = Named(new QLineEdit(QStringLiteral("1"), body), "Edit24");
    for (QLineEdit* e : {Edit23, Edit24})
        e->setFixedWidth(56);
    Button6 = Named(new QPushButton(QStringLiteral("OK"), body), "Button6");
    grid->addWidget(Label28, 0, 1);
    grid->addWidget(Edit23, 0, 2);
    grid->addWidget(Label29, 1, 1);
    grid->addWidget(Edit24, 1, 2);
    grid->addWidget(Button6, 2, 1, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    setWidget(body);
    resize(kPanelSize);

    // Signal to signal: a click is passed on without reading or checking the edits.
    connect(Button6, &QPushButton::clicked, this, &SmoothingPanel::OkClicked);
}

SmoothingSettings SmoothingPanel::Values() const {
    SmoothingSettings s;
    // Gives -1 while no button is checked, which is the state after construction.
    s.Method = methods_->checkedId();
    s.LengthText = Text(Edit23->text());
    s.PassesText = Text(Edit24->text());
    return s;
}

void SmoothingPanel::SetValues(const SmoothingSettings& values) {
    // The lookup yields null for an id outside the group, so -1 and any unknown method both lead
    // to no choice.
    if (QAbstractButton* b = methods_->button(values.Method)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = methods_->checkedButton()) {
        // An exclusive group keeps one button checked; choosing none needs it off briefly.
        methods_->setExclusive(false);
        checked->setChecked(false);
        methods_->setExclusive(true);
    }
    Edit23->setText(Text(values.LengthText));
    Edit24->setText(Text(values.PassesText));
}

} // namespace pathscope
