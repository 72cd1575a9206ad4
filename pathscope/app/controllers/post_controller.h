#pragma once
// Post-processing: the smoothing panel (Panel7, opened by Button7), the radial coordinates
// (Panel9), the radii of sedimenting particles (GroupBox1) and the check boxes that put the
// smoothed and radial tables into the views (CheckBox7 and CheckBox9 beside the quantity,
// CheckBox8 and CheckBox10 on the correlation panel). The smoothing, the radial tables and the
// radii run off the window's thread; a cancelled one changes no table.

#include "pathscope/app/window_context.h"
#include "pathscope/session/session_operations.h"

#include <QObject>

namespace pathscope {
class CorrelationPanel;
class SmoothingPanel;
} // namespace pathscope

namespace pathscope::app {
namespace panels {
class QuantityPanel;
class RadialPanel;
class RadiiBox;
class SettingsPanel;
} // namespace panels

class PostController : public QObject {
    Q_OBJECT
  public:
    struct Panels {
        SmoothingPanel* smoothing;
        panels::SettingsPanel* settings;
        panels::QuantityPanel* quantity;
        CorrelationPanel* correlation;
        panels::RadialPanel* radial;
        panels::RadiiBox* radii;
    };
    PostController(WindowContext& context, const Panels& panels);

    // After a new file: the smoothed and radial tables are gone, so their boxes are unticked
    // and disabled until the next smoothing or radial conversion.
    void ResetBoxes();

  private:
    ViewTicks Ticks() const;
    void SmoothClick();
    void ViewBoxClick(int box);
    void RadialClick();
    void RadiiClick();

    WindowContext& c_;
    Panels p_;
};

} // namespace pathscope::app
