// Rendering a GL view off screen: the image has the asked size whatever the view's own size,
// shows what the drawing drew, and the view draws on screen as before.
#include "numbers/platform_error.h"
#include "pathscope/view3d/ui/offscreen_render.h"
#include "pathscope/view3d/ui/view3d_panel.h"

#include <QApplication>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTest>

namespace pathscope {

namespace {

// Clears to a colour and draws nothing else.
class ClearView : public QOpenGLWidget, protected QOpenGLFunctions {
  public:
    ClearView() {
        QSurfaceFormat f;
        f.setDepthBufferSize(24);
        f.setProfile(QSurfaceFormat::CompatibilityProfile);
        setFormat(f);
    }

    void Draw() {
        glClearColor(0.25f, 0.5f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The lower half in red: OpenGL counts rows from the bottom.
    void DrawLowerHalfRed(QSize pixels) {
        Draw();
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, pixels.width(), pixels.height() / 2);
        glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

  protected:
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override { Draw(); }
};

} // namespace

class OffscreenRenderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void theImageHasTheAskedSize_data();
    void theImageHasTheAskedSize();
    void theImageIsTheRightWayUp();
    void aSizeBeyondTheDriverIsRefused();
};

void OffscreenRenderTest::initTestCase() {
    // Also keeps the display's GL driver loaded to the end, for the leak check of the sanitizers.
    if (std::optional<std::string> problem = OpenGLProblem()) QFAIL(problem->c_str());
}

void OffscreenRenderTest::theImageHasTheAskedSize_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("four times the view") << QSize(1600, 1200);
    QTest::newRow("smaller than the view") << QSize(64, 48);
    QTest::newRow("another shape") << QSize(300, 900);
}

void OffscreenRenderTest::theImageHasTheAskedSize() {
    QFETCH(QSize, pixels);
    ClearView view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSize asked;
    const QImage image = RenderOffscreen(view, pixels, [&](QSize s) {
        asked = s;
        view.Draw();
    });
    QCOMPARE(asked, pixels);
    QCOMPARE(image.size(), pixels);
    const QColor c = image.pixelColor(pixels.width() / 2, pixels.height() / 2);
    QVERIFY2(std::abs(c.red() - 64) <= 1 && std::abs(c.green() - 128) <= 1 && c.blue() == 255,
             qPrintable(c.name()));
    // The view keeps its own framebuffer for the screen.
    QCOMPARE(view.grabFramebuffer().size(), view.size() * view.devicePixelRatio());
}

void OffscreenRenderTest::theImageIsTheRightWayUp() {
    ClearView view;
    view.resize(100, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = RenderOffscreen(view, QSize(200, 100), [&](QSize s) { view.DrawLowerHalfRed(s); });
    QCOMPARE(image.pixelColor(100, 90), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(100, 10).blue(), 255);
}

void OffscreenRenderTest::aSizeBeyondTheDriverIsRefused() {
    ClearView view;
    view.resize(100, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    bool refused = false;
    try {
        RenderOffscreen(view, QSize(1000000, 10), [&](QSize) { view.Draw(); });
    } catch (const lab::PlatformError&) {
        refused = true;
    }
    QVERIFY(refused);
}

} // namespace pathscope

QTEST_MAIN(pathscope::OffscreenRenderTest)
#include "offscreen_render_test.moc"
