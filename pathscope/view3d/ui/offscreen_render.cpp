/*
 * Draws a view's scene into a temporary framebuffer and returns its pixels as an image. The asked
 * size is checked first for sense, then against the driver's limit, which can only be queried once
 * the view's context is current. Failures found here leave as lab::PlatformError, and the local
 * objects release what was taken on the way out.
 */
#include "pathscope/view3d/ui/offscreen_render.h"

#include "numbers/platform_error.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <string>

namespace pathscope {
namespace {

std::string SizeText(QSize s) {
    return std::to_string(s.width()) + " x " + std::to_string(s.height());
}

// Puts the view's context back as it was, whatever the drawing throws.
class CurrentContext {
  public:
    explicit CurrentContext(QOpenGLWidget& view) : view_(view) { view_.makeCurrent(); }
    ~CurrentContext() { view_.doneCurrent(); }
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;

  private:
    QOpenGLWidget& view_;
};

} // namespace

QImage RenderOffscreen(QOpenGLWidget& view, QSize pixels, const std::function<void(QSize pixels)>& paint) {
    // A default-made QSize is -1 x -1, so it is refused here like a zero side, before the context
    // is touched.
    if (pixels.width() < 1 || pixels.height() < 1)
        throw lab::PlatformError("'" + SizeText(pixels) + "' is not a valid figure size");
    // Declared before the framebuffer so that it is destroyed after it: the framebuffer's GL
    // objects are freed while the context is still current.
    CurrentContext current(view);
    QOpenGLContext* context = view.context();
    if (!context) throw lab::PlatformError("The 3D view has no OpenGL context to render the figure with.");
    QOpenGLFunctions* gl = context->functions();
    GLint largest = 0;
    gl->glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (pixels.width() > largest || pixels.height() > largest)
        throw lab::PlatformError("A figure of " + SizeText(pixels) +
                                 " pixels is beyond what the graphics driver can "
                                 "render; the largest side is " +
                                 std::to_string(largest) + " pixels.");

    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    // Multisampled pixels must be resolved by a blit before they can be read, so without blit
    // support the framebuffer stays single-sampled.
    if (QOpenGLFramebufferObject::hasOpenGLFramebufferBlit()) format.setSamples(4);
    QOpenGLFramebufferObject target(pixels, format);
    if (!target.isValid() || !target.bind())
        throw lab::PlatformError("No framebuffer of " + SizeText(pixels) + " pixels for the figure.");
    gl->glViewport(0, 0, pixels.width(), pixels.height());
    paint(pixels);
    gl->glFlush();
    target.release();
    QImage image = target.toImage();
    if (image.isNull())
        throw lab::PlatformError("The figure could not be read back from the graphics driver.");
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace pathscope
