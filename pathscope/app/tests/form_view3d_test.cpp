// The 3D view through the window: what a load shows, the frame window, the colouring by the
// quantity with the colour scale's markers, and dragging on the view.

#include "form_harness.h"

#include "pathscope/widgets/image_box.h"
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/view3d/ui/view3d_widget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// Trajectories 1, 2 and 5 of six points each (frames 1-6, 2-7, 5-10; x 10-15, 20-25, 50-55
// micrometres at scale 1), loaded; the histogram shows x.
struct LoadedForm : LoadedWindow {
    View3DWidget* view = nullptr;
    LoadedForm() : LoadedWindow({.english = false, .scale = {}}) { view = Control<View3DPanel>(w, "Panel3")->View(); }
    const Scene3D& Scene() const { return view->scene(); }
};

void ExpectColour(const Colour3& got, const RampEntry& e) {
    QCOMPARE(got, (Colour3{float(e.red), float(e.green), float(e.blue)}));
}

} // namespace

class View3DFormTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { CleanConfig(); }
    void cleanupTestCase() { CleanConfig(); }

    void loadShowsEveryTrajectory();
    void frameWindowLimitsTheSegments();
    void colourByQuantity();
    void colourScaleMarkersRecolourAtRelease();
    void dragTurnsAndMoves();
    void radialCentreLine();
};

void View3DFormTest::loadShowsEveryTrajectory() {
    LoadedForm f;
    QVERIFY(f.view != nullptr);
    QCOMPARE(Control<View3DPanel>(f.w, "Panel3")->OpenGLError(), std::string());
    for (const QString& m : f.h.startupMessages)
        QVERIFY2(!m.contains(QStringLiteral("OpenGL")), qPrintable(m));
    QCOMPARE(Control<QWidget>(f.w, "Panel1"), static_cast<QWidget*>(f.view));
    QVERIFY(Control<View3DPanel>(f.w, "Panel3")->isVisible());
    QVERIFY(!Control<ImageBox>(f.w, "Image2")->isVisible());
    // Five segments per trajectory, the last trajectory's last segment first, in its colour.
    QCOMPARE(f.Scene().SegmentCount(), 15u);
    QCOMPARE(f.Scene().colours[0], TrajectoryColour(5, 6));
    QCOMPARE(f.Scene().vertices[1], (Point3{55, 30, 0})); // frame 10 is the largest
    QCOMPARE(f.Scene().upperFrame.corners[2], (Point3{55, 30, 0}));
    QVERIFY(!f.Scene().centreLine.has_value());
    QCOMPARE(f.view->camera(), View3DCamera{});
}

void View3DFormTest::frameWindowLimitsTheSegments() {
    LoadedForm f;
    // Upper bound 4: segments start at frames 1-4 of trajectory 1 and 2-4 of trajectory 2.
    Control<QScrollBar>(f.w, "ScrollBar1")->setValue(4);
    QCOMPARE(f.Scene().SegmentCount(), 7u);
    QCOMPARE(f.Scene().upperFrame.corners[0].z, 10.0f - 4);
    // Lower bound 3: frames 3 and 4 of both.
    Control<QScrollBar>(f.w, "ScrollBar2")->setValue(3);
    QCOMPARE(f.Scene().SegmentCount(), 4u);
    QCOMPARE(f.Scene().lowerFrame.corners[0].z, 10.0f - 3);
    QCOMPARE(f.Scene().timeAxis.from.z, 10.0f - 3);
}

void View3DFormTest::colourByQuantity() {
    LoadedForm f;
    QTest::mouseClick(Control<QCheckBox>(f.w, "CheckBox3"), Qt::LeftButton);
    QVERIFY(Control<ImageBox>(f.w, "Image2")->isVisible());
    // x runs from 10 to 55: the last trajectory's last segment starts at x 54, entry
    // (54 - 10) / 45 x 250 = 244.4; the first point of the table has RampColor(0).
    ExpectColour(f.Scene().colours[0], ColorRamp()[244]);
    ExpectColour(f.Scene().colours.back(), ColorRamp()[0]);
    QTest::mouseClick(Control<QCheckBox>(f.w, "CheckBox3"), Qt::LeftButton);
    QVERIFY(!Control<ImageBox>(f.w, "Image2")->isVisible());
    QCOMPARE(f.Scene().colours[0], TrajectoryColour(5, 6));
}

