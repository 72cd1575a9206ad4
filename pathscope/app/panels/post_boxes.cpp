/*
 * Two small input boxes, each with text fields and one button whose click is passed on as a
 * signal. The fields are neither parsed nor checked here: the receiver of ConvertClicked or
 * ReplaceClicked reads the texts and has to handle empty or non-numeric input.
 */
#include "pathscope/app/panels/post_boxes.h"

#include "pathscope/app/panels/control_makers.h"

#include <QGridLayout>

namespace pathscope::app::panels {

RadialPanel::RadialPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel9"));
    setFrameShape(QFrame::StyledPanel);
    auto* centre = new QGridLayout(this);
    // The centre starts at (0, 5500), and these texts are returned as they stand until the user
    // types others.
    Edit30 = Edit(this, "Edit30", QStringLiteral("0"));
    Edit31 = Edit(this, "Edit31", QStringLiteral("5500"));
    Button30 = Button(this, "Button30", QStringLiteral("Radial coord.: (x,y) - >(r,fi)"));
    centre->addWidget(Label(this, "Label36", QStringLiteral("centre")), 0, 0);
    centre->addWidget(Edit30, 0, 1);
    centre->addWidget(Edit31, 0, 2);
    centre->addWidget(Button30, 1, 0, 1, 3);
    connect(Button30, &QPushButton::clicked, this, &RadialPanel::ConvertClicked);
}

QString RadialPanel::CentreXText() const {
    return Edit30->text();
}

QString RadialPanel::CentreYText() const {
    return Edit31->text();
}

RadiiBox::RadiiBox(QWidget* parent) : QGroupBox(QStringLiteral("Radii of sedimented p."), parent) {
    setObjectName(QStringLiteral("GroupBox1"));
    auto* radii = new QGridLayout(this);
    // The three constants start empty; ShowValues is what fills them, so Values called earlier
    // returns empty strings.
    Edit25 = Edit(this, "Edit25", QString());
    Edit26 = Edit(this, "Edit26", QString());
    Edit27 = Edit(this, "Edit27", QString());
    Button9 = Button(this, "Button9", QStringLiteral("Replace a3D by R"));
    radii->addWidget(Label(this, "Label30", QStringLiteral("mi")), 0, 0);
    radii->addWidget(Edit25, 0, 1);
    radii->addWidget(Label(this, "Label31", QStringLiteral("ro of helium")), 1, 0);
    radii->addWidget(Edit26, 1, 1);
    radii->addWidget(Label(this, "Label32", QStringLiteral("ro of particles")), 2, 0);
    radii->addWidget(Edit27, 2, 1);
    radii->addWidget(Button9, 3, 0, 1, 2);
    connect(Button9, &QPushButton::clicked, this, &RadiiBox::ReplaceClicked);
}

RadiiTexts RadiiBox::Values() const {
    // The order must follow the members of RadiiTexts. All three are strings, so a swapped pair
    // would still compile.
    return {Edit25->text(), Edit26->text(), Edit27->text()};
}

// Overwrites whatever the user has typed. Setting the texts does not send ReplaceClicked, which
// comes from Button9 alone.
void RadiiBox::ShowValues(const RadiiTexts& t) {
    Edit25->setText(t.viscosity);
    Edit26->setText(t.heliumDensity);
    Edit27->setText(t.particleDensity);
}

} // namespace pathscope::app::panels
