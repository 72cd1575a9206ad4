// Figures of the histogram as files: what a vector file holds, the PNG's size, where the
// picture lies within the axes, and files written whole or not at all.
#include "numbers/platform_error.h"
#include "pathscope/views/ui/figure_writer.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace pathscope {

// Two ways of looking at a figure are used: RenderFigure() gives the bytes of a file, which are
// then parsed, and PaintFigure() on a QImage calls a paintPlot that records its two rectangles.
// The first is where the data's range lies, the second the whole box between the axes.
class FigureTest : public QObject {
    Q_OBJECT

  private slots:
    void svgKeepsBarsAndTextsAsVectors();
    void correlationShadingIsOneImageInsideTheAxes();
    void pdfIsOnePage();
    void pngOfTheAskedSize_data();
    void pngOfTheAskedSize();
    void pictureLiesWhereTheAxesPutItsRange_data();
    void pictureLiesWhereTheAxesPutItsRange();
    void aDownwardAxisHasItsLowEndAtTheTop();
    void aLogarithmicAxisIsTickedAtPowersOfTen();
    void tooSmallACanvasDrawsNoPlot();
    void aFailedSaveLeavesTheFileAsItWas();
};

namespace {

// Four bins over 0..4, counts 3, 0, 1, 2: three bars, bin 1 empty.
FigureDrawing TinyHistogram() {
    THistogram h(4);
    const int counts[] = {3, 0, 1, 2};
    for (int i = 0; i < 4; ++i) {
        h[static_cast<std::size_t>(i)].LowerEdge = i;
        h[static_cast<std::size_t>(i)].Centre = i + 0.5;
        h[static_cast<std::size_t>(i)].Count = counts[i];
        h[static_cast<std::size_t>(i)].Share = counts[i] / 6.0;
    }
    // Set by hand and must agree with the bins above: 3 + 0 + 1 + 2 = 6 rows, the tallest bin 3,
    // edges from 0 to 4.
    HistogramResults r;
    r.BinCount = 4;
    r.PeakCount = 3;
    r.CountedRows = 6;
    r.HistogramMin = 0;
    r.HistogramMax = 4;
    r.HistogramColumn = 5;
    return HistogramFigure(h, r, 0, QStringLiteral("Velocity"), QStringLiteral("Count"), '.');
}

struct SvgContents {
    int barShapes = 0; // rectangles or paths filled with the bars' silver
    int images = 0;
    QStringList texts;
};

// Walks the SVG, following the fill of the groups the generator writes its state into.
SvgContents ReadSvg(const QByteArray& bytes) {
    SvgContents c;
    QXmlStreamReader xml(bytes);
    // A stack with the fill in force at each open element. The bottom entry serves the root
    // element, so back() always finds one.
    QStringList fills{QStringLiteral("none")};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // An element without a fill of its own inherits the enclosing one: a path with no fill
            // inside a group filled with #c0c0c0 counts as a bar.
            const QString fill = xml.attributes().hasAttribute(QStringLiteral("fill"))
                                     ? xml.attributes().value(QStringLiteral("fill")).toString()
                                     : fills.back();
            fills.append(fill);
            const auto name = xml.name();
            if ((name == QStringLiteral("rect") || name == QStringLiteral("path")) &&
                fill.compare(QStringLiteral("#c0c0c0"), Qt::CaseInsensitive) == 0)
                ++c.barShapes;
            if (name == QStringLiteral("image")) ++c.images;
            // readElementText() reads on past the closing tag, so the end-element branch never
            // sees it and the fill is removed here. Otherwise the stack would be one too deep and
            // later elements would inherit the wrong fill.
            if (name == QStringLiteral("text"))
                c.texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified()),
                    fills.removeLast();
        } else if (xml.isEndElement()) {
            fills.removeLast();
        }
    }
    // A parse error also ends the loop. What was counted so far is returned, and the warning
    // explains why the caller's comparisons may fail.
    if (xml.hasError()) qWarning("SVG: %s", qPrintable(xml.errorString()));
    return c;
}

} // namespace

