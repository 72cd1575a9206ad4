// TForm1: the exports. Button4 (the selection with its header file), Button10 (big particles)
// and Button8 (the summary) write files in the working folder; Button2 (the histogram) and
// Button3 (five histograms by minimum length) put tables on the clipboard. The builders take
// the texts of the controls as they stand; this file only gathers them.

#include "pathscope/app/form1.h"

#include "numbers/number_text.h"
#include "pathscope/widgets/radio_group.h"
#include "pathscope/post/ui/smoothing_panel.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/views/exports.h"
#include "pathscope/views/statistics.h"
#include "pathscope/views/ui/clipboard.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iterator>

namespace pathscope::app {
namespace {

// The working folder: file names without a directory land there.
const std::string kWorkingFolder;

// Button3 reads the bound of the zeroth moment but not the minimum length.
constexpr FilterEditRead kMomentOnly[] = {{FilterEditRead::Field::MaxM0, &FilterPanelValues::Edit9}};

std::string TextOf(const QLineEdit* e) {
    return e ? e->text().toStdString() : std::string();
}

} // namespace

void TForm1::ConnectExports() {
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
}

SelectionHeaderTexts TForm1::SelectionHeader() const {
    const FilterPanelValues v = Panel4->Values();
    const FilterPanel::ChosenTexts chosen = Panel4->Chosen();
    SelectionHeaderTexts t;
    t.Source = openDialogFileName_.toStdString();
    t.Scale = TextOf(Edit1);
    t.FrameInterval = TextOf(Edit2);
    // The smoothing panel's method (none chosen: no text) and its two edits.
    const SmoothingSettings smoothing = Panel7->Values();
    if (smoothing.Method >= 0 && smoothing.Method < static_cast<int>(std::size(kSmoothingMethodNames)))
        t.SmoothingMethod = kSmoothingMethodNames[smoothing.Method];
    t.SmoothingLength = smoothing.LengthText;
    t.SmoothingPasses = smoothing.PassesText;
    t.MinLength = v.Edit4;
    t.MaxMoment = v.Edit9;
    t.Quantity = RadioGroup2->ChosenText().toStdString();
    t.BinDirection = chosen.ComboBox1;
    t.RangeQuantity = chosen.ComboBox3;
    t.RangeLow = v.Edit10;
    t.RangeMode = chosen.Button28;
    t.RangeHigh = v.Edit19;
    t.UpDown = chosen.ComboBox4;
    t.UpDownFactor = v.Edit11;
    t.Mask = chosen.ComboBox5;
    t.MaskSide = chosen.ComboBox8;
    t.StraightLineRadius = v.Edit7;
    t.StraightLineMin = v.Edit8;
    t.DensitySquare = v.Edit20;
    t.DensityMin = v.Edit21;
    t.AxisRepeatMin = v.Edit22;
    return t;
}

void TForm1::ExportSelection(int n) {
    // The count of line 5 is made with the selection in force, before n replaces the minimum
    // length, and shown in Label22 as every count is.
    const int selected = CountSelectedTrajectories();
    const SelectionExportInput in{session_.ViewTable(),
                                  session_.TrackTable(),
                                  session_.TrajectoryTable().size(),
                                  session_.Selection(),
                                  n,
                                  CheckBox1->isChecked(),
                                  CheckBox7->isChecked(),
                                  SelectionHeader(),
                                  DecimalSep(),
                                  selected};
    pathscope::ExportSelection(in, kWorkingFolder);
}

void TForm1::Button4Click() {
    Guarded([this] { ExportSelection(lab::StrToInt(Panel4->Values().Edit4)); });
}

void TForm1::Button10Click() {
    Guarded([this] {
        // The minimum length and the moment bound stay in force afterwards.
        ReadFilterEdits(filter_reads::kLengthAndMoment);
        const FilterSettings& f = session_.Filter();
        ExportBigParticles(session_.TrackTable(), f.MinLength, f.MaxM0, DecimalSep(), kWorkingFolder);
    });
}

void TForm1::Button2Click() {
    Guarded([this] {
        ReadFilterEdits(filter_reads::kLengthAndMoment);
        int bins = 0;
        if (!ReadBinCount(bins)) return;
        const int column = RadioGroup2->ItemIndex() + col::FirstQuantity;
        session_.ComputeHistogram(column, bins);
        DrawHistogram();
        const double sd = ColumnSD(session_.ViewTable(), column, session_.Selection());
        PutLinesOnClipboard(HistogramTableLines(session_.Histogram(), RadioGroup2->ChosenText().toStdString(),
                                                sd, DecimalSep()));
    });
}

void TForm1::Button3Click() {
    Guarded([this] {
        int bins = 0;
        if (!ReadBinCount(bins)) return;
        ReadFilterEdits(kMomentOnly);
        const int column = RadioGroup2->ItemIndex() + col::FirstQuantity;
        PutLinesOnClipboard(FiveHistogramsLines(session_.ViewTable(), column, bins, session_.Selection(),
                                                RadioGroup2->ChosenText().toStdString(), DecimalSep()));
        // The five histograms each had their own minimum length; the histogram kept is the one
        // of the settings in force, as it would be drawn (Image1 is not redrawn).
        session_.ComputeHistogram(column, bins);
    });
}

void TForm1::Button8Click() {
    Guarded([this] {
        std::vector<std::string> lines;
        for (const QString& line : Memo1->toPlainText().split(QLatin1Char('\n')))
            lines.push_back(line.toStdString());
        ExportSummary(lines, RadioGroup2->ChosenText().toStdString(), kWorkingFolder);
    });
}

} // namespace pathscope::app
