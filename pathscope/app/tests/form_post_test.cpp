// Smoothing, radial coordinates and radii through the window: the panel, the refusals, the
// check boxes that switch the views, and what a new file leaves of it all.

#include "form_harness.h"

#include "pathscope/widgets/radio_group.h"
#include "pathscope/post/radial.h"
#include "pathscope/post/radii.h"
#include "pathscope/post/smoothing.h"
#include "pathscope/post/ui/smoothing_panel.h"
#include "pathscope/views/ui/correlation_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <cstring>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// Two zigzag trajectories of seven points, so that a moving average changes them.
QByteArray Zigzag() {
    // The header and rows have seven tab-separated fields and end in CRLF, and x is written twice,
    // as the fourth and sixth field. For k = 0 to 6, x alternates between 10t and 10t + 6, while y
    // runs 20, 24, 28, 29, 33, 37, 38.
    QByteArray text = "index\ttrajectory\tframe\tx\ty\tx\tm0\r\n";
    int index = 1;
    // The index is advanced in the inner loop but not reset by the outer one, so trajectory 1 gets
    // rows 1 to 7 and trajectory 2 rows 8 to 14. Frames start again at 1 for both.
    for (int t = 1; t <= 2; ++t)
        for (int k = 0; k < 7; ++k, ++index) {
            const int x = 10 * t + (k % 2 == 0 ? 0 : 6);
            const int y = 20 + 3 * k + (k % 3);
            text += QByteArray::number(index) + '\t' + QByteArray::number(t) + '\t' +
                    QByteArray::number(k + 1) + '\t' + QByteArray::number(x) + '\t' + QByteArray::number(y) +
                    '\t' + QByteArray::number(x) + '\t' + QByteArray::number(100 * t) + "\r\n";
        }
    return text;
}

// Compares sizes first, then the raw bytes of the rows. This is stricter than ==, since 0.0 and
// -0.0 have different bytes. The empty() test comes before memcmp because data() of an empty table
// may be null, which memcmp does not accept even for zero bytes.
bool SameTables(const TTabulka& a, const TTabulka& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(TrackRow)) == 0);
}

