// Long computations through the window: they run off the window's thread with the progress in
// Panel5, a Cancel that leaves every table as it was and a window that keeps answering; a close
// or a signal during one stops it and closes the window as a close does, settings and masks
// saved.

#include "form_harness.h"

#include "pathscope/app/close_on_signals.h"
#include "pathscope/post/ui/smoothing_panel.h"
#include "pathscope/select/ui/filter_panel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// `count` zigzagging trajectories of 50 points: at 100,000 points, 10,000 passes of the smoothing
// take seconds.
QByteArray ManyTrajectories(int count) {
    QByteArray text = "index\ttrajectory\tframe\tx\ty\tx\tm0\r\n";
    int index = 1;
    for (int t = 1; t <= count; ++t)
        for (int k = 0; k < 50; ++k, ++index) {
            const QByteArray x = QByteArray::number(10 * (t % 90) + (k % 2 == 0 ? 0 : 6));
            text += QByteArray::number(index) + '\t' + QByteArray::number(t) + '\t' +
                    QByteArray::number(k + 1) + '\t' + x + '\t' + QByteArray::number(20 + 3 * k + (k % 3)) +
                    '\t' + x + '\t' + QByteArray::number(100 + t % 7) + "\r\n";
        }
    return text;
}

// What a computation may change: the tables and what they hold, the filter, the selectors, the
// file on screen, and the controls that stand for them.
struct Tables {
    std::array<TTabulka, kTableCount> tables;
    std::array<bool, kTableCount> radii{};
    FilterSettings filter;
    TableSelectors selectors;
    QString file, caption, trajectories;
    bool turnAxes = false;
    std::array<bool, criterion::Count> ticks{};

    explicit Tables(TForm1& w) {
        const TrackSession& s = w.Session();
        for (int t = 0; t < kTableCount; ++t) {
            tables[static_cast<std::size_t>(t)] = s.Table(static_cast<TableId>(t));
            radii[static_cast<std::size_t>(t)] = s.HoldsRadii(static_cast<TableId>(t));
        }
        filter = s.Filter();
        selectors = s.Selectors();
        file = w.OpenDialogFileName();
        caption = w.windowTitle();
        trajectories = Control<QLabel>(w, "Label21")->text();
        turnAxes = Control<QCheckBox>(w, "CheckBox2")->isChecked();
        ticks = Control<FilterPanel>(w, "Panel4")->Values().ticks;
    }
    // What differs from `other`, empty when nothing does.
    QString Differences(const Tables& other) const {
        QStringList d;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const TTabulka &a = tables[t], &b = other.tables[t];
            if (a.size() != b.size() ||
                (!a.empty() && std::memcmp(a.data(), b.data(), a.size() * sizeof(TrackRow))))
                d << QStringLiteral("table %1").arg(t);
            if (radii[t] != other.radii[t]) d << QStringLiteral("radii of table %1").arg(t);
        }
        if (!(filter == other.filter)) d << QStringLiteral("filter");
        if (!(selectors == other.selectors)) d << QStringLiteral("selectors");
        if (file != other.file || caption != other.caption) d << QStringLiteral("file");
        if (trajectories != other.trajectories) d << QStringLiteral("Label21");
        if (turnAxes != other.turnAxes) d << QStringLiteral("CheckBox2");
        if (ticks != other.ticks) d << QStringLiteral("filter ticks");
        return d.join(QStringLiteral(", "));
    }
};

bool Busy(TForm1& w) {
    return Control<QFrame>(w, "Panel5")->isVisible();
}

// Calls `act` at every turn of the event loop while a computation runs, until it returns true.
class WhileBusy {
  public:
    WhileBusy(TForm1& w, std::function<bool()> act) : w_(w), act_(std::move(act)) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (!Busy(w_)) return;
            ++turns;
            if (act_()) timer_.stop();
        });
        timer_.start(0);
    }
    int turns = 0; // turns of the loop seen while the computation ran

  private:
    TForm1& w_;
    std::function<bool()> act_;
    QTimer timer_;
};

void Click(QWidget* w) {
    if (auto* box = qobject_cast<QCheckBox*>(w))
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

// Opens the smoothing panel and presses its OK with Kolmogorov-Zurbenko, L and k.
void Smooth(TForm1& w, const char* length, const char* passes) {
    auto* panel = Control<SmoothingPanel>(w, "Panel7");
    if (panel->isHidden()) Click(Control<QPushButton>(w, "Button7"));
    auto* item = Control<QRadioButton>(*panel, "RadioGroup5_item1");
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    TypeInto(Control<QLineEdit>(w, "Edit23"), QString::fromLatin1(length));
    TypeInto(Control<QLineEdit>(w, "Edit24"), QString::fromLatin1(passes));
    Click(Control<QPushButton>(*panel, "Button6"));
}

// Whether process `pid` has a handler of its own for `sig` (the SigCgt mask of /proc).
bool Catches(qint64 pid, int sig) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

} // namespace

class BusyTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { CleanConfig(); }
    void cleanupTestCase() { CleanConfig(); }

    void aCancelledComputationChangesNothing_data();
    void aCancelledComputationChangesNothing();
    void aLongSmoothingCancelledWhileTheWindowAnswers_data();
    void aLongSmoothingCancelledWhileTheWindowAnswers();
    void aCloseDuringAComputation_data();
    void aCloseDuringAComputation();
    void aSignalAnswersADialogOverTheWindow();
    void aSignalClosesTheProgramAsACloseDoes_data();
    void aSignalClosesTheProgramAsACloseDoes();
};

void BusyTest::aCancelledComputationChangesNothing_data() {
    QTest::addColumn<QString>("action");
    for (const char* action :
         {"load", "append", "scale", "frame interval", "turned axes", "smoothing", "radial", "radii",
          "straight line criterion", "density criterion", "straight line radius", "density square"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

// Cancel at the first turn of the event loop after the computation has started: whether or not
// it had already ended, nothing it computed goes into the tables, and the controls that would
// have followed it stay as they were.
void BusyTest::aCancelledComputationChangesNothing() {
    QFETCH(QString, action);
    LoadedWindow f;
    TForm1& w = f.w;
    const QString other = f.h.WriteFile(QStringLiteral("other.txt"), TwoTrajectories());
    // The smoothed table exists, so that a new file has one to drop and the radii one to change.
    Smooth(w, "3", "1");
    Click(Control<QPushButton>(w, "Button13")); // the filter panel, for its criteria
    QCOMPARE(f.h.messages, QStringList());
    const Tables before(w);

    bool cancelled = false;
    WhileBusy cancel(w, [&] {
        Click(Control<QPushButton>(w, "ButtonCancel"));
        return cancelled = true;
    });
    const auto enter = [&](const char* edit, const char* text) {
        TypeInto(Control<QLineEdit>(w, edit), QString::fromLatin1(text));
        PressEnter(Control<QLineEdit>(w, edit));
    };
    if (action == QLatin1String("load"))
        f.h.ClickLoad(other);
    else if (action == QLatin1String("append"))
        f.h.ClickLoad(other, true);
    else if (action == QLatin1String("scale"))
        enter("Edit1", "2");
    else if (action == QLatin1String("frame interval"))
        enter("Edit2", "0.5");
    else if (action == QLatin1String("turned axes"))
        Click(Control<QCheckBox>(w, "CheckBox2"));
    else if (action == QLatin1String("smoothing"))
        Smooth(w, "5", "2");
    else if (action == QLatin1String("radial"))
        Click(Control<QPushButton>(w, "Button30"));
    else if (action == QLatin1String("radii"))
        Click(Control<QPushButton>(w, "Button9"));
    else if (action == QLatin1String("straight line criterion"))
        Click(Control<QCheckBox>(w, "FCB7"));
    else if (action == QLatin1String("density criterion"))
        Click(Control<QCheckBox>(w, "FCB8"));
    else if (action == QLatin1String("straight line radius"))
        enter("Edit7", "2");
    else if (action == QLatin1String("density square"))
        enter("Edit20", "3");
    QVERIFY(cancelled);
    QCOMPARE(f.h.messages, QStringList());
    QVERIFY(!Busy(w));
    const QString changed = Tables(w).Differences(before);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void BusyTest::aLongSmoothingCancelledWhileTheWindowAnswers_data() {
    QTest::addColumn<bool>("escape"); // Escape pressed on the window instead of a click on Cancel
    QTest::newRow("ButtonCancel") << false;
    QTest::newRow("Escape") << true;
}

// L = 3 and k = 10,000 on 100,000 points: seconds of work. While it runs the window repaints,
// its event loop turns and its controls take no input; Cancel ends it with the tables as they
// were, and the window goes on as before.
void BusyTest::aLongSmoothingCancelledWhileTheWindowAnswers() {
    QFETCH(bool, escape);
    LoadedWindow f({.content = ManyTrajectories(2000),
                    .fileName = QStringLiteral("many.txt"),
                    .english = true,
                    .scale = {}});
    TForm1& w = f.w;
    Smooth(w, "3", "1");
    QCOMPARE(f.h.messages, QStringList());
    const Tables before(w);
    const std::uint64_t revision = w.Session().Revision();

    auto* bar = Control<QProgressBar>(w, "ProgressBar1");
    int barPaints = 0;
    struct PaintCounter : QObject {
        int& paints;
        explicit PaintCounter(int& p) : paints(p) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter(barPaints);
    bar->installEventFilter(&counter);
    bool filterPanelOpened = false, clickTried = false;
    WhileBusy watcher(w, [&] {
        if (!clickTried) {
            // A control of the window takes no input while the computation runs.
            Click(Control<QPushButton>(w, "Button13"));
            filterPanelOpened = Control<FilterPanel>(w, "Panel4")->isVisible();
            clickTried = true;
        }
        // Cancelled once the bar has shown some of the passes.
        if (bar->value() < 2) return false;
        if (escape)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            Click(Control<QPushButton>(w, "ButtonCancel"));
        return true;
    });
    Smooth(w, "3", "10000");
    bar->removeEventFilter(&counter);

    QCOMPARE(f.h.messages, QStringList());
    QVERIFY(clickTried);
    QVERIFY(!filterPanelOpened);
    QVERIFY(watcher.turns > 2);
    QVERIFY(barPaints > 0);
    QVERIFY(bar->value() < bar->maximum());
    QVERIFY(!Busy(w));
    const QString changed = Tables(w).Differences(before);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    QCOMPARE(w.Session().Revision(), revision);
    // The panel stays open for other settings, and the window takes its clicks again.
    QVERIFY(Control<SmoothingPanel>(w, "Panel7")->isVisible());
    Click(Control<QPushButton>(w, "Button13"));
    QVERIFY(Control<FilterPanel>(w, "Panel4")->isVisible());
}

void BusyTest::aCloseDuringAComputation_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("asked, stop it") << QStringLiteral("yes") << true;
    QTest::newRow("asked, go on") << QStringLiteral("no") << false;
    QTest::newRow("SIGTERM") << QStringLiteral("signal") << true;
}

// A close asks whether to stop the computation (a signal does not ask); stopped, the window
// closes as a close does, the tables as they were and the settings and masks saved.
void BusyTest::aCloseDuringAComputation() {
    QFETCH(QString, how);
    QFETCH(bool, closes);
    LoadedWindow f({.content = ManyTrajectories(2000),
                    .fileName = QStringLiteral("many.txt"),
                    .english = true,
                    .scale = {}});
    TForm1& w = f.w;
    f.h.answerYes = how == QLatin1String("yes");
    std::unique_ptr<CloseOnSignals> onSignals;
    if (how == QLatin1String("signal")) {
        onSignals = std::make_unique<CloseOnSignals>();
        connect(onSignals.get(), &CloseOnSignals::Received, &w, &TForm1::EndOnSignal);
        onSignals->Deliver();
    }
    const Tables before(w);
    QFile::remove(SettingsFile());
    QFile::remove(MaskFile());

    bool closeTried = false, busyAfterNo = false;
    WhileBusy closer(w, [&] {
        if (!closeTried) {
            closeTried = true;
            if (how == QLatin1String("signal"))
                std::raise(SIGTERM);
            else
                w.close();
            return how != QLatin1String("no");
        }
        // Answered no: the computation goes on until it is cancelled.
        busyAfterNo = Busy(w);
        Click(Control<QPushButton>(w, "ButtonCancel"));
        return true;
    });
    Smooth(w, "3", "10000");
    QVERIFY(closeTried);
    QCOMPARE(f.h.questions.size(), how == QLatin1String("signal") ? 0 : 1);
    if (!f.h.questions.isEmpty())
        QCOMPARE(f.h.questions.front(),
                 QStringLiteral("A computation is still running: stop it and close the window?"));
    const QString changed = Tables(w).Differences(before);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    if (closes) {
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(QFileInfo::exists(SettingsFile()));
        QCOMPARE(ReadMaskFile().size(), EmptyMaskFile().size());
    } else {
        QVERIFY(busyAfterNo);
        QCoreApplication::processEvents();
        QVERIFY(w.isVisible());
        QVERIFY(!QFileInfo::exists(SettingsFile()));
    }
    QCOMPARE(f.h.messages, QStringList());
}

// A dialog open when the signal comes (here a question; the open-file dialog and the messages
// alike) is answered no, so that the close does not wait for an answer nobody gives.
void BusyTest::aSignalAnswersADialogOverTheWindow() {
    LoadedWindow f;
    TForm1& w = f.w;
    QFile::remove(SettingsFile());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Pathscope"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No, &w);
    QTimer::singleShot(0, &w, [&] { w.EndOnSignal(); });
    // Left open, the box is answered yes in the end, so that the fault fails instead of hanging.
    QTimer::singleShot(20000, &box, [&] { box.done(QMessageBox::Yes); });
    QCOMPARE(box.exec(), int{QMessageBox::No});
    QTRY_VERIFY(!w.isVisible());
    QVERIFY(QFileInfo::exists(SettingsFile()));
}

void BusyTest::aSignalClosesTheProgramAsACloseDoes_data() {
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int{SIGTERM};
    QTest::newRow("SIGINT") << int{SIGINT};
}

// The program itself under the test's display, with a configuration folder of its own: the
// signal ends it as a close of its window does, with its settings and masks written.
void BusyTest::aSignalClosesTheProgramAsACloseDoes() {
    QFETCH(int, sig);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(config.path());
    program.start(QStringLiteral(LAB_PATHSCOPE_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    // The signal is sent once the program has its handler; until its event loop runs it waits.
    QTRY_VERIFY_WITH_TIMEOUT(Catches(program.processId(), sig), 30000);
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), sig), 0);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QDir folder(QDir(config.path()).filePath(QStringLiteral("Pathscope")));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("Posledni.TXT"))).size() > 0);
    QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("Masky.bit"))).size(), EmptyMaskFile().size());
}

QTEST_MAIN(BusyTest)
#include "form_busy_test.moc"
