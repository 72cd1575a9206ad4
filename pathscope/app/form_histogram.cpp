// TForm1: the histogram on Image1 with its labels and read-out, the statistics summary in
// Memo1, the choice of the quantity and of points or trajectories, and the frame window.

#include "pathscope/app/form1.h"

#include "pathscope/widgets/image_box.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/widgets/radio_group.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/views/histogram_picture.h"
#include "pathscope/views/summary.h"
#include "pathscope/views/ui/correlation_panel.h"
#include "pathscope/views/ui/histogram_painter.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace pathscope::app {
namespace {

// Computes the histogram of the chosen quantity, paints it on Image1 and writes the statistics
// taken from it to Memo1. The handlers first store the new selection, selectors, filter or frame
// window in the session, and the views then read it back from there. RecomputeHistogram is the
// path they share: bin count, histogram, picture, summary, in that order. Its false result tells a
// handler to leave the remaining views alone.
QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// The number from Edit3 is written to bins even when it is rejected, so a caller may use it only
// after a true result.
bool TForm1::ReadBinCount(int& bins) const {
    bins = EditInteger(Edit3);
    if (IsValidBinCount(bins)) return true;
    ShowError(std::string(kBinCountMessage));
    return false;
}

bool TForm1::RecomputeHistogram(int column) {
    int bins = 0;
    // A rejected count leaves the histogram, the read-out, the picture and the summary as they
    // were.
    if (!ReadBinCount(bins)) return false;
    session_.ComputeHistogram(column, bins);
    // The read-out describes a bin of the histogram just replaced.
    ClearReadout();
    DrawHistogram();
    SummarizeQuantity();
    return true;
}

void TForm1::DrawHistogram() {
    const HistogramPicture picture =
        PictureOfHistogram(session_.Histogram(), session_.HistogramState(), session_.SelectedBin(),
                           Image1->ClientWidth(), Image1->ClientHeight(), DecimalSep());
    Image1->SetCanvas(HistogramImage(picture));
    Label13->setText(picture.label13Left ? QStringLiteral("0") : QString());
    // label13Left counts from the left edge of Image1: with Image1 at x = 20 and label13Left = 50
    // the label moves to 70. Its height stays.
    if (picture.label13Left) Label13->move(Image1->x() + *picture.label13Left, Label13->y());
    Label7->setText(Text(picture.Label7));
    Label8->setText(Text(picture.Label8));
    Label9->setText(Text(picture.Label9));
}

void TForm1::SetSummaryTabStops(const QStringList& lines) {
    const QFontMetrics metrics(Memo1->font());
    int widest = 0;
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        // The last cell of a line has no tab after it and is not measured: of "a, tab, b, tab, c"
        // only a and b count. A line without tabs adds nothing.
        for (qsizetype c = 0; c + 1 < cells.size(); ++c)
            widest = std::max(widest, metrics.horizontalAdvance(cells[c]));
    }
    // One distance serves all columns, so it must hold the widest cell; the two spaces keep a gap
    // after it.
    Memo1->setTabStopDistance(widest + metrics.horizontalAdvance(QStringLiteral("  ")));
}

void TForm1::ClearReadout() {
    for (QLabel* l : {Label10, Label11, Label12})
        l->clear();
}