// A window in English with the zigzag file loaded.
struct LoadedForm : LoadedWindow {
    // Found once in the constructor. That works because the base LoadedWindow, and with it the
    // window w, is built before this member is initialised.
    SmoothingPanel* panel;
    LoadedForm()
        : LoadedWindow(
              {.content = Zigzag(), .fileName = QStringLiteral("z.txt"), .english = true, .scale = {}}),
          panel(Control<SmoothingPanel>(w, "Panel7")) {}
    QLineEdit* Edit(const char* name) { return Control<QLineEdit>(w, name); }
    // Opens the panel, chooses item `method` (-1: none) and the texts, presses OK.
    void Smooth(int method, const char* length = "3", const char* passes = "1") {
        // Button7 toggles the panel, so it is pressed only while the panel is hidden. Pressing it
        // with the panel open, as after a refusal, would close it.
        if (panel->isHidden()) QTest::mouseClick(Control<QPushButton>(w, "Button7"), Qt::LeftButton);
        // With -1 no item is clicked, so whatever was chosen before stays in force. In a fresh
        // window that means no choice at all.
        if (method >= 0) {
            auto* item =
                Control<QRadioButton>(*panel, method == 0 ? "RadioGroup5_item0" : "RadioGroup5_item1");
            // The click goes 6 pixels from the left edge, onto the button's indicator. Qt radio
            // buttons and check boxes ignore clicks beyond their indicator and text, so the centre
            // of a wide one may do nothing.
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
        }
        // Both texts must be in place before OK is pressed, because the tests expect the handler
        // to read the edits at that moment.
        TypeInto(Edit("Edit23"), QString::fromLatin1(length));
        TypeInto(Edit("Edit24"), QString::fromLatin1(passes));
        QTest::mouseClick(Control<QPushButton>(*panel, "Button6"), Qt::LeftButton);
    }
    void Click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // CheckBox1, CheckBox7 and CheckBox9 of the window, CheckBox8 and CheckBox10 of the
    // correlation panel (opened for them).
    QCheckBox* Box(int number) {
        // Asking for box 8 or 10 has a side effect: it opens the correlation panel and leaves it
        // open. The button is pressed only if the panel is hidden, so a second call does not close
        // it again.
        if (number == 8 || number == 10) {
            if (Control<CorrelationPanel>(w, "Panel2")->isHidden()) QTest::mouseClick(Control<QPushButton>(w, "Button11"), Qt::LeftButton);
            return Control<QCheckBox>(w, number == 8 ? "CheckBox8" : "CheckBox10");
        }
        // Any number other than 1, 7, 8 and 10 ends up at CheckBox9, so a mistyped number in a
        // test is not reported.
        return number == 1 ? Control<QCheckBox>(w, "CheckBox1") : number == 7 ? Control<QCheckBox>(w, "CheckBox7") : Control<QCheckBox>(w, "CheckBox9");
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a slot with its _data
// slot by name, calling it once per data row. The tests build their own window, so the state of
// one does not reach the next. The expected tables come from calling SmoothTracks, ConvertToRadial
// and RadiusConstant directly, which means these tests check the wiring of the window rather than
// the numerical methods.
class PostTest : public QObject {
    Q_OBJECT
  private slots:
    // Test mode makes QStandardPaths return separate test directories, so locations taken from it
    // are not the user's own. It has to be on before the first window is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // init() runs before each test function and each data row, so settings saved by one window
    // cannot change the defaults that the next one starts with.
    void init() { CleanConfig(); }
    void cleanupTestCase() { CleanConfig(); }

    void button7ShowsAndHidesThePanel();
    void okSmoothsHidesThePanelAndEnablesTheBox();
    void refusedSettingsKeepThePanelOpen_data();
    void refusedSettingsKeepThePanelOpen();
    void refusalsSpeakTheLanguageInForce();
    void okWithoutAChoiceOnlyEnablesTheBox();
    void theSmoothedSelectionIsSavedWithItsSettings();
    void nothingShowsTheSameHistogram();
    void checkBoxesRepointTheSelectors_data();
    void checkBoxesRepointTheSelectors();
    void radialTablesFromTheCentreEdits();
    void badCentreStillEnablesTheRadialBox();
    void radiiReplaceColumn15AndRelabelTheQuantity();
    void theQuantityListsNameWhatColumn15Holds_data();
    void theQuantityListsNameWhatColumn15Holds();
    void radiiRefusals_data();
    void radiiRefusals();
    void aNewFileClearsThePostProcessing_data();
    void aNewFileClearsThePostProcessing();
    void theRadiusNamesOutliveALanguageSwitch();
};

void PostTest::button7ShowsAndHidesThePanel() {
    // A bare harness is used instead of LoadedForm, because the first three checks need the window
    // as it is before a file is loaded.
    FormHarness h;
    TForm1& w = h.Start();
    QVERIFY(!Control<QPushButton>(w, "Button7")->isEnabled());
    // isHidden() reports the widget's own state and not that of its parents, so the checks hold
    // whether or not the enclosing window is really on screen.
    QVERIFY(Control<QFrame>(w, "Panel9")->isHidden());
    QVERIFY(Control<QGroupBox>(w, "GroupBox1")->isHidden());
    h.ClickLoad(h.WriteFile(QStringLiteral("z.txt"), Zigzag()));
    QVERIFY(Control<QPushButton>(w, "Button7")->isEnabled());
    QVERIFY(!Control<QFrame>(w, "Panel9")->isHidden());
    QVERIFY(!Control<QGroupBox>(w, "GroupBox1")->isHidden());
    // Nothing has switched this window to English, so the caption is expected in Czech.
    QCOMPARE(Control<QGroupBox>(w, "GroupBox1")->title(), QStringLiteral("Poloměry sedimentovaných č."));
    QVERIFY(Control<SmoothingPanel>(w, "Panel7")->isHidden());
    QTest::mouseClick(Control<QPushButton>(w, "Button7"), Qt::LeftButton);
    QVERIFY(!Control<SmoothingPanel>(w, "Panel7")->isHidden());
    QTest::mouseClick(Control<QPushButton>(w, "Button7"), Qt::LeftButton);
    QVERIFY(Control<SmoothingPanel>(w, "Panel7")->isHidden());
}

void PostTest::okSmoothsHidesThePanelAndEnablesTheBox() {
    LoadedForm f;
    QVERIFY(!Control<QCheckBox>(f.w, "CheckBox7")->isEnabled());
    // Length 3 is the width of the averaging window in points, and 2 is the number of passes over
    // the data.
    f.Smooth(1, "3", "2");
    QCOMPARE(f.h.messages, QStringList());
    QVERIFY(f.panel->isHidden());
    QVERIFY(Control<QCheckBox>(f.w, "CheckBox7")->isEnabled());
    QVERIFY(!Control<QCheckBox>(f.w, "CheckBox7")->isChecked());
    // CheckBox8 depends on the smoothing alone. CheckBox10 also needs the radial conversion by
    // Button30, which has not been run here, so it must stay disabled.
    QVERIFY(f.Box(8)->isEnabled());
    QVERIFY(!f.Box(10)->isEnabled());
    TTabulka expected, expectedTraj;
    // The expected pair is computed from the same track table with the settings typed above. The
    // smoothed tables are stored beside the track table, which therefore still holds the
    // unsmoothed values.
    SmoothTracks(f.S().TrackTable(), expected, expectedTraj, 3, 2, 1.0); // Edit2 is 1
    QVERIFY(SameTables(f.S().Table(TableId::Smoothed), expected));
    QVERIFY(SameTables(f.S().Table(TableId::SmoothedTrajectory), expectedTraj));
    // Guards the two comparisons above: if smoothing changed nothing, they would also pass for a
    // plain copy. The zigzag prevents that, as a window of 3 over x = 10, 16, 10 gives 12 in place
    // of 16.
    QVERIFY(!SameTables(expected, f.S().TrackTable()));
    // OK redraws nothing and leaves the selectors alone.
    QCOMPARE(f.S().Selectors(), TableSelectors{});
}

void PostTest::refusedSettingsKeepThePanelOpen_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("passes");
    QTest::addColumn<QString>("message");
    QTest::newRow("even length") << "4"
                                 << "1" << QString::fromLatin1(kWindowLengthRefusal);
    QTest::newRow("zero length") << "0"
                                 << "1" << QString::fromLatin1(kWindowLengthRefusal);
    // -3 is odd, so it is the lower limit of 1 that refuses it and not the parity.
    QTest::newRow("negative length") << "-3"
                                     << "1" << QString::fromLatin1(kWindowLengthRefusal);
    QTest::newRow("no pass") << "3"
                             << "0" << QString::fromLatin1(kPassesRefusal);
    // Both texts are bad, but the one expected message names 'y'. The failed reading of the passes
    // ends the handler before the length is looked at.
    QTest::newRow("both words: the passes are read first")
        << "x"
        << "y" << QStringLiteral("'y' is not a valid integer value");
    // Here the passes are valid, so the handler gets as far as the length and the message names
    // 'x'.
    QTest::newRow("length a word") << "x"
                                   << "2" << QStringLiteral("'x' is not a valid integer value");
}

void PostTest::refusedSettingsKeepThePanelOpen() {
    QFETCH(QString, length);
    QFETCH(QString, passes);
    QFETCH(QString, message);
    LoadedForm f;
    // The pointers come from temporary byte arrays that live until the end of this statement, long
    // enough for Smooth to copy the texts into the edits.
    f.Smooth(1, length.toLatin1().constData(), passes.toLatin1().constData());
    // Comparing the whole list also proves that there is exactly one message.
    QCOMPARE(f.h.messages, QStringList{message});
    QVERIFY(!f.panel->isHidden());
    QVERIFY(!Control<QCheckBox>(f.w, "CheckBox7")->isEnabled());
    // An empty table shows that the refusal comes before any result is stored.
    QVERIFY(f.S().Table(TableId::Smoothed).empty());
}

void PostTest::refusalsSpeakTheLanguageInForce() {
    LoadedForm f;
    // LoadedForm starts in English, and item 0 of this group switches the window to Czech.
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup1"), 0);
    f.Smooth(1, "2", "1");
    // Copying one density into the other makes them equal whatever the default is, which triggers
    // the second refusal. The messages are collected in the order of the clicks, smoothing first
    // and radii second.
    TypeInto(Control<QLineEdit>(f.w, "Edit27"), Control<QLineEdit>(f.w, "Edit26")->text());
    QTest::mouseClick(Control<QPushButton>(f.w, "Button9"), Qt::LeftButton);
    QCOMPARE(f.h.messages,
             (QStringList{QStringLiteral("Délka okna musí být liché číslo, alespoň 1."),
                          QStringLiteral("Hustota částic se rovná hustotě helia: částice neklesají a "
                                         "z jejich rychlosti žádný poloměr nevyplývá.")}));
}

void PostTest::okWithoutAChoiceOnlyEnablesTheBox() {
    LoadedForm f;
    // The default texts 3 and 1 are valid, so the missing method is the only thing out of the
    // ordinary.
    f.Smooth(-1);
    QVERIFY(f.panel->isHidden());
    QVERIFY(Control<QCheckBox>(f.w, "CheckBox7")->isEnabled());
    QVERIFY(f.S().Table(TableId::Smoothed).empty());
    // The views then show the empty smoothed table: no row, no failure.
    f.Click(Control<QCheckBox>(f.w, "CheckBox7"));
    QCOMPARE(f.h.messages, QStringList());
    QCOMPARE(f.S().Selectors().View, TableId::Smoothed);
    QCOMPARE(f.S().CountSelectedTrajectories(), 2); // always counted along the track table
}

void PostTest::theSmoothedSelectionIsSavedWithItsSettings() {
    LoadedForm f;
    // Confirmed without a method, the header has no method to name: the save stops before any
    // file is written.
    f.Smooth(-1);
    f.Click(Control<QCheckBox>(f.w, "CheckBox7"));
    QTest::mouseClick(Control<QPushButton>(f.w, "Button4"), Qt::LeftButton);
    // The -1 in the message is the index of the method when no item is chosen.
    QCOMPARE(f.h.messages, QStringList{QStringLiteral("List index out of bounds (-1)")});
    QVERIFY(!QFile::exists(QStringLiteral("Tracks5S_HEAD.TXT")));
    // The list collects messages for the life of the window, so it is emptied to let the next
    // check see only what the second save reports.
    f.h.messages.clear();

    // CheckBox7 is still ticked from the first attempt, so the save below uses the smoothed table
    // without another click.
    f.Smooth(1, "3", "2");
    QTest::mouseClick(Control<QPushButton>(f.w, "Button4"), Qt::LeftButton);
    QCOMPARE(f.h.messages, QStringList());
    QFile header(QStringLiteral("Tracks5S_HEAD.TXT"));
    QVERIFY(header.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(header.readAll()).split(QStringLiteral("\r\n"));
    // value(5) is the sixth line of the header. It gives an empty string when the file is shorter,
    // so a truncated header fails the comparison instead of stopping the program. After the method
    // come the length and the passes.
    QCOMPARE(lines.value(5), QStringLiteral("Smoothing\tKolmogorov-Zurbenko\t3\t2"));
    QVERIFY(QFile::exists(QStringLiteral("Tracks5S.TXT")));
}

void PostTest::nothingShowsTheSameHistogram() {
    LoadedForm f;
    // The items are numbered from the first quantity, so a column becomes an item by subtracting
    // FirstQuantity. Column 15, for example, is item 10.
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup2"), col::Vy - col::FirstQuantity);
    // The texts are taken before smoothing, as the reference for the view of the smoothed table.
    const QString summary = Control<QPlainTextEdit>(f.w, "Memo1")->toPlainText();
    const QString peak = Control<QLabel>(f.w, "Label9")->text();
    f.Smooth(0);
    f.Click(Control<QCheckBox>(f.w, "CheckBox7"));
    // Without this check the next two could pass simply because the view had not switched. With
    // it, equal texts mean that item 0 gives the smoothed table the same values.
    QCOMPARE(f.S().Selectors().View, TableId::Smoothed);
    QCOMPARE(Control<QPlainTextEdit>(f.w, "Memo1")->toPlainText(), summary);
    QCOMPARE(Control<QLabel>(f.w, "Label9")->text(), peak);
}

void PostTest::checkBoxesRepointTheSelectors_data() {
    // Clicks on the boxes in order (1 = CheckBox1, 7, 8, 9, 10), after a smoothing and a radial
    // conversion, and the selectors (View, CorrY, View3D) they leave.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("corrY");
    QTest::addColumn<int>("view3D");
    QTest::addColumn<int>("warnings");
    using T = TableId;
    // The table ids are passed as int, which QTest can store and print without registering the
    // enum type.
    const auto row = [](const char* name, QList<int> clicks, T v, T c, T d, int warnings = 0) {
        QTest::newRow(name) << clicks << int(v) << int(c) << int(d) << warnings;
    };
    row("smoothed", {7}, T::Smoothed, T::Track, T::Smoothed);
    row("smoothed and back", {7, 7}, T::Track, T::Track, T::Track);
    // With trajectories ticked, View moves between the trajectory tables while View3D stays with
    // the point tables. This row and the next end in the same state, so the order of the two
    // clicks does not matter.
    row("trajectories then smoothed", {1, 7}, T::SmoothedTrajectory, T::Trajectory, T::Smoothed);
    row("smoothed then trajectories", {7, 1}, T::SmoothedTrajectory, T::Trajectory, T::Smoothed);
    row("radial", {9}, T::Radial, T::Track, T::Radial);
    row("smoothed radial", {7, 9}, T::RadialSmoothed, T::Track, T::RadialSmoothed);
    // Unticking CheckBox9 goes back to the smoothed table, because its handler looks at CheckBox7,
    // which is still ticked.
    row("radial unticked while smoothed", {7, 9, 9}, T::Smoothed, T::Track, T::Smoothed);
    // CheckBox7 does not look at CheckBox9: the radial tables leave the views.
    row("smoothed unticked while radial", {7, 9, 7}, T::Track, T::Track, T::Track);
    // No radial trajectory table: the warning, then the radial point table all the same.
    row("radial over trajectories", {1, 9}, T::Radial, T::Trajectory, T::Radial, 1);
    // Unticking goes to the point table although CheckBox1 is still ticked. The warning count
    // stays at 1 because it comes with the tick and not with the untick.
    row("radial unticked over trajectories", {1, 9, 9}, T::Track, T::Trajectory, T::Track, 1);
    row("smoothed vertical", {8}, T::Track, T::Smoothed, T::Track);
    // CheckBox8 moves CorrY alone; View keeps the trajectory table and View3D the track table.
    row("trajectories then smoothed vertical", {1, 8}, T::Trajectory, T::SmoothedTrajectory, T::Track);
    row("smoothed vertical unticked over trajectories", {1, 8, 8}, T::Trajectory, T::Trajectory, T::Track);
    row("radial vertical", {10}, T::Track, T::Radial, T::Track);
    row("smoothed radial vertical", {8, 10}, T::Track, T::RadialSmoothed, T::Track);
    row("radial vertical unticked while smoothed", {8, 10, 10}, T::Track, T::Smoothed, T::Track);
    // CheckBox8 does not look at CheckBox10.
    row("smoothed vertical unticked while radial", {8, 10, 8}, T::Track, T::Track, T::Track);
    row("radial vertical over trajectories", {1, 10}, T::Trajectory, T::Radial, T::Track, 1);
    // Boxes 1, 7 and 8 bring View and CorrY to the smoothed trajectories. Box 9 then warns and
    // moves View and View3D to the smoothed radial points, and box 10 warns and moves CorrY there,
    // which makes two warnings.
    row("every box", {1, 7, 8, 9, 10}, T::RadialSmoothed, T::RadialSmoothed, T::RadialSmoothed, 2);
}

void PostTest::checkBoxesRepointTheSelectors() {
    QFETCH(QList<int>, clicks);
    QFETCH(int, view);
    QFETCH(int, corrY);
    QFETCH(int, view3D);
    QFETCH(int, warnings);
    LoadedForm f;
    // Smoothing and the radial conversion must both come before the clicks: boxes 7 to 10 are
    // disabled until then, and a disabled box ignores the mouse.
    f.Smooth(1);
    QTest::mouseClick(Control<QPushButton>(f.w, "Button30"), Qt::LeftButton);
    // An empty list here means that the messages counted at the end come from the check boxes
    // alone.
    QCOMPARE(f.h.messages, QStringList());
    for (const int box : clicks)
        f.Click(f.Box(box));
    const TableSelectors s = f.S().Selectors();
    QCOMPARE(int(s.View), view);
    QCOMPARE(int(s.CorrY), corrY);
    QCOMPARE(int(s.View3D), view3D);
    // Builds a list of that many copies of the text, so 0 warnings gives an empty list and 2 gives
    // the same message twice.
    QCOMPARE(f.h.messages, QStringList(warnings, QStringLiteral("Error, try uncheck the trajectories")));
}

void PostTest::radialTablesFromTheCentreEdits() {
    LoadedForm f;
    QVERIFY(!Control<QCheckBox>(f.w, "CheckBox9")->isEnabled());
    QVERIFY(!f.S().RadialDone());
    TypeInto(Control<QLineEdit>(f.w, "Edit30"), QStringLiteral("12"));
    TypeInto(Control<QLineEdit>(f.w, "Edit31"), QStringLiteral("30.5"));
    QTest::mouseClick(Control<QPushButton>(f.w, "Button30"), Qt::LeftButton);
    QCOMPARE(f.h.messages, QStringList());
    QVERIFY(f.S().RadialDone());
    QVERIFY(Control<QCheckBox>(f.w, "CheckBox9")->isEnabled());
    QVERIFY(f.Box(10)->isEnabled());
    TTabulka expected;
    // 12 and 30.5 are the centre typed into Edit30 and Edit31, in that order.
    ConvertToRadial(f.S().TrackTable(), expected, 12, 30.5);
    QVERIFY(SameTables(f.S().Table(TableId::Radial), expected));
    // Before any smoothing the smoothed radial table stays empty; ticking both shows no rows.
    QVERIFY(f.S().Table(TableId::RadialSmoothed).empty());
    f.Smooth(1);
    f.Click(Control<QCheckBox>(f.w, "CheckBox7"));
    f.Click(Control<QCheckBox>(f.w, "CheckBox9"));
    // The smoothing came after the conversion and Button30 was not pressed again, yet the selector
    // still goes to the smoothed radial table.
    QCOMPARE(f.S().Selectors().View, TableId::RadialSmoothed);
    QCOMPARE(f.h.messages, QStringList());
}

void PostTest::badCentreStillEnablesTheRadialBox() {
    LoadedForm f;
    TypeInto(Control<QLineEdit>(f.w, "Edit31"), QStringLiteral("abc"));
    QTest::mouseClick(Control<QPushButton>(f.w, "Button30"), Qt::LeftButton);
    QCOMPARE(f.h.messages, QStringList{QStringLiteral("'abc' is not a valid floating point value")});
    // RadialDone() being true does not imply that there are radial rows: after a failed reading
    // the flag is set and the box is enabled while the table is empty. Code that relies on the
    // flag has to cope with that.
    QVERIFY(f.S().RadialDone());
    QVERIFY(Control<QCheckBox>(f.w, "CheckBox9")->isEnabled());
    QVERIFY(f.S().Table(TableId::Radial).empty());
}

void PostTest::radiiReplaceColumn15AndRelabelTheQuantity() {
    LoadedForm f;
    // This has to be a copy, because Button9 writes the radii into the track table itself.
    const TTabulka before = f.S().TrackTable();
    QTest::mouseClick(Control<QPushButton>(f.w, "Button9"), Qt::LeftButton);
    QCOMPARE(f.h.messages, QStringList());
    QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup2")->ItemText(10), QStringLiteral("R"));
    // Item 25 is the error that belongs to item 10, so the two names have to change together.
    QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup2")->ItemText(25), QStringLiteral("error of R"));
    auto* combo = Control<QComboBox>(f.w, "ComboBox3");
    QCOMPARE(combo->itemText(10), QStringLiteral("R"));
    QCOMPARE(combo->itemText(25), QStringLiteral("error of R"));
    // The defaults of Edit25-Edit27: mu 1.5E-6, rho 145.65 and 200.
    const double c = RadiusConstant(1.5E-6, 145.65, 200);
    const TTabulka& t = f.S().TrackTable();
    for (std::size_t r = 1; r < t.size(); ++r) {
        // The radius is the square root of the constant times the vertical velocity, and 0 where
        // that product is not positive, which keeps NaN out of the column. A product of 4 gives 2,
        // and -4 gives 0.
        const double g = c * t.at(r, col::Vy);
        QCOMPARE(t.at(r, col::AbsA3D), g > 0 ? std::sqrt(g) : 0.0);
        // Column Vy is the input of the calculation and must come through unchanged.
        QCOMPARE(t.at(r, col::Vy), before.at(r, col::Vy));
    }
    // Before any smoothing the smoothed pair become zero tables of the track pair's sizes.
    QCOMPARE(f.S().Table(TableId::Smoothed).size(), t.size());
    QCOMPARE(f.S().Table(TableId::SmoothedTrajectory).size(), f.S().TrajectoryTable().size());
    // Choosing item 10 shows the histogram of R.
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup2"), 10);
    // Relabelling does not move the quantity: item 10 still stands for the same column, which now
    // holds radii.
    QCOMPARE(f.S().QuantityColumn(), col::AbsA3D);
}

void PostTest::theQuantityListsNameWhatColumn15Holds_data() {
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("named");
    // Enter in Edit1 or Edit2 computes column 15 anew from the accelerations.
    QTest::newRow("scale entered") << "Edit1" << "abs(a)@3D";
    QTest::newRow("frame interval entered") << "Edit2" << "abs(a)@3D";
    // The smoothed table keeps the radii it was given.
    QTest::newRow("smoothed table shown") << "CheckBox7" << "R";
}

void PostTest::theQuantityListsNameWhatColumn15Holds() {
    QFETCH(QString, after);
    QFETCH(QString, named);
    LoadedForm f;
    // Smoothing first gives Button9 a filled smoothed table to write radii into, which the
    // CheckBox7 row then shows.
    f.Smooth(0);
    QTest::mouseClick(Control<QPushButton>(f.w, "Button9"), Qt::LeftButton);
    QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup2")->ItemText(10), QStringLiteral("R"));
    // The column "after" holds the name of a control, and its prefix decides the action: Enter in
    // an edit, a click on a check box.
    if (after.startsWith(QLatin1String("Edit")))
        PressEnter(f.Edit(after.toLatin1().constData()));
    else
        f.Click(Control<QCheckBox>(f.w, after.toLatin1().constData()));
    QCOMPARE(f.h.messages, QStringList());
    QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup2")->ItemText(10), named);
    QCOMPARE(Control<QComboBox>(f.w, "ComboBox3")->itemText(10), named);
    // The three lists are filled separately, so a name updated in one of them proves nothing about
    // the others.
    QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup3")->ItemText(10), named);
}

void PostTest::radiiRefusals_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("viscosity a word") << "Edit25"
                                      << "mu" << QStringLiteral("'mu' is not a valid floating point value");
    // An empty edit is refused as text that is not a number; it does not count as a density of 0.
    QTest::newRow("particle density a word")
        << "Edit27"
        << "" << QStringLiteral("'' is not a valid floating point value");
    // 145.65 is the default of Edit26, so typing it into Edit27 makes the densities equal. The
    // expected text comes from RadiiRefusal with the same three numbers.
    QTest::newRow("equal densities") << "Edit27"
                                     << "145.65"
                                     << QString::fromStdString(RadiiRefusal(1.5E-6, 145.65, 145.65));
}

void PostTest::radiiRefusals() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, message);
    LoadedForm f;
    const TTabulka before = f.S().TrackTable();
    TypeInto(f.Edit(edit.toLatin1().constData()), text);
    QTest::mouseClick(Control<QPushButton>(f.w, "Button9"), Qt::LeftButton);
    QCOMPARE(f.h.messages, QStringList{message});
    // A refusal must leave no partial result: the track table is unchanged byte for byte, and the
    // smoothed pair, which a successful run would have created as zero tables, is still empty.
    QVERIFY(SameTables(f.S().TrackTable(), before));
    QVERIFY(f.S().Table(TableId::Smoothed).empty());
    // Column 15 still holds abs(a)@3D, and the list says so.
    QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup2")->ItemText(10), QStringLiteral("abs(a)@3D"));
}

