// The 3D view drawn by OpenGL: a tiny table rendered and read back, the trajectory's colour
// where its segments lie and white where nothing is drawn, after resizes and after the panel
// floated and docked again.
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/view3d/ui/view3d_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QScrollBar>
#include <QLabel>
#include <QTest>

namespace pathscope {

class View3DWidgetTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void segmentsAndWhite_data();
    void segmentsAndWhite();
    void colourByQuantity();
    void turnedAboutY();
    void panelLaysOutItsControls();
    void panelFloatsAndDocksBack();

  private:
    // Trajectory 1: three points across the middle of a 1000 x 1000 micrometre field in one
    // frame; after centring, the segments lie on the viewing axis's horizontal line.
    TTabulka table_;
    SceneInput Input() const;
    static QColor Expected(const Colour3& c);
    // Whether `colour` is found in column x within two rows of y (a line may fall on either
    // side of a pixel boundary).
    static bool Near(const QImage& image, int x, int y, const QColor& colour);
};

void View3DWidgetTest::initTestCase() {
    table_ = TTabulka(4);
    const double xs[] = {0, 500, 1000};
    for (std::size_t r = 1; r <= 3; ++r) {
        table_[r][col::Trajectory] = 1;
        table_[r][col::Frame] = 1;
        table_[r][col::X] = xs[r - 1];
        table_[r][col::Y] = 500;
        table_[r][col::Length] = 3;
        table_[r][col::AbsV] = double(r);
    }
    if (std::optional<std::string> problem = OpenGLProblem()) QFAIL(problem->c_str());
}

SceneInput View3DWidgetTest::Input() const {
    SceneInput in;
    in.table = &table_;
    in.selection.ScrollBar2Position = 0;
    in.selection.ScrollBar1Position = 2;
    in.maxima = {1000, 1000, 2};
    return in;
}

QColor View3DWidgetTest::Expected(const Colour3& c) {
    return QColor::fromRgbF(c.red, c.green, c.blue);
}

bool View3DWidgetTest::Near(const QImage& image, int x, int y, const QColor& colour) {
    for (int dy = -2; dy <= 2; ++dy) {
        const QColor p = image.pixelColor(x, y + dy);
        if (std::abs(p.red() - colour.red()) <= 2 && std::abs(p.green() - colour.green()) <= 2 &&
            std::abs(p.blue() - colour.blue()) <= 2)
            return true;
    }
    return false;
}

void View3DWidgetTest::segmentsAndWhite_data() {
    QTest::addColumn<QSize>("size");
    // At a distance of 300 the picture's half-height of 50 units (500 micrometres scaled by
    // 0.1) covers 50 / (300 tan 25 degrees) = 0.357 of the surface's half-height; the
    // segments span the same half-width in units, so on the centre row they reach
    // 0.357 x height / 2 pixels either side, whatever the width (the aspect follows the size).
    QTest::newRow("start size") << QSize(265, 257);
    QTest::newRow("wider") << QSize(401, 301);
    QTest::newRow("taller") << QSize(201, 351);
}

void View3DWidgetTest::segmentsAndWhite() {
    QFETCH(QSize, size);
    View3DWidget w;
    w.resize(265, 257);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    BuildScene(Input(), w.EditScene());
    QCOMPARE(w.scene().SegmentCount(), 2u);
    w.Redraw(View3DCamera{0, 0, -300});
    w.resize(size);
    QTRY_COMPARE(w.size(), size);

    const QImage image = w.grabFramebuffer();
    QCOMPARE(image.size(), size * w.devicePixelRatio());
    const int cx = image.width() / 2, cy = image.height() / 2;
    const int reach = static_cast<int>(0.357 * image.height() / 2);
    const QColor trajectory = Expected(TrajectoryColour(1, 3));
    const QColor white(255, 255, 255);
    for (int dx : {-reach + 6, -reach / 2, 0, reach / 2, reach - 6})
        QVERIFY2(Near(image, cx + dx, cy, trajectory), qPrintable(QStringLiteral("x offset %1").arg(dx)));
    // Beyond the segments' ends and the frame rectangles' sides, and inside the rectangles
    // above and below the segments, nothing is drawn.
    for (QPoint p : {QPoint(cx - reach - 8, cy), QPoint(cx + reach + 8, cy), QPoint(cx, cy - reach / 2),
                     QPoint(cx, cy + reach / 2), QPoint(2, 2), QPoint(image.width() - 3, image.height() - 3)})
        QCOMPARE(image.pixelColor(p), white);
}

