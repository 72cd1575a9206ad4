/*
 * Lays out the five export buttons in two columns and turns each click into a signal of its own,
 * leaving the exporting to whoever is connected. The buttons start hidden or disabled, and
 * EnableAnalysis releases them together.
 */
#include "pathscope/app/panels/export_buttons.h"

#include "pathscope/app/panels/control_makers.h"

#include <QGridLayout>

namespace pathscope::app::panels {

ExportButtons::ExportButtons(QWidget* parent) : QWidget(parent) {
    auto* exports = new QGridLayout(this);
    exports->setContentsMargins(0, 0, 0, 0);
    exports->setHorizontalSpacing(6);
    exports->setVerticalSpacing(4);
    Button8 = Button(this, "Button8", QStringLiteral("Button8"));
    Button4 = Button(this, "Button4", QStringLiteral("Button4"));
    Button10 = Button(this, "Button10", QStringLiteral("Button10"));
    Button2 = Button(this, "Button2", QStringLiteral("Button2"));
    Button3 = Button(this, "Button3", QStringLiteral("Button3"));
    exports->addWidget(Button8, 0, 0);
    exports->addWidget(Button4, 1, 0);
    exports->addWidget(Button10, 2, 0);
    exports->addWidget(Button2, 0, 1);
    exports->addWidget(Button3, 1, 1);
    // The empty third column takes the spare width, so the two button columns stay together at the
    // left.
    exports->setColumnStretch(2, 1);
    // Button8 starts hidden while the others are only disabled. Its cell stays reserved, so
    // Button4 and Button10 don't move when EnableAnalysis shows it.
    KeepPlace(Button8);
    Button8->hide();
    for (QPushButton* b : {Button2, Button3, Button4, Button10})
        b->setEnabled(false);

    connect(Button8, &QPushButton::clicked, this, &ExportButtons::SummaryClicked);
    connect(Button4, &QPushButton::clicked, this, &ExportButtons::SelectionClicked);
    connect(Button10, &QPushButton::clicked, this, &ExportButtons::BigParticlesClicked);
    connect(Button2, &QPushButton::clicked, this, &ExportButtons::HistogramClicked);
    connect(Button3, &QPushButton::clicked, this, &ExportButtons::FiveHistogramsClicked);
}

// There is no way back: nothing in this class disables the buttons again or hides Button8.
// Repeated calls change nothing.
void ExportButtons::EnableAnalysis() {
    for (QPushButton* b : {Button2, Button3, Button4, Button10})
        b->setEnabled(true);
    Button8->show();
}

} // namespace pathscope::app::panels
