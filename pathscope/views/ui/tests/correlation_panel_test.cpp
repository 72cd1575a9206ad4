// The correlation panel's controls, its picture in pixels, and the clipboard tables read back.
#include "pathscope/core/column_labels.h"
#include "pathscope/views/ui/clipboard.h"
#include "pathscope/views/ui/correlation_painter.h"
#include "pathscope/views/ui/correlation_panel.h"
#include "pathscope/widgets/image_box.h"
#include "pathscope/widgets/radio_group.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace pathscope {
namespace {

// Searches all descendants by type and name. qFatal() ends the program when nothing is found, so
// callers use the result without a null check.
template <class T> T* Child(QWidget* parent, const char* name) {
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

} // namespace

// The tests reach the controls through their object names, so renaming a control breaks them even
// when the panel behaves the same. Each test that needs a panel builds its own, so no choice or
// enabled state carries over.
class CorrelationPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void colourValues_data();
    void colourValues();
    void controlsInTheirPlaces();
    void eventsBecomeSignals();
    void showsPictureAndReadout();
    void clipboardTable();

  private:
    static QStringList Names();
};

QStringList CorrelationPanelTest::Names() {
    QStringList names;
    for (std::string_view n : kQuantityLabels)
        names << QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
    return names;
}

// The lowest byte is red, the next green, the third blue. 0x113 is 275, eleven steps of 25: the
// sum runs past 255 and leaves 0x13 in red and 1 in green.
void CorrelationPanelTest::colourValues_data() {
    QTest::addColumn<uint>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("white") << uint(kCorrelationWhite) << QColor(255, 255, 255);
    QTest::newRow("first hit black") << 0u << QColor(0, 0, 0);
    QTest::newRow("second hit red 25") << 25u << QColor(25, 0, 0);
    QTest::newRow("carried into green") << 0x113u << QColor(0x13, 1, 0);
    QTest::newRow("blue in the third byte") << 0x0A0000u << QColor(0, 0, 10);
}

void CorrelationPanelTest::colourValues() {
    QFETCH(uint, value);
    QFETCH(QColor, colour);
    CorrelationPicture p;
    p.width = 3;
    p.height = 2;
    p.pixels.assign(6, kCorrelationWhite);
    // Rows are stored one after another: y * width + x = 1 * 3 + 2 = 5. With unequal sides,
    // swapped axes would show.
    p.pixels[5] = value; // (2, 1)
    const QImage image = CorrelationImage(p);
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.pixelColor(2, 1), colour);
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 255, 255));
}

void CorrelationPanelTest::controlsInTheirPlaces() {
    CorrelationPanel panel(Names());
    // Shown first, because isVisible() below is true only when the parents are shown too.
    panel.show();
    QCOMPARE(panel.objectName(), QStringLiteral("Panel2"));
    QCOMPARE(Child<ImageBox>(&panel, "Image3")->objectName(), QStringLiteral("Image3"));
    QCOMPARE(panel.ImageWidth(), 256);
    QCOMPARE(panel.ImageHeight(), 256);
    // Button23 covers the image's lower right corner: its 17 x 17 pixels end at (255, 255).
    QCOMPARE(Child<QPushButton>(&panel, "Button23")->size(), QSize(17, 17));
    QCOMPARE(Child<QPushButton>(&panel, "Button23")->text(), QStringLiteral("C"));
    // (16, 16) is the button's last pixel. It goes through the panel's coordinates, since mapTo()
    // and mapFrom() need a common ancestor of button and image.
    const QPoint corner =
        Child<ImageBox>(&panel, "Image3")
            ->mapFrom(&panel, Child<QPushButton>(&panel, "Button23")->mapTo(&panel, QPoint(16, 16)));
    QCOMPARE(corner, QPoint(255, 255));
    QVERIFY(Child<QPushButton>(&panel, "Button23")->isVisible());
    QCOMPARE(Child<RadioGroup>(&panel, "RadioGroup3")->Count(), 29);
    // A name with a non-ASCII letter shows that the labels come through the UTF-8 conversion
    // intact.
    QCOMPARE(Child<RadioGroup>(&panel, "RadioGroup3")->ItemText(16), QStringLiteral("délka trajektorie"));
    QCOMPARE(panel.Values().RadioGroup3, 0);
    // The quantity choice and both check boxes start disabled; eventsBecomeSignals() has to enable
    // them before it can click.
    QVERIFY(!Child<RadioGroup>(&panel, "RadioGroup3")->isEnabled());
    QCOMPARE(Child<QCheckBox>(&panel, "CheckBox8")->text(), QStringLiteral("Smoothed (Y)"));
    QCOMPARE(Child<QCheckBox>(&panel, "CheckBox10")->text(), QStringLiteral("Radial coord."));
    QVERIFY(!Child<QCheckBox>(&panel, "CheckBox8")->isEnabled());
    QVERIFY(!Child<QCheckBox>(&panel, "CheckBox10")->isEnabled());
    // The four read-out labels exist from the start but stay empty until a picture or a read-out
    // is shown.
    for (const char* name : {"Label17", "Label18", "Label19", "Label20"}) {
        QVERIFY2(panel.findChild<QLabel*>(QString::fromLatin1(name)), name);
        QVERIFY2(Child<QLabel>(&panel, name)->text().isEmpty(), name);
    }

    // The language refills the names and keeps the choice.
    Child<RadioGroup>(&panel, "RadioGroup3")->SetItemIndex(5);
    // Only entry 5 differs from the old list, so "speed" below can come only from the new names,
    // read at the kept index.
    QStringList renamed = Names();
    renamed[5] = QStringLiteral("speed");
    panel.SetQuantityNames(renamed);
    QCOMPARE(panel.Values().RadioGroup3, 5);
    QCOMPARE(panel.Values().quantityName, std::string("speed"));
}

