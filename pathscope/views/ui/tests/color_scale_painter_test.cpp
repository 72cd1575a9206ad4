// Pixels of the painted colour scale: the ramp's stripes and the two black markers.
#include "pathscope/views/ui/color_scale_painter.h"

#include <QGuiApplication>
#include <QTest>

namespace pathscope {

// Qt Test runs pixels() once for each row of pixels_data(). A row gives the two marker positions,
// one point of the strip and the colour expected there.
class ColorScalePainterTest : public QObject {
    Q_OBJECT

  private slots:
    void pixels_data();
    void pixels();
};

void ColorScalePainterTest::pixels_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    const QColor red(255, 0, 0), green(0, 255, 0), redBlue(128, 0, 128), black(0, 0, 0);
    // A 250 x 9 strip: stripe i is entry i with the markers at the ends.
    QTest::newRow("left end under the marker") << 0.0 << 1.0 << 2 << 4 << black;
    QTest::newRow("four tenths is green") << 0.0 << 1.0 << 100 << 4 << green;
    QTest::newRow("stripe reaches the top") << 0.0 << 1.0 << 100 << 0 << green;
    QTest::newRow("stripe reaches the bottom") << 0.0 << 1.0 << 100 << 8 << green;
    // Entry 8 lies at 8 / 250 = 0.032, which is 0.08 of the way from red to the green at 0.4: 255
    // * 0.92 = 234.6 gives 235 and 255 * 0.08 = 20.4 gives 20.
    QTest::newRow("beside the low marker")
        << 0.0 << 1.0 << 8 << 4 << QColor(235, 20, 0); // entry 8: 0.92, 0.08
    QTest::newRow("right end under the marker") << 0.0 << 1.0 << 248 << 4 << black;
    // 30 / 250 = 0.12 lies below the low marker at 0.25, where the first colour goes on unchanged.
    QTest::newRow("markers stretch: left quarter red") << 0.25 << 0.75 << 30 << 0 << red;
    // Halfway between the markers: three quarters green, 191.25, and one quarter blue, 63.75,
    // rounded.
    QTest::newRow("markers stretch: middle") << 0.25 << 0.75 << 125 << 0 << QColor(0, 191, 64);
    QTest::newRow("markers stretch: right quarter last colour") << 0.25 << 0.75 << 230 << 4 << redBlue;
    // 0.25 * 250 = 62.5, so column 62 is under the marker.
    QTest::newRow("marker at a quarter") << 0.25 << 0.75 << 62 << 4 << black;
    // Equal ends leave no span to divide by; red is expected even at 0.8, above both markers.
    QTest::newRow("markers together: all red") << 0.5 << 0.5 << 200 << 4 << red;
}

void ColorScalePainterTest::pixels() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, colour);
    const QImage image = ColorScaleImage(PictureOfColorScale(ColorScale{low, high}, 250, 9));
    QCOMPARE(image.size(), QSize(250, 9));
    QCOMPARE(image.pixelColor(x, y), colour);
}

} // namespace pathscope

int main(int argc, char** argv) {
    // Set before the application object, whose constructor picks the platform plugin; the test
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    pathscope::ColorScalePainterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "color_scale_painter_test.moc"
