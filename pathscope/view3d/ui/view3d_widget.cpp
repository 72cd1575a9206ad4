/*
 * Keeps a scene and a camera, paints them on request and turns Qt's mouse events into signals in
 * whole pixels. The caller fills the scene in place and then calls Redraw, which copies the camera
 * and only schedules the paint. paintGL reads both members later, so it shows what they hold at
 * that time.
 */
#include "pathscope/view3d/ui/view3d_widget.h"

#include "pathscope/view3d/ui/scene_gl.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace pathscope {
namespace {

MouseButton ButtonOf(Qt::MouseButton b) {
    if (b == Qt::LeftButton) return MouseButton::Left;
    if (b == Qt::RightButton) return MouseButton::Right;
    return MouseButton::Other;
}

int Pixel(qreal v) {
    // Rounds down so that a drag past the left or top edge stays outside: -0.4 gives -1, where a
    // plain cast would give 0.
    return static_cast<int>(std::floor(v));
}

} // namespace

QSurfaceFormat View3DSurfaceFormat() {
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setAlphaBufferSize(8);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(0);
    return f;
}

View3DWidget::View3DWidget(QWidget* parent) : QOpenGLWidget(parent) {
    setObjectName(QStringLiteral("Panel1"));
    // Qt takes the format when it creates the context, so it has to be set before the widget is
    // first shown.
    setFormat(View3DSurfaceFormat());
}

void View3DWidget::Redraw(const View3DCamera& camera) {
    camera_ = camera;
    update();
}

void View3DWidget::paintGL() {
    const qreal ratio = devicePixelRatioF();
    const double aspect = static_cast<double>(width()) / static_cast<double>(height());
    // width() and height() are in device-independent units, the viewport in real pixels: at ratio
    // 1.5, 265 x 257 becomes 398 x 386.
    SendScene(scene_, camera_, aspect, static_cast<int>(std::lround(width() * ratio)),
              static_cast<int>(std::lround(height() * ratio)));
}

void View3DWidget::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(Pixel(event->position().x()), Pixel(event->position().y()), ButtonOf(event->button()));
}

void View3DWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit DoubleClick();
    // Qt sends this event in place of the second press, so it is passed on to give the following
    // MouseUp its MouseDown.
    mousePressEvent(event);
}

void View3DWidget::wheelEvent(QWheelEvent* event) {
    emit Wheel(event->angleDelta().y());
    event->accept();
}

void View3DWidget::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(Pixel(event->position().x()), Pixel(event->position().y()));
}

void View3DWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(Pixel(event->position().x()), Pixel(event->position().y()), ButtonOf(event->button()));
}

} // namespace pathscope
