#pragma once
// The five exports: Button4 (the selection with its header file), Button10 (big particles) and
// Button8 (the summary) write files in the working folder; Button2 (the histogram) and Button3
// (five histograms by minimum length) put tables on the clipboard. The builders take the texts
// of the controls as they stand; this controller only gathers them.

#include "pathscope/app/window_context.h"
#include "pathscope/views/exports.h"

#include <QObject>

namespace pathscope {
class FilterPanel;
class SmoothingPanel;
} // namespace pathscope

namespace pathscope::app {
class HistogramController;
class LoadController;
namespace panels {
class ExportButtons;
class HistogramPanel;
class QuantityPanel;
class SettingsPanel;
} // namespace panels

class ExportController : public QObject {
    Q_OBJECT
  public:
    struct Panels {
        panels::ExportButtons* buttons;
        panels::SettingsPanel* settings;
        panels::QuantityPanel* quantity;
        panels::HistogramPanel* histogram;
        FilterPanel* filter;
        SmoothingPanel* smoothing;
    };
    ExportController(WindowContext& context, const Panels& panels, HistogramController& histogram,
                     LoadController& load);

  private:
    // The texts the header file quotes, from the controls as they stand.
    SelectionHeaderTexts SelectionHeader() const;
    void SelectionClick();
    void BigParticlesClick();
    void HistogramClick();
    void FiveHistogramsClick();
    void SummaryClick();

    WindowContext& c_;
    Panels p_;
    HistogramController& histogram_;
    LoadController& load_;
};

} // namespace pathscope::app
