/*
 * Builds the histogram area at fixed pixel positions with the summary text below it, and passes
 * mouse events and clicks on as signals. The owner answers those signals by handing in finished
 * pictures, label texts and lines; the panel computes only positions and tab stops. The read-out
 * and the summary exist from construction but stay hidden until EnableAnalysis, so they can be
 * filled before they are seen. The colour scale is shown and hidden separately.
 */
#include "pathscope/app/panels/histogram_panel.h"

#include "pathscope/app/panels/control_makers.h"
#include "pathscope/session/session_operations.h"
#include "pathscope/views/ui/histogram_painter.h"
#include "pathscope/widgets/image_box.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace pathscope::app::panels {
namespace {

constexpr QSize kImage1Size(kHistogramPictureWidth, kHistogramPictureHeight);
constexpr QSize kImage2Size(kHistogramPictureWidth, 9);
constexpr QSize kMemo1Size(257, 145);
// Rows of the histogram area: Label9 above the image, the colour scale under it, then the
// marker of the value 0 and the two ends of the range.
constexpr int kLabelRow = 15;
// Each row builds on the one above. With a picture 289 high and a scale 9 high, the picture starts
// at 15, the scale at 306, the zero mark at 316 and the range labels at 331, which makes the area
// 346 high. A changed height therefore moves everything below it.
constexpr int kImage1Top = kLabelRow;
constexpr int kImage2Top = kImage1Top + kImage1Size.height() + 2;
constexpr int kZeroMarkTop = kImage2Top + kImage2Size.height() + 1;
constexpr int kRangeLabelTop = kZeroMarkTop + kLabelRow;
constexpr int kReadoutLeft = kImage1Size.width() + 8;
constexpr int kReadoutWidth = 92;
constexpr int kLogCountWidth = 170;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

HistogramPanel::HistogramPanel(QWidget* parent) : QWidget(parent) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);

    // The histogram's labels stand at pixel positions of the image, so this area places its
    // children itself.
    auto* area = new QWidget(this);
    // No layout manages this area, so its size must be fixed here for the outer layout to reserve
    // room. A new child needs its own geometry and must fit inside.
    area->setFixedSize(kReadoutLeft + kReadoutWidth, kRangeLabelTop + kLabelRow);
    Image1 = new ImageBox(QStringLiteral("Image1"), kImage1Size, area);
    Image1->move(0, kImage1Top);
    Image2 = new ImageBox(QStringLiteral("Image2"), kImage2Size, area);
    Image2->move(0, kImage2Top);
    Image2->hide();
    Label9 = Label(area, "Label9", QString());
    Label9->setGeometry(0, 0, 120, kLabelRow);
    CheckBoxLogCount = Check(area, "CheckBoxLogCount", QStringLiteral("Logarithmic count"));
    // Right-aligned with the picture: at a width of 293 the box starts at 123, just clear of
    // Label9, which ends at 120.
    CheckBoxLogCount->setGeometry(kImage1Size.width() - kLogCountWidth, 0, kLogCountWidth, kLabelRow);
    CheckBoxLogCount->setLayoutDirection(Qt::RightToLeft);
    // "0" once a histogram places it.
    Label13 = Label(area, "Label13", QString());
    Label13->setGeometry(0, kZeroMarkTop, 40, kLabelRow);
    // The ends of the histogram's range stand under the ends of the image.
    Label7 = Label(area, "Label7", QString());
    Label7->setGeometry(Image1->x(), kRangeLabelTop, 110, kLabelRow);
    Label8 = Label(area, "Label8", QString());
    // Starts at the picture's right edge and runs on below the read-out column, so a long value
    // has room to the right.
    Label8->setGeometry(Image1->x() + Image1->ClientWidth(), kRangeLabelTop, kReadoutWidth, kLabelRow);
    // Empty until the mouse first moves over a bar.
    Label10 = Label(area, "Label10", QString());
    Label11 = Label(area, "Label11", QString());
    Label12 = Label(area, "Label12", QString());
    int readoutTop = kImage1Top;
    // The three lines are 18 pixels apart, at 15, 33 and 51, beginning level with the top of the
    // picture.
    for (QLabel* l : {Label10, Label11, Label12}) {
        l->setGeometry(kReadoutLeft, readoutTop, kReadoutWidth, kLabelRow);
        readoutTop += kLabelRow + 3;
        l->hide();
    }
    box->addWidget(area);

    Memo1 = Named(new QPlainTextEdit(QStringLiteral("Memo1"), this), "Memo1");
    Memo1->setFixedSize(kMemo1Size);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The summary's room is reserved while it is hidden, so EnableAnalysis doesn't shift the
    // window's layout.
    KeepPlace(Memo1);
    Memo1->hide();
    box->addWidget(Memo1, 0, Qt::AlignLeft);

    connect(Image1, &ImageBox::MouseDown, this,
            [this](int x, int y, Qt::MouseButton button) { emit PictureMouseDown(x, y, button); });
    connect(Image1, &ImageBox::MouseMove, this, &HistogramPanel::PictureMouseMove);
    // Qt emits clicked for the user's action only, not for setChecked, so a change made in code
    // would not send CountAxisClicked.
    connect(CheckBoxLogCount, &QCheckBox::clicked, this, &HistogramPanel::CountAxisClicked);
    connect(Image2, &ImageBox::MouseDown, this,
            [this](int x, int y, Qt::MouseButton button) { emit ScaleMouseDown(x, y, button); });
    connect(Image2, &ImageBox::MouseMove, this, &HistogramPanel::ScaleMouseMove);
    connect(Image2, &ImageBox::MouseUp, this, &HistogramPanel::ScaleMouseUp);
    connect(Image2, &ImageBox::DoubleClick, this, &HistogramPanel::ScaleDoubleClick);
}

