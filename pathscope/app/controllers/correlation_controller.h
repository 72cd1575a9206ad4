#pragma once
// The correlation panel (Panel2, opened by Button11): the plot of a vertical quantity
// (RadioGroup3, of the vertical table) against the one of the histogram, its read-out under the
// mouse and the value pairs on the clipboard (Button23).

#include "pathscope/app/window_context.h"
#include "pathscope/views/correlation_picture.h"
#include "pathscope/views/figure_content.h"

#include <QObject>

namespace pathscope {
class CorrelationPanel;
}

namespace pathscope::app {
class HistogramController;
namespace panels {
class SettingsPanel;
}

class CorrelationController : public QObject {
    Q_OBJECT
  public:
    CorrelationController(WindowContext& context, CorrelationPanel* panel, panels::SettingsPanel* settings,
                          const HistogramController& histogram);

    // Image3 with the vertical quantity of CorrYTable against the horizontal one of ViewTable.
    void Draw();
    // The plot as the panel's controls and the session stand, as a figure's content.
    FigureContent Figure() const;

  private:
    CorrelationPicture CurrentPicture() const;
    int VerticalColumn() const;
    void PanelClick();
    void MouseMove(int x, int y);
    void ValuePairsClick();

    WindowContext& c_;
    CorrelationPanel* panel_;
    panels::SettingsPanel* settings_;
    const HistogramController& histogram_;
    CorrelationRanges ranges_; // of the last drawing; the mouse read-out uses them
};

} // namespace pathscope::app
