/*
 * Builds the dock panel's widgets and carries data both ways: the setters and Show methods push
 * names, states, pictures and read-outs into the controls, and Values reads the user's choices
 * back. A click only emits a signal, so the plot stays as it is until ShowPicture is called again.
 * The covariance number and its prefix are kept apart from the label, which lets ShowPicture and
 * SetCovariancePrefix run in either order.
 */
#include "pathscope/views/ui/correlation_panel.h"

#include "pathscope/views/ui/correlation_painter.h"
#include "pathscope/widgets/image_box.h"
#include "pathscope/widgets/radio_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pathscope {
namespace {

// Hands the widget back in its own type, so that creating, naming and storing it fit in one
// expression.
template <class W> W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The results and the read-out are empty until the first plot and the first mouse move: a
// caption of the label's own name would read as a result.
QLabel* Label(QWidget* parent, const char* name) {
    return Named(new QLabel(parent), name);
}

// RadioGroup3 shows its 29 names in two columns.
constexpr int kQuantityRows = 15;

} // namespace

CorrelationPanel::CorrelationPanel(const QStringList& quantityNames, QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setWindowTitle(QStringLiteral("Korelace"));
    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);

    // The copy button sits on the plot's lower right corner, over the image.
    auto* plot = Named(new QWidget(body), "Image3Area");
    // This area has no layout: the image and the button are placed by hand so that they can
    // overlap, and the fixed size keeps the outer grid from stretching it.
    plot->setFixedSize(kImageSize, kImageSize);
    Image3 = new ImageBox(QStringLiteral("Image3"), QSize(kImageSize, kImageSize), plot);
    Image3->move(0, 0);
    Button23 = Named(new QPushButton(QStringLiteral("C"), plot), "Button23");
    Button23->setFixedSize(kCopyButtonSize, kCopyButtonSize);
    // 256 - 17 = 239, so the button covers pixels 239 to 255 in both directions.
    Button23->move(kImageSize - kCopyButtonSize, kImageSize - kCopyButtonSize);
    // The image fills the whole area, so the button must be in front of it to be seen and clicked.
    Button23->raise();

    auto* results = new QVBoxLayout;
    results->setSpacing(0);
    Label19 = Label(body, "Label19");
    Label20 = Label(body, "Label20");
    Label17 = Label(body, "Label17");
    Label18 = Label(body, "Label18");
    for (QLabel* l : {Label19, Label20, Label17, Label18})
        results->addWidget(l);

    RadioGroup3 = new RadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("RadioGroup3"), quantityNames,
                                 kQuantityRows, body);
    // The first item is chosen before the connections below are made, so this cannot reach a
    // receiver as a click.
    RadioGroup3->SetItemIndex(0);
    // The quantity choice and both check boxes start disabled; the Set...Enabled methods switch
    // them on.
    RadioGroup3->setEnabled(false);
    CheckBox8 = Named(new QCheckBox(QStringLiteral("Smoothed (Y)"), body), "CheckBox8");
    CheckBox10 = Named(new QCheckBox(QStringLiteral("Radial coord."), body), "CheckBox10");
    CheckBox8->setEnabled(false);
    CheckBox10->setEnabled(false);

    auto* side = new QVBoxLayout;
    side->setSpacing(2);
    side->addWidget(RadioGroup3);
    side->addWidget(CheckBox8);
    side->addWidget(CheckBox10);
    side->addStretch(1);

    grid->addWidget(plot, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addLayout(results, 1, 0);
    // Spans rows 0 and 1, so the choices stand beside both the plot and the results.
    grid->addLayout(side, 0, 1, 2, 1);
    // Row 2 and column 2 hold nothing and take up the spare space, which keeps the controls
    // together at the upper left when the panel grows.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
    setWidget(body);
    resize(kWidth, kHeight);

    connect(RadioGroup3, &RadioGroup::Clicked, this, &CorrelationPanel::RadioGroup3Click);
    connect(Image3, &ImageBox::MouseMove, this, &CorrelationPanel::Image3MouseMove);
    connect(Button23, &QPushButton::clicked, this, &CorrelationPanel::Button23Click);
    // QCheckBox emits clicked for a user's click but not for setChecked, so ticking a box through
    // the setters stays silent; toggled would break that. The checked argument is dropped here,
    // and the state is read through Values.
    connect(CheckBox8, &QCheckBox::clicked, this, &CorrelationPanel::CheckBox8Click);
    connect(CheckBox10, &QCheckBox::clicked, this, &CorrelationPanel::CheckBox10Click);
}

CorrelationPanelValues CorrelationPanel::Values() const {
    // The values fill the struct in its declaration order. Swapping the two check boxes would
    // still compile.
    return {RadioGroup3->ItemIndex(), RadioGroup3->ChosenText().toStdString(), CheckBox8->isChecked(),
            CheckBox10->isChecked()};
}

void CorrelationPanel::SetQuantityNames(const QStringList& names) {
    RadioGroup3->SetItems(names);
}

void CorrelationPanel::SetQuantityEnabled(bool enabled) {
    RadioGroup3->setEnabled(enabled);
}

void CorrelationPanel::SetQuantityName(int item, const QString& name) {
    RadioGroup3->SetItemText(item, name);
}

void CorrelationPanel::SetSmoothedYChecked(bool checked) {
    CheckBox8->setChecked(checked);
}

void CorrelationPanel::SetRadialYChecked(bool checked) {
    CheckBox10->setChecked(checked);
}

void CorrelationPanel::SetSmoothedYEnabled(bool enabled) {
    CheckBox8->setEnabled(enabled);
}

void CorrelationPanel::SetRadialYEnabled(bool enabled) {
    CheckBox10->setEnabled(enabled);
}

int CorrelationPanel::ImageWidth() const {
    return Image3->ClientWidth();
}

int CorrelationPanel::ImageHeight() const {
    return Image3->ClientHeight();
}

void CorrelationPanel::ShowPicture(const CorrelationPicture& picture) {
    Image3->SetCanvas(CorrelationImage(picture));
    // The picture names the covariance "cov = " and the number; the window names it in its
    // language.
    static const QString kPictureCovariance = QStringLiteral("cov = ");
    const QString covariance = QString::fromStdString(picture.Label19);
    // "cov = 1.5" is stored as "1.5"; a text without that prefix is stored whole.
    covariance_ = covariance.startsWith(kPictureCovariance) ? covariance.mid(kPictureCovariance.size()) : covariance;
    // Without a covariance the label is cleared, so the prefix never stands alone.
    Label19->setText(covariance_.isEmpty() ? QString() : covariancePrefix_ + covariance_);
    Label20->setText(QString::fromStdString(picture.Label20));
}

void CorrelationPanel::SetCovariancePrefix(const QString& prefix) {
    covariancePrefix_ = prefix;
    // Relabels a result already on show without needing its picture again. With no result, the
    // prefix just waits for the next ShowPicture.
    if (!covariance_.isEmpty()) Label19->setText(covariancePrefix_ + covariance_);
}

void CorrelationPanel::ShowReadout(const CorrelationReadout& readout) {
    Label17->setText(QString::fromStdString(readout.Label17));
    Label18->setText(QString::fromStdString(readout.Label18));
}

} // namespace pathscope