int HistogramPanel::PictureWidth() const {
    return Image1->ClientWidth();
}

int HistogramPanel::PictureHeight() const {
    return Image1->ClientHeight();
}

CountAxis HistogramPanel::CountAxisShown() const {
    return CheckBoxLogCount->isChecked() ? CountAxis::Logarithmic : CountAxis::Linear;
}

void HistogramPanel::ShowPicture(const HistogramPicture& picture) {
    Image1->SetCanvas(HistogramImage(picture));
    Label13->setText(picture.label13Left ? QStringLiteral("0") : QString());
    // label13Left counts from the picture's left edge, so the picture's own x is added; the height
    // stays as the constructor set it. Without a value the label is emptied and left where it was,
    // and the value must not be read.
    if (picture.label13Left) Label13->move(Image1->x() + *picture.label13Left, Label13->y());
    Label7->setText(Text(picture.Label7));
    Label8->setText(Text(picture.Label8));
    Label9->setText(Text(picture.Label9));
}

void HistogramPanel::ShowReadout(const QString& label10, const QString& label11, const QString& label12) {
    Label10->setText(label10);
    Label11->setText(label11);
    Label12->setText(label12);
}

void HistogramPanel::ClearReadout() {
    for (QLabel* l : {Label10, Label11, Label12})
        l->clear();
}

// Replaces the whole text, then fits the tab stops to the same lines, since the widest cell may
// have changed.
void HistogramPanel::ShowSummary(const QStringList& lines) {
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    SetSummaryTabStops(lines);
}

// Reads back what the text box holds now. An empty box gives a list with one empty string, not an
// empty list.
QStringList HistogramPanel::SummaryLines() const {
    return Memo1->toPlainText().split(QLatin1Char('\n'));
}

// Memo1 has one tab distance for all columns, so the widest cell followed by a tab decides it.
// Widths are measured in the font Memo1 has at the call; a later font change needs another call.
void HistogramPanel::SetSummaryTabStops(const QStringList& lines) {
    // Every cell of the summary has room before the next.
    const QFontMetrics metrics(Memo1->font());
    int widest = 0;
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        // The last cell of a line is left out because no tab follows it: of "a", "bcd" and
        // "efghij" only the first two are measured. A line without tabs adds nothing.
        for (qsizetype c = 0; c + 1 < cells.size(); ++c)
            widest = std::max(widest, metrics.horizontalAdvance(cells[c]));
    }
    // Two spaces are added so that even the widest cell ends short of the next stop; they also
    // keep the distance above zero when no line has a tab.
    Memo1->setTabStopDistance(widest + metrics.horizontalAdvance(QStringLiteral("  ")));
}

int HistogramPanel::ScaleWidth() const {
    return Image2->ClientWidth();
}

int HistogramPanel::ScaleHeight() const {
    return Image2->ClientHeight();
}

void HistogramPanel::ShowScale(QImage image) {
    Image2->SetCanvas(std::move(image));
}

void HistogramPanel::SetScaleShown(bool shown) {
    Image2->setVisible(shown);
}

QWidget* HistogramPanel::Picture() const {
    return Image1;
}

void HistogramPanel::EnableAnalysis() {
    // The list type is spelled out because the pointers are of different classes and a plain
    // braced list would not compile.
    for (QWidget* w : std::initializer_list<QWidget*>{Memo1, Label10, Label11, Label12})
        w->show();
}

} // namespace pathscope::app::panels
