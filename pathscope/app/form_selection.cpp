// TForm1: the filter panel's handlers and RefreshViews.
//
// A handler reads its edits in a fixed order (filter_edits.h) and stops at the first one that
// is not a number: the settings read before it keep their new values, nothing after it happens.

#include "pathscope/app/form1.h"

#include "numbers/number_text.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/widgets/radio_group.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/views/ui/correlation_panel.h"

#include <QDockWidget>
#include <QLabel>
#include <QPushButton>

namespace pathscope::app {

// The slots are connected directly, so the handlers that read edits or recompute call Guarded
// themselves. A new handler here must do the same, or its exception would escape into Qt's event
// loop.
void TForm1::ConnectFilterPanel() {
    FilterPanel* p = Panel4;
    connect(p, &FilterPanel::CriterionClicked, this, &TForm1::FCB0Click);
    connect(Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    connect(p, &FilterPanel::OkClicked, this, &TForm1::Button14Click);
    connect(p, &FilterPanel::LengthOrMomentEntered, this, &TForm1::HistogramEditKeyDown);
    connect(p, &FilterPanel::BinDirectionChosen, this, &TForm1::ComboBox1Change);
    connect(p, &FilterPanel::RangeQuantityChosen, this, &TForm1::ComboBox3Change);
    connect(p, &FilterPanel::RangeEntered, this, &TForm1::RangeEditKeyDown);
    connect(p, &FilterPanel::InvertClicked, this, &TForm1::Button28Click);
    connect(p, &FilterPanel::UpDownChosen, this, &TForm1::ComboBox4Change);
    connect(p, &FilterPanel::UpDownEntered, this, &TForm1::Edit11KeyDown);
    connect(p, &FilterPanel::MaskChosen, this, &TForm1::MaskChooserChange);
    connect(p, &FilterPanel::StraightLineRadiusEntered, this, &TForm1::Edit7KeyDown);
    connect(p, &FilterPanel::StraightLineMinEntered, this, &TForm1::Edit8KeyDown);
    connect(p, &FilterPanel::DensitySquareEntered, this, &TForm1::Edit20KeyDown);
    connect(p, &FilterPanel::DensityMinEntered, this, &TForm1::Edit21KeyDown);
    connect(p, &FilterPanel::AxisRepeatMinEntered, this, &TForm1::Edit22KeyDown);
    connect(p, &FilterPanel::SeeClicked, this, &TForm1::SeeBoxClick);
}

// Works on a copy of the settings and stores it on both ways out. If the second of three edits is
// bad, the first new value is kept, the third setting stays old, and the exception goes on to the
// caller's Guarded, which shows the message.
void TForm1::ReadFilterEdits(std::span<const FilterEditRead> reads) {
    const FilterPanelValues values = Panel4->Values();
    FilterSettings f = session_.Filter();
    try {
        pathscope::ReadFilterEdits(reads, values, DecimalSep(), f);
    } catch (...) {
        session_.SetFilter(f);
        throw;
    }
    session_.SetFilter(f);
}

// The changed copy is stored in one step at the end. Unlike ReadFilterEdits, a change that throws
// leaves the session's settings as they were.
void TForm1::ChangeFilter(const std::function<void(FilterSettings&)>& change) {
    FilterSettings f = session_.Filter();
    change(f);
    session_.SetFilter(f);
}

void TForm1::SetBinRangeFilter(int bin) {
    session_.SetBinRangeFilter(bin, Panel4->Values().ComboBox1);
}

// The histogram comes first, and when it cannot be recomputed the other views and the count are
// left as they are. The correlation is drawn only while its panel is open. Item 0 of RadioGroup2
// stands for column col::FirstQuantity, hence the sum.
void TForm1::RefreshViews() {
    if (!RecomputeHistogram(RadioGroup2->ItemIndex() + col::FirstQuantity)) return;
    if (!Panel2->isHidden()) DrawCorrelation();
    Draw3DView();
    CountSelectedTrajectories();
}

// Writes the label as well as returning the number, so a caller that only wants the display can
// ignore the result.
int TForm1::CountSelectedTrajectories() {
    const int count = session_.CountSelectedTrajectories();
    Label22->setText(
        QString::fromStdString(LangText(lang_row::SelectedCount) + " = " + lab::FormatInt(count)));
    return count;
}

// Turns a refused side of the test square into a message. False tells the caller to stop before
// refreshing, because no new densities were computed.
bool TForm1::RunPixelDensity() {
    switch (session_.ComputePixelDensity(session_.Filter().DensitySquare)) {
    case DensityStatus::Done:
        return true;
    case DensityStatus::SideNotPositive:
        ShowError("The size of the test square must be greater than 0.");
        return false;
    case DensityStatus::TooManySquares:
        ShowError("The test square is too small: the squares covering the points would not fit in memory.");
        return false;
    }
    // Reached only for a status outside the three cases; it counts as a failure.
    return false;
}

// The order matters: the edits are read first because the measures below are computed from the
// stored settings, the ticks are stored next, and the views come last. A measure is computed only
// when its criterion is ticked.
void TForm1::FCB0Click() {
    Guarded([this] {
        ReadFilterEdits(filter_reads::kCriterionClick);
        SetBinRangeFilter(session_.SelectedBin());
        const FilterPanelValues panel = Panel4->Values();
        ChangeFilter([&](FilterSettings& f) {
            f.FilterOn = panel.ticks;
            // Item 0 means greater; any other index, -1 for no choice included, stores false.
            f.NNGreater = panel.ComboBox4 == 0;
        });
        const FilterSettings& f = session_.Filter();
        if (f.FilterOn[criterion::StraightLine]) session_.ComputeStraightLine(f.StraightLineRadius);
        // On failure the ticks are already stored, but the axis repeat is not computed and the
        // views keep their old contents until the next refresh.
        if (f.FilterOn[criterion::Density] && !RunPixelDensity()) return;
        if (f.FilterOn[criterion::AxisRepeat]) session_.ComputeAxisRepeat();
        RefreshViews();
    });
}

void TForm1::Button13Click() {
    if (!Panel4->isHidden()) {
        Panel4->hide();
        return;
    }
    ShowPanel(Panel4);
}

void TForm1::Button14Click() {
    // Hidden before the edits are read, so a bad number gives its message with the panel already
    // closed. The settings read before it are kept, but the bin range and the views are not
    // renewed.
    Panel4->hide();
    Guarded([this] {
        ReadFilterEdits(filter_reads::kOk);
        SetBinRangeFilter(session_.SelectedBin());
        RefreshViews();
    });
}

void TForm1::HistogramEditKeyDown() {
    // Without a file there is nothing to recompute, and the edits are not read either.
    if (!FileLoaded()) return;
    Guarded([this] {
        ReadFilterEdits(filter_reads::kLengthAndMoment);
        // The same steps as RefreshViews except for the correlation, which is not redrawn here.
        if (!RecomputeHistogram(RadioGroup2->ItemIndex() + col::FirstQuantity)) return;
        Draw3DView();
        CountSelectedTrajectories();
    });
}

void TForm1::ComboBox1Change() {
    Guarded([this] {
        SetBinRangeFilter(session_.SelectedBin());
        // The new direction is stored in any case; the views are renewed only when the criterion
        // takes part in the selection.
        if (Panel4->IsTicked(criterion::BinRange)) RefreshViews();
    });
}

void TForm1::ComboBox3Change() {
    Guarded([this] {
        // The list starts at the first quantity, so item 0 is column col::FirstQuantity.
        const int column = Panel4->Values().ComboBox3 + col::FirstQuantity;
        ChangeFilter([&](FilterSettings& f) { f.RangeColumn = column; });
        if (Panel4->IsTicked(criterion::Range)) RefreshViews();
        // The range of the chosen quantity over the rows the other criteria keep.
        SelectionContext others = session_.Selection();
        // With the range criterion left on, the bounds would only repeat the limits already set.
        // If the other rows run from 0 to 10 and the range allows 2 to 5, the user should see 0 -
        // 10. The switch is thrown before RowFilter is built from this selection.
        others.settings.FilterOn[criterion::Range] = false;
        const TTabulka& view = session_.ViewTable();
        const RowFilter passes{others, view};
        const std::string low = lab::FormatGeneral(ColumnMin(view, column, passes), 3, 0, DecimalSep());
        const std::string high = lab::FormatGeneral(ColumnMax(view, column, passes), 3, 0, DecimalSep());
        Panel4->ShowRangeBounds(QString::fromStdString(low + " - " + high));
    });
}

void TForm1::RangeEditKeyDown() {
    Guarded([this] {
        // A bad edit throws here, so the refresh is skipped. After a good one it runs whether or
        // not the criterion is ticked.
        ReadFilterEdits(filter_reads::kRange);
        RefreshViews();
    });
}

void TForm1::Button28Click() {
    Guarded([this] {
        ChangeFilter([](FilterSettings& f) { f.RangeInvert = !f.RangeInvert; });
        // Shown from the stored setting after the change, so the panel and the session cannot
        // disagree.
        Panel4->ShowRangeInverted(session_.Filter().RangeInvert);
        if (Panel4->IsTicked(criterion::Range)) RefreshViews();
    });
}

void TForm1::ComboBox4Change() {
    Guarded([this] {
        const int index = Panel4->Values().ComboBox4;
        // Another index, such as -1 when nothing is chosen, changes no setting.
        if (index == 0 || index == 1) {
            // The panel is switched before the edits are read, because ReadFilterEdits takes the
            // panel's values as they stand at that moment. If the read fails, NNGreater keeps its
            // old value although the panel already shows the new choice.
            Panel4->ShowComparedShare(index);
            ReadFilterEdits(filter_reads::kUpDown);
            ChangeFilter([&](FilterSettings& f) { f.NNGreater = index == 0; });
        }
        if (Panel4->IsTicked(criterion::UpDown)) RefreshViews();
    });
}

void TForm1::Edit11KeyDown() {
    Guarded([this] {
        ReadFilterEdits(filter_reads::kUpDown);
        RefreshViews();
    });
}

void TForm1::MaskChooserChange() {
    Guarded([this] {
        const FilterPanelValues panel = Panel4->Values();
        ChangeFilter([&](FilterSettings& f) {
            // Until a mask is chosen the mask of criterion 6 stays the one in force.
            if (panel.ComboBox5 >= 0) f.MaskForFilter = panel.ComboBox5;
            // Item 1 means outside; any other index, -1 included, stores false.
            f.MaskOutside = panel.ComboBox8 == 1;
        });
        if (Panel4->IsTicked(criterion::Mask)) RefreshViews();
    });
}

void TForm1::Edit7KeyDown() {
    Guarded([this] {
        ReadFilterEdits(filter_reads::kStraightLine);
        // Computed even when the criterion is off, so the measure follows the radius just entered;
        // the views need renewing only when the criterion is on.
        session_.ComputeStraightLine(session_.Filter().StraightLineRadius);
        if (session_.Filter().FilterOn[criterion::StraightLine]) RefreshViews();
    });
}

// A new minimum needs no new measure: the rows are only selected again. Edit21KeyDown and
// Edit22KeyDown work the same way.
void TForm1::Edit8KeyDown() {
    Guarded([this] {
        ReadFilterEdits(filter_reads::kStraightLineMin);
        if (session_.Filter().FilterOn[criterion::StraightLine]) RefreshViews();
    });
}

void TForm1::Edit20KeyDown() {
    Guarded([this] {
        ReadFilterEdits(filter_reads::kDensity);
        // The side just read stays in the settings even when the computation is refused.
        if (!RunPixelDensity()) return;
        if (session_.Filter().FilterOn[criterion::Density]) RefreshViews();
    });
}

void TForm1::Edit21KeyDown() {
    Guarded([this] {
        ReadFilterEdits(filter_reads::kDensityMin);
        if (session_.Filter().FilterOn[criterion::Density]) RefreshViews();
    });
}

void TForm1::Edit22KeyDown() {
    Guarded([this] {
        ReadFilterEdits(filter_reads::kAxisRepeatMin);
        if (session_.Filter().FilterOn[criterion::AxisRepeat]) RefreshViews();
    });
}

void TForm1::SeeBoxClick() {
    Guarded([this] {
        const FilterPanelValues panel = Panel4->Values();
        ChangeFilter([&](FilterSettings& f) {
            // The boxes are stored inverted: a ticked box gives false, an unticked one true. The
            // refresh follows without asking which criteria are on.
            f.StraightLineBelow = !panel.CheckBox4;
            f.DensityBelow = !panel.CheckBox5;
            f.AxisRepeatBelow = !panel.CheckBox6;
        });
        RefreshViews();
    });
}

} // namespace pathscope::app
