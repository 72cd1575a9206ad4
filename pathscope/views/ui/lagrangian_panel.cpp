/*
 * Builds a dock widget with five line edits, a read-out label, a 2 x 2 grid of pictures and two
 * buttons, and turns Enter and button clicks into the panel's own signals. The constructor does
 * all the wiring; afterwards Values() hands out the raw edit texts, and ShowPicture() and
 * ShowReadout() put results back. The pictures sit in one array indexed by the enum's value, which
 * ties the order of the enumerators to the object names and the places in the grid. Nothing here
 * parses or checks what was typed.
 */
#include "pathscope/views/ui/lagrangian_panel.h"

#include "pathscope/views/ui/curve_plot_painter.h"
#include "pathscope/widgets/image_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pathscope {
namespace {

// Returns the pointer with its own type, so a control can be created, named and stored in one
// expression.
template <class W> W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

constexpr int kEditWidth = 56;

// Indexed by the value of LagrangianPlot, so the order must follow the enumerators: Flatness is 2
// and gets "FlatnessPlot". A new enumerator also needs an entry in kLagrangianPlots and room in
// pictures_.
constexpr const char* kPictureNames[] = {"MsdPlot", "VacfPlot", "FlatnessPlot", "VelocityPdfPlot"};

std::size_t IndexOf(LagrangianPlot plot) {
    return static_cast<std::size_t>(plot);
}

} // namespace

LagrangianPanel::LagrangianPanel(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("LagrangianPanel"));
    setWindowTitle(QStringLiteral("Lagrangian statistics"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);

    // Each edit after its caption: the lags on the first line, the velocity PDF on the second.
    auto* edits = new QGridLayout;
    edits->setHorizontalSpacing(4);
    edits->setVerticalSpacing(2);
    // The `pair`th caption and edit of line `line`.
    const auto edit = [&](int line, int pair, const char* name, const char* labelName, const QString& caption,
                          const QString& text) {
        // Pair p takes grid columns 2p for the caption and 2p + 1 for the edit: K2 is pair 2 and
        // lies in columns 4 and 5.
        edits->addWidget(Named(new QLabel(caption, body), labelName), line, 2 * pair);
        auto* e = Named(new QLineEdit(text, body), name);
        e->setFixedWidth(kEditWidth);
        edits->addWidget(e, line, 2 * pair + 1);
        // The shared signal carries neither the edit nor its text. Leaving an edit with Tab does
        // not emit it, so a changed text can stand here before anyone was told.
        connect(e, &QLineEdit::returnPressed, this, &LagrangianPanel::ParametersEntered);
        return e;
    };
    LagrangianK =
        edit(0, 0, "LagrangianK", "LagrangianKLabel", QStringLiteral("Largest lag K"), QStringLiteral("50"));
    LagrangianK1 = edit(0, 1, "LagrangianK1", "LagrangianK1Label", QStringLiteral("Fit from lag K1"),
                        QStringLiteral("1"));
    LagrangianK2 =
        edit(0, 2, "LagrangianK2", "LagrangianK2Label", QStringLiteral("to lag K2"), QStringLiteral("10"));
    LagrangianB =
        edit(1, 0, "LagrangianB", "LagrangianBLabel", QStringLiteral("PDF bins B"), QStringLiteral("60"));
    LagrangianW = edit(1, 1, "LagrangianW", "LagrangianWLabel", QStringLiteral("Half-width W (SD)"),
                       QStringLiteral("6"));
    // Three pairs fill columns 0 to 5; the empty column 6 takes the spare width and keeps the
    // pairs together at the left.
    edits->setColumnStretch(6, 1);
    column->addLayout(edits);

    LagrangianFit = Named(new QLabel(body), "LagrangianFit");
    LagrangianFit->setWordWrap(true);
    column->addWidget(LagrangianFit);

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    for (LagrangianPlot plot : kLagrangianPlots) {
        const std::size_t i = IndexOf(plot);
        pictures_[i] =
            new ImageBox(QString::fromLatin1(kPictureNames[i]), QSize(kPictureWidth, kPictureHeight), body);
        // Index 1 gives row 0, column 1 (upper right); index 2 gives row 1, column 0 (lower left).
        grid->addWidget(pictures_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    column->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    LagTableCopy = Named(new QPushButton(QStringLiteral("Lags to clipboard"), body), "LagTableCopy");
    PdfTableCopy = Named(new QPushButton(QStringLiteral("PDFs to clipboard"), body), "PdfTableCopy");
    buttons->addWidget(LagTableCopy);
    buttons->addWidget(PdfTableCopy);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    // Comes after the layout is in place: QDockWidget needs the layout set before the widget is
    // handed over.
    setWidget(body);

    connect(LagTableCopy, &QPushButton::clicked, this, &LagrangianPanel::LagTableCopyClicked);
    connect(PdfTableCopy, &QPushButton::clicked, this, &LagrangianPanel::PdfTableCopyClicked);
}

LagrangianPanelValues LagrangianPanel::Values() const {
    // The order follows the struct's fields. All five are QString, so two swapped entries would
    // still compile.
    return {LagrangianK->text(), LagrangianK1->text(), LagrangianK2->text(), LagrangianB->text(),
            LagrangianW->text()};
}

ImageBox* LagrangianPanel::Picture(LagrangianPlot plot) const {
    return pictures_[IndexOf(plot)];
}

void LagrangianPanel::ShowPicture(LagrangianPlot plot, const FigureDrawing& drawing) {
    ImageBox* picture = Picture(plot);
    // The canvas is painted in place, so white first removes the earlier picture. Changed()
    // follows once the painting is complete.
    picture->Canvas().fill(Qt::white);
    PaintOnImage(picture->Canvas(), drawing);
    picture->Changed();
}

void LagrangianPanel::ShowReadout(const QString& text) {
    LagrangianFit->setText(text);
}

} // namespace pathscope
