/*
 * Turns the filter panel's signals into changes of the session's filter and then redraws the
 * views. Every handler runs through the guard's Slot, and most work the same way: numbers are read
 * from the edits first, choices and ticks are copied after them, and the redraw comes last.
 * Handlers whose input feeds a shape measure also call RunMeasures, which takes the radius and the
 * square's side from the session, so the edits must be read before it. These handlers keep a copy
 * of the whole filter beforehand and put it back when the user cancels the computation.
 */
#include "pathscope/app/controllers/filter_controller.h"

#include "pathscope/app/controllers/filter_reading.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/select/filter_edits.h"
#include "pathscope/select/shape_measures.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/session/session_operations.h"

#include <optional>

namespace pathscope::app {

// The panel is the QObject parent, so the controller and its connections end with the panel.
FilterController::FilterController(WindowContext& context, FilterPanel* panel, panels::SettingsPanel* settings)
    : QObject(panel), c_(context), panel_(panel) {
    const EventGuard& g = c_.guard;
    FilterPanel* p = panel_;
    // One button both opens and closes the panel. isHidden asks about the panel's own state, not
    // whether its window happens to be visible.
    connect(settings, &panels::SettingsPanel::FilterPanelClicked, this, g.Slot([this] {
                if (!panel_->isHidden())
                    panel_->hide();
                else
                    c_.showPanel(panel_);
            }));
    // The criterion's number is dropped because CriterionClick copies all the ticks at once.
    connect(p, &FilterPanel::CriterionClicked, this, g.Slot([this](int) { CriterionClick(); }));
    connect(p, &FilterPanel::OkClicked, this, g.Slot([this] { OkClick(); }));
    connect(p, &FilterPanel::BinDirectionChosen, this, g.Slot([this] { BinDirectionChange(); }));
    connect(p, &FilterPanel::RangeQuantityChosen, this, g.Slot([this] { RangeQuantityChange(); }));
    connect(p, &FilterPanel::RangeEntered, this, g.Slot([this] { RangeEntered(); }));
    connect(p, &FilterPanel::InvertClicked, this, g.Slot([this] { InvertClick(); }));
    connect(p, &FilterPanel::UpDownChosen, this, g.Slot([this] { UpDownChange(); }));
    connect(p, &FilterPanel::UpDownEntered, this, g.Slot([this] { UpDownEntered(); }));
    connect(p, &FilterPanel::MaskChosen, this, g.Slot([this] { MaskChange(); }));
    connect(p, &FilterPanel::StraightLineRadiusEntered, this, g.Slot([this] { StraightLineRadiusEntered(); }));
    connect(p, &FilterPanel::StraightLineMinEntered, this, g.Slot([this] {
                CriterionEditEntered(filter_reads::kStraightLineMin, criterion::StraightLine);
            }));
    connect(p, &FilterPanel::DensitySquareEntered, this, g.Slot([this] { DensitySquareEntered(); }));
    connect(p, &FilterPanel::DensityMinEntered, this,
            g.Slot([this] { CriterionEditEntered(filter_reads::kDensityMin, criterion::Density); }));
    connect(p, &FilterPanel::AxisRepeatMinEntered, this,
            g.Slot([this] { CriterionEditEntered(filter_reads::kAxisRepeatMin, criterion::AxisRepeat); }));
    connect(p, &FilterPanel::SeeClicked, this, g.Slot([this] { SeeClick(); }));
}

// Throws when an edit is not a number, so whatever a handler does after this call is skipped. Put
// steps that must not follow a bad number after it.
void FilterController::Read(std::span<const FilterEditRead> reads) {
    ReadFilterEdits(c_.session, *panel_, reads, c_.DecimalSep());
}

// Works in two phases: the measures are computed into local columns inside the work's Run, and the
// session's tables change only once Run has returned true. That is why a cancelled run leaves the
// tables untouched.
FilterController::Measured FilterController::RunMeasures(Measures which) {
    TrackSession& s = c_.session;
    const double radius = s.Filter().StraightLineRadius, side = s.Filter().DensitySquare;
    const int parts = int{which.straightLine} + int{which.density} + int{which.axisRepeat};
    // Nothing asked for counts as Done, without starting any work. This is the usual case of a
    // click with the criteria 7-9 all off.
    if (parts == 0) return Measured::Done;
    const TTabulka& track = s.TrackTable();
    const TTabulka& trajectories = s.TrajectoryTable();
    std::optional<MeasureColumns> straightLine, density, axisRepeat;
    DensityStatus densityStatus = DensityStatus::Done;
    // In their order: a density that cannot be computed ends the measures after it.
    if (!c_.work.Run(kPercentSteps, [&](WorkWatch& w) {
            int part = 0;
            const auto nextPart = [&] {
                // Gives each measure an equal share of the progress range. With 100 steps and
                // three measures the integer division gives 0 to 33, 33 to 66 and 66 to 100;
                // multiplying before dividing makes the last share end exactly at the full count.
                w.Stage(part * w.Steps() / parts, (part + 1) * w.Steps() / parts);
                ++part;
            };
            if (which.straightLine) {
                nextPart();
                straightLine = StraightLineOf(track, trajectories, radius, &w);
            }
            if (which.density) {
                nextPart();
                MeasureColumns counts;
                densityStatus = PixelDensityOf(track, side, counts, &w);
                // Leaves density empty and skips the axis repeat. The status is only noted here;
                // its message is shown below, after Run has returned.
                if (densityStatus != DensityStatus::Done) return;
                density = std::move(counts);
            }
            if (which.axisRepeat) {
                nextPart();
                axisRepeat = AxisRepeatOf(track, trajectories, &w);
            }
        }))
        return Measured::Cancelled;
    // Stored before the density's status is looked at, so a straight line measure that was
    // finished is kept even when the density after it is refused.
    if (straightLine) s.TakeMeasure(*straightLine);
    switch (densityStatus) {
    case DensityStatus::Done:
        break;
    case DensityStatus::SideNotPositive:
        c_.guard.ShowError(OwnMessage::SquareSide);
        return Measured::DensityRefused;
    case DensityStatus::TooManySquares:
        c_.guard.ShowError(OwnMessage::TooManySquares);
        return Measured::DensityRefused;
    }
    if (density) s.TakeMeasure(*density);
    if (axisRepeat) s.TakeMeasure(*axisRepeat);
    return Measured::Done;
}

// Asks the panel's tick, whereas CriterionEditEntered asks the session's filter. A choice made for
// a criterion that is off changes the settings without the cost of a redraw.
void FilterController::RedrawWhenTicked(int criterion) {
    if (panel_->IsTicked(criterion)) c_.refresher.RedrawAll();
}

void FilterController::CriterionClick() {
    TrackSession& s = c_.session;
    // Copied before Read, which already writes to the session's filter. A copy taken later would
    // bring back the new numbers on cancelling.
    const FilterSettings before = s.Filter();
    Read(filter_reads::kCriterionClick);
    // The bounds come from the histogram computed last, so they are taken before the redraw
    // replaces it.
    SetBinRangeFilter(s, *panel_, s.SelectedBin());
    const FilterPanelValues values = panel_->Values();
    ChangeFilter(s, [&](FilterSettings& f) {
        f.FilterOn = values.ticks;
        f.NNGreater = values.ComboBox4 == 0;
    });
    const FilterSettings& f = s.Filter();
    // Asks for the measure of each ticked criterion among these three, not only the one clicked:
    // ticking the mask criterion while the density is on asks for the density again.
    switch (RunMeasures({.straightLine = f.FilterOn[criterion::StraightLine],
                         .density = f.FilterOn[criterion::Density],
                         .axisRepeat = f.FilterOn[criterion::AxisRepeat]})) {
    case Measured::Done:
        c_.refresher.RedrawAll();
        return;
    case Measured::DensityRefused:
        return;
    case Measured::Cancelled:
        // The click is undone: no criterion may stand on a measure that was not computed.
        s.SetFilter(before);
        panel_->ShowTicks(before.FilterOn);
        return;
    }
}

void FilterController::OkClick() {
    // Hidden before the edits are read, so the panel closes even when one of them is not a number
    // and Read throws.
    panel_->hide();
    Read(filter_reads::kOk);
    SetBinRangeFilter(c_.session, *panel_, c_.session.SelectedBin());
    c_.refresher.RedrawAll();
}

void FilterController::BinDirectionChange() {
    SetBinRangeFilter(c_.session, *panel_, c_.session.SelectedBin());
    RedrawWhenTicked(criterion::BinRange);
}

void FilterController::RangeQuantityChange() {
    // The list's entries follow the table's quantity columns in order, so entry 2 stands for
    // column FirstQuantity + 2.
    const int column = panel_->Values().ComboBox3 + col::FirstQuantity;
    ChangeFilter(c_.session, [&](FilterSettings& f) { f.RangeColumn = column; });
    RedrawWhenTicked(criterion::Range);
    panel_->ShowRangeBounds(QString::fromStdString(RangeBoundsText(c_.session, column, c_.DecimalSep())));
}

void FilterController::RangeEntered() {
    Read(filter_reads::kRange);
    c_.refresher.RedrawAll();
}

void FilterController::InvertClick() {
    // Toggles the session's own value and then shows the result, so the panel follows the filter
    // and not the other way round.
    ChangeFilter(c_.session, [](FilterSettings& f) { f.RangeInvert = !f.RangeInvert; });
    panel_->ShowRangeInverted(c_.session.Filter().RangeInvert);
    RedrawWhenTicked(criterion::Range);
}

void FilterController::UpDownChange() {
    const int index = panel_->Values().ComboBox4;
    // Any other index, such as -1 for no choice, leaves the shown share, the edits and NNGreater
    // as they are.
    if (index == 0 || index == 1) {
        panel_->ShowComparedShare(index);
        // Read after ShowComparedShare, so the values come from the panel as it stands for the new
        // choice. A bad number throws here, before NNGreater changes.
        Read(filter_reads::kUpDown);
        ChangeFilter(c_.session, [&](FilterSettings& f) { f.NNGreater = index == 0; });
    }
    RedrawWhenTicked(criterion::UpDown);
}

void FilterController::UpDownEntered() {
    Read(filter_reads::kUpDown);
    c_.refresher.RedrawAll();
}

void FilterController::MaskChange() {
    const FilterPanelValues values = panel_->Values();
    ChangeFilter(c_.session, [&](FilterSettings& f) {
        // Until a mask is chosen the mask of criterion 6 stays the one in force.
        if (values.ComboBox5 >= 0) f.MaskForFilter = values.ComboBox5;
        f.MaskOutside = values.ComboBox8 == 1;
    });
    RedrawWhenTicked(criterion::Mask);
}

// The measure is computed even while its criterion is off, so the columns match the radius just
// entered; the tick decides only whether the views are redrawn. DensityRefused cannot occur, since
// no density is asked for.
void FilterController::StraightLineRadiusEntered() {
    const FilterSettings before = c_.session.Filter();
    Read(filter_reads::kStraightLine);
    // Cancelled, the filter keeps the radius the measure was computed with.
    if (RunMeasures({.straightLine = true}) == Measured::Cancelled) {
        c_.session.SetFilter(before);
        return;
    }
    if (c_.session.Filter().FilterOn[criterion::StraightLine]) c_.refresher.RedrawAll();
}

// For the lower limits only: they are no input of a measure, so the columns already computed stay
// valid and RunMeasures is not needed.
void FilterController::CriterionEditEntered(std::span<const FilterEditRead> reads, int criterion) {
    Read(reads);
    if (c_.session.Filter().FilterOn[criterion]) c_.refresher.RedrawAll();
}

void FilterController::DensitySquareEntered() {
    const FilterSettings before = c_.session.Filter();
    Read(filter_reads::kDensity);
    switch (RunMeasures({.density = true})) {
    case Measured::Done:
        if (c_.session.Filter().FilterOn[criterion::Density]) c_.refresher.RedrawAll();
        return;
    case Measured::DensityRefused:
        return;
    case Measured::Cancelled:
        // Puts back the side that the density columns still in the table belong to.
        c_.session.SetFilter(before);
        return;
    }
}

void FilterController::SeeClick() {
    const FilterPanelValues values = panel_->Values();
    ChangeFilter(c_.session, [&](FilterSettings& f) {
        // The boxes hold the opposite of the settings: a ticked box means the criterion does not
        // select below its limit.
        f.StraightLineBelow = !values.CheckBox4;
        f.DensityBelow = !values.CheckBox5;
        f.AxisRepeatBelow = !values.CheckBox6;
    });
    c_.refresher.RedrawAll();
}

} // namespace pathscope::app
