// The correlation panel through the window: showing it, drawing it on refresh and on its own
// choice, the mouse read-out and the value pairs on the clipboard.

#include "form_harness.h"

#include "pathscope/views/ui/correlation_panel.h"
#include "pathscope/widgets/image_box.h"
#include "pathscope/widgets/radio_group.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// A window with the three-trajectory file loaded in English: trajectories 1, 2 and 5 of six
// points, x = 10 t + k, y = 20 + 2 k (scale 1), all of them selected.
struct LoadedForm : LoadedWindow {
    RadioGroup* RadioGroup3() { return Control<RadioGroup>(w, "RadioGroup3"); }
    QString Label(const char* name) { return Control<QLabel>(w, name)->text(); }
    const QImage& Image3() { return Control<ImageBox>(w, "Image3")->Canvas(); }
};

} // namespace

class CorrelationFormTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir config_;

  private slots:
    // The settings file lives in a configuration folder of this test's own, started afresh for
    // every test: the texts of Edit1 and Edit3 the numbers below rely on are the defaults.
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    void init() {
        CleanConfig();
        QGuiApplication::clipboard()->clear();
    }

    void button11ShowsAndHidesWithoutDrawing() {
        FormHarness h;
        TForm1& w = h.Start();
        QVERIFY(!Control<QPushButton>(w, "Button11")->isEnabled());
        QVERIFY(Control<CorrelationPanel>(w, "Panel2")->isHidden());
        auto* choice = Control<RadioGroup>(w, "RadioGroup3");
        QVERIFY(!choice->isEnabled());
        h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
        QVERIFY(Control<QPushButton>(w, "Button11")->isEnabled());
        QTest::mouseClick(Control<QPushButton>(w, "Button11"), Qt::LeftButton);
        QVERIFY(!Control<CorrelationPanel>(w, "Panel2")->isHidden());
        QVERIFY(choice->isEnabled());
        // Drawn at once, with the first vertical quantity: the horizontal one against itself.
        QCOMPARE(Control<QLabel>(w, "Label20")->text(), Control<QPushButton>(w, "Button11")->text() + QStringLiteral(" = 100%"));
        QTest::mouseClick(Control<QPushButton>(w, "Button11"), Qt::LeftButton);
        QVERIFY(Control<CorrelationPanel>(w, "Panel2")->isHidden());
    }

    void drawnOnItsChoiceAndOnEveryRefreshWhileShown() {
        LoadedForm f;
        QTest::mouseClick(Control<QPushButton>(f.w, "Button11"), Qt::LeftButton);
        // x against x: one line of points, the coefficient 100 % after Button11's caption.
        ClickItem(f.RadioGroup3(), 1);
        ClickItem(f.RadioGroup3(), 0);
        QCOMPARE(f.Label("Label20"), QStringLiteral("Correlation = 100%"));
        // x 10 .. 55: the smallest point lies on the frame's corner column, x = 21 at
        // 256 x 11 / 45 = 62.6 -> column 63, row 256 - 63 = 193, hit once: black.
        QCOMPARE(f.Image3().pixelColor(63, 193), QColor(0, 0, 0));
        QCOMPARE(f.Image3().pixelColor(63, 100), QColor(255, 255, 255));

        // A new quantity refreshes the views, the plot among them: y against x.
        ClickItem(Control<RadioGroup>(f.w, "RadioGroup2"), 1);
        QVERIFY(f.Label("Label20") != QStringLiteral("Correlation = 100%"));
        const QString shown = f.Label("Label19");
        // Hidden, the plot is not kept up to date; opened again, it is drawn anew.
        QTest::mouseClick(Control<QPushButton>(f.w, "Button11"), Qt::LeftButton);
        ClickItem(Control<RadioGroup>(f.w, "RadioGroup2"), 0);
        QCOMPARE(f.Label("Label19"), shown);
        QTest::mouseClick(Control<QPushButton>(f.w, "Button11"), Qt::LeftButton);
        QCOMPARE(f.Label("Label20"), QStringLiteral("Correlation = 100%"));
    }

    void theShownPlotFollowsALanguageSwitch() {
        LoadedForm f;
        QTest::mouseClick(Control<QPushButton>(f.w, "Button11"), Qt::LeftButton);
        ClickItem(f.RadioGroup3(), 1);
        QCOMPARE(f.Label("Label20").left(14), QStringLiteral("Correlation = "));
        // Label20 is named after Button11, in the language in force.
        ClickItem(Control<RadioGroup>(f.w, "RadioGroup1"), 0);
        QVERIFY(Control<QPushButton>(f.w, "Button11")->text() != QStringLiteral("Correlation"));
        QVERIFY2(f.Label("Label20").startsWith(Control<QPushButton>(f.w, "Button11")->text() + QStringLiteral(" = ")),
                 qPrintable(f.Label("Label20")));
    }

    void mouseReadOutFromTheLastDrawing() {
        LoadedForm f;
        QTest::mouseClick(Control<QPushButton>(f.w, "Button11"), Qt::LeftButton);
        ClickItem(f.RadioGroup3(), 1); // y: 20 .. 30
        auto* image = Control<ImageBox>(f.w, "Image3");
        MoveMouse(image, QPoint(128, 64));
        QCOMPARE(f.Label("Label17"), QStringLiteral("x = 32.5")); // 10 + 0.5 x 45
        QCOMPARE(f.Label("Label18"), QStringLiteral("y = 27.5")); // 20 + 0.75 x 10
    }

    void button23CopiesBothValuesFromTheTableInView() {
        LoadedForm f;
        QTest::mouseClick(Control<QPushButton>(f.w, "Button11"), Qt::LeftButton);
        ClickItem(f.RadioGroup3(), 1);
        QTest::mouseClick(Control<QPushButton>(f.w, "Button23"), Qt::LeftButton);
        const QString text = QGuiApplication::clipboard()->text();
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 19); // 18 points and the empty rest after the last CR LF
        QCOMPARE(lines.front(), QStringLiteral("10\t20"));
        QCOMPARE(lines[17], QStringLiteral("55\t30"));
        QVERIFY(lines.back().isEmpty());
    }
};

QTEST_MAIN(CorrelationFormTest)
#include "form_correlation_test.moc"
