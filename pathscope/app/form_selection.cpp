// TForm1: the filter panel's handlers, the selection predicate's context and RefreshViews.
//
// A handler reads its edits in a fixed order and stops at the first one that is not a number:
// the settings read before it keep their new values, nothing after it happens.

#include "pathscope/app/form1.h"

#include "numbers/number_text.h"
#include "pathscope/app/image_box.h"
#include "pathscope/app/model/language_steps.h"
#include "pathscope/app/radio_group.h"
#include "pathscope/select/shape_measures.h"
#include "pathscope/select/ui/filter_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace pathscope::app {

SelectionContext TForm1::Selection() const {
    SelectionContext c;
    c.settings = Filter;
    c.ScrollBar2Position = ScrollBar2->value();
    c.ScrollBar1Position = ScrollBar1->value();
    c.QuantityColumn = QuantityColumn;
    c.masks = &Masks;
    c.trackTable = &TrackTable;
    return c;
}

void TForm1::ConnectFilterPanel() {
    FilterPanel* p = Panel4;
    for (int i = 0; i < criterion::Count; ++i)
        connect(p->FCB(i), &QCheckBox::clicked, this, &TForm1::FCB0Click);
    connect(Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    connect(p->Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
    connect(p->Edit4, &QLineEdit::returnPressed, this, &TForm1::HistogramEditKeyDown);
    connect(p->Edit9, &QLineEdit::returnPressed, this, &TForm1::HistogramEditKeyDown);
    connect(p->ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(p->ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Change);
    connect(p->Edit10, &QLineEdit::returnPressed, this, &TForm1::RangeEditKeyDown);
    connect(p->Edit19, &QLineEdit::returnPressed, this, &TForm1::RangeEditKeyDown);
    connect(p->Button28, &QPushButton::clicked, this, &TForm1::Button28Click);
    connect(p->ComboBox4, &QComboBox::activated, this, &TForm1::ComboBox4Change);
    connect(p->Edit11, &QLineEdit::returnPressed, this, &TForm1::Edit11KeyDown);
    connect(p->ComboBox5, &QComboBox::activated, this, &TForm1::MaskChooserChange);
    connect(p->ComboBox8, &QComboBox::activated, this, &TForm1::MaskChooserChange);
    connect(p->Edit7, &QLineEdit::returnPressed, this, &TForm1::Edit7KeyDown);
    connect(p->Edit8, &QLineEdit::returnPressed, this, &TForm1::Edit8KeyDown);
    connect(p->Edit20, &QLineEdit::returnPressed, this, &TForm1::Edit20KeyDown);
    connect(p->Edit21, &QLineEdit::returnPressed, this, &TForm1::Edit21KeyDown);
    connect(p->Edit22, &QLineEdit::returnPressed, this, &TForm1::Edit22KeyDown);
    for (QCheckBox* see : {p->CheckBox4, p->CheckBox5, p->CheckBox6})
        connect(see, &QCheckBox::clicked, this, &TForm1::SeeBoxClick);
}

void TForm1::SetBinRangeFilter(int bin) {
    pathscope::SetBinRangeFilter(Filter, Histogram, bin, Panel4->ComboBox1->currentIndex());
}

void TForm1::RefreshViews() {
    if (!RecomputeHistogram(RadioGroup2->ItemIndex() + col::FirstQuantity)) return;
    if (!Panel2->isHidden()) DrawCorrelation();
    Draw3DView();
    CountSelectedTrajectories();
}

int TForm1::CountSelectedTrajectories() {
    // Always the track table, whatever the views show; its gather counted the same rows.
    const SelectionContext selection = Selection();
    const SelectedValues* gathered = FreshGather(TrackTable, Gathered.column());
    const int count =
        gathered ? gathered->trajectories()
                 : pathscope::CountSelectedTrajectories(TrackTable, RowFilter{selection, TrackTable});
    Label22->setText(
        QString::fromStdString(LangText(lang_row::SelectedCount) + " = " + lab::FormatInt(count)));
    return count;
}

// The correlation plot and the 3D view are drawn by their panels, which this window does not
// carry yet; the refresh order keeps their places.
void TForm1::DrawCorrelation() {}
void TForm1::Draw3DView() {}

bool TForm1::RunPixelDensity() {
    InvalidateGather();
    switch (ComputePixelDensity(TrackTable, Filter.DensitySquare)) {
    case DensityStatus::Done:
        return true;
    case DensityStatus::SideNotPositive:
        ShowError("The size of the test square must be greater than 0.");
        return false;
    case DensityStatus::TooManySquares:
        ShowError("The test square is too small: the squares covering the points would not fit in memory.");
        return false;
    }
    return false;
}

void TForm1::FCB0Click() {
    Guarded([this] {
        FilterPanel* p = Panel4;
        Filter.MinLength = EditInteger(p->Edit4);
        Filter.MaxM0 = EditValue(p->Edit9);
        Filter.NNNSFactor = EditValue(p->Edit11);
        Filter.RangeColumn = p->ComboBox3->currentIndex() + col::FirstQuantity;
        Filter.RangeLow = EditValue(p->Edit10);
        Filter.RangeHigh = EditValue(p->Edit19);
        Filter.StraightLineRadius = EditValue(p->Edit7);
        Filter.DensitySquare = EditValue(p->Edit20);
        Filter.StraightLineMin = EditValue(p->Edit8);
        Filter.DensityMin = EditValue(p->Edit21);
        Filter.AxisRepeatMin = EditValue(p->Edit22);
        SetBinRangeFilter(SelectedBin);
        const std::array<bool, 10> ticks = p->Ticks();
        for (std::size_t i = 0; i < ticks.size(); ++i)
            Filter.FilterOn[i] = ticks[i];
        Filter.NNGreater = p->ComboBox4->currentIndex() == 0;
        if (Filter.FilterOn[criterion::StraightLine]) {
            InvalidateGather();
            ComputeStraightLine(TrackTable, TrajectoryTable, Filter.StraightLineRadius);
        }
        if (Filter.FilterOn[criterion::Density] && !RunPixelDensity()) return;
        if (Filter.FilterOn[criterion::AxisRepeat]) {
            InvalidateGather();
            ComputeAxisRepeat(TrackTable, TrajectoryTable);
        }
        RefreshViews();
    });
}

void TForm1::Button13Click() {
    if (!Panel4->isHidden()) {
        Panel4->hide();
        return;
    }
    if (Panel4->isFloating() && !filterPanelPlaced_) {
        // First opening: over the right part of the window, below its title.
        Panel4->adjustSize();
        const QRect w = frameGeometry();
        Panel4->move(w.right() - Panel4->width() - 24, w.top() + 60);
        filterPanelPlaced_ = true;
    }
    Panel4->show();
}

void TForm1::ReadRangeEdits() {
    Filter.RangeColumn = Panel4->ComboBox3->currentIndex() + col::FirstQuantity;
    Filter.RangeLow = EditValue(Panel4->Edit10);
    Filter.RangeHigh = EditValue(Panel4->Edit19);
}

void TForm1::Button14Click() {
    Panel4->hide();
    Guarded([this] {
        Filter.MinLength = EditInteger(Panel4->Edit4);
        Filter.MaxM0 = EditValue(Panel4->Edit9);
        ReadRangeEdits();
        SetBinRangeFilter(SelectedBin);
        RefreshViews();
    });
}

void TForm1::HistogramEditKeyDown() {
    if (!FileLoaded()) return;
    Guarded([this] {
        Filter.MinLength = EditInteger(Panel4->Edit4);
        Filter.MaxM0 = EditValue(Panel4->Edit9);
        if (!RecomputeHistogram(RadioGroup2->ItemIndex() + col::FirstQuantity)) return;
        Draw3DView();
    });
}

void TForm1::ComboBox1Change() {
    Guarded([this] {
        SetBinRangeFilter(SelectedBin);
        if (Panel4->FCB3->isChecked()) RefreshViews();
    });
}

void TForm1::ComboBox3Change() {
    Guarded([this] {
        const int column = Panel4->ComboBox3->currentIndex() + col::FirstQuantity;
        Filter.RangeColumn = column;
        if (Panel4->FCB4->isChecked()) RefreshViews();
        // The range of the chosen quantity over the rows the other criteria keep.
        SelectionContext others = Selection();
        others.settings.FilterOn[criterion::Range] = false;
        const RowFilter passes{others, *ViewTable};
        const std::string low = lab::FormatGeneral(ColumnMin(*ViewTable, column, passes), 3, 0, DecimalSep());
        const std::string high =
            lab::FormatGeneral(ColumnMax(*ViewTable, column, passes), 3, 0, DecimalSep());
        Panel4->Label4->setText(QString::fromStdString(low + " - " + high));
    });
}

void TForm1::RangeEditKeyDown() {
    Guarded([this] {
        ReadRangeEdits();
        RefreshViews();
    });
}

void TForm1::Button28Click() {
    Guarded([this] {
        Filter.RangeInvert = !Filter.RangeInvert;
        Panel4->Button28->setText(Filter.RangeInvert ? QStringLiteral("not(<=x<=)")
                                                     : QStringLiteral("<=x<="));
        if (Panel4->FCB4->isChecked()) RefreshViews();
    });
}

void TForm1::ComboBox4Change() {
    Guarded([this] {
        FilterPanel* p = Panel4;
        const int index = p->ComboBox4->currentIndex();
        if (index == 0 || index == 1) {
            // The label names the share the chosen one is compared with.
            p->Label16->setText(index == 0 ? QStringLiteral("NS / delka") : QStringLiteral("NN / delka"));
            Filter.NNNSFactor = EditValue(p->Edit11);
            Filter.NNGreater = index == 0;
        }
        if (p->FCB5->isChecked()) RefreshViews();
    });
}

void TForm1::Edit11KeyDown() {
    Guarded([this] {
        Filter.NNNSFactor = EditValue(Panel4->Edit11);
        RefreshViews();
    });
}

void TForm1::MaskChooserChange() {
    Guarded([this] {
        // Until a mask is chosen the mask of criterion 6 stays the one in force.
        const int mask = Panel4->ComboBox5->currentIndex();
        if (mask >= 0) Filter.MaskForFilter = mask;
        Filter.MaskOutside = Panel4->ComboBox8->currentIndex() == 1;
        if (Panel4->FCB6->isChecked()) RefreshViews();
    });
}

void TForm1::Edit7KeyDown() {
    Guarded([this] {
        Filter.StraightLineRadius = EditValue(Panel4->Edit7);
        Filter.StraightLineMin = EditValue(Panel4->Edit8);
        InvalidateGather();
        ComputeStraightLine(TrackTable, TrajectoryTable, Filter.StraightLineRadius);
        if (Filter.FilterOn[criterion::StraightLine]) RefreshViews();
    });
}

void TForm1::Edit8KeyDown() {
    Guarded([this] {
        Filter.StraightLineMin = EditValue(Panel4->Edit8);
        if (Filter.FilterOn[criterion::StraightLine]) RefreshViews();
    });
}

void TForm1::Edit20KeyDown() {
    Guarded([this] {
        Filter.DensitySquare = EditValue(Panel4->Edit20);
        Filter.DensityMin = EditValue(Panel4->Edit21);
        if (!RunPixelDensity()) return;
        if (Filter.FilterOn[criterion::Density]) RefreshViews();
    });
}

void TForm1::Edit21KeyDown() {
    Guarded([this] {
        Filter.DensityMin = EditValue(Panel4->Edit21);
        if (Filter.FilterOn[criterion::Density]) RefreshViews();
    });
}

void TForm1::Edit22KeyDown() {
    Guarded([this] {
        Filter.AxisRepeatMin = EditValue(Panel4->Edit22);
        if (Filter.FilterOn[criterion::AxisRepeat]) RefreshViews();
    });
}

void TForm1::SeeBoxClick() {
    Guarded([this] {
        Filter.StraightLineBelow = !Panel4->CheckBox4->isChecked();
        Filter.DensityBelow = !Panel4->CheckBox5->isChecked();
        Filter.AxisRepeatBelow = !Panel4->CheckBox6->isChecked();
        RefreshViews();
    });
}

} // namespace pathscope::app
