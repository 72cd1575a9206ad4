// The window's desktop habits: the keys of the menus, the help and About boxes, the recent
// files kept beside the settings, the open dialog's file types and the tooltips of the window's
// own controls in each language.

#include "form_harness.h"

#include "cmdline/program_info.h"
#include "pathscope/app/controllers/desktop_controller.h"
#include "pathscope/texts/desktop_texts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// Row `row` of the window's language table in `language`, as written.
QString Row(const TForm1& w, int row, int language) {
    // The expected text comes from the table the window itself holds, so a reworded row needs no
    // change in the tests; only a wrong row or a wrong language makes a comparison fail.
    WindowTexts texts;
    texts.Tables() = w.Texts();
    return QString::fromStdString(texts.RowAsWritten(row, language));
}

// Qt delivers menu shortcuts to the active window, so a key sent before activation could go
// unanswered. A timeout is only logged here; the test then goes on to its own checks.
void Activate(QWidget& w) {
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the window did not become active");
}

// A snapshot in menu order, newest file first. Take it again after each load, because a load
// reorders the entries.
QList<QAction*> RecentItems(TForm1& w) {
    return Control<QMenu>(w, "MenuRecentFiles")->actions();
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before every test function and before each data row, so no test inherits
    // the settings or recent files of the one before.
    void init() { CleanConfig(); }

    // The word in "what" picks the branch of checks in keysTriggerTheirActions. Key and modifiers
    // travel as plain int and are cast back for keyClick.
    void keysTriggerTheirActions_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("what");
        QTest::newRow("Ctrl+O loads") << int(Qt::Key_O) << int(Qt::ControlModifier) << QStringLiteral("load");
        QTest::newRow("Ctrl+Shift+O appends")
            << int(Qt::Key_O) << int(Qt::ControlModifier | Qt::ShiftModifier) << QStringLiteral("append");
        QTest::newRow("Ctrl+S saves the histogram's figure")
            << int(Qt::Key_S) << int(Qt::ControlModifier) << QStringLiteral("figure");
        QTest::newRow("F1 shows the help")
            << int(Qt::Key_F1) << int(Qt::NoModifier) << QStringLiteral("help");
        QTest::newRow("Ctrl+Q closes as a close does")
            << int(Qt::Key_Q) << int(Qt::ControlModifier) << QStringLiteral("quit");
    }
    void keysTriggerTheirActions() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, what);
        LoadedWindow f;
        Activate(f.w);
        // The starting value that tells the outcomes apart: a load replaces the data and gives 2,
        // an append numbers the two new trajectories after 5 and gives 7.
        QCOMPARE(f.S().LargestTrajectoryNumber(), 5);
        // Loading the first file may already have counted, so the branches compare the increase
        // and not the total.
        const int dialogsBefore = f.h.dialogCalls;
        // The answer is queued for every row, though only the load and append rows expect the
        // dialog to ask for it.
        f.h.dialogAnswers << f.h.WriteFile(QStringLiteral("two.txt"), TwoTrajectories());
        QTest::keyClick(&f.w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (what == QLatin1String("load")) {
            QCOMPARE(f.h.dialogCalls, dialogsBefore + 1);
            QCOMPARE(f.S().LargestTrajectoryNumber(), 2);
        } else if (what == QLatin1String("append")) {
            QCOMPARE(f.h.dialogCalls, dialogsBefore + 1);
            QCOMPARE(f.S().LargestTrajectoryNumber(), 7);
        } else if (what == QLatin1String("figure")) {
            QCOMPARE(f.h.figureDialogCalls, 1);
        } else if (what == QLatin1String("help")) {
            QCOMPARE(f.h.information.size(), 1);
            // Language 2 is English, the language the loaded window is shown in.
            QCOMPARE(f.h.informationTitles.front(), Row(f.w, texts::lang_row::HelpTitle, 2));
            QVERIFY(f.h.information.front().contains(Row(f.w, texts::lang_row::HelpMouse, 2)));
            QVERIFY(f.h.information.front().contains(QLatin1String("Ctrl+Shift+O")));
        } else {
            // The "quit" row has no test of its own word, so any new word in the data needs its
            // branch above this one. A settings file with content shows that the key went through
            // the closing path that stores the settings and did not merely hide the window.
            QVERIFY(!f.w.isVisible());
            QVERIFY(!ReadSettingsFile().isEmpty());
        }
        QVERIFY(f.h.messages.isEmpty());
    }

    // Before the first file there is nothing to append to and no figure to save.
    void keysOfDataWaitForAFile() {
        FormHarness h;
        TForm1& w = h.Start();
        Activate(w);
        QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        // Zero calls prove that the keys stopped before a dialog was asked for; a dialog opened
        // and then cancelled would also leave no file loaded.
        QCOMPARE(h.dialogCalls, 0);
        QCOMPARE(h.figureDialogCalls, 0);
        QVERIFY(!w.Session().FileLoaded());
    }

    // The menus and the About box follow the language.
    void aboutNamesTheVersionAndTheLicenceInEachLanguage() {
        FormHarness h;
        TForm1& w = h.Start();
        // The length is passed along with the pointer, so the conversion does not rely on a
        // terminating null.
        const QString version = QString::fromLatin1(lab::SuiteVersion().data(),
                                                    static_cast<qsizetype>(lab::SuiteVersion().size()));
        for (int language = 0; language < 3; ++language) {
            ClickItem(Control<RadioGroup>(w, "RadioGroup1"), language);
            Control<QAction>(w, "ActionAbout")->trigger();
            // Both lists grow by one entry per pass, hence last() and not front().
            QCOMPARE(h.informationTitles.last(), Row(w, texts::lang_row::AboutTitle, language));
            const QString& about = h.information.last();
            QVERIFY2(about.contains(version), qPrintable(about));
            QVERIFY(about.contains(QLatin1String("MIT")));
            QVERIFY(about.contains(Row(w, texts::lang_row::AboutLicence, language)));
            QCOMPARE(Control<QMenu>(w, "MenuHelp")->title(), Row(w, texts::lang_row::MenuHelp, language));
            // The menu entries are compared with the buttons themselves: the two must carry the
            // same caption after each switch.
            QCOMPARE(Control<QAction>(w, "ActionLoad")->text(), Control<QPushButton>(w, "Button1")->text());
            QCOMPARE(Control<QAction>(w, "ActionAppend")->text(), Control<QPushButton>(w, "Button5")->text());
        }
    }

    // The last files read come first, each once, at most five, and one of them loads as Button1
    // does without the dialog; the next window offers them again.
    void recentFilesLoadAsButton1Does() {
        FormHarness h;
        TForm1& w = h.Start();
        QVERIFY(!Control<QMenu>(w, "MenuRecentFiles")->isEnabled());
        const QString three = h.WriteFile(QStringLiteral("three.txt"), ThreeTrajectories());
        const QString two = h.WriteFile(QStringLiteral("two.txt"), TwoTrajectories());
        h.ClickLoad(three);
        h.ClickLoad(two);
        QList<QAction*> items = RecentItems(w);
        QCOMPARE(items.size(), 2);
        QVERIFY(items[0]->text().endsWith(QLatin1String("two.txt")));
        QCOMPARE(items[1]->toolTip(), QFileInfo(three).absoluteFilePath());

        const int dialogs = h.dialogCalls;
        // The menu reads two, three at this point, so entry 1 is three.txt. The unchanged dialog
        // count and the return from 2 to 5 trajectories show a direct load.
        items[1]->trigger();
        QCOMPARE(h.dialogCalls, dialogs);
        QCOMPARE(w.Session().LargestTrajectoryNumber(), 5);
        QVERIFY(w.windowTitle().endsWith(QLatin1String("three.txt")));
        items = RecentItems(w);
        // Still two entries: loading a listed file moves it to the front and does not list it
        // twice.
        QCOMPARE(items.size(), 2);
        QVERIFY(items[0]->text().endsWith(QLatin1String("three.txt")));

        // Five new names on top of the two listed make seven; the limit of five pushes out
        // three.txt and two.txt and leaves f4 down to f0.
        for (int k = 0; k < 5; ++k)
            h.ClickLoad(h.WriteFile(QStringLiteral("f%1.txt").arg(k), TwoTrajectories()));
        items = RecentItems(w);
        QCOMPARE(items.size(), DesktopController::kRecentFiles);
        QVERIFY(items[0]->text().endsWith(QLatin1String("f4.txt")));
        QVERIFY(items[4]->text().endsWith(QLatin1String("f0.txt")));

        // The first window is closed before the second starts, so the second can take its list
        // only from what was stored.
        h.Close();
        FormHarness again;
        again.keepLayout = true;
        TForm1& next = again.Start();
        QCOMPARE(RecentItems(next).size(), DesktopController::kRecentFiles);
        QVERIFY(RecentItems(next)[0]->text().endsWith(QLatin1String("f4.txt")));
    }

    // A recent file gone since: the message of a file that cannot be read, the data as it was.
    void aRecentFileGoneIsReported() {
        FormHarness h;
        TForm1& w = h.Start();
        const QString gone = h.WriteFile(QStringLiteral("gone.txt"), TwoTrajectories());
        h.ClickLoad(gone);
        // A second load moves gone.txt to entry 1 and leaves 5 as the largest number; had the
        // failed load below touched the data, that number would change.
        h.ClickLoad(h.WriteFile(QStringLiteral("three.txt"), ThreeTrajectories()));
        QVERIFY(QFile::remove(gone));
        RecentItems(w)[1]->trigger();
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(w.Session().LargestTrajectoryNumber(), 5);
    }

    void toolTipsInEachLanguage() {
        FormHarness h;
        TForm1& w = h.Start();
        for (int language = 0; language < 3; ++language) {
            ClickItem(Control<RadioGroup>(w, "RadioGroup1"), language);
            // The loop runs over the table of tips, so a control added there is checked without a
            // change here.
            for (const texts::ControlTip& t : texts::kDesktopToolTips) {
                const QByteArray name(t.control.data(), static_cast<qsizetype>(t.control.size()));
                const QString tip = Widget(w, name.constData())->toolTip();
                // Checked on its own because the comparison below would also pass if the tip and
                // its row were both empty.
                QVERIFY2(!tip.isEmpty(), name.constData());
                QCOMPARE(tip, Row(w, t.row, language));
            }
        }
        // Read as written: the full stops stay whatever the decimal separator.
        FormHarness comma;
        TForm1& c = comma.Start(',');
        QVERIFY(Widget(c, "Button1")->toolTip().endsWith(QLatin1String("(Ctrl+O).")));
    }

    // CheckBoxLogCount puts the counts on a logarithmic axis: the picture changes and the saved
    // figure is ticked at powers of ten only; unticked, both are as before.
    void logarithmicCountAxisInThePictureAndTheFigure() {
        // 30 points in one trajectory, 4 bins: counts 1 .. 27 apart enough to tell the axes.
        QByteArray text = "index\ttrajectory\tframe\tx\ty\tx\tm0\r\n";
        for (int k = 0; k < 30; ++k) {
            // k = 27, 28 and 29 give 137, 138 and 139. The range 100 .. 139 makes bins 9.75 wide:
            // the 27 equal values fall in the first, the other three in the last.
            const int x = k < 27 ? 100 : 110 + k;
            text += QByteArray::number(k + 1) + "\t1\t" + QByteArray::number(k + 1) + '\t' +
                    QByteArray::number(x) + "\t20\t" + QByteArray::number(x) + "\t100\r\n";
        }
        LoadSteps steps;
        steps.content = text;
        steps.fileName = QStringLiteral("one.txt");
        LoadedWindow f(steps);
        TypeInto(Control<QLineEdit>(f.w, "Edit3"), QStringLiteral("4"));
        PressEnter(Control<QLineEdit>(f.w, "Edit3"));
        // x of the points, the first quantity: 27 at 100, one each at 137, 138, 139; the count axis
        // alone has ticks of 10 and 25.
        auto* image1 = Control<ImageBox>(f.w, "Image1");
        auto* logCount = Control<QCheckBox>(f.w, "CheckBoxLogCount");
        QCOMPARE(logCount->text(), Row(f.w, texts::lang_row::LogCount, 2));
        // QImage shares its pixels until one side is changed, so this copy keeps the linear
        // picture while the canvas is redrawn. It is taken after the bin count is set, which
        // leaves the check box as the only difference.
        const QImage linear = image1->Canvas();
        // Saves Image1's figure as SVG through the real dialog, with the file chooser replaced by
        // a fixed path, and returns the bytes written. A file that cannot be opened gives an empty
        // array.
        const auto figure = [&](const QString& name) {
            const QString path = QDir(QFileInfo(f.source).absolutePath()).filePath(name);
            // The handler stays in the harness after this lambda has returned, so it captures the
            // path by value.
            f.h.figureDialog = [path](SaveFigureDialog& d) {
                auto* types = d.findChild<QComboBox*>(QStringLiteral("FigureType"));
                types->setCurrentIndex(types->findText(QStringLiteral("SVG")));
                d.SetFileChooser([path](const QString&, const QString&) { return path; });
                QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("FigureSave")), Qt::LeftButton);
                return d.result() == QDialog::Accepted;
            };
            Control<QAction>(f.w, "Image1SaveFigure")->trigger();
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray linearFigure = figure(QStringLiteral("linear.svg"));
        // The angle brackets match a whole text element, so a coordinate that merely contains 25
        // does not count.
        QVERIFY(linearFigure.contains(">25<"));

        // Without a position mouseClick would aim at the centre; this point lies 6 pixels from the
        // right edge at half height, and the isChecked below confirms that it hit.
        QTest::mouseClick(logCount, Qt::LeftButton, {},
                          QPoint(logCount->width() - 6, logCount->height() / 2));
        QVERIFY(logCount->isChecked());
        QVERIFY(image1->Canvas() != linear);
        const QByteArray logFigure = figure(QStringLiteral("log.svg"));
        QVERIFY(logFigure.contains(">10<"));
        // This absence would hold for an empty file too; the tick of 10 found just before proves
        // that a figure was written.
        QVERIFY(!logFigure.contains(">25<"));

        QTest::mouseClick(logCount, Qt::LeftButton, {},
                          QPoint(logCount->width() - 6, logCount->height() / 2));
        QCOMPARE(image1->Canvas(), linear);
        QVERIFY(f.h.messages.isEmpty());
    }

    void openDialogShowsTrackTablesThenEveryFile() {
        FormHarness h;
        TForm1& w = h.Start();
        WindowTexts shown;
        shown.Tables() = w.Texts();
        for (int language = 0; language < 3; ++language) {
            // Qt separates the entries of a file filter with two semicolons. Their order matters,
            // since a file dialog starts on the first one unless told otherwise.
            const QStringList types = OpenFileFilter(shown, language).split(QStringLiteral(";;"));
            QCOMPARE(types.size(), 2);
            QCOMPARE(types[0],
                     Row(w, texts::lang_row::TrackTablesFilter, language) + QStringLiteral(" (*.txt *.TXT)"));
            QCOMPARE(types[1], Row(w, texts::lang_row::AllFilesFilter, language) + QStringLiteral(" (*)"));
        }
        // Without a language table, in English.
        QCOMPARE(OpenFileFilter(WindowTexts(), 0),
                 QStringLiteral("Track tables (*.txt *.TXT);;All files (*)"));
    }
};

// Supplies main() with the application object that widgets need. A function added to the private
// slots runs without being registered, and one ending in _data feeds the function of the same
// name.
QTEST_MAIN(DesktopTest)
#include "form_desktop_test.moc"
