// Pixels of the painted histogram: frame, bars, outlines and the line of the picked bin.
#include "pathscope/views/ui/histogram_painter.h"

#include <QGuiApplication>
#include <QTest>

namespace pathscope {

// Qt Test runs the private slots as tests and feeds pixels() once for each row that pixels_data()
// adds, paired by the name ending in _data. Picture() sits outside the slots section, so it is a
// plain helper and is not run.
class HistogramPainterTest : public QObject {
    Q_OBJECT

  private slots:
    void pixels_data();
    void pixels();
    void emptyBarsLeaveTheArea();

  private:
    static HistogramPicture Picture();
};

// 40 x 30 image, bars (0,20)-(20,30) and (20,5)-(40,30), line at x 30.
HistogramPicture HistogramPainterTest::Picture() {
    HistogramPicture p;
    p.width = 40;
    p.height = 30;
    // Right and bottom edges are exclusive: the first bar ends at column 19 and the second starts
    // at 20, so the bars touch while each keeps an outline of its own.
    p.bars = {{0, 20, 20, 30}, {20, 5, 40, 30}};
    p.limeX = 30;
    return p;
}

void HistogramPainterTest::pixels_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    const QColor black(0, 0, 0), white(255, 255, 255), silver(192, 192, 192), lime(0, 255, 0);
    QTest::newRow("frame top left") << 0 << 0 << black;
    QTest::newRow("frame right") << 39 << 2 << black;
    QTest::newRow("frame bottom") << 10 << 29 << black;
    QTest::newRow("white area above the low bar") << 10 << 10 << white;
    QTest::newRow("low bar outline top") << 10 << 20 << black;
    QTest::newRow("low bar inside") << 10 << 25 << silver;
    QTest::newRow("low bar outline right") << 19 << 25 << black;
    QTest::newRow("high bar outline left") << 20 << 25 << black;
    QTest::newRow("high bar outline top") << 25 << 5 << black;
    QTest::newRow("high bar inside") << 25 << 15 << silver;
    QTest::newRow("above the high bar") << 25 << 4 << white;
    // Rows 0 and 29 belong to the black frame, so lime at both ends shows that the line lies over
    // the frame, as it lies over the bar at y 15.
    QTest::newRow("lime line at the top") << 30 << 0 << lime;
    QTest::newRow("lime line over the bar") << 30 << 15 << lime;
    QTest::newRow("lime line to the bottom") << 30 << 29 << lime;
    QTest::newRow("beside the lime line") << 31 << 15 << silver;
}

void HistogramPainterTest::pixels() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, colour);
    const QImage image = HistogramImage(Picture());
    QCOMPARE(image.size(), QSize(40, 30));
    QCOMPARE(image.pixelColor(x, y), colour);
}

void HistogramPainterTest::emptyBarsLeaveTheArea() {
    // Bars of zero height (an empty bin) and zero width (more bins than pixels) draw nothing.
    HistogramPicture p = Picture();
    // The first bar has top and bottom both at 30, the second has left and right both at 20.
    p.bars = {{0, 30, 20, 30}, {20, 10, 20, 30}};
    p.limeX.reset();
    const QImage image = HistogramImage(p);
    // The probes sit where a stray outline would show: just above the frame's bottom row, and on
    // column 20 between y 10 and 30.
    QCOMPARE(image.pixelColor(10, 28), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(20, 20), QColor(255, 255, 255));
}

} // namespace pathscope

int main(int argc, char** argv) {
    // Must come before the application object, whose constructor picks the platform plugin; with
    // "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    pathscope::HistogramPainterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "histogram_painter_test.moc"
