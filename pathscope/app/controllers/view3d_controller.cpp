/*
 * Turns mouse, wheel, scroll bar and check box signals into changes of a camera, a colour scale
 * and the session's frame window, and shows the result. The handlers alter that state first and
 * then call Draw, which builds the scene from the session, the scale and the centre edits; the
 * refresher reaches the same Draw for ViewPart::View3D. The scale's own picture is painted apart,
 * by DrawColorScale, so a marker can follow the mouse without a new scene. Drags in the view and
 * on the scale share the context's mouse state.
 */
#include "pathscope/app/controllers/view3d_controller.h"

#include "pathscope/app/controllers/histogram_controller.h"
#include "pathscope/app/panels/histogram_panel.h"
#include "pathscope/app/panels/post_boxes.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/view3d/scene.h"
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/view3d/ui/view3d_widget.h"
#include "pathscope/views/ui/color_scale_painter.h"

namespace pathscope::app {
namespace {

// The middle button, for example, becomes Other, so the scale's functions still receive its press
// and release.
MouseButton ButtonOf(Qt::MouseButton b) {
    if (b == Qt::LeftButton) return MouseButton::Left;
    if (b == Qt::RightButton) return MouseButton::Right;
    return MouseButton::Other;
}

} // namespace

// The 3D panel is the QObject parent and deletes this controller with itself. The context and the
// histogram controller are held by reference and must outlive it; the settings panel is needed
// just for its signal and is not kept.
View3DController::View3DController(WindowContext& context, View3DPanel* panel,
                                   panels::HistogramPanel* histogramPanel, panels::SettingsPanel* settings,
                                   panels::RadialPanel* radial, HistogramController& histogram)
    : QObject(panel), c_(context), panel_(panel), histogramPanel_(histogramPanel), radial_(radial),
      histogram_(histogram) {
    // Every handler runs guarded: a lack of memory for the scene is shown, not fatal.
    const EventGuard& g = c_.guard;
    connect(settings, &panels::SettingsPanel::View3DPanelClicked, this, g.Slot([this] { c_.showPanel(panel_); }));
    connect(panel_, &View3DPanel::Panel1MouseDown, this,
            g.Slot([this](int x, int y, MouseButton b) { View3DMouseDown(c_.mouse, x, y, b); }));
    // Draw goes in as a callback, which leaves it to View3DMouseMove whether a move redraws.
    connect(panel_, &View3DPanel::Panel1MouseMove, this, g.Slot([this](int x, int y) {
                View3DMouseMove(c_.mouse, camera_, x, y, [this] { Draw(); });
            }));
    connect(panel_, &View3DPanel::Panel1MouseUp, this,
            g.Slot([this](int, int, MouseButton b) { View3DMouseUp(c_.mouse, b); }));
    connect(panel_, &View3DPanel::Panel1Wheel, this, g.Slot([this](int eighths) {
                View3DWheel(camera_, eighths);
                Draw();
            }));
    connect(panel_, &View3DPanel::Panel1DoubleClick, this, g.Slot([this] {
                ResetView(camera_);
                Draw();
            }));
    connect(panel_, &View3DPanel::CheckBox3Clicked, this, g.Slot([this] { ColourClick(); }));
    // A load sets the scroll bars with their signals blocked: only the user's moves count.
    connect(panel_, &View3DPanel::FrameScrollBarChanged, this, [this] { FrameScrollBarChange(); });
    connect(histogramPanel_, &panels::HistogramPanel::ScaleMouseDown, this,
            g.Slot([this](int x, int y, Qt::MouseButton b) { ScaleMouseDown(x, y, b); }));
    connect(histogramPanel_, &panels::HistogramPanel::ScaleMouseMove, this,
            g.Slot([this](int x, int) { ScaleMouseMove(x); }));
    connect(histogramPanel_, &panels::HistogramPanel::ScaleMouseUp, this,
            g.Slot([this](int x, int y, Qt::MouseButton b) { ScaleMouseUp(x, y, b); }));
    connect(histogramPanel_, &panels::HistogramPanel::ScaleDoubleClick, this,
            g.Slot([this] { ScaleDoubleClick(); }));
    c_.refresher.Provide(ViewPart::View3D, [this] {
        Draw();
        return true;
    });
}

void View3DController::Start() {
    // Without OpenGL the window goes on without the view: the panel keeps its scroll bars.
    if (!panel_->OpenGLError().empty()) c_.guard.Show(QString::fromStdString(panel_->OpenGLError()));
    camera_ = View3DCamera{};
    ColorRamp();
    colorScale_ = ColorScale{};
    DrawColorScale();
}

void View3DController::Draw() {
    // Without a view no scene is built, yet the camera's angles are still wrapped below.
    if (View3DWidget* view = panel_->View()) {
        const TrackSession& s = c_.session;
        const HistogramResults& h = s.HistogramState();
        // Read anew at every redraw: typing a new centre moves the line at the next redraw.
        const QByteArray x0 = radial_->CentreXText().toUtf8(), y0 = radial_->CentreYText().toUtf8();
        SceneInput in;
        in.table = &s.View3DTable();
        in.selection = s.Selection();
        in.maxima = s.Maxima();
        in.ColourByQuantity = colourByQuantity_;
        in.HistogramMin = h.HistogramMin;
        in.HistogramMax = h.HistogramMax;
        in.HistogramColumn = h.HistogramColumn;
        in.scale = colorScale_;
        in.RadialDone = s.RadialDone();
        // The views point into x0 and y0 without copying, so both byte arrays must live until
        // BuildScene has returned.
        in.centreX = std::string_view(x0.constData(), static_cast<std::size_t>(x0.size()));
        in.centreY = std::string_view(y0.constData(), static_cast<std::size_t>(y0.size()));
        in.decimalSep = c_.DecimalSep();
        // The scene is built in the widget's own storage, and Redraw follows once it is complete.
        // A turn of the camera alone also takes this whole path.
        BuildScene(in, view->EditScene());
        view->Redraw(camera_);
    }
    // Wrapped after the drawing, so that repeated turning does not let the angles grow without
    // end.
    camera_.WrapAngles();
}

void View3DController::DrawColorScale() {
    histogramPanel_->ShowScale(ColorScaleImage(
        PictureOfColorScale(colorScale_, histogramPanel_->ScaleWidth(), histogramPanel_->ScaleHeight())));
}

void View3DController::FrameScrollBarChange() {
    // Set ahead of the guarded part: if the drawing fails, the session already has the new window.
    c_.session.SetFrameWindow(panel_->FrameLow(), panel_->FrameHigh());
    c_.guard.Run([this] {
        Draw();
        // With the frames criterion off, moving the window does not alter the selection, so the 3D
        // view alone is redrawn.
        if (!c_.session.Filter().FilterOn[criterion::Frames]) return;
        if (!histogram_.Recompute(c_.session.QuantityColumn())) return;
        // View3D is left out because Draw has already run above.
        c_.refresher.Redraw({ViewPart::Correlation, ViewPart::SelectedCount, ViewPart::Lagrangian});
    });
}

void View3DController::ColourClick() {
    // The member must be updated before Draw, which reads it and not the check box.
    colourByQuantity_ = panel_->ColourByQuantity();
    histogramPanel_->SetScaleShown(colourByQuantity_);
    Draw();
}

void View3DController::ScaleMouseDown(int x, int y, Qt::MouseButton button) {
    ColorScaleMouseDown(colorScale_, c_.mouse, x, y, ButtonOf(button), histogramPanel_->ScaleWidth());
}

void View3DController::ScaleMouseMove(int x) {
    // The scale is repainted when the move reports a change; the 3D scene waits for the release of
    // the button.
    if (ColorScaleMouseMove(colorScale_, c_.mouse, x, histogramPanel_->ScaleWidth())) DrawColorScale();
}

void View3DController::ScaleMouseUp(int x, int y, Qt::MouseButton button) {
    ColorScaleMouseUp(colorScale_, c_.mouse, x, y, ButtonOf(button));
    Draw();
}

void View3DController::ScaleDoubleClick() {
    ColorScaleDoubleClick(colorScale_);
    DrawColorScale();
    Draw();
}

} // namespace pathscope::app
