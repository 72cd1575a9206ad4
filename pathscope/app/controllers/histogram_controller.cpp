/*
 * Computes the histogram of the chosen quantity, draws it with its summary, and turns clicks on a
 * bar into the bounds of the bin range criterion. Recompute is the central path: it is registered
 * with the refresher as the Histogram part, and PictureMouseDown also calls it directly. The
 * session holds the histogram, its state and the selected bin, and Draw, Summarize and the mouse
 * handlers read them from there. Bounds for the filter must therefore be taken before a new
 * histogram replaces the one on screen.
 */
#include "pathscope/app/controllers/histogram_controller.h"

#include "pathscope/app/controllers/filter_reading.h"
#include "pathscope/app/panels/histogram_panel.h"
#include "pathscope/app/panels/quantity_panel.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/session/session_operations.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/views/histogram_picture.h"
#include "pathscope/views/ui/correlation_panel.h"

namespace pathscope::app {

HistogramController::HistogramController(WindowContext& context, panels::HistogramPanel* histogram,
                                         panels::QuantityPanel* quantity, panels::SettingsPanel* settings,
                                         FilterPanel* filter, CorrelationPanel* correlation)
    : QObject(histogram), c_(context), histogram_(histogram), quantity_(quantity), filter_(filter),
      correlation_(correlation), settings_(settings) {
    const EventGuard& g = c_.guard;
    connect(quantity_, &panels::QuantityPanel::QuantityClicked, this, g.Slot([this](int i) { QuantityClick(i); }));
    connect(quantity_, &panels::QuantityPanel::TrajectoriesClicked, this, g.Slot([this] { TrajectoriesClick(); }));
    connect(settings_, &panels::SettingsPanel::BinCountEntered, this, g.Slot([this] { BinCountEntered(); }));
    // A new length or moment takes the same path as a new bin count, since BinCountEntered reads
    // those two edits as well.
    connect(filter_, &FilterPanel::LengthOrMomentEntered, this, g.Slot([this] { BinCountEntered(); }));
    connect(histogram_, &panels::HistogramPanel::PictureMouseDown, this,
            g.Slot([this](int x, int, Qt::MouseButton button) {
                // The right button opens the picture's menu ("Save figure…"): that press changes
                // nothing, or the figure would show another bin picked than the window did.
                if (button != Qt::RightButton) PictureMouseDown(x);
            }));
    connect(histogram_, &panels::HistogramPanel::PictureMouseMove, this,
            g.Slot([this](int x, int) { PictureMouseMove(x); }));
    connect(histogram_, &panels::HistogramPanel::CountAxisClicked, this, g.Slot([this] {
                // Showing or hiding the axis changes only the picture, so the stored histogram is
                // drawn again without being computed.
                if (c_.session.FileLoaded()) Draw();
            }));
    c_.refresher.Provide(ViewPart::Histogram, [this] { return Recompute(ShownColumn()); });
}

int HistogramController::ShownColumn() const {
    return quantity_->Item() + col::FirstQuantity;
}

std::string HistogramController::ShownQuantityName() const {
    return quantity_->ChosenText().toStdString();
}

std::string HistogramController::FileQuantityName() const {
    return texts::FileLabel(quantity_->Item(), ShownQuantityName());
}

bool HistogramController::QuantityChoosable() const {
    return quantity_->QuantityEnabled();
}

// The parsed number is written to bins even when it is refused, so callers must go by the result.
// An entry of 0, for example, sets bins to 0 and returns false.
bool HistogramController::ReadBinCount(int& bins) const {
    bins = c_.texts.Integer(settings_->BinCountText());
    if (IsValidBinCount(bins)) return true;
    c_.guard.ShowError(OwnMessage::BinCount);
    return false;
}

// The bin count is checked before anything changes, so a refused one leaves the old histogram,
// picture and summary standing. The computation must come before Draw and Summarize, which read
// its result from the session. The read-out is cleared because it described a bar of the previous
// histogram.
bool HistogramController::Recompute(int column) {
    int bins = 0;
    if (!ReadBinCount(bins)) return false;
    c_.session.ComputeHistogram(column, bins);
    ClearReadout();
    Draw();
    Summarize();
    return true;
}

void HistogramController::Draw() {
    const TrackSession& s = c_.session;
    histogram_->ShowPicture(PictureOfHistogram(s.Histogram(), s.HistogramState(), s.SelectedBin(),
                                               histogram_->PictureWidth(), histogram_->PictureHeight(),
                                               c_.DecimalSep(), histogram_->CountAxisShown()));
}

void HistogramController::ClearReadout() {
    histogram_->ClearReadout();
}

void HistogramController::Summarize() {
    const SummaryCaptions captions = SummaryCaptionsFrom([this](int row) { return c_.texts.LangText(row); },
                                                         c_.WindowCaption().toStdString());
    QStringList lines;
    for (const std::string& line : SummarizeView(c_.session, ShownColumn(), c_.session.SelectedBin(),
                                                 ShownQuantityName(), captions, c_.DecimalSep()))
        lines << QString::fromStdString(line);
    histogram_->ShowSummary(lines);
}

void HistogramController::QuantityClick(int item) {
    // Read before the quantity changes: a bad number throws here and the session keeps its former
    // column.
    ReadFilterEdits(c_.session, *filter_, filter_reads::kLengthAndMoment, c_.DecimalSep());
    c_.session.SetQuantityColumn(item + col::FirstQuantity);
    // The bounds come from the histogram still shown, that of the quantity chosen before.
    SetBinRangeFilter(c_.session, *filter_, c_.session.SelectedBin());
    c_.refresher.RedrawAll();
}

void HistogramController::TrajectoriesClick() {
    const panels::QuantityTicks t = quantity_->Ticks();
    ClickViewBox(c_.session, ViewBox::Trajectories,
                 {.trajectories = t.trajectories, .smoothed = t.smoothed, .smoothedY = correlation_->Values().CheckBox8});
    ReadFilterEdits(c_.session, *filter_, filter_reads::kLengthAndMoment, c_.DecimalSep());
    c_.refresher.Redraw({ViewPart::QuantityNames, ViewPart::Histogram, ViewPart::Lagrangian});
}

void HistogramController::BinCountEntered() {
    // Without a file the edits are not even read, so a bad number in them raises no message yet.
    if (!c_.session.FileLoaded()) return;
    ReadFilterEdits(c_.session, *filter_, filter_reads::kLengthAndMoment, c_.DecimalSep());
    c_.refresher.Redraw(
        {ViewPart::Histogram, ViewPart::View3D, ViewPart::SelectedCount, ViewPart::Lagrangian});
}

void HistogramController::PictureMouseDown(int x) {
    TrackSession& s = c_.session;
    if (!s.FileLoaded() || s.HistogramState().BinCount <= 1) return;
    // The order matters: the bin is selected, the bounds are taken from the histogram that was
    // clicked, and only then does Recompute replace it and draw the new one with the bin marked.
    s.SetSelectedBin(PickedBin(x, s.HistogramState().BinCount, histogram_->PictureWidth()));
    SetBinRangeFilter(s, *filter_, s.SelectedBin());
    if (!Recompute(s.QuantityColumn())) return;
    // The histogram is absent from this list because Recompute has just drawn it. With a refused
    // bin count the handler has already returned and these views stay as they were.
    c_.refresher.Redraw(
        {ViewPart::Correlation, ViewPart::View3D, ViewPart::SelectedCount, ViewPart::Lagrangian});
}

void HistogramController::PictureMouseMove(int x) {
    const TrackSession& s = c_.session;
    // Uses the count the drawn histogram was computed with, not the one in the edit, which may
    // hold a number not yet entered.
    const int binCount = s.HistogramState().BinCount;
    if (!s.FileLoaded() || binCount <= 1) return;
    const int bin = PickedBin(x, binCount, histogram_->PictureWidth());
    // Pointer positions that fall on no bin are ignored and the last read-out stays. With 20 bins,
    // only 0 to 19 pass.
    if (bin < 0 || bin >= binCount) return;
    const std::optional<HistogramReadout> r =
        ReadoutOfBin(s.Histogram(), bin, ShownQuantityName(), c_.texts.LangText(texts::lang_row::BinCountPrefix),
                     c_.texts.LangText(texts::lang_row::BinSharePrefix), c_.DecimalSep());
    if (!r) return;
    histogram_->ShowReadout(QString::fromStdString(r->Label10), QString::fromStdString(r->Label11),
                            QString::fromStdString(r->Label12));
}

} // namespace pathscope::app
