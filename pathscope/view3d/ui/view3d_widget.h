#pragma once
// Panel1, the 3D view's drawing surface: an OpenGL widget on a double-buffered RGBA surface
// with a 24-bit depth buffer that only sends the scene it is given. The viewport follows every
// size change; the view is painted again whenever the window system asks for it, and a
// widget moved to another window (the panel docked or floated) gets a new context from the
// toolkit and paints the same scene.

#include "pathscope/view3d/camera.h"
#include "pathscope/input/mouse_button.h"
#include "pathscope/view3d/scene.h"

#include <QOpenGLWidget>
#include <QSurfaceFormat>

namespace pathscope {

// The surface the 3D view asks for: RGBA of 8 bits each, double-buffered, 24-bit depth, no
// stencil, a context with the fixed-function drawing of OpenGL 1.x.
QSurfaceFormat View3DSurfaceFormat();

class View3DWidget : public QOpenGLWidget {
    Q_OBJECT
  public:
    explicit View3DWidget(QWidget* parent = nullptr);

    // The scene to fill for the next redraw; its buffers are kept from one redraw to the next.
    Scene3D& EditScene() { return scene_; }
    const Scene3D& scene() const { return scene_; }
    const View3DCamera& camera() const { return camera_; }
    // Shows the scene with `camera`: the widget is painted at the next opportunity.
    void Redraw(const View3DCamera& camera);

    // The surface's size on a freshly made panel.
    QSize sizeHint() const override { return {265, 257}; }

  signals:
    // x, y in the widget's pixels.
    void MouseDown(int x, int y, pathscope::MouseButton button);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y, pathscope::MouseButton button);
    // The wheel turned by `eighths` eighths of a degree (120 a notch), away from the user > 0.
    void Wheel(int eighths);
    void DoubleClick();

  protected:
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Scene3D scene_;
    View3DCamera camera_;
};

} // namespace pathscope
