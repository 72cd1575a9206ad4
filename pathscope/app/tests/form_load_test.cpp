// Loading and appending track files through the window.

#include "form_harness.h"

#include "pathscope/widgets/image_box.h"
#include "pathscope/widgets/radio_group.h"
#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/post/ui/smoothing_panel.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/views/ui/correlation_panel.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <cstring>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// The values the progress bar passes through, from the moment of the call.
class ProgressRecorder {
  public:
    // The bar is only observed, not owned. Attach the recorder right before the action under test,
    // because changes made earlier are not in the list.
    explicit ProgressRecorder(QProgressBar* bar) {
        // The signal fires only when the value really changes, so resetting a bar that already
        // stands at 0 adds no 0. The lambda holds this, and context_ as the receiver ends the
        // connection when the recorder goes.
        QObject::connect(bar, &QProgressBar::valueChanged, &context_, [this](int v) { values << v; });
    }
    QList<int> values;

  private:
    // Declared after values and therefore destroyed before it: the connection is cut while the
    // list still exists.
    QObject context_;
};

// The expected record of a run of n steps. Steps(3, false) gives 1, 2, 3 for a bar already at 0;
// Steps(3, true) gives 0, 1, 2, 3 for a bar left at the end of an earlier run.
QList<int> Steps(int n, bool fromReset) {
    QList<int> v;
    if (fromReset) v << 0;
    for (int i = 1; i <= n; ++i)
        v << i;
    return v;
}

// The expected side of the disabled and hidden checks. Equality with the full list means that each
// widget has the state, and a failure names the widget that differs.
QStringList Names(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* w : widgets)
        names << w->objectName();
    return names;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. Each test builds its own window, so
// no test relies on data loaded by another.
class LoadTest : public QObject {
    Q_OBJECT
  private slots:
    // Called once before the first init(), so the standard paths already point to the test
    // locations when a window starts.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Called before each test function and also before each row of a data-driven one, so every row
    // starts from a clean configuration.
    void init() { CleanConfig(); }
    void cleanupTestCase() { CleanConfig(); }

    void controlsBeforeAndAfterTheFirstLoad();
    void loadFillsTheTablesInTenSteps();
    void appendShiftsTheNewTrajectoriesInNineSteps();
    void cancelledDialogChangesNothing();
    void theStatusBarNamesTheFileAndTheSelection();
    // Qt Test finds the rows by the _data suffix: renaming one of the two functions without the
    // other breaks the pair.
    void failedLoadKeepsThePreviousData_data();
    void failedLoadKeepsThePreviousData();
    void failedFirstLoadLeavesTheControlsOff();
    void kinematicsEditsRecomputeALoadedFile();
};

