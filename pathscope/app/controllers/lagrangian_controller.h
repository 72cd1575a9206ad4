#pragma once
// The Lagrangian statistics panel (LagrangianPanel, opened by Button31): while it is shown, the
// statistics of the selection in its four plots with the exponent fit's read-out, drawn anew at
// every refresh; the lag table and the velocity PDFs on the clipboard; a figure of each plot
// from its context menu.
//
// The largest lag, the fit's lags, the PDF's bins and half-width in force change only on an
// Enter in one of the panel's edits, and only when all five convert and are allowed; tau is the
// lag times the time between frames of Edit2.

#include "pathscope/app/window_context.h"
#include "pathscope/views/lagrangian_plots.h"
#include "pathscope/views/ui/lagrangian_panel.h"

#include <QObject>

#include <array>

class QAction;

namespace pathscope::app {
class FigureController;
namespace panels {
class SettingsPanel;
}

class LagrangianController : public QObject {
    Q_OBJECT
  public:
    LagrangianController(WindowContext& context, LagrangianPanel* panel, panels::SettingsPanel* settings,
                         FigureController& figures);

    // The plots and the read-out of the selection as it stands.
    void Draw();
    // The plots' captions and the figure menus in `language`; the plots shown are drawn again.
    void ShowTexts(int language);

  private:
    struct Parameters {
        int maxLag = 50;
        int firstLag = 1, lastLag = 10;
        int bins = 60;
        double halfWidth = 6;
    };
    // The five edits, converted and checked in their order; throws at the first bad one.
    Parameters ReadParameters() const;
    double FrameInterval() const;
    void PanelClick();
    void ParametersEntered();
    void CopyLagTable();
    void CopyPdfTable();
    FigureDrawing Drawing(LagrangianPlot plot) const;
    void ShowPlots();
    void SavePlot(LagrangianPlot plot);

    WindowContext& c_;
    LagrangianPanel* panel_;
    panels::SettingsPanel* settings_;
    FigureController& figures_;
    Parameters parameters_;
    int language_ = 0;
    std::array<CurvePlot, kLagrangianPlots.size()> plots_; // of the last drawing
    std::array<QAction*, kLagrangianPlots.size()> saveActions_{};
};

} // namespace pathscope::app