void FigureTest::svgKeepsBarsAndTextsAsVectors() {
    const QByteArray svg = RenderFigure(TinyHistogram(), FigureFormat::Svg, {120, 90});
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("width=\"120mm\""));
    const SvgContents c = ReadSvg(svg);
    QCOMPARE(c.barShapes, 3); // one per bin with a count
    // No image at all: bars and texts were not turned into pixels.
    QCOMPARE(c.images, 0);
    QVERIFY2(c.texts.contains(QStringLiteral("Velocity")), qPrintable(c.texts.join(QLatin1Char('|'))));
    QVERIFY(c.texts.contains(QStringLiteral("Count")));
    // Ticks 0 .. 4 along the quantity, 0 .. 3 along the counts (steps of 1).
    for (const char* label : {"0", "1", "2", "3", "4"})
        QVERIFY2(c.texts.contains(QString::fromLatin1(label)), label);
}

void FigureTest::correlationShadingIsOneImageInsideTheAxes() {
    // A 4 x 4 picture over x 0 .. 8 and y -1 .. 1: white inside a black frame, one point.
    CorrelationPicture p;
    p.width = p.height = 4;
    p.pixels.assign(16, kCorrelationWhite);
    // Sets the frame in one pass: i is the top row, 12 + i the bottom row, 4 * i the left column
    // and 4 * i + 3 the right column.
    for (int i = 0; i < 4; ++i)
        p.pixels[static_cast<std::size_t>(i)] = p.pixels[static_cast<std::size_t>(12 + i)] =
            p.pixels[static_cast<std::size_t>(4 * i)] = p.pixels[static_cast<std::size_t>(4 * i + 3)] = 0;
    // Index 5 is column 1, row 1, just inside the frame.
    p.pixels[5] = 0;
    p.ranges = {0, 8, -1, 1};
    const SvgContents c = ReadSvg(RenderFigure(
        CorrelationFigure(p, QStringLiteral("vx"), QStringLiteral("vy"), ','), FigureFormat::Svg, {120, 90}));
    // The shading is a single image rather than a shape for each pixel, while the axis captions
    // checked next remain text.
    QCOMPARE(c.images, 1);
    QVERIFY(c.texts.contains(QStringLiteral("vx")));
    QVERIFY(c.texts.contains(QStringLiteral("vy")));
    // Ticks in steps of 2 and 0.5, with the decimal comma in force.
    for (const char* label : {"0", "8", "-0,5", "1"})
        QVERIFY2(c.texts.contains(QString::fromLatin1(label)), label);
}

void FigureTest::pdfIsOnePage() {
    const QByteArray pdf = RenderFigure(TinyHistogram(), FigureFormat::Pdf, {120, 90});
    QVERIFY(pdf.startsWith("%PDF"));
    // The lookahead leaves out "/Type /Pages", the node that holds the page tree, which would
    // otherwise be counted as a page.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    QCOMPARE(QString::fromLatin1(pdf).count(page), 1);
    // The page is the figure's size: 120 x 90 mm in points of 1/72 inch.
    const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    QVERIFY(m.hasMatch());
    // 120 mm is 340.16 points and 90 mm is 255.12; the tolerance of one point allows for a page
    // size rounded to whole points.
    QVERIFY(std::fabs(m.captured(1).toDouble() - 120 / 25.4 * 72) < 1);
    QVERIFY(std::fabs(m.captured(2).toDouble() - 90 / 25.4 * 72) < 1);
}

void FigureTest::pngOfTheAskedSize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("four times the histogram on screen") << 1172 << 1156;
    QTest::newRow("the layout's own size") << 480 << 360;
    // Far from the 4 : 3 of the row above: the size must be met exactly, not fitted to a fixed
    // proportion.
    QTest::newRow("tall and narrow") << 300 << 900;
}

