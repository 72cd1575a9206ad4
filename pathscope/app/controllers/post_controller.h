#pragma once
// Post-processing: the smoothing panel (Panel7, opened by Button7), the radial coordinates
// (Panel9), the radii of sedimenting particles (GroupBox1) and the check boxes that put the
// smoothed and radial tables into the views (CheckBox7 and CheckBox9 beside the quantity,
// CheckBox8 and CheckBox10 on the correlation panel). The smoothing, the radial tables and the
// radii run off the window's thread; a cancelled one changes no table.

#include "pathscope/app/window_context.h"
#include "pathscope/session/session_operations.h"

#include <QObject>

#include <optional>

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
    // The track tables were derived anew with `scale` (Edit1) and `frameInterval` (Edit2). The
    // smoothed and radial tables keep those of their making: CheckBox7 and CheckBox9 say when
    // theirs are earlier ones, and the status bar says so while such a table is shown.
    void TracksDerived(double scale, double frameInterval);

  private:
    ViewTicks Ticks() const;
    void SmoothClick();
    void ViewBoxClick(int box);
    void RadialClick();
    void RadiiClick();
    // CheckBox7's and CheckBox9's captions after a smoothing, a conversion or a new derivation,
    // and the status line while a table of an earlier scale or time step is shown.
    void ShowEarlier();

    // The scale and time step of a table.
    struct Kinematics {
        double scale = 0, frameInterval = 0;
        bool operator==(const Kinematics& other) const;
    };

    WindowContext& c_;
    Panels p_;
    std::optional<Kinematics> tracks_;           // of the track tables
    std::optional<Kinematics> smoothed_, radial_; // of the smoothed and the radial tables
};

} // namespace pathscope::app