void LoadTest::controlsBeforeAndAfterTheFirstLoad() {
    FormHarness h;
    TForm1& w = h.Start();
    QCOMPARE(w.size(), QSize(1027, 676));
    const QList<QWidget*> usable = {Widget(w, "Button1"),   Widget(w, "Edit1"), Widget(w, "Edit2"), Widget(w, "Edit3"),
                                    Widget(w, "CheckBox2"), Widget(w, "Edit5"), Widget(w, "Edit6"), Widget(w, "RadioGroup1")};
    const QList<QWidget*> enabledByLoad = {Widget(w, "RadioGroup2"), Widget(w, "CheckBox1"), Widget(w, "Button5"), Widget(w, "Button13"),
                                           Widget(w, "Button2"),     Widget(w, "Button3"),   Widget(w, "Button4"), Widget(w, "Button10"),
                                           Widget(w, "Button11"),    Widget(w, "Button15"),  Widget(w, "Button7")};
    const QList<QWidget*> shownByLoad = {Widget(w, "Button12"), Widget(w, "Memo1"),   Widget(w, "Label10"),   Widget(w, "Label11"), Widget(w, "Label12"),
                                         Widget(w, "Panel3"),   Widget(w, "Button8"), Widget(w, "GroupBox1"), Widget(w, "Panel9")};
    // The smoothed and radial boxes wait for the first smoothing and radial conversion.
    const QList<QWidget*> staysDisabled = {Widget(w, "CheckBox7"), Widget(w, "CheckBox9")};
    const QList<QWidget*> staysHidden = {Widget(w, "Image2"), Widget(w, "Panel2"), Widget(w, "Panel4"), Widget(w, "Panel5"),
                                         Widget(w, "Panel6"), Widget(w, "Panel7"), Widget(w, "Panel8")};
    // Returns the names of those that are off. An empty result means that all are enabled.
    // isEnabled() also counts a disabled parent, so a control inside a disabled panel is listed.
    const auto disabled = [](const QList<QWidget*>& ws) {
        QStringList off;
        for (QWidget* x : ws)
            if (!x->isEnabled()) off << x->objectName();
        return off;
    };
    // isHidden() looks at the widget's own hidden state, not at its ancestors: a shown child of a
    // hidden panel is not listed. That is why the panels are in the lists themselves.
    const auto hidden = [](const QList<QWidget*>& ws) {
        QStringList off;
        for (QWidget* x : ws)
            if (x->isHidden()) off << x->objectName();
        return off;
    };
    QCOMPARE(disabled(usable), QStringList());
    QCOMPARE(disabled(enabledByLoad), Names(enabledByLoad));
    QCOMPARE(disabled(staysDisabled), Names(staysDisabled));
    QCOMPARE(hidden(shownByLoad), Names(shownByLoad));
    QCOMPARE(hidden(staysHidden), Names(staysHidden));
    QCOMPARE(Control<QPlainTextEdit>(w, "Memo1")->toPlainText(), QStringLiteral("Memo1"));

    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    // Checked before the controls, so that a load that failed shows its message here instead of a
    // puzzling list of disabled names.
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(disabled(usable + enabledByLoad), QStringList());
    QCOMPARE(hidden(shownByLoad), QStringList());
    QCOMPARE(disabled(staysDisabled), Names(staysDisabled));
    QCOMPARE(hidden(staysHidden), Names(staysHidden));
}

