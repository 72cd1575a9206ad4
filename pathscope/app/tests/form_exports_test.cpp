// The five exports through the window: the files in the working folder and the clipboard
// tables, read back.

#include "form_harness.h"

#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/views/ui/correlation_panel.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

QStringList FileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<missing>")};
    const QString text = QString::fromUtf8(f.readAll());
    if (!text.endsWith(QStringLiteral("\r\n"))) return {QStringLiteral("<no CR LF at the end>")};
    return text.chopped(2).split(QStringLiteral("\r\n"));
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList ClipboardLines() {
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.endsWith(QStringLiteral("\r\n"))) return {QStringLiteral("<no CR LF at the end>")};
    return text.chopped(2).split(QStringLiteral("\r\n"));
}

// A window with the three-trajectory file loaded in English, in its own working folder:
// trajectories 1, 2 and 5 of six points (indices 1-18), m0 100 t.
struct LoadedForm : LoadedWindow {
    explicit LoadedForm(const QString& fileName = QStringLiteral("t.txt"))
        : LoadedWindow({.fileName = fileName, .english = true, .scale = {}}) {
        QGuiApplication::clipboard()->clear();
    }
    void Type(const char* edit, const char* text) {
        auto* e = Control<QLineEdit>(w, edit);
        e->setText(QString::fromLatin1(text));
    }
};

} // namespace

class ExportsFormTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir config_;

  private slots:
    // The settings file lives in a configuration folder of this test's own, started afresh for
    // every test: the texts of Edit1, Edit2 and Edit3 the numbers below rely on are the defaults.
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    void init() { CleanConfig(); }

    void button4WritesTheSelectionAndItsHeader() {
        LoadedForm f;
        QTest::mouseClick(Control<QPushButton>(f.w, "Button4"), Qt::LeftButton);
        QVERIFY2(f.h.messages.isEmpty(), qPrintable(f.h.messages.join(QLatin1Char('\n'))));
        QCOMPARE(FileLines(QStringLiteral("Tracks5_HEAD.TXT")),
                 (QStringList{QStringLiteral("Source\t") + f.source, QStringLiteral("Scale\t1"),
                              QStringLiteral("Time bt. frames\t1"), QStringLiteral("N. of all traj.\t5"),
                              QStringLiteral("N. of selected traj.\t3"), QStringLiteral("Min. length\t5")}));
        const QStringList data = FileLines(QStringLiteral("Tracks5.TXT"));
        QCOMPARE(data.size(), 19);
        QCOMPARE(data[0],
                 QStringLiteral("Trajectory\tindex in T\tFrame\tX\tY\tvx\tvy\tabs(v)\tax\tay\tabs(a)\t"
                                "abs(a)@3D\tdst"));
        // Each trajectory counts its points from 0; the first row of trajectory 5 is row 13.
        for (int row : {1, 7, 13})
            QCOMPARE(data[row].section(QLatin1Char('\t'), 1, 1), QStringLiteral("0"));
        QCOMPARE(data[18].section(QLatin1Char('\t'), 0, 2), QStringLiteral("5\t5\t10"));
    }

    void everyExportSaysWhatItWroteWhere() {
        // The files land in the working folder: the status bar names it and them, and marks a
        // file that a second write replaced.
        LoadedForm f;
        // Before the click, the tooltips say what the two Save buttons write.
        QVERIFY(Control<QPushButton>(f.w, "Button4")->toolTip().contains(QStringLiteral("Tracks<N>_HEAD.TXT")));
        QVERIFY(Control<QPushButton>(f.w, "Button8")->toolTip().contains(QStringLiteral("<quantity>.xls")));
        auto* status = f.w.findChild<QStatusBar*>();
        QVERIFY(status);
        const QString folder = QDir::toNativeSeparators(QDir::currentPath());
        const struct {
            const char* button;
            QString names;
        } cases[] = {{"Button4", QStringLiteral("Tracks5.TXT, Tracks5_HEAD.TXT")},
                     {"Button10", QStringLiteral("BigParticles_1000000_length_5.TXT")},
                     {"Button8", QStringLiteral("x.xls")}};
        for (const auto& c : cases) {
            QTest::mouseClick(Control<QPushButton>(f.w, c.button), Qt::LeftButton);
            QCOMPARE(f.h.messages, QStringList());
            QCOMPARE(status->currentMessage(), QStringLiteral("Written to ") + folder + QStringLiteral(": ") + c.names);
            QTest::mouseClick(Control<QPushButton>(f.w, c.button), Qt::LeftButton);
            QString replaced = c.names;
            replaced.replace(QStringLiteral(","), QStringLiteral(" (replaced),")).append(QStringLiteral(" (replaced)"));
            QCOMPARE(status->currentMessage(), QStringLiteral("Written to ") + folder + QStringLiteral(": ") + replaced);
        }
    }

    void button4StopsAtABadLengthAndAtAFolderInTheWay() {
        LoadedForm f;
        f.Type("Edit4", "abc");
        QTest::mouseClick(Control<QPushButton>(f.w, "Button4"), Qt::LeftButton);
        QCOMPARE(f.h.messages, QStringList{QStringLiteral("'abc' is not a valid integer value")});
        QVERIFY(!QFile::exists(QStringLiteral("Tracks5_HEAD.TXT")));

        f.h.messages.clear();
        f.Type("Edit4", "5");
        QVERIFY(QDir().mkdir(QStringLiteral("Tracks5.TXT")));
        QTest::mouseClick(Control<QPushButton>(f.w, "Button4"), Qt::LeftButton);
        QCOMPARE(f.h.messages.size(), 1);
        QVERIFY2(f.h.messages[0].startsWith(QStringLiteral("Cannot create file \"Tracks5.TXT\". ")),
                 qPrintable(f.h.messages[0]));
        // Neither the header file nor a temporary is left behind.
        for (const QString& name : QDir().entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(!name.startsWith(QLatin1Char('.')) && !name.startsWith(QStringLiteral("Tracks")),
                     qPrintable(name));
    }

    void button10WritesTheBigParticles() {
        LoadedForm f;
        f.Type("Edit9", "2.5E2");
        QTest::mouseClick(Control<QPushButton>(f.w, "Button10"), Qt::LeftButton);
        QVERIFY2(f.h.messages.isEmpty(), qPrintable(f.h.messages.join(QLatin1Char('\n'))));
        // Only trajectory 5 (m0 500) lies above 250; counted from row 0, its indices stay.
        const QStringList lines = FileLines(QStringLiteral("BigParticles_250_length_5.TXT"));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[1].section(QLatin1Char('\t'), 0, 2), QStringLiteral("5\t13\t5"));
        QCOMPARE(f.w.Session().Filter().MaxM0, 250.0); // stays in force
    }

    void button2AndButton3CopyHistogramTables() {
        LoadedForm f;
        f.Type("Edit3", "3");
        QTest::mouseClick(Control<QPushButton>(f.w, "Button2"), Qt::LeftButton);
        // x 10 .. 55 in 3 bins of 15 from 10: 10-15 and 20-24, 25 alone, 50-55; the deviation is
        // 17.0823... (checked by hand from the 18 values).
        QCOMPARE(ClipboardLines(),
                 (QStringList{QStringLiteral("x\tpocet\tPDF\tx/SD"),
                              QStringLiteral("17.5\t11\t61.1111111111111\t1.0244511886771"),
                              QStringLiteral("32.5\t1\t5.55555555555556\t1.90255220754318"),
                              QStringLiteral("47.5\t6\t33.3333333333333\t2.78065322640926")}));

        QTest::mouseClick(Control<QPushButton>(f.w, "Button3"), Qt::LeftButton);
        const QStringList five = ClipboardLines();
        QCOMPARE(five.size(), 4);
        QCOMPARE(
            five[0],
            QStringLiteral("x T5\tPDF T5\tx T10\tPDF T10\tx T20\tPDF T20\tx T50\tPDF T50\tx T99\tPDF T99"));
        // The trajectories have 6 points: T5 counts them all, the longer lengths none, and their
        // cells stay empty.
        QCOMPARE(five[1], QStringLiteral("17.5\t61.1111111111111\t\t\t\t\t\t\t\t"));
        // The settings in force are those of before.
        QCOMPARE(f.w.Session().Filter().MinLength, 5);
        QCOMPARE(f.w.Session().Histogram().at(0).Count, 11);
    }

    void button8SavesTheSummaryUnderTheQuantityName() {
        LoadedForm f;
        QTest::mouseClick(Control<QPushButton>(f.w, "Button8"), Qt::LeftButton);
        const QStringList lines = FileLines(QStringLiteral("x.xls"));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], QStringLiteral("x"));
        ClickItem(Control<RadioGroup>(f.w, "RadioGroup2"), 14); // NN / delka
        QTest::mouseClick(Control<QPushButton>(f.w, "Button8"), Qt::LeftButton);
        QVERIFY(QFile::exists(QStringLiteral("NN _ delka.xls")));
        QCOMPARE(FileLines(QStringLiteral("NN _ delka.xls"))[0], QStringLiteral("NN / delka"));
    }

    void noOutputReplacesALoadedFile_data() {
        QTest::addColumn<QString>("loaded");   // loaded through Button1
        QTest::addColumn<QString>("appended"); // then appended through Button5; empty: none
        QTest::addColumn<QString>("link");     // a symbolic link of this name to the loaded file
        QTest::addColumn<QString>("action");   // an export button, or "figure" (Image1's)
        QTest::addColumn<QString>("output");   // the file refused, as the message names it
        QTest::addColumn<QString>("input");    // the track file it would replace
        const auto row = [](const char* name, const char* loaded, const char* appended, const char* link,
                            const char* action, const char* output, const char* input) {
            QTest::newRow(name) << QString::fromUtf8(loaded) << QString::fromUtf8(appended)
                                << QString::fromUtf8(link) << QString::fromUtf8(action)
                                << QString::fromUtf8(output) << QString::fromUtf8(input);
        };
        row("Button4's data file", "Tracks5.TXT", "", "", "Button4", "Tracks5.TXT", "Tracks5.TXT");
        row("Button4's header file", "Tracks5_HEAD.TXT", "", "", "Button4", "Tracks5_HEAD.TXT",
            "Tracks5_HEAD.TXT");
        row("Button10's file", "BigParticles_250_length_5.TXT", "", "", "Button10",
            "BigParticles_250_length_5.TXT", "BigParticles_250_length_5.TXT");
        row("Button8's file", "x.xls", "", "", "Button8", "x.xls", "x.xls");
        row("the appended file", "t.txt", "x.xls", "", "Button8", "x.xls", "x.xls");
        row("the first file after an append", "x.xls", "t.txt", "", "Button8", "x.xls", "x.xls");
        // The writer follows a link and would replace the file it points to.
        row("a link to the loaded file", "t.txt", "", "x.xls", "Button8", "x.xls", "t.txt");
        row("a figure", "t.svg", "", "", "figure", "t.svg", "t.svg");
    }

    // An export or a figure whose file is a track file of the data on screen is refused with a
    // message naming both; nothing is written, and the track file stays as it was.
    void noOutputReplacesALoadedFile() {
        QFETCH(QString, loaded);
        QFETCH(QString, appended);
        QFETCH(QString, link);
        QFETCH(QString, action);
        QFETCH(QString, output);
        QFETCH(QString, input);
        LoadedForm f(loaded);
        if (!appended.isEmpty()) f.h.ClickLoad(f.h.WriteFile(appended, TwoTrajectories()), true);
        if (!link.isEmpty()) QVERIFY(QFile::link(f.source, link));
        f.Type("Edit9", "250");
        const QDir folder;
        const QString inputPath = folder.absoluteFilePath(input);
        const QByteArray before = ReadAll(inputPath);
        const QStringList files = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        QCOMPARE(f.h.messages, QStringList());

        QString shownOutput = output;
        if (action == QStringLiteral("figure")) {
            shownOutput = folder.absoluteFilePath(output);
            f.h.figureDialog = [&](SaveFigureDialog& d) {
                auto* types = d.findChild<QComboBox*>(QStringLiteral("FigureType"));
                types->setCurrentIndex(types->findText(QStringLiteral("SVG")));
                d.SetFileChooser([&](const QString&, const QString&) { return shownOutput; });
                QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("FigureSave")), Qt::LeftButton);
                return d.result() == QDialog::Accepted;
            };
            Control<QAction>(f.w, "Image1SaveFigure")->trigger();
            QCOMPARE(f.h.figureDialogCalls, 1);
        } else {
            QTest::mouseClick(Control<QPushButton>(f.w, action.toLatin1().constData()), Qt::LeftButton);
        }
        QCOMPARE(f.h.messages, QStringList{QStringLiteral("The file \"") + shownOutput +
                                           QStringLiteral("\" would replace the loaded track file \"") +
                                           inputPath + QStringLiteral("\"; nothing was written.")});
        QCOMPARE(ReadAll(inputPath), before);
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System), files);
    }
};

QTEST_MAIN(ExportsFormTest)
#include "form_exports_test.moc"
