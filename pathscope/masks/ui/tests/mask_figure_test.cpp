// The mask editor's picture as a figure: its segments and outlines stay lines in a vector file,
// with micrometres along both axes and y growing downwards as in the picture.
#include "pathscope/masks/ui/mask_figure.h"
#include "pathscope/views/ui/figure_writer.h"

#include <QGuiApplication>
#include <QTest>

namespace pathscope {

class MaskFigureTest : public QObject {
    Q_OBJECT

  private slots:
    void segmentsAndOutlinesAreLines();
};

void MaskFigureTest::segmentsAndOutlinesAreLines() {
    // Trajectory 1 runs along y = 200 from x 100 to 1000, inside the triangle; trajectory 2 runs
    // down x = 1000 outside it. The picture spans 0 .. 1000 by 0 .. 800 micrometres.
    TTabulka track(1 + 20);
    for (int i = 1; i <= 10; ++i) {
        track.at(i, col::Trajectory) = 1;
        track.at(i, col::X) = 100.0 * i;
        track.at(i, col::Y) = 200;
        track.at(10 + i, col::Trajectory) = 2;
        track.at(10 + i, col::X) = 1000;
        track.at(10 + i, col::Y) = 80.0 * i;
    }
    TMaska mask;
    mask.LastShape = 0;
    mask.shapes[0].active = true;
    mask.shapes[0].points = {MaskPoint{0, 0}, {2000, 0}, {0, 400}, {}};
    const QByteArray svg = RenderFigure(
        MaskFigure(track, mask, 1000, 800, QStringLiteral("x (µm)"), QStringLiteral("y (µm)"), '.'),
        FigureFormat::Svg, {120, 90});
    QVERIFY(!svg.contains("<image"));
    QVERIFY(svg.contains("stroke=\"#008000\"")); // green: segments starting in the mask
    QVERIFY(svg.contains("stroke=\"#c0c0c0\"")); // silver: the others
    QVERIFY(svg.contains("<polyline"));
    QVERIFY(svg.contains(QStringLiteral(">x (µm)</text>").toUtf8()));
    QVERIFY(svg.contains(QStringLiteral(">y (µm)</text>").toUtf8()));
    for (const char* label : {">0</text>", ">200</text>", ">1000</text>", ">800</text>"})
        QVERIFY2(svg.contains(label), label);
}

} // namespace pathscope

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    pathscope::MaskFigureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mask_figure_test.moc"