void View3DWidgetTest::colourByQuantity() {
    // |v| 1, 2, 3 over a histogram range 1..3: the segment from row 1 has RampColor(0), red;
    // the one from row 2 RampColor(0.5), entry 125.
    View3DWidget w;
    w.resize(265, 257);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    SceneInput in = Input();
    in.ColourByQuantity = true;
    in.HistogramMin = 1;
    in.HistogramMax = 3;
    in.HistogramColumn = col::AbsV;
    BuildScene(in, w.EditScene());
    w.Redraw(View3DCamera{0, 0, -300});
    const QImage image = w.grabFramebuffer();
    const int cx = image.width() / 2, cy = image.height() / 2, quarter = image.height() * 357 / 4000;
    QVERIFY(Near(image, cx - quarter, cy, QColor(255, 0, 0)));
    const RampEntry& mid = ColorRamp()[125];
    QVERIFY(
        Near(image, cx + quarter, cy, QColor::fromRgbF(float(mid.red), float(mid.green), float(mid.blue))));
}

void View3DWidgetTest::turnedAboutY() {
    // Turned by 90 degrees about y, the segments point along the viewing axis and shrink to
    // the centre; where their ends were is white.
    View3DWidget w;
    w.resize(265, 257);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    BuildScene(Input(), w.EditScene());
    w.Redraw(View3DCamera{0, 90, -300});
    const QImage image = w.grabFramebuffer();
    const int cx = image.width() / 2, cy = image.height() / 2, reach = image.height() * 357 / 2000;
    QCOMPARE(image.pixelColor(cx - reach + 6, cy), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(cx + reach - 6, cy), QColor(255, 255, 255));
}

void View3DWidgetTest::panelLaysOutItsControls() {
    View3DPanel panel;
    QVERIFY(panel.View() != nullptr);
    QCOMPARE(panel.OpenGLError(), std::string());
    QCOMPARE(panel.findChild<QWidget*>(QStringLiteral("Panel1"))->objectName(), QStringLiteral("Panel1"));
    panel.resize(400, 380);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QSize client = panel.widget()->size();
    QVERIFY(client.width() > 300 && client.height() > 300);
    const Panel3Layout l = panel.Layout();
    QCOMPARE(l, Panel3Resize(kPanel3Start, client.width(), client.height()));
    QCOMPARE(panel.findChild<QWidget*>(QStringLiteral("Panel1"))->geometry(), QRect(8, 8, client.width() - 16, client.height() - 16 - 43));
    QCOMPARE(panel.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->geometry(),
             QRect(8, client.height() - 51, client.width() - 16 - kFrameBoundWidth, 13));
    QCOMPARE(panel.findChild<QScrollBar*>(QStringLiteral("ScrollBar2"))->geometry(),
             QRect(8, client.height() - 38, client.width() - 16 - kFrameBoundWidth, 13));
    QCOMPARE(panel.findChild<QCheckBox*>(QStringLiteral("CheckBox3"))->geometry(), QRect(8, client.height() - 25, 233, 17));
}

void View3DWidgetTest::panelFloatsAndDocksBack() {
    QMainWindow window;
    auto* panel = new View3DPanel(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, panel);
    window.resize(700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    View3DWidget* view = panel->View();
    QVERIFY(view != nullptr);
    BuildScene(Input(), view->EditScene());
    view->Redraw(View3DCamera{0, 0, -300});
    const QColor trajectory = Expected(TrajectoryColour(1, 3));
    const auto centreShowsTrajectory = [&] {
        const QImage image = view->grabFramebuffer();
        return Near(image, image.width() / 2, image.height() / 2, trajectory);
    };
    QVERIFY(centreShowsTrajectory());
    panel->setFloating(true);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QVERIFY(centreShowsTrajectory());
    QCOMPARE(panel->findChild<QWidget*>(QStringLiteral("Panel1"))->width(), panel->widget()->width() - 16);
    panel->setFloating(false);
    QTRY_VERIFY(!panel->isFloating());
    QVERIFY(centreShowsTrajectory());
}

} // namespace pathscope

QTEST_MAIN(pathscope::View3DWidgetTest)
#include "view3d_widget_test.moc"
