// The window on a display without OpenGL: start-up reports it once, and loading, the frame
// window and the colouring switch work on without the 3D view.

#include "form_harness.h"

#include "pathscope/widgets/image_box.h"
#include "pathscope/view3d/ui/view3d_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

class View3DWithoutOpenGLTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() { CleanConfig(); }

    void windowWorksWithoutTheView() {
        CleanConfig(); // a first start: the missing files go unreported
        FormHarness h;
        TForm1& w = h.Start();
        QCOMPARE(h.startupMessages,
                 QStringList{QStringLiteral("Cannot create the OpenGL rendering context of the 3D view. "
                                            "The display offers no OpenGL.")});
        QVERIFY(Control<View3DPanel>(w, "Panel3")->View() == nullptr);
        h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
        QCOMPARE(h.messages, QStringList());
        QCOMPARE(w.Session().HistogramState().CountedRows, 18);
        QVERIFY(!Control<View3DPanel>(w, "Panel3")->isHidden());
        Control<QScrollBar>(w, "ScrollBar1")->setValue(4);
        QTest::mouseClick(Control<QCheckBox>(w, "CheckBox3"), Qt::LeftButton);
        QVERIFY(!Control<ImageBox>(w, "Image2")->isHidden());
        QTest::mousePress(Control<ImageBox>(w, "Image2"), Qt::LeftButton, {}, QPoint(290, 4));
        QTest::mouseRelease(Control<ImageBox>(w, "Image2"), Qt::LeftButton, {}, QPoint(200, 4));
        QCOMPARE(h.messages, QStringList());
    }
};

// The minimal platform has no OpenGL at all.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    View3DWithoutOpenGLTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "form_view3d_noopengl_test.moc"