void LoadTest::loadFillsTheTablesInTenSteps() {
    FormHarness h;
    TForm1& w = h.Start();
    // Item 2 selects the English texts that the labels and the caption are compared with below.
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    // Typed without Enter and before the load: the load itself has to read the scale from the
    // edit.
    TypeInto(Control<QLineEdit>(w, "Edit1"), QStringLiteral("2"));
    ProgressRecorder progress(Control<QProgressBar>(w, "ProgressBar1"));
    const QString file = h.WriteFile(QStringLiteral("three.txt"), ThreeTrajectories());
    h.ClickLoad(file);
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(progress.values, Steps(10, false));
    QVERIFY(Control<QFrame>(w, "Panel5")->isHidden());
    // Switched on by a successful load; after a failed first load it is still off, as
    // failedFirstLoadLeavesTheControlsOff checks.
    QVERIFY(w.Session().Filter().FilterOn[criterion::MinLength]);
    // 18 points of trajectories 1, 2 and 5: the trajectory table has rows 0 to 5.
    QCOMPARE(w.Session().TrackTable().size(), std::size_t{19});
    QCOMPARE(w.Session().TrajectoryTable().size(), std::size_t{6});
    // Six points of trajectory 1 fill rows 1 to 6, so trajectory 2 begins at row 7. With the scale
    // 2 its x is 40.
    QCOMPARE(w.Session().TrackTable().at(7, col::X), 2.0 * 20); // first point of trajectory 2, x 20 pixels
    // Follows the largest trajectory number, gaps included: the file has only trajectories 1, 2
    // and 5, and the next label counts these three.
    QCOMPARE(Control<QLabel>(w, "Label21")->text(), QStringLiteral("Trajectories = 5"));
    QCOMPARE(Control<QLabel>(w, "Label22")->text(), QStringLiteral("Selected trajectories = 3"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Pathscope – file: ") + file);
    // Frames run up to 10 (trajectory 5 from frame 5): the frame window admits all of them.
    QCOMPARE(Control<QScrollBar>(w, "ScrollBar1")->maximum(), 10);
    QCOMPARE(Control<QScrollBar>(w, "ScrollBar1")->value(), 10);
    QCOMPARE(Control<QScrollBar>(w, "ScrollBar2")->maximum(), 10);
    QCOMPARE(Control<QScrollBar>(w, "ScrollBar2")->value(), 0);
    QCOMPARE(w.Session().Filter().MaxM0, 1e6);
    QCOMPARE(w.Texts()[TextTables::DataText].size(), std::size_t{0});
    // split() keeps empty parts, so a line break at the end of the memo would count as one more
    // line.
    QCOMPARE(Control<QPlainTextEdit>(w, "Memo1")->toPlainText().split(u'\n').size(), 8);

    // A second load replaces everything; the bar restarts from 0.
    ProgressRecorder again(Control<QProgressBar>(w, "ProgressBar1"));
    h.ClickLoad(h.WriteFile(QStringLiteral("two.txt"), TwoTrajectories()));
    // The first load left the bar at 10, so the return to 0 is a change and is recorded, unlike in
    // the first run.
    QCOMPARE(again.values, Steps(10, true));
    // Row 0 and the ten points of the new file; rows left from the first load would make it
    // longer.
    QCOMPARE(w.Session().TrackTable().size(), std::size_t{11});
    QCOMPARE(Control<QLabel>(w, "Label21")->text(), QStringLiteral("Trajectories = 2"));
}

void LoadTest::appendShiftsTheNewTrajectoriesInNineSteps() {
    FormHarness h;
    TForm1& w = h.Start();
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    const QString first = h.WriteFile(QStringLiteral("three.txt"), ThreeTrajectories());
    h.ClickLoad(first);
    const QString caption = w.windowTitle();
    ProgressRecorder progress(Control<QProgressBar>(w, "ProgressBar1"));
    // The second argument asks for an append instead of a load that replaces the data.
    h.ClickLoad(h.WriteFile(QStringLiteral("two.txt"), TwoTrajectories()), true);
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(progress.values, Steps(9, true));
    QVERIFY(Control<QFrame>(w, "Panel5")->isHidden());
    // The ten appended points go straight after row 18. Only points are added, no second row 0, so
    // the first new one is row 19.
    QCOMPARE(w.Session().TrackTable().size(), std::size_t{19 + 10});
    // The appended trajectories 1 and 2 follow the largest number 5; their frames follow the
    // largest frame 10 and their point indices the largest index 18.
    QCOMPARE(w.Session().TrackTable().at(19, col::Trajectory), 6.0);
    QCOMPARE(w.Session().TrackTable().at(19, col::Frame), 10.0 + 1);
    QCOMPARE(w.Session().TrackTable().at(19, col::Index), 18.0 + 1);
    QCOMPARE(Control<QLabel>(w, "Label21")->text(), QStringLiteral("Trajectories = 7"));
    QCOMPARE(Control<QScrollBar>(w, "ScrollBar1")->maximum(), 10 + 6); // appended frames up to 6, shifted by 10
    // The caption keeps the file loaded first.
    QCOMPARE(w.windowTitle(), caption);
}

void LoadTest::cancelledDialogChangesNothing() {
    FormHarness h;
    TForm1& w = h.Start();
    // An empty file name plays the part of a cancelled dialog.
    h.ClickLoad(QString());
    // Proves that the click reached the dialog; without this the checks below would also pass if
    // the button did nothing.
    QCOMPARE(h.dialogCalls, 1);
    QCOMPARE(h.messages, QStringList());
    QVERIFY(w.Session().TrackTable().empty());
    QVERIFY(!Control<RadioGroup>(w, "RadioGroup2")->isEnabled());
    QVERIFY(Control<QFrame>(w, "Panel5")->isHidden());
}

void LoadTest::failedLoadKeepsThePreviousData_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("edit");    // an edit given a bad text before the load, or none
    QTest::addColumn<QString>("message"); // the start of the message
    QTest::addColumn<bool>("append");     // an append fails the same way
    // The pattern has to occur in the test file: without a match replace() changes nothing, the
    // load succeeds and the row fails for want of a message.
    QByteArray badCell = TwoTrajectories();
    badCell.replace("\t1\t3\t", "\t1\tabc\t");
    QTest::newRow("bad cell") << badCell << QString()
                              << QStringLiteral("'abc' is not a valid floating point value") << true;
    // A null array, which the test recognises with isNull() and turns into a path that does not
    // exist. An empty but non-null array would be written as an empty file.
    QTest::newRow("missing file") << QByteArray() << QString() << QStringLiteral("Cannot open file \"")
                                  << true;
    QTest::newRow("bad time between frames")
        << TwoTrajectories() << QStringLiteral("Edit2")
        << QStringLiteral("'x' is not a valid floating point value") << true;
    QTest::newRow("bad offset") << TwoTrajectories() << QStringLiteral("Edit6")
                                << QStringLiteral("'x' is not a valid floating point value") << true;
    // Only a load reads the largest moment.
    QTest::newRow("bad largest moment") << TwoTrajectories() << QStringLiteral("Edit9")
                                        << QStringLiteral("'x' is not a valid floating point value") << false;
}

// Loads a good file, provokes the error of the row and compares the window with what it held
// before, first for a load and then for an append. At the end a good load has to work again.
void LoadTest::failedLoadKeepsThePreviousData() {
    QFETCH(QByteArray, file);
    QFETCH(QString, edit);
    QFETCH(QString, message);
    QFETCH(bool, append);
    FormHarness h;
    TForm1& w = h.Start();
    h.ClickLoad(h.WriteFile(QStringLiteral("three.txt"), ThreeTrajectories()));
    // Held by value: a reference would compare the session's table with itself below.
    const TTabulka track = w.Session().TrackTable();
    const TTabulka trajectories = w.Session().TrajectoryTable();
    const QString label21 = Control<QLabel>(w, "Label21")->text();
    const QString memo = Control<QPlainTextEdit>(w, "Memo1")->toPlainText();
    const QString good = w.OpenDialogFileName();
    QLineEdit* bad = edit.isEmpty() ? nullptr : w.findChild<QLineEdit*>(edit);
    const QString badBefore = bad ? bad->text() : QString();
    // Only after the good load, which reads the same edits. Enter is not pressed, so the bad text
    // is first met by the load under test.
    if (bad) TypeInto(bad, QStringLiteral("x"));

    const QString path = file.isNull() ? QStringLiteral("/nonexistent/none.txt")
                                       : h.WriteFile(QStringLiteral("bad.txt"), file);
    for (bool appending : {false, true}) {
        // For the largest moment an append does not fail, so it would add points and the
        // comparisons with the old tables would not hold.
        if (appending && !append) break;
        h.messages.clear();
        h.ClickLoad(path, appending);
        QCOMPARE(h.messages.size(), 1);
        // Only the start is compared, since the rest may vary. QCOMPARE above leaves the function
        // on a mismatch, so element 0 exists here.
        QVERIFY2(h.messages[0].startsWith(message), qPrintable(h.messages[0]));
        // Has to come before memcmp, which reads track.size() rows from both tables and would run
        // past the end of a shorter one.
        QCOMPARE(w.Session().TrackTable().size(), track.size());
        // Byte for byte: the tables hold NaN, which equals nothing.
        QVERIFY(std::memcmp(track.data(), w.Session().TrackTable().data(), track.size() * sizeof(TrackRow)) ==
                0);
        QCOMPARE(w.Session().TrajectoryTable().size(), trajectories.size());
        QCOMPARE(Control<QLabel>(w, "Label21")->text(), label21);
        QCOMPARE(Control<QPlainTextEdit>(w, "Memo1")->toPlainText(), memo);
        QVERIFY(Control<QFrame>(w, "Panel5")->isHidden());
        QVERIFY(w.Session().Filter().FilterOn[criterion::MinLength]);
        QCOMPARE(w.Texts()[TextTables::DataText].size(), std::size_t{0});
    }
    // Still usable: with the edit put right, the next load goes through.
    if (bad) bad->setText(badBefore);
    h.messages.clear();
    h.ClickLoad(good);
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(w.Session().TrackTable().size(), track.size());
}

void LoadTest::failedFirstLoadLeavesTheControlsOff() {
    FormHarness h;
    TForm1& w = h.Start();
    QByteArray shortLine = TwoTrajectories();
    // A last line of only three cells, after ten good points. The failure comes late, and still
    // none of those points may stay in the table.
    shortLine += "11\t3\t4\r\n";
    h.ClickLoad(h.WriteFile(QStringLiteral("short.txt"), shortLine));
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(!Control<RadioGroup>(w, "RadioGroup2")->isEnabled());
    QVERIFY(!Control<QPushButton>(w, "Button5")->isEnabled());
    QVERIFY(Control<QFrame>(w, "Panel5")->isHidden());
    QVERIFY(!w.Session().Filter().FilterOn[criterion::MinLength]);
    QVERIFY(w.Session().TrackTable().empty());
}

void LoadTest::kinematicsEditsRecomputeALoadedFile() {
    FormHarness h;
    TForm1& w = h.Start();
    // Before a load, Enter computes nothing and asks nothing.
    TypeInto(Control<QLineEdit>(w, "Edit1"), QStringLiteral("abc"));
    PressEnter(Control<QLineEdit>(w, "Edit1"));
    QCOMPARE(h.messages, QStringList());
    // A valid scale again, because the load reads this edit too and would stop at "abc".
    TypeInto(Control<QLineEdit>(w, "Edit1"), QStringLiteral("1"));
    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));

    TypeInto(Control<QLineEdit>(w, "Edit1"), QStringLiteral("3"));
    PressEnter(Control<QLineEdit>(w, "Edit1"));
    QCOMPARE(w.Session().TrackTable().at(1, col::X), 3.0 * 10);
    // Time between frames 2: x grows by 3 micrometres per frame, 1.5 per time unit.
    TypeInto(Control<QLineEdit>(w, "Edit2"), QStringLiteral("2"));
    PressEnter(Control<QLineEdit>(w, "Edit2"));
    // At the scale 3, x goes from 30 in row 1 to 33 in row 2; 3 micrometres over a frame time of 2
    // give 1.5.
    QCOMPARE(w.Session().TrackTable().at(2, col::Vx), 1.5);

    // Turned axes: x = s (Edit5 + pixel y), y = s (Edit6 - pixel x). Row 1 lies at pixel (10, 20).
    TypeInto(Control<QLineEdit>(w, "Edit5"), QStringLiteral("10"));
    TypeInto(Control<QLineEdit>(w, "Edit6"), QStringLiteral("100"));
    // The click alone recomputes, with both offsets read from the edits, so neither needs Enter.
    // Row 1 becomes x = 90 and y = 270.
    QTest::mouseClick(Control<QCheckBox>(w, "CheckBox2"), Qt::LeftButton);
    QCOMPARE(w.Session().TrackTable().at(1, col::X), 3.0 * (10 + 20));
    QCOMPARE(w.Session().TrackTable().at(1, col::Y), 3.0 * (100 - 10));
    QVERIFY(Control<QLineEdit>(w, "Edit5")->isEnabled());

    // A bad edit stops the computation: nothing changes, the box's edits keep their state.
    TypeInto(Control<QLineEdit>(w, "Edit2"), QStringLiteral("1,5,"));
    QTest::mouseClick(Control<QCheckBox>(w, "CheckBox2"), Qt::LeftButton);
    // The whole list is compared, so this also shows that none of the earlier edits gave a
    // message.
    QCOMPARE(h.messages, QStringList{QStringLiteral("'1,5,' is not a valid floating point value")});
    // Still the turned value 90. Had the click recomputed with the axes turned back, x would be
    // 30.
    QCOMPARE(w.Session().TrackTable().at(1, col::X), 3.0 * (10 + 20));
    QVERIFY(Control<QLineEdit>(w, "Edit5")->isEnabled());
}

void LoadTest::theStatusBarNamesTheFileAndTheSelection() {
    // Three trajectories of six points, all kept by the minimum length of 5: 18 points.
    LoadedWindow f;
    auto* selection = Control<QLabel>(f.w, "StatusSelection");
    QCOMPARE(selection->text(), QStringLiteral("t.txt  ·  Selected trajectories = 3  ·  Selected points = 18"));
    // A stricter minimum length keeps none: the counts follow at the next refresh.
    TypeInto(Control<QLineEdit>(f.w, "Edit4"), QStringLiteral("7"));
    PressEnter(Control<QLineEdit>(f.w, "Edit4"));
    // Six points are fewer than seven, so all three trajectories drop out, while the file name
    // stays.
    QCOMPARE(selection->text(), QStringLiteral("t.txt  ·  Selected trajectories = 0  ·  Selected points = 0"));
}

// Creates the application object that widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(LoadTest)
#include "form_load_test.moc"