void CorrelationPanelTest::eventsBecomeSignals() {
    CorrelationPanel panel(Names());
    panel.show();
    // Mouse events are sent only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // A disabled control ignores clicks, and the spies below would then count nothing.
    panel.SetQuantityEnabled(true);
    panel.SetSmoothedYEnabled(true);
    panel.SetRadialYEnabled(true);
    QSignalSpy chosen(&panel, &CorrelationPanel::RadioGroup3Click);
    QSignalSpy moved(&panel, &CorrelationPanel::Image3MouseMove);
    QSignalSpy copied(&panel, &CorrelationPanel::Button23Click);
    QSignalSpy smoothed(&panel, &CorrelationPanel::CheckBox8Click);
    QSignalSpy radial(&panel, &CorrelationPanel::CheckBox10Click);

    // Aimed 6 pixels from the left at half height, where the radio button's indicator is; the
    // middle of a wide button may lie beside its caption.
    QTest::mouseClick(Child<RadioGroup>(&panel, "RadioGroup3")->Button(7), Qt::LeftButton, {},
                      QPoint(6, Child<RadioGroup>(&panel, "RadioGroup3")->Button(7)->height() / 2));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 7);
    QTest::mouseMove(Child<ImageBox>(&panel, "Image3"), QPoint(128, 40));
    // The move may arrive only after some turns of the event loop, so this polls instead of
    // checking once. More than one move can be reported, hence last() below.
    QTRY_VERIFY(!moved.isEmpty());
    QCOMPARE(moved.last().at(0).toInt(), 128);
    QCOMPARE(moved.last().at(1).toInt(), 40);
    QTest::mouseClick(Child<QPushButton>(&panel, "Button23"), Qt::LeftButton);
    QCOMPARE(copied.count(), 1);
    // On the indicators: a click beside a short caption misses the box.
    auto* smoothedY = Child<QCheckBox>(&panel, "CheckBox8");
    auto* radialY = Child<QCheckBox>(&panel, "CheckBox10");
    QTest::mouseClick(smoothedY, Qt::LeftButton, {}, QPoint(6, smoothedY->height() / 2));
    QTest::mouseClick(radialY, Qt::LeftButton, {}, QPoint(6, radialY->height() / 2));
    QCOMPARE(smoothed.count(), 1);
    QCOMPARE(radial.count(), 1);
    QVERIFY(panel.Values().CheckBox8);
    QVERIFY(panel.Values().CheckBox10);
}

void CorrelationPanelTest::showsPictureAndReadout() {
    // Three points on one pixel, the axes at the middle, shown as the panel's image.
    TTabulka t(6);
    // The mean is 6 and the deviations are -5, 5, 0, 0, 0: their squares add up to 50, and 50 / 5
    // is the covariance 10 read below. Both columns get the same values, which makes the
    // correlation 100%.
    const double xs[] = {1, 11, 6, 6, 6};
    for (int r = 1; r <= 5; ++r) {
        // Rows are filled from 1 to 5, which is why the table is made with 6.
        t.at(r, col::Trajectory) = r;
        t.at(r, col::AbsV) = xs[r - 1];
        t.at(r, col::AbsA) = xs[r - 1];
    }
    CorrelationPanel panel(Names());
    const CorrelationPicture p = PictureOfCorrelation({t, col::AbsV, t, col::AbsA}, {}, panel.ImageWidth(),
                                                      panel.ImageHeight(), "Korelace", ',');
    panel.ShowPicture(p);
    // 6 is the middle of 1 .. 11 and falls on pixel 128 of 256. The first of the three points
    // there gives black and the next two add 25 each, so red is 50.
    QCOMPARE(Child<ImageBox>(&panel, "Image3")->Canvas().pixelColor(128, 128), QColor(50, 0, 0));
    QCOMPARE(Child<ImageBox>(&panel, "Image3")->Canvas().pixelColor(0, 100), QColor(0, 0, 0));
    QCOMPARE(Child<ImageBox>(&panel, "Image3")->Canvas().pixelColor(100, 100), QColor(255, 255, 255));
    QCOMPARE(Child<QLabel>(&panel, "Label19")->text(), QStringLiteral("cov = 10"));
    QCOMPARE(Child<QLabel>(&panel, "Label20")->text(), QStringLiteral("Korelace = 100%"));
    // Column 128 gives 1 + 10 * 128 / 256 = 6. Rows count from the top, so row 64 gives 11 - 10 *
    // 64 / 256 = 8.5, written with the comma passed in.
    panel.ShowReadout(ReadoutOfCorrelation(p.ranges, 128, 64, 256, 256, "abs(v)", "abs(a)", ','));
    QCOMPARE(Child<QLabel>(&panel, "Label17")->text(), QStringLiteral("abs(v) = 6"));
    QCOMPARE(Child<QLabel>(&panel, "Label18")->text(), QStringLiteral("abs(a) = 8,5"));
}

void CorrelationPanelTest::clipboardTable() {
    // Cleared first, so that text left from before cannot make the comparison pass.
    QGuiApplication::clipboard()->clear();
    PutLinesOnClipboard({"délka\t1,5", "2\t3"});
    // Every line ends in CR LF, the last one too, and the tabs between cells stay as they are.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("délka\t1,5\r\n2\t3\r\n"));
}

} // namespace pathscope

// Supplies the main function with the application object that widgets and the clipboard need.
QTEST_MAIN(pathscope::CorrelationPanelTest)
#include "correlation_panel_test.moc"
