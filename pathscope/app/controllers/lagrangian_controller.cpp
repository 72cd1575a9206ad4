/*
 * Turns the panel's edits and the session's selection into four plots, a fit read-out, clipboard
 * tables and figure files. An Enter runs ReadParameters, whose result replaces parameters_ as a
 * whole; Draw then computes from parameters_ and the session, fills plots_ and shows them.
 * ShowPlots and SavePlot work from the stored plots_, so a change of language or a saved figure
 * computes no statistics, while the two copy methods ask the session again with parameters_. The
 * signals reach their handlers through the window's EventGuard.
 */
#include "pathscope/app/controllers/lagrangian_controller.h"

#include "numbers/platform_error.h"
#include "pathscope/app/controllers/figure_controller.h"
#include "pathscope/app/input_guards.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/session/session_operations.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/views/ui/clipboard.h"
#include "pathscope/views/ui/curve_plot_painter.h"
#include "pathscope/views/ui/figure_writer.h"
#include "pathscope/widgets/image_box.h"

#include <QAction>
#include <QFile>

namespace pathscope::app {
namespace {

namespace row = texts::lang_row;

// Per plot: the name of its figure menu's item, the file name the figure dialog proposes and
// the rows of its axes' captions.
struct PlotTexts {
    const char* action;
    const char* baseName;
    int xCaption, yCaption;
};
// Indexed by the value of LagrangianPlot, so the entries must keep the order of its enumerators; a
// new plot needs its entry at the same position.
constexpr PlotTexts kPlotTexts[] = {
    {"MsdPlotSaveFigure", "msd", row::LagTimeAxis, row::MsdAxis},
    {"VacfPlotSaveFigure", "vacf", row::LagTimeAxis, row::VacfAxis},
    {"FlatnessPlotSaveFigure", "flatness", row::LagTimeAxis, row::FlatnessAxis},
    {"VelocityPdfPlotSaveFigure", "velocity_pdf", row::StandardisedAxis, row::PdfAxis},
};

const PlotTexts& TextsOf(LagrangianPlot plot) {
    return kPlotTexts[static_cast<std::size_t>(plot)];
}

// An empty text means the value is allowed; any other text becomes the message of the exception,
// which ends the caller at that point.
void Refuse(const std::string& refusal) {
    if (!refusal.empty()) throw lab::PlatformError(refusal);
}

} // namespace

LagrangianController::LagrangianController(WindowContext& context, LagrangianPanel* panel,
                                           panels::SettingsPanel* settings, FigureController& figures)
    : QObject(panel), c_(context), panel_(panel), settings_(settings), figures_(figures) {
    const EventGuard& g = c_.guard;
    connect(settings_, &panels::SettingsPanel::LagrangianPanelClicked, this,
            g.Slot([this] { PanelClick(); }));
    connect(panel_, &LagrangianPanel::ParametersEntered, this, g.Slot([this] { ParametersEntered(); }));
    connect(panel_, &LagrangianPanel::LagTableCopyClicked, this, g.Slot([this] { CopyLagTable(); }));
    connect(panel_, &LagrangianPanel::PdfTableCopyClicked, this, g.Slot([this] { CopyPdfTable(); }));
    for (LagrangianPlot plot : kLagrangianPlots) {
        ImageBox* picture = panel_->Picture(plot);
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(TextsOf(plot).action));
        // `plot` is captured by value because the loop variable is gone by the time the action is
        // triggered.
        connect(action, &QAction::triggered, this, g.Slot([this, plot] { SavePlot(plot); }));
        // With this policy Qt builds the context menu from the widget's own actions, so adding the
        // action to the picture is enough.
        picture->setContextMenuPolicy(Qt::ActionsContextMenu);
        picture->addAction(action);
        saveActions_[static_cast<std::size_t>(plot)] = action;
    }
    // A hidden panel counts as done without any computation; PanelClick draws when it opens the
    // panel, which makes up for the refreshes skipped.
    c_.refresher.Provide(ViewPart::Lagrangian, [this] {
        if (!panel_->isHidden()) Draw();
        return true;
    });
    // Must follow the loop: it sets the text of every entry of saveActions_, and these are null
    // until the loop has filled them.
    ShowTexts(c_.texts.Language());
}

double LagrangianController::FrameInterval() const {
    return c_.texts.Number(settings_->Kinematics().frameInterval);
}

