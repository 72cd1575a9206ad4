#pragma once
// The 3D view of the selected trajectories on Panel3 (opened by Button12), dragged with the
// mouse, with the frame window's scroll bars, and the colour scale Image2 under the histogram
// whose markers stretch the view's colouring by the quantity (CheckBox3).

#include "pathscope/app/window_context.h"
#include "pathscope/view3d/camera.h"
#include "pathscope/views/color_scale.h"

#include <QObject>

namespace pathscope {
class View3DPanel;
}

namespace pathscope::app {
class HistogramController;
namespace panels {
class HistogramPanel;
class RadialPanel;
class SettingsPanel;
} // namespace panels

class View3DController : public QObject {
    Q_OBJECT
  public:
    View3DController(WindowContext& context, View3DPanel* panel, panels::HistogramPanel* histogramPanel,
                     panels::SettingsPanel* settings, panels::RadialPanel* radial, HistogramController& histogram);

    // Start-up: reports a display without OpenGL, then the colour ramp and the colour scale.
    void Start();
    void Draw();

  private:
    void DrawColorScale();
    void FrameScrollBarChange();
    void ColourClick();
    void ScaleMouseDown(int x, int y, Qt::MouseButton button);
    void ScaleMouseMove(int x);
    void ScaleMouseUp(int x, int y, Qt::MouseButton button);
    void ScaleDoubleClick();

    WindowContext& c_;
    View3DPanel* panel_;
    panels::HistogramPanel* histogramPanel_;
    panels::RadialPanel* radial_;
    HistogramController& histogram_;
    View3DCamera camera_;
    bool colourByQuantity_ = false; // CheckBox3
    ColorScale colorScale_;
};

} // namespace pathscope::app