void FigureTest::pngOfTheAskedSize() {
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray png = RenderFigure(TinyHistogram(), FigureFormat::Png,
                                        {static_cast<double>(width), static_cast<double>(height)});
    QImage image;
    QVERIFY(image.loadFromData(png, "PNG"));
    QCOMPARE(image.size(), QSize(width, height));
    // A blank picture would also have the right size, so one pixel of the bars' exact silver is
    // searched for; the loops stop at the first.
    bool silver = false;
    for (int y = 0; y < height && !silver; ++y)
        for (int x = 0; x < width && !silver; ++x)
            silver = image.pixelColor(x, y) == QColor(192, 192, 192);
    QVERIFY2(silver, "the bars are drawn");
}

void FigureTest::pictureLiesWhereTheAxesPutItsRange_data() {
    QTest::addColumn<double>("xLow");
    QTest::addColumn<double>("xHigh");
    QTest::addColumn<bool>("dataIsBox");
    QTest::addColumn<bool>("leftEdgesMeet");
    QTest::newRow("ticks at both ends") << 0.0 << 4.0 << true << true;
    // 19.9 is only 0.1 from the tick at 20, so the axis goes on to it, while 0.3 stays the left
    // end: the left edges meet and the right ones do not.
    QTest::newRow("axis widened to 20 above") << 0.3 << 19.9 << false << true;
    // Here the low end moves, from 0.05 to the tick at 0, so the data begins to the right of the
    // box's edge.
    QTest::newRow("axis widened to 0 below") << 0.05 << 19.2 << false << false;
    // A range without width gives no scale to place the data by, so the picture gets the whole
    // box.
    QTest::newRow("no range: the whole box") << 2.0 << 2.0 << true << true;
    QTest::newRow("NaN: the whole box") << std::numeric_limits<double>::quiet_NaN() << 1.0 << true << true;
}

void FigureTest::pictureLiesWhereTheAxesPutItsRange() {
    QFETCH(double, xLow);
    QFETCH(double, xHigh);
    QFETCH(bool, dataIsBox);
    QFETCH(bool, leftEdgesMeet);
    FigureDrawing drawing;
    drawing.x = {xLow, xHigh, 0, QStringLiteral("x")};
    drawing.y = {0, 10, 0, QStringLiteral("y")};
    QRect data, box;
    // Counted because a paintPlot that never ran would leave two equal default rectangles, which
    // look like a match.
    int calls = 0;
    drawing.paintPlot = [&](QPainter&, const QRect& d, const QRect& b) {
        data = d;
        box = b;
        ++calls;
    };
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintFigure(painter, QSizeF(480, 360), drawing);
    QCOMPARE(calls, 1);
    QVERIFY(box.contains(data));
    QCOMPARE(data == box, dataIsBox);
    QCOMPARE(data.left() == box.left(), leftEdgesMeet);
    QCOMPARE(data.top(), box.top()); // 0 .. 10 has ticks at both ends
    if (!dataIsBox && leftEdgesMeet) {
        // 0.3 .. 19.9 on an axis 0.3 .. 20: the range ends 0.1 / 19.7 of the width short.
        const double shortfall = box.width() * 0.1 / 19.7;
        // right() is one less than left() + width() in both rectangles, so the difference is not
        // affected. In a box 400 pixels wide the shortfall would be 400 * 0.1 / 19.7, about 2
        // pixels; one pixel is allowed for rounding.
        QVERIFY(std::fabs(box.right() - data.right() - shortfall) <= 1);
    }
}