LagrangianController::Parameters LagrangianController::ReadParameters() const {
    const LagrangianPanelValues v = panel_->Values();
    Parameters p;
    p.maxLag = c_.texts.Integer(v.maxLag);
    Refuse(MaxLagRefusal(p.maxLag));
    p.firstLag = c_.texts.Integer(v.firstLag);
    p.lastLag = c_.texts.Integer(v.lastLag);
    // The fit's lags are checked against the largest lag just read, not the one in force, so
    // maxLag has to be converted and accepted first.
    Refuse(FitLagsRefusal(p.firstLag, p.lastLag, p.maxLag));
    p.bins = c_.texts.Integer(v.bins);
    Refuse(VelocityPdfBinsRefusal(p.bins));
    p.halfWidth = c_.texts.Number(v.halfWidth);
    Refuse(HalfWidthRefusal(p.halfWidth));
    return p;
}

void LagrangianController::Draw() {
    const Parameters& p = parameters_;
    const char sep = c_.DecimalSep();
    // Outside the try blocks: an exception here leaves the method before any entry of plots_ has
    // changed.
    const LagrangianStatistics statistics = LagrangianOfView(c_.session, p.maxLag, FrameInterval());
    // A fit or a PDF that cannot be made says why in the panel: the other plots still show.
    std::optional<MsdFit> fit;
    QString readout;
    // If the fit throws, `fit` stays empty and MsdPlot is called without one, while the message
    // takes the read-out's place.
    try {
        fit = MsdFitOf(statistics, p.maxLag, p.firstLag, p.lastLag);
        readout = QString::fromStdString(MsdFitReadout(*fit, p.firstLag, p.lastLag, sep));
    } catch (const lab::PlatformError& e) {
        readout = QString::fromStdString(e.text());
    }
    plots_[static_cast<std::size_t>(LagrangianPlot::Msd)] =
        MsdPlot(statistics, fit, p.firstLag, p.lastLag, sep);
    plots_[static_cast<std::size_t>(LagrangianPlot::Vacf)] = VacfPlot(statistics);
    plots_[static_cast<std::size_t>(LagrangianPlot::Flatness)] = FlatnessPlot(statistics);
    // A reference into plots_, so both the try and the catch replace the stored plot and none from
    // an earlier drawing remains.
    CurvePlot& pdfPlot = plots_[static_cast<std::size_t>(LagrangianPlot::VelocityPdf)];
    try {
        pdfPlot = VelocityPdfPlot(VelocityPdfOfView(c_.session, p.bins, p.halfWidth), p.halfWidth);
    } catch (const lab::PlatformError& e) {
        pdfPlot = UnmadeVelocityPdfPlot(p.halfWidth, e.text());
    }
    ShowPlots();
    panel_->ShowReadout(readout);
}

FigureDrawing LagrangianController::Drawing(LagrangianPlot plot) const {
    const PlotTexts& t = TextsOf(plot);
    return CurvePlotFigure(plots_[static_cast<std::size_t>(plot)],
                           c_.texts.CaptionOrEnglish(t.xCaption, language_),
                           c_.texts.CaptionOrEnglish(t.yCaption, language_), c_.DecimalSep());
}

void LagrangianController::ShowPlots() {
    for (LagrangianPlot plot : kLagrangianPlots)
        panel_->ShowPicture(plot, Drawing(plot));
}

void LagrangianController::ShowTexts(int language) {
    // Set before ShowPlots, because Drawing takes the axis captions from language_.
    language_ = language;
    for (QAction* a : saveActions_)
        a->setText(c_.texts.CaptionOrEnglish(row::SaveFigure, language));
    if (!panel_->isHidden()) ShowPlots();
}

void LagrangianController::PanelClick() {
    if (!panel_->isHidden()) {
        panel_->hide();
        return;
    }
    c_.showPanel(panel_);
    Draw();
}

void LagrangianController::ParametersEntered() {
    // The assignment happens only if ReadParameters returns. With 50 in force, entering a new
    // largest lag beside refused bins throws first, so maxLag stays 50 and nothing is redrawn.
    parameters_ = ReadParameters();
    Draw();
}

void LagrangianController::CopyLagTable() {
    PutLinesOnClipboard(LagrangianTable(c_.session, parameters_.maxLag, FrameInterval(), c_.DecimalSep()));
}

void LagrangianController::CopyPdfTable() {
    PutLinesOnClipboard(
        VelocityPdfTable(c_.session, parameters_.bins, parameters_.halfWidth, c_.DecimalSep()));
}

void LagrangianController::SavePlot(LagrangianPlot plot) {
    const std::optional<FigureChoice> choice =
        figures_.Ask(panel_->Picture(plot)->size(), {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf},
                     QString::fromLatin1(TextsOf(plot).baseName));
    if (!choice) return;
    // The lambda refers to the local `choice` and `plot`, so it must run before SavePlot returns.
    WriteFiles(c_, {QFile::encodeName(choice->path).toStdString()},
               [&] { SaveFigure(choice->path, Drawing(plot), choice->format, choice->size); });
}

} // namespace pathscope::app
