// The 3D panel on a display without OpenGL: its controls are there, the drawing surface is a
// plain frame, and the reason is at hand for the window to report.
#include "pathscope/view3d/ui/view3d_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QLabel>
#include <QTest>

namespace pathscope {

class NoOpenGLTest : public QObject {
    Q_OBJECT

  private slots:
    void panelWithoutTheView() {
        QVERIFY(OpenGLProblem().has_value());
        View3DPanel panel;
        QVERIFY(panel.View() == nullptr);
        QVERIFY(panel.findChild<QWidget*>(QStringLiteral("Panel1")) != nullptr);
        QCOMPARE(panel.findChild<QWidget*>(QStringLiteral("Panel1"))->objectName(), QStringLiteral("Panel1"));
        QCOMPARE(QString::fromStdString(panel.OpenGLError()),
                 QStringLiteral("Cannot create the OpenGL rendering context of the 3D view. "
                                "The display offers no OpenGL."));
        panel.resize(300, 320);
        panel.show();
        const QSize client = panel.widget()->size();
        QCOMPARE(panel.findChild<QWidget*>(QStringLiteral("Panel1"))->geometry(), QRect(8, 8, client.width() - 16, client.height() - 59));
        QCOMPARE(panel.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->geometry(),
                 QRect(8, client.height() - 51, client.width() - 16 - kFrameBoundWidth, 13));
        panel.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(5);
        panel.findChild<QCheckBox*>(QStringLiteral("CheckBox3"))->click();
        QVERIFY(panel.findChild<QCheckBox*>(QStringLiteral("CheckBox3"))->isChecked());
    }
};

} // namespace pathscope

// The minimal platform has no OpenGL at all.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    pathscope::NoOpenGLTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "no_opengl_test.moc"