void PostTest::aNewFileClearsThePostProcessing_data() {
    QTest::addColumn<bool>("append");
    // Appending has to clear the results just as loading does, because they were computed from a
    // track table that is no longer the current one.
    QTest::newRow("load") << false;
    QTest::newRow("append") << true;
}

void PostTest::aNewFileClearsThePostProcessing() {
    QFETCH(bool, append);
    LoadedForm f;
    // The names are saved before Button9 puts the radius names into the list.
    const QStringList names = Control<RadioGroup>(f.w, "RadioGroup2")->Items();
    f.Smooth(1);
    QTest::mouseClick(Control<QPushButton>(f.w, "Button9"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(f.w, "Button30"), Qt::LeftButton);
    // CheckBox1 is left out, so no trajectory table is selected and no warning appears. That is
    // what lets the message list be empty after the new file.
    for (const int box : {7, 8, 9, 10})
        f.Click(f.Box(box));
    // Confirms that the selectors really point at the derived tables before the new file arrives;
    // otherwise their reset below would prove nothing.
    QCOMPARE(f.S().Selectors(),
             (TableSelectors{TableId::RadialSmoothed, TableId::RadialSmoothed, TableId::RadialSmoothed}));
    QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup2")->ItemText(10), QStringLiteral("R"));
    // A smaller file: a view reading the old smoothed rows would run past the track table.
    f.h.ClickLoad(f.h.WriteFile(QStringLiteral("small.txt"), TwoTrajectories()), append);
    QCOMPARE(f.h.messages, QStringList());
    for (QCheckBox* box : {f.Box(7), f.Box(8), f.Box(9), f.Box(10)}) {
        // Names the failing box in the report, since the line is shared by four of them.
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    }
    for (const TableId id :
         {TableId::Smoothed, TableId::SmoothedTrajectory, TableId::Radial, TableId::RadialSmoothed})
        QVERIFY(f.S().Table(id).empty());
    QCOMPARE(f.S().Selectors(), TableSelectors{});
    // This flag is not reset with the rest: it stays true while the radial tables are empty and
    // CheckBox9 is disabled.
    QVERIFY(f.S().RadialDone());
    // Column 15 holds "abs(a)@3D" again, and every quantity list says so.
    QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup2")->Items(), names);
    auto* combo = Control<QComboBox>(f.w, "ComboBox3");
    QCOMPARE(combo->itemText(10), names[10]);
    QCOMPARE(combo->itemText(25), names[25]);
    // Smoothing again works on the new track table.
    f.Smooth(1);
    QCOMPARE(f.S().Table(TableId::Smoothed).size(), f.S().TrackTable().size());
}

void PostTest::theRadiusNamesOutliveALanguageSwitch() {
    LoadedForm f;
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup1"), 0);
    // The Czech names have to be read before Button9 is pressed, while column 15 still has its own
    // name.
    const QStringList czech = Control<RadioGroup>(f.w, "RadioGroup2")->Items();
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup1"), 2);
    QTest::mouseClick(Control<QPushButton>(f.w, "Button9"), Qt::LeftButton);
    // Column 15 still holds radii in Czech: the language table must not name it "abs(a)@3D".
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup1"), 0);
    auto* combo = Control<QComboBox>(f.w, "ComboBox3");
    for (const auto& [item, name] :
         {std::pair{10, QStringLiteral("R")}, {25, QStringLiteral("error of R")}}) {
        QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup2")->ItemText(item), name);
        QCOMPARE(combo->itemText(item), name);
    }
    // A new file gives the columns their names back in the language in force, not in English.
    f.h.ClickLoad(f.h.WriteFile(QStringLiteral("small.txt"), TwoTrajectories()));
    QCOMPARE(f.h.messages, QStringList());
    QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup2")->Items(), czech);
    QCOMPARE(combo->itemText(10), czech[10]);
}

// QTEST_MAIN supplies a main() that creates the QApplication the widgets need. The .moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(PostTest)
#include "form_post_test.moc"
