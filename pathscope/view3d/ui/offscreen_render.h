#pragma once
// A view drawn with OpenGL, rendered off screen at a chosen size in pixels: the figure of the
// 3D view is the view as shown, at the resolution a print needs rather than the window's.
//
// The drawing runs in the view's own context (its buffers, programs and vertex arrays are
// there), into a framebuffer of the asked size with depth and stencil; four-sample
// multisampling where the driver offers it, resolved into the image.

#include <QImage>
#include <QSize>

#include <functional>

class QOpenGLWidget;

namespace pathscope {

// `paint` draws the scene for a viewport of the given size; the framebuffer is bound and the
// viewport set when it is called. Throws lab::PlatformError when the size is beyond what the
// driver can render or no framebuffer can be made.
QImage RenderOffscreen(QOpenGLWidget& view, QSize pixels, const std::function<void(QSize pixels)>& paint);

} // namespace pathscope
