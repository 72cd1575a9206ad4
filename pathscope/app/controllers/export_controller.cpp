#include "pathscope/app/controllers/export_controller.h"

#include "numbers/number_text.h"
#include "pathscope/app/controllers/filter_reading.h"
#include "pathscope/app/controllers/histogram_controller.h"
#include "pathscope/app/controllers/load_controller.h"
#include "pathscope/app/input_guards.h"
#include "pathscope/app/panels/export_buttons.h"
#include "pathscope/app/panels/histogram_panel.h"
#include "pathscope/app/panels/quantity_panel.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/post/ui/smoothing_panel.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/session/session_operations.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/views/ui/clipboard.h"

#include <QFile>
#include <QFileInfo>

#include <iterator>

namespace pathscope::app {
namespace {

// The working folder: file names without a directory land there.
const std::string kWorkingFolder;

// Button3 reads the bound of the zeroth moment but not the minimum length.
constexpr FilterEditRead kMomentOnly[] = {{FilterEditRead::Field::MaxM0, &FilterPanelValues::Edit9}};

} // namespace

ExportController::ExportController(WindowContext& context, const Panels& panels, HistogramController& histogram,
                                   LoadController& load)
    : QObject(panels.buttons), c_(context), p_(panels), histogram_(histogram), load_(load) {
    const EventGuard& g = c_.guard;
    panels::ExportButtons* b = p_.buttons;
    connect(b, &panels::ExportButtons::SelectionClicked, this, g.Slot([this] { SelectionClick(); }));
    connect(b, &panels::ExportButtons::BigParticlesClicked, this, g.Slot([this] { BigParticlesClick(); }));
    connect(b, &panels::ExportButtons::HistogramClicked, this, g.Slot([this] { HistogramClick(); }));
    connect(b, &panels::ExportButtons::FiveHistogramsClicked, this, g.Slot([this] { FiveHistogramsClick(); }));
    connect(b, &panels::ExportButtons::SummaryClicked, this, g.Slot([this] { SummaryClick(); }));
}

SelectionHeaderTexts ExportController::SelectionHeader() const {
    const FilterPanelValues v = p_.filter->Values();
    const FilterPanel::ChosenTexts chosen = p_.filter->Chosen();
    const panels::KinematicsTexts kinematics = p_.settings->Kinematics();
    SelectionHeaderTexts t;
    t.Source = c_.state.fileName.toStdString();
    t.Scale = kinematics.scale.toStdString();
    t.FrameInterval = kinematics.frameInterval.toStdString();
    // The smoothing panel's method (none chosen: no text) and its two edits.
    const SmoothingSettings smoothing = p_.smoothing->Values();
    if (smoothing.Method >= 0 && smoothing.Method < static_cast<int>(std::size(kSmoothingMethodNames)))
        t.SmoothingMethod = kSmoothingMethodNames[smoothing.Method];
    t.SmoothingLength = smoothing.LengthText;
    t.SmoothingPasses = smoothing.PassesText;
    t.MinLength = v.Edit4;
    t.MaxMoment = v.Edit9;
    t.Quantity = histogram_.FileQuantityName();
    t.BinDirection = chosen.ComboBox1;
    // The files keep the names of the quantities the window shows in its language.
    t.RangeQuantity = texts::FileLabel(v.ComboBox3, chosen.ComboBox3);
    t.RangeLow = v.Edit10;
    t.RangeMode = chosen.Button28;
    t.RangeHigh = v.Edit19;
    // ComboBox4's items name the quantities of items 14 and 15 (NN and NS per length).
    t.UpDown = v.ComboBox4 == 0 || v.ComboBox4 == 1 ? texts::FileLabel(14 + v.ComboBox4, chosen.ComboBox4)
                                                    : chosen.ComboBox4;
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

void ExportController::SelectionClick() {
    const int n = lab::StrToInt(p_.filter->Values().Edit4);
    const panels::QuantityTicks ticks = p_.quantity->Ticks();
    const SelectionExportFiles files =
        SelectionExportPaths(kWorkingFolder, n, ticks.trajectories, ticks.smoothed);
    WriteFiles(c_, {files.data, files.header}, [&] {
        // The count of line 5 is made with the selection in force, before n replaces the minimum
        // length, and shown in Label22 as every count is.
        const int selected = load_.ShowSelectedCount();
        const TrackSession& s = c_.session;
        const SelectionExportInput in{s.ViewTable(),       s.TrackTable(),    s.TrajectoryTable().size(),
                                      s.Selection(),       n,                 ticks.trajectories,
                                      ticks.smoothed,      SelectionHeader(), c_.DecimalSep(),
                                      selected};
        ExportSelection(in, kWorkingFolder);
    });
}

void ExportController::BigParticlesClick() {
    // The minimum length and the moment bound stay in force afterwards.
    ReadFilterEdits(c_.session, *p_.filter, filter_reads::kLengthAndMoment, c_.DecimalSep());
    const FilterSettings& f = c_.session.Filter();
    WriteFiles(c_, {ExportPath(kWorkingFolder, BigParticlesFileName(f.MaxM0, f.MinLength))}, [&] {
        ExportBigParticles(c_.session.TrackTable(), f.MinLength, f.MaxM0, c_.DecimalSep(), kWorkingFolder);
    });
}

void ExportController::HistogramClick() {
    ReadFilterEdits(c_.session, *p_.filter, filter_reads::kLengthAndMoment, c_.DecimalSep());
    int bins = 0;
    if (!histogram_.ReadBinCount(bins)) return;
    const std::vector<std::string> lines = HistogramTable(c_.session, histogram_.ShownColumn(), bins,
                                                          histogram_.FileQuantityName(), c_.DecimalSep());
    histogram_.Draw();
    PutLinesOnClipboard(lines);
}

void ExportController::FiveHistogramsClick() {
    int bins = 0;
    if (!histogram_.ReadBinCount(bins)) return;
    ReadFilterEdits(c_.session, *p_.filter, kMomentOnly, c_.DecimalSep());
    const int column = histogram_.ShownColumn();
    PutLinesOnClipboard(FiveHistogramsLines(c_.session.ViewTable(), column, bins, c_.session.Selection(),
                                            histogram_.FileQuantityName(), c_.DecimalSep()));
    // The five histograms each had their own minimum length; the histogram kept is the one of
    // the settings in force, as it would be drawn (Image1 is not redrawn).
    c_.session.ComputeHistogram(column, bins);
}

void ExportController::SummaryClick() {
    const std::string quantity = histogram_.FileQuantityName();
    std::vector<std::string> lines;
    for (const QString& line : p_.histogram->SummaryLines())
        lines.push_back(line.toStdString());
    // Its first line names the quantity as the window does; the file names it as the files do.
    if (!lines.empty()) lines[0] = quantity;
    WriteFiles(c_, {ExportPath(kWorkingFolder, SummaryFileName(quantity))},
               [&] { ExportSummary(lines, quantity, kWorkingFolder); });
}

} // namespace pathscope::app
