// The Lagrangian statistics panel through the window: Button31 showing and hiding it, the
// plots and the fit's read-out of the selection, following a change of the selection, the
// tables on the clipboard, refused edits that change nothing, a figure of a plot and the
// captions in the language in force.

#include "form_harness.h"

#include "pathscope/views/ui/lagrangian_panel.h"
#include "pathscope/widgets/image_box.h"
#include "pathscope/widgets/radio_group.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// The three-trajectory file in English: trajectories 1, 2 and 5 of six points on straight lines
// with vx = 1 and vy = 2 micrometres per frame, every point selected. Over lag k each
// trajectory has 6 - k pairs with dx = k, dy = 2k: msd = 5 k², vacf = 1 and
// flatness = (k⁴ + 16 k⁴) / 2 / (5 k² / 2)² = 1.36.
struct LoadedForm : LoadedWindow {
    using LoadedWindow::LoadedWindow;
    LagrangianPanel* Panel() { return Control<LagrangianPanel>(w, "LagrangianPanel"); }
    void Open() { QTest::mouseClick(Control<QPushButton>(w, "Button31"), Qt::LeftButton); }
    QString Readout() { return Control<QLabel>(w, "LagrangianFit")->text(); }
    void Enter(const char* edit, const QString& text) {
        TypeInto(Control<QLineEdit>(w, edit), text);
        PressEnter(Control<QLineEdit>(w, edit));
    }
    QStringList Copied(const char* button) {
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Control<QPushButton>(w, button), Qt::LeftButton);
        QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
        return lines;
    }
};

const QStringList kStraightLags = {
    QStringLiteral("lag\ttau\tpairs\tmsd\tvacf\tflatness"),
    QStringLiteral("1\t1\t15\t5\t1\t1.36"),
    QStringLiteral("2\t2\t12\t20\t1\t1.36"),
    QStringLiteral("3\t3\t9\t45\t1\t1.36"),
    QStringLiteral("4\t4\t6\t80\t1\t1.36"),
    QStringLiteral("5\t5\t3\t125\t1\t1.36"),
};

// Whether the picture shows anything but white.
bool Drawn(ImageBox* picture) {
    const QImage& image = picture->Canvas();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
}

// One trajectory of ten points at x = k², y = k³ pixels: the velocities grow along it.
QByteArray Accelerating() {
    QByteArray text = "index\ttrajectory\tframe\tx\ty\tx\tm0\r\n";
    for (int k = 0; k < 10; ++k)
        text += QByteArray::number(k + 1) + "\t1\t" + QByteArray::number(k) + '\t' +
                QByteArray::number(k * k) + '\t' + QByteArray::number(k * k * k) + '\t' +
                QByteArray::number(k * k) + "\t100\r\n";
    return text;
}

} // namespace

class LagrangianFormTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        CleanConfig();
        QGuiApplication::clipboard()->clear();
    }
    void cleanupTestCase() { CleanConfig(); }

    void button31ShowsThePlotsOfTheSelectionAndHidesThem() {
        FormHarness h;
        TForm1& w = h.Start();
        QVERIFY(!Control<QPushButton>(w, "Button31")->isEnabled());
        h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
        auto* panel = Control<LagrangianPanel>(w, "LagrangianPanel");
        QVERIFY(panel->isHidden());
        QTest::mouseClick(Control<QPushButton>(w, "Button31"), Qt::LeftButton);
        QVERIFY(!panel->isHidden());
        for (const char* plot : {"MsdPlot", "VacfPlot", "FlatnessPlot", "VelocityPdfPlot"})
            QVERIFY2(Drawn(Control<ImageBox>(w, plot)), plot);
        // msd = 5 tau² exactly: the slope 2 within rounding, lags 1-5 of the ten asked for.
        const QString readout = Control<QLabel>(w, "LagrangianFit")->text();
        QVERIFY2(readout.startsWith(QStringLiteral("alpha = 2 ± ")), qPrintable(readout));
        QVERIFY2(readout.endsWith(QStringLiteral(" (lags 1-10)")), qPrintable(readout));
        QTest::mouseClick(Control<QPushButton>(w, "Button31"), Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QCOMPARE(h.messages, QStringList());
    }

    void theLagTableFollowsTheSelectionAndTheLargestLag() {
        LoadedForm f;
        f.Open();
        QCOMPARE(f.Copied("LagTableCopy"), kStraightLags);
        // Up to lag 2, with a fit over lags 1 and 2 only.
        f.Enter("LagrangianK2", QStringLiteral("2"));
        f.Enter("LagrangianK", QStringLiteral("2"));
        QCOMPARE(f.Copied("LagTableCopy"), kStraightLags.mid(0, 3));
        QCOMPARE(f.Readout(), QStringLiteral("alpha = 2 ± 0 (lags 1-2)"));
        // Half the time between frames (Edit2): the same displacements in half the time, the
        // velocities doubled, and so the same vacf.
        f.Enter("Edit2", QStringLiteral("0.5"));
        QCOMPARE(f.Copied("LagTableCopy"),
                 (QStringList{kStraightLags[0], QStringLiteral("1\t0.5\t15\t5\t1\t1.36"),
                              QStringLiteral("2\t1\t12\t20\t1\t1.36")}));
        // The range criterion inverted keeps no row: no lag, and no fit.
        QTest::mouseClick(Control<QCheckBox>(f.w, "FCB4"), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(f.w, "Button28"), Qt::LeftButton);
        QCOMPARE(f.Copied("LagTableCopy"), kStraightLags.mid(0, 1));
        QVERIFY2(f.Readout().startsWith(QStringLiteral("The exponent fit needs at least two lags")),
                 qPrintable(f.Readout()));
        QCOMPARE(f.h.messages, QStringList());
    }

    void aRefusedEditChangesNothing_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("K not a number") << "LagrangianK"
                                        << "x"
                                        << "'x' is not a valid integer value";
        QTest::newRow("K too large") << "LagrangianK"
                                     << "100001"
                                     << "The largest lag must be a whole number from 1 to 100,000.";
        QTest::newRow("K2 beyond K")
            << "LagrangianK2"
            << "51"
            << "The lags of the fit must be whole numbers K1 < K2 from 1 to the largest "
               "lag, 50.";
        QTest::newRow("K1 at K2")
            << "LagrangianK1"
            << "10"
            << "The lags of the fit must be whole numbers K1 < K2 from 1 to the largest "
               "lag, 50.";
        QTest::newRow("no bins") << "LagrangianB"
                                 << "0"
                                 << "The number of bins of the velocity PDF must be a whole number from 1 to "
                                    "1,000,000.";
        QTest::newRow("W not a number") << "LagrangianW"
                                        << "6x"
                                        << "'6x' is not a valid floating point value";
        QTest::newRow("W zero") << "LagrangianW"
                                << "0"
                                << "The half-width of the velocity PDF must be a finite number of standard "
                                   "deviations above 0.";
    }
    void aRefusedEditChangesNothing() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, message);
        LoadedForm f;
        f.Open();
        const QString readout = f.Readout();
        f.Enter(edit.toLatin1().constData(), text);
        QCOMPARE(f.h.messages, QStringList{message});
        QCOMPARE(f.Readout(), readout);
        QCOMPARE(f.Copied("LagTableCopy"), kStraightLags);
    }

    void velocityPdfOnTheClipboardOrWhyNot() {
        // Every velocity of the straight trajectories is the same: there is nothing to standardise.
        {
            LoadedForm f;
            f.Open();
            QCOMPARE(f.Copied("PdfTableCopy"), QStringList());
            QCOMPARE(f.h.messages,
                     QStringList{QStringLiteral(
                         "The velocity PDF needs velocities that vary: the standard deviation of vx "
                         "over the selected rows is 0.")});
        }
        LoadSteps accelerating;
        accelerating.content = Accelerating();
        LoadedForm f(accelerating);
        f.Open();
        f.Enter("LagrangianB", QStringLiteral("4"));
        f.Enter("LagrangianW", QStringLiteral("2"));
        const QStringList lines = f.Copied("PdfTableCopy");
        QCOMPARE(f.h.messages, QStringList());
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("z\tpdf vx\tpdf vy\tgauss"));
        // Bins of width 1 from -2: the centres -1.5 to 1.5, the Gaussian exp(-1.125) / sqrt(2 pi)
        // at the outer ones.
        QVERIFY2(lines[1].startsWith(QStringLiteral("-1.5\t")), qPrintable(lines[1]));
        QVERIFY2(lines[4].endsWith(QStringLiteral("\t0.129517595665892")), qPrintable(lines[4]));
    }

    void aFigureOfAPlotAsShown() {
        LoadedForm f;
        f.Open();
        QTemporaryDir out;
        const QString file = QDir(out.path()).filePath(QStringLiteral("msd.svg"));
        f.h.figureDialog = [&](SaveFigureDialog& d) {
            auto* types = d.findChild<QComboBox*>(QStringLiteral("FigureType"));
            types->setCurrentIndex(types->findText(QStringLiteral("SVG")));
            d.SetFileChooser([&](const QString&, const QString&) { return file; });
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("FigureSave")), Qt::LeftButton);
            return d.result() == QDialog::Accepted;
        };
        auto* save = Control<QAction>(f.w, "MsdPlotSaveFigure");
        QCOMPARE(save->text(), QStringLiteral("Save figure…"));
        QVERIFY(Control<ImageBox>(f.w, "MsdPlot")->actions().contains(save));
        save->trigger();
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray drawing = svg.readAll();
        // The captions, in runs of text of one font each.
        QVERIFY(drawing.contains("mean &lt;"));
        QVERIFY(drawing.contains("lag time"));
        QCOMPARE(f.h.messages, QStringList());
    }

    void captionsInTheLanguageInForce() {
        LoadedForm f;
        f.Open();
        ClickItem(Control<RadioGroup>(f.w, "RadioGroup1"), 0);
        QCOMPARE(Control<QPushButton>(f.w, "Button31")->text(), QStringLiteral("Lagrangeovská statistika"));
        QCOMPARE(f.Panel()->windowTitle(), QStringLiteral("Lagrangeovská statistika"));
        QCOMPARE(Control<QLabel>(f.w, "LagrangianKLabel")->text(), QStringLiteral("Největší zpoždění K"));
        QCOMPARE(Control<QPushButton>(f.w, "PdfTableCopy")->text(), QStringLiteral("PDF do schránky"));
        QCOMPARE(Control<QAction>(f.w, "VacfPlotSaveFigure")->text(), QStringLiteral("Uložit obrázek…"));
        ClickItem(Control<RadioGroup>(f.w, "RadioGroup1"), 1);
        QCOMPARE(Control<QLabel>(f.w, "LagrangianWLabel")->text(), QStringLiteral("Semiampiezza W (SD)"));
    }
};

QTEST_MAIN(LagrangianFormTest)
#include "form_lagrangian_test.moc"