void FigureTest::aDownwardAxisHasItsLowEndAtTheTop() {
    // A picture's y grows downwards: 0.3 .. 19.9 widened to 20 at the bottom, not at the top.
    FigureDrawing drawing;
    drawing.x = {0, 4, 0, QStringLiteral("x")};
    // The last value, true, makes the axis run downwards. On an upward axis the widened end at 20
    // would be at the top, and the top edges checked below would not meet.
    drawing.y = {0.3, 19.9, 0, QStringLiteral("y"), true};
    QRect data, box;
    drawing.paintPlot = [&](QPainter&, const QRect& d, const QRect& b) { data = d, box = b; };
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintFigure(painter, QSizeF(480, 360), drawing);
    QCOMPARE(data.top(), box.top());
    QVERIFY(data.bottom() < box.bottom());
    QCOMPARE(data.left(), box.left());
    QCOMPARE(data.right(), box.right());
}

void FigureTest::aLogarithmicAxisIsTickedAtPowersOfTen() {
    // 0.1 .. 1000 is four decades: a tick at each power of ten, the range over the whole box.
    FigureDrawing drawing;
    drawing.x = {0.1, 1000, 0, QStringLiteral("tau")};
    drawing.x.logarithmic = true;
    drawing.y = {0, 4, 0, QStringLiteral("y")};
    QRect data, box;
    drawing.paintPlot = [&](QPainter&, const QRect& d, const QRect& b) { data = d, box = b; };
    // One rendering serves both checks: the SVG holds the tick labels, and paintPlot records the
    // rectangles on the way.
    const SvgContents c = ReadSvg(RenderFigure(drawing, FigureFormat::Svg, {120, 90}));
    for (const char* label : {"0.1", "1", "10", "100", "1000"})
        QVERIFY2(c.texts.contains(QString::fromLatin1(label)), label);
    // 500 would be a tick of a linear axis up to 1000, so its absence shows that the ticks follow
    // the powers of ten.
    QVERIFY(!c.texts.contains(QStringLiteral("500")));
    // Both ends are themselves powers of ten, so nothing is widened.
    QCOMPARE(data, box);
}

void FigureTest::tooSmallACanvasDrawsNoPlot() {
    FigureDrawing drawing = TinyHistogram();
    bool painted = false;
    // Replaces only the painting of the bars; the axes and captions that use up the 20 x 20 pixels
    // stay. The plot must be skipped, not called with an empty rectangle.
    drawing.paintPlot = [&](QPainter&, const QRect&, const QRect&) { painted = true; };
    QImage image(20, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintFigure(painter, QSizeF(20, 20), drawing);
    QVERIFY(!painted);
}

void FigureTest::aFailedSaveLeavesTheFileAsItWas() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.png"));
    // The first save must succeed: its bytes are what the refused save is compared with.
    SaveFigure(path, TinyHistogram(), FigureFormat::Png, {480, 360});
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    // Closed so that the test's own open handle does not stand in the way of the next save.
    written.close();
    QVERIFY(before.startsWith("\x89PNG"));

    bool refused = false;
    try {
        // Half a pixel cannot be stored in a PNG, so the size is refused while a good file already
        // exists under this path.
        SaveFigure(path, TinyHistogram(), FigureFormat::Png, {480.5, 360});
    } catch (const lab::PlatformError& e) {
        refused = true;
        QCOMPARE(QString::fromStdString(e.text()),
                 QStringLiteral("'480.5 x 360' is not a valid figure size"));
    }
    // Needed because the checks in the handler are skipped when nothing is thrown, and the test
    // would then pass.
    QVERIFY(refused);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), before);
    written.close();

    refused = false;
    try {
        // The size is valid here, so the failure comes from the folder that does not exist.
        SaveFigure(dir.filePath(QStringLiteral("no such folder/figure.svg")), TinyHistogram(),
                   FigureFormat::Svg, {120, 90});
    } catch (const lab::PlatformError&) {
        refused = true;
    }
    QVERIFY(refused);
    // The first figure is the only file left: neither failure leaves a partial or temporary file
    // beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("figure.png")});
}

} // namespace pathscope

int main(int argc, char** argv) {
    // Has to precede the application object. A QGuiApplication is enough, as no widgets are used,
    // but it cannot be left out: drawing text needs its fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    pathscope::FigureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "figure_test.moc"
