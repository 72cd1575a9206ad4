// TForm1: the histogram on Image1 with its labels and read-out, the statistics summary in
// Memo1, the choice of the quantity and of points or trajectories, and the frame window.

#include "pathscope/app/form1.h"

#include "pathscope/app/image_box.h"
#include "pathscope/app/model/language_steps.h"
#include "pathscope/app/radio_group.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/views/histogram_picture.h"
#include "pathscope/views/summary.h"
#include "pathscope/views/ui/histogram_painter.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pathscope::app {
namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

bool TForm1::ReadBinCount(int& bins) const {
    bins = EditInteger(Edit3);
    if (IsValidBinCount(bins)) return true;
    options_.showMessage(
        QString::fromUtf8(kBinCountMessage.data(), static_cast<qsizetype>(kBinCountMessage.size())));
    return false;
}

void TForm1::ComputeHistogram(const TTabulka& table, int column, int bins) {
    if (!IsValidBinCount(bins)) return;
    gatheredContext_ = Selection();
    Gathered.Gather(table, column, gatheredContext_);
    gatheredTable_ = &table;
    pathscope::ComputeHistogram(Gathered, bins, Histogram, HistogramState);
}

bool TForm1::RecomputeHistogram(int column) {
    int bins = 0;
    if (!ReadBinCount(bins)) return false;
    ComputeHistogram(*ViewTable, column, bins);
    DrawHistogram();
    SummarizeQuantity();
    return true;
}

const SelectedValues* TForm1::FreshGather(const TTabulka& table, int column) const {
    if (gatheredTable_ != &table || Gathered.column() != column || !(gatheredContext_ == Selection()))
        return nullptr;
    return &Gathered;
}

void TForm1::DrawHistogram() {
    const HistogramPicture picture = PictureOfHistogram(
        Histogram, HistogramState, SelectedBin, Image1->ClientWidth(), Image1->ClientHeight(), DecimalSep());
    Image1->SetCanvas(HistogramImage(picture));
    if (picture.label13Left) Label13->move(Image1->x() + *picture.label13Left, Label13->y());
    Label7->setText(Text(picture.Label7));
    Label8->setText(Text(picture.Label8));
    Label9->setText(Text(picture.Label9));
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
    const SelectedValues* gathered = FreshGather(*ViewTable, column);
    const Summary summary =
        gathered ? pathscope::SummarizeQuantity(*gathered, Histogram, HistogramState.BinCount, SelectedBin,
                                                Filter.MinLength, texts, DecimalSep())
                 : pathscope::SummarizeQuantity(*ViewTable, column, Histogram, HistogramState.BinCount,
                                                SelectedBin, Selection(), texts, DecimalSep());
    SelectedBin = summary.SelectedBin;
    QStringList lines;
    for (const std::string& line : summary.lines)
        lines << Text(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm1::RadioGroup2Click(int index) {
    Guarded([this, index] {
        Filter.MinLength = EditInteger(Panel4->Edit4);
        Filter.MaxM0 = EditValue(Panel4->Edit9);
        QuantityColumn = index + col::FirstQuantity;
        // The bounds come from the histogram still shown, that of the quantity chosen before.
        SetBinRangeFilter(SelectedBin);
        RefreshViews();
    });
}

void TForm1::CheckBox1Click() {
    Guarded([this] {
        const bool trajectories = CheckBox1->isChecked();
        const auto* yFromSmoothed = findChild<QCheckBox*>(QStringLiteral("CheckBox8"));
        const bool smoothedY = yFromSmoothed && yFromSmoothed->isChecked();
        if (trajectories) {
            ViewTable = CheckBox7->isChecked() ? &SmoothedTrajectoryTable : &TrajectoryTable;
            CorrYTable = smoothedY ? &SmoothedTrajectoryTable : &TrajectoryTable;
        } else {
            ViewTable = CheckBox7->isChecked() ? &SmoothedTable : &TrackTable;
            CorrYTable = smoothedY ? &SmoothedTable : &TrackTable;
        }
        Filter.MinLength = EditInteger(Panel4->Edit4);
        Filter.MaxM0 = EditValue(Panel4->Edit9);
        RecomputeHistogram(RadioGroup2->ItemIndex() + col::FirstQuantity);
    });
}

void TForm1::Image1MouseDown(int x, int) {
    if (!FileLoaded() || HistogramState.BinCount <= 1) return;
    Guarded([this, x] {
        SelectedBin = PickedBin(x, HistogramState.BinCount, Image1->ClientWidth());
        SetBinRangeFilter(SelectedBin);
        if (!RecomputeHistogram(QuantityColumn)) return;
        if (!Panel2->isHidden()) DrawCorrelation();
        Draw3DView();
        CountSelectedTrajectories();
    });
}

void TForm1::Image1MouseMove(int x, int) {
    if (!FileLoaded() || HistogramState.BinCount <= 1) return;
    const int bin = PickedBin(x, HistogramState.BinCount, Image1->ClientWidth());
    if (bin < 0 || bin >= HistogramState.BinCount) return;
    const std::string quantity = RadioGroup2->ChosenText().toStdString();
    const std::optional<HistogramReadout> r =
        ReadoutOfBin(Histogram, bin, quantity, LangText(lang_row::BinCountPrefix),
                     LangText(lang_row::BinSharePrefix), DecimalSep());
    if (!r) return;
    Label10->setText(Text(r->Label10));
    Label11->setText(Text(r->Label11));
    Label12->setText(Text(r->Label12));
}

void TForm1::FrameScrollBarChange() {
    Draw3DView();
    if (!Panel4->FCB2->isChecked()) return;
    Guarded([this] {
        if (!RecomputeHistogram(QuantityColumn)) return;
        if (!Panel2->isHidden()) DrawCorrelation();
        CountSelectedTrajectories();
    });
}

} // namespace pathscope::app