void View3DFormTest::colourScaleMarkersRecolourAtRelease() {
    LoadedForm f;
    QTest::mouseClick(Control<QCheckBox>(f.w, "CheckBox3"), Qt::LeftButton);
    const QColor black(0, 0, 0), lastColour(128, 0, 128);
    QVERIFY(Control<ImageBox>(f.w, "Image2")->Canvas().pixelColor(150, 4) != black);
    // The upper marker stands at x 293: a press 5 pixels left of it grabs it.
    QTest::mousePress(Control<ImageBox>(f.w, "Image2"), Qt::LeftButton, {}, QPoint(288, 4));
    QTest::mouseMove(Control<ImageBox>(f.w, "Image2"), QPoint(150, 4));
    QCOMPARE(Control<ImageBox>(f.w, "Image2")->Canvas().pixelColor(150, 4), black);
    QCOMPARE(Control<ImageBox>(f.w, "Image2")->Canvas().pixelColor(200, 4), lastColour);
    // The view keeps its colours during the drag and takes the new ones at the release.
    ExpectColour(f.Scene().colours[0], ColorRamp()[244]);
    QTest::mouseRelease(Control<ImageBox>(f.w, "Image2"), Qt::LeftButton, {}, QPoint(150, 4));
    ExpectColour(f.Scene().colours[0], ColorRamp()[250]);
    // A double click puts the markers back at the ends and redraws the view.
    QTest::mouseDClick(Control<ImageBox>(f.w, "Image2"), Qt::LeftButton, {}, QPoint(100, 4));
    QVERIFY(Control<ImageBox>(f.w, "Image2")->Canvas().pixelColor(150, 4) != black);
    ExpectColour(f.Scene().colours[0], ColorRamp()[244]);
}

void View3DFormTest::dragTurnsAndMoves() {
    LoadedForm f;
    QTest::mousePress(f.view, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(f.view, QPoint(140, 60));
    QTest::mouseRelease(f.view, Qt::LeftButton, {}, QPoint(140, 60));
    QCOMPARE(f.view->camera(), (View3DCamera{10, 90, -2000}));
    QTest::mousePress(f.view, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseMove(f.view, QPoint(60, 150));
    QTest::mouseRelease(f.view, Qt::RightButton, {}, QPoint(60, 150));
    QCOMPARE(f.view->camera(), (View3DCamera{10, 90, -1700}));
    // Moves without a button held change nothing.
    QTest::mouseMove(f.view, QPoint(10, 10));
    QCOMPARE(f.view->camera(), (View3DCamera{10, 90, -1700}));
}

void View3DFormTest::radialCentreLine() {
    LoadedForm f;
    Control<QLineEdit>(f.w, "Edit30")->setText(QStringLiteral("20"));
    Control<QLineEdit>(f.w, "Edit31")->setText(QStringLiteral("25"));
    QTest::mouseClick(Control<QPushButton>(f.w, "Button30"), Qt::LeftButton);
    QVERIFY(f.w.Session().RadialDone());
    Control<QScrollBar>(f.w, "ScrollBar1")->setValue(9);
    QVERIFY(f.Scene().centreLine.has_value());
    QCOMPARE(f.Scene().centreLine->from, (Point3{20, 25, 10}));
    QCOMPARE(f.Scene().centreLine->to, (Point3{20, 25, 1}));
    // The edits are read at every redraw; one that holds no number leaves the line out and
    // says nothing.
    Control<QLineEdit>(f.w, "Edit30")->setText(QStringLiteral("abc"));
    Control<QScrollBar>(f.w, "ScrollBar1")->setValue(8);
    QVERIFY(!f.Scene().centreLine.has_value());
    QCOMPARE(f.Scene().SegmentCount(), 14u); // starting at frames up to 8: 5 + 5 + 4
    QCOMPARE(f.h.messages, QStringList());
}

QTEST_MAIN(View3DFormTest)
#include "form_view3d_test.moc"