void TForm1::SummarizeQuantity() {
    const std::string quantity = RadioGroup2->ChosenText().toStdString();
    const std::string caption = windowTitle().toStdString();
    const std::string minLength = LangText(lang_row::MinLength);
    const std::string split = LangText(lang_row::SummarySplit);
    const std::string mean = LangText(lang_row::SummaryMean);
    const std::string deviation = LangText(lang_row::SummaryDeviation);
    const std::string all = LangText(lang_row::SummaryAll);
    const std::string below = LangText(lang_row::SummaryBelow);
    const std::string above = LangText(lang_row::SummaryAbove);
    const SummaryTexts texts{quantity, caption, minLength, split, mean, deviation, all, below, above};
    const int column = RadioGroup2->ItemIndex() + col::FirstQuantity;
    // The qualified name is needed: inside this method the plain one finds the member, which takes
    // no arguments.
    const Summary summary = pathscope::SummarizeQuantity(
        session_.Gathered(session_.Selectors().View, column), session_.Histogram(),
        session_.HistogramState().BinCount, session_.SelectedBin(), session_.Filter().MinLength, texts,
        DecimalSep());
    // The bin that comes back with the summary replaces the session's, so later redraws and range
    // filters use it.
    session_.SetSelectedBin(summary.SelectedBin);
    QStringList lines;
    for (const std::string& line : summary.lines)
        lines << Text(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    SetSummaryTabStops(lines);
}

void TForm1::RadioGroup2Click(int index) {
    Guarded([this, index] {
        ReadFilterEdits(filter_reads::kLengthAndMoment);
        session_.SetQuantityColumn(index + col::FirstQuantity);
        // The bounds come from the histogram still shown, that of the quantity chosen before.
        SetBinRangeFilter(session_.SelectedBin());
        RefreshViews();
    });
}

void TForm1::CheckBox1Click() {
    Guarded([this] {
        const bool smoothedY = Panel2->Values().CheckBox8;
        // The selectors must change before the recomputation, because SummarizeQuantity gathers
        // its values by their View.
        session_.SetSelectors(selectors::AfterCheckBox1(session_.Selectors(), CheckBox1->isChecked(),
                                                        CheckBox7->isChecked(), smoothedY));
        ReadFilterEdits(filter_reads::kLengthAndMoment);
        RecomputeHistogram(RadioGroup2->ItemIndex() + col::FirstQuantity);
    });
}

void TForm1::Image1MouseDown(int x, int) {
    if (!FileLoaded() || session_.HistogramState().BinCount <= 1) return;
    Guarded([this, x] {
        // The click is matched to the bins on screen, so this comes before RecomputeHistogram
        // reads a possibly different count from Edit3.
        session_.SetSelectedBin(PickedBin(x, session_.HistogramState().BinCount, Image1->ClientWidth()));
        SetBinRangeFilter(session_.SelectedBin());
        if (!RecomputeHistogram(session_.QuantityColumn())) return;
        if (!Panel2->isHidden()) DrawCorrelation();
        Draw3DView();
        CountSelectedTrajectories();
    });
}

void TForm1::Image1MouseMove(int x, int) {
    const int binCount = session_.HistogramState().BinCount;
    if (!FileLoaded() || binCount <= 1) return;
    const int bin = PickedBin(x, binCount, Image1->ClientWidth());
    // Valid bins run from 0 to binCount - 1: with 10 bins, 9 passes and 10 leaves the labels
    // unchanged.
    if (bin < 0 || bin >= binCount) return;
    const std::string quantity = RadioGroup2->ChosenText().toStdString();
    const std::optional<HistogramReadout> r =
        ReadoutOfBin(session_.Histogram(), bin, quantity, LangText(lang_row::BinCountPrefix),
                     LangText(lang_row::BinSharePrefix), DecimalSep());
    if (!r) return;
    Label10->setText(Text(r->Label10));
    Label11->setText(Text(r->Label11));
    Label12->setText(Text(r->Label12));
}

void TForm1::FrameScrollBarChange() {
    // ScrollBar2 comes first and ScrollBar1 second, as in SetFrameScrollBars, which sets
    // ScrollBar1 to the largest selected frame.
    session_.SetFrameWindow(ScrollBar2->value(), ScrollBar1->value());
    Guarded([this] {
        Draw3DView();
        // The 3D view follows each move of the bars; the histogram, correlation and count follow
        // only while the frames criterion is ticked.
        if (!Panel4->IsTicked(criterion::Frames)) return;
        if (!RecomputeHistogram(session_.QuantityColumn())) return;
        if (!Panel2->isHidden()) DrawCorrelation();
        CountSelectedTrajectories();
    });
}

} // namespace pathscope::app
