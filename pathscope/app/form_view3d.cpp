// TForm1: the 3D view of the selected trajectories on Panel3, dragged with the mouse, and the
// colour scale Image2 under the histogram whose markers stretch the view's colouring by the
// quantity.

#include "pathscope/app/form1.h"

#include "pathscope/widgets/image_box.h"
#include "pathscope/view3d/scene.h"
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/view3d/ui/view3d_widget.h"
#include "pathscope/views/ui/color_scale_painter.h"

#include <QCheckBox>
#include <QLineEdit>

namespace pathscope::app {
namespace {

MouseButton ButtonOf(Qt::MouseButton b) {
    if (b == Qt::LeftButton) return MouseButton::Left;
    if (b == Qt::RightButton) return MouseButton::Right;
    return MouseButton::Other;
}

} // namespace

void TForm1::Connect3DView() {
    // Every handler runs guarded: a lack of memory for the scene is shown, not fatal.
    connect(Panel3, &View3DPanel::Panel1MouseDown, this, GuardedSlot(&TForm1::Panel1MouseDown));
    connect(Panel3, &View3DPanel::Panel1MouseMove, this, GuardedSlot(&TForm1::Panel1MouseMove));
    connect(Panel3, &View3DPanel::Panel1MouseUp, this, GuardedSlot(&TForm1::Panel1MouseUp));
    connect(Panel3, &View3DPanel::CheckBox3Clicked, this, GuardedSlot(&TForm1::CheckBox3Click));
    connect(Image2, &ImageBox::MouseDown, this, GuardedSlot(&TForm1::Image2MouseDown));
    connect(Image2, &ImageBox::MouseMove, this, GuardedSlot(&TForm1::Image2MouseMove));
    connect(Image2, &ImageBox::MouseUp, this, GuardedSlot(&TForm1::Image2MouseUp));
    connect(Image2, &ImageBox::DoubleClick, this, GuardedSlot(&TForm1::Image2DblClick));
}

void TForm1::Start3DView() {
    // Without OpenGL the window goes on without the view: the panel keeps its scroll bars.
    if (!Panel3->OpenGLError().empty()) ShowError(Panel3->OpenGLError());
    camera_ = View3DCamera{};
}

void TForm1::StartColorScale() {
    ColorRamp();
    colorScale_ = ColorScale{};
    DrawColorScale();
}

void TForm1::Draw3DView() {
    if (View3DWidget* view = Panel3->View()) {
        const HistogramResults& h = session_.HistogramState();
        // Read anew at every redraw: typing a new centre moves the line at the next redraw.
        const QByteArray x0 = Edit30->text().toUtf8(), y0 = Edit31->text().toUtf8();
        SceneInput in;
        in.table = &session_.View3DTable();
        in.selection = session_.Selection();
        in.maxima = session_.Maxima();
        in.ColourByQuantity = ColourByQuantity;
        in.HistogramMin = h.HistogramMin;
        in.HistogramMax = h.HistogramMax;
        in.HistogramColumn = h.HistogramColumn;
        in.scale = colorScale_;
        in.RadialDone = session_.RadialDone();
        in.centreX = std::string_view(x0.constData(), static_cast<std::size_t>(x0.size()));
        in.centreY = std::string_view(y0.constData(), static_cast<std::size_t>(y0.size()));
        in.decimalSep = DecimalSep();
        BuildScene(in, view->EditScene());
        view->Redraw(camera_);
    }
    camera_.WrapAngles();
}

void TForm1::DrawColorScale() {
    Image2->SetCanvas(
        ColorScaleImage(PictureOfColorScale(colorScale_, Image2->ClientWidth(), Image2->ClientHeight())));
}

void TForm1::Panel1MouseDown(int x, int y, MouseButton button) {
    View3DMouseDown(mouse_, x, y, button);
}

void TForm1::Panel1MouseMove(int x, int y) {
    View3DMouseMove(mouse_, camera_, x, y, [this] { Draw3DView(); });
}

void TForm1::Panel1MouseUp(int, int, MouseButton button) {
    View3DMouseUp(mouse_, button);
}

void TForm1::CheckBox3Click() {
    ColourByQuantity = CheckBox3->isChecked();
    Image2->setVisible(ColourByQuantity);
    Draw3DView();
}

void TForm1::Image2MouseDown(int x, int y, Qt::MouseButton button) {
    ColorScaleMouseDown(colorScale_, mouse_, x, y, ButtonOf(button), Image2->ClientWidth());
}

void TForm1::Image2MouseMove(int x, int) {
    if (ColorScaleMouseMove(colorScale_, mouse_, x, Image2->ClientWidth())) DrawColorScale();
}

void TForm1::Image2MouseUp(int x, int y, Qt::MouseButton button) {
    ColorScaleMouseUp(colorScale_, mouse_, x, y, ButtonOf(button));
    Draw3DView();
}

void TForm1::Image2DblClick() {
    ColorScaleDoubleClick(colorScale_);
    DrawColorScale();
    Draw3DView();
}

} // namespace pathscope::app
