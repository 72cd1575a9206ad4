// The filter panel's handlers, the histogram and the summary through the window.

#include "form_harness.h"

#include "numbers/number_text.h"
#include "pathscope/widgets/image_box.h"
#include "pathscope/widgets/radio_group.h"
#include "pathscope/select/ui/filter_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <array>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// The edits FCB0Click reads, in its order, with the setting each one fills.
struct ReadEdit {
    const char* edit;
    double FilterSettings::*real; // null for the one integer, MinLength
};
constexpr std::array<ReadEdit, 10> kFcbReads = {{
    {"Edit4", nullptr},
    {"Edit9", &FilterSettings::MaxM0},
    {"Edit11", &FilterSettings::NNNSFactor},
    {"Edit10", &FilterSettings::RangeLow},
    {"Edit19", &FilterSettings::RangeHigh},
    {"Edit7", &FilterSettings::StraightLineRadius},
    {"Edit20", &FilterSettings::DensitySquare},
    {"Edit8", &FilterSettings::StraightLineMin},
    {"Edit21", &FilterSettings::DensityMin},
    {"Edit22", &FilterSettings::AxisRepeatMin},
}};
// New texts for them; with m0 at most 150 only trajectory 1 (m0 100) is kept.
constexpr std::array<double, 10> kNewValues = {2, 150, 4, -5, 50, 2, 3, 80, 7, 60};

double Setting(const FilterSettings& f, std::size_t i) {
    return kFcbReads[i].real ? f.*kFcbReads[i].real : static_cast<double>(f.MinLength);
}

// A window with the three-trajectory file loaded in English and the filter panel open.
struct LoadedForm : LoadedWindow {
    LoadedForm() { QTest::mouseClick(Control<QPushButton>(w, "Button13"), Qt::LeftButton); }
    QLineEdit* Edit(const char* name) { return w.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QString MemoLine(int i) { return Control<QPlainTextEdit>(w, "Memo1")->toPlainText().split(u'\n').value(i); }
};

} // namespace

class SelectionTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { CleanConfig(); }
    void cleanupTestCase() { CleanConfig(); }

    void fcbClickReadsTheEditsInOrder_data();
    void fcbClickReadsTheEditsInOrder();
    void editsActOnEnterOnly();
    void binCountOutsideItsRangeIsRefused_data();
    void binCountOutsideItsRangeIsRefused();
    void pickingABinWithTheMouse_data();
    void pickingABinWithTheMouse();
    void oneBinIgnoresTheMouse();
    void quantityChoiceAndTrajectorySwitch();
    void panelButtonsAndRangeInversion();
    void maskChoosersKeepAValidMask();
    void rangeChooserShowsTheRangeOfItsQuantity();
    void frameWindowWithTheScrollBars();
    void densitySideMustBePositive();
};

void SelectionTest::fcbClickReadsTheEditsInOrder_data() {
    QTest::addColumn<int>("bad"); // index into kFcbReads of the edit holding no number; -1 none
    QTest::addColumn<QString>("message");
    QTest::newRow("all numbers") << -1 << QString();
    QTest::newRow("Edit4 not a whole number") << 0 << QStringLiteral("'2.5' is not a valid integer value");
    for (int i = 1; i < static_cast<int>(kFcbReads.size()); ++i)
        QTest::addRow("%s not a number", kFcbReads[static_cast<std::size_t>(i)].edit)
            << i << QStringLiteral("'abc' is not a valid floating point value");
}

void SelectionTest::fcbClickReadsTheEditsInOrder() {
    QFETCH(int, bad);
    QFETCH(QString, message);
    LoadedForm f;
    const FilterSettings before = f.w.Session().Filter();
    for (std::size_t i = 0; i < kFcbReads.size(); ++i)
        TypeInto(f.Edit(kFcbReads[i].edit), QString::number(kNewValues[i]));
    if (bad >= 0)
        TypeInto(f.Edit(kFcbReads[static_cast<std::size_t>(bad)].edit),
                 bad == 0 ? QStringLiteral("2.5") : QStringLiteral("abc"));
    const QString count = Control<QLabel>(f.w, "Label22")->text();
    QCOMPARE(count, QStringLiteral("Selected trajectories = 3"));

    QTest::mouseClick(Control<QCheckBox>(f.w, "FCB1"), Qt::LeftButton);

    const std::size_t read = bad < 0 ? kFcbReads.size() : static_cast<std::size_t>(bad);
    for (std::size_t i = 0; i < kFcbReads.size(); ++i) {
        const double expected = i < read ? kNewValues[i] : Setting(before, i);
        QVERIFY2(Setting(f.w.Session().Filter(), i) == expected, kFcbReads[i].edit);
    }
    if (bad < 0) {
        QCOMPARE(f.h.messages, QStringList());
        QVERIFY(f.w.Session().Filter().FilterOn[criterion::MaxMoment]);
        QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 1"));
    } else {
        // The handler stopped at the bad edit: no tick taken over, nothing redrawn.
        QCOMPARE(f.h.messages, QStringList{message});
        QVERIFY(!f.w.Session().Filter().FilterOn[criterion::MaxMoment]);
        QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), count);
    }
}

void SelectionTest::editsActOnEnterOnly() {
    LoadedForm f;
    TypeInto(Control<QLineEdit>(f.w, "Edit10"), QStringLiteral("-5"));
    QCOMPARE(f.w.Session().Filter().RangeLow, 0.0);
    PressEnter(Control<QLineEdit>(f.w, "Edit10"));
    QCOMPARE(f.w.Session().Filter().RangeLow, -5.0);
    // Typed and then ticked: the tick's handler reads the new text.
    TypeInto(Control<QLineEdit>(f.w, "Edit19"), QStringLiteral("12"));
    QTest::mouseClick(Control<QCheckBox>(f.w, "FCB4"), Qt::LeftButton);
    QCOMPARE(f.w.Session().Filter().RangeHigh, 12.0);
    QVERIFY(f.w.Session().Filter().FilterOn[criterion::Range]);
    // No quantity chosen for the range: column 4, y in pixels (20 to 30): nothing lies in
    // -5..12, and the view is empty.
    QCOMPARE(f.w.Session().Filter().RangeColumn, 4);
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 0"));
    QCOMPARE(f.w.Session().HistogramState().CountedRows, 0);
}

void SelectionTest::binCountOutsideItsRangeIsRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString refused = QStringLiteral("The number of bins must be a whole number from 1 to 1,000,000.");
    QTest::newRow("zero") << QStringLiteral("0") << refused;
    QTest::newRow("negative") << QStringLiteral("-3") << refused;
    // Two billion bins would need 64 GB before a single value is counted.
    QTest::newRow("two billion") << QStringLiteral("2000000000") << refused;
    QTest::newRow("beyond a whole number")
        << QStringLiteral("3000000000") << QStringLiteral("'3000000000' is not a valid integer value");
    QTest::newRow("not a whole number")
        << QStringLiteral("2,5") << QStringLiteral("'2,5' is not a valid integer value");
}

void SelectionTest::binCountOutsideItsRangeIsRefused() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    LoadedForm f;
    const HistogramResults before = f.w.Session().HistogramState();
    const QString memo = Control<QPlainTextEdit>(f.w, "Memo1")->toPlainText();
    TypeInto(Control<QLineEdit>(f.w, "Edit3"), text);
    PressEnter(Control<QLineEdit>(f.w, "Edit3"));
    QCOMPARE(f.h.messages, QStringList{message});
    QCOMPARE(f.w.Session().HistogramState().BinCount, before.BinCount);
    QCOMPARE(f.w.Session().Histogram().size(), static_cast<std::size_t>(before.BinCount));
    QCOMPARE(Control<QPlainTextEdit>(f.w, "Memo1")->toPlainText(), memo);
    // The quantity choice refreshes the same way and is refused the same way.
    f.h.messages.clear();
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup2"), 1);
    QCOMPARE(f.h.messages, QStringList{message});
    QCOMPARE(f.w.Session().HistogramState().HistogramColumn, col::X);
}

void SelectionTest::pickingABinWithTheMouse_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("bin"); // x * 4 / 293, truncated
    QTest::newRow("left edge") << 0 << 0;
    QTest::newRow("middle") << 146 << 1;
    QTest::newRow("inside bin 2") << 200 << 2;
    QTest::newRow("last pixel column") << 292 << 3;
}

void SelectionTest::pickingABinWithTheMouse() {
    QFETCH(int, x);
    QFETCH(int, bin);
    LoadedForm f;
    TypeInto(Control<QLineEdit>(f.w, "Edit3"), QStringLiteral("4"));
    PressEnter(Control<QLineEdit>(f.w, "Edit3"));
    QCOMPARE(f.w.Session().HistogramState().BinCount, 4);
    MoveMouse(Control<ImageBox>(f.w, "Image1"), QPoint(x, 100));
    const HistogramBin b = f.w.Session().Histogram()[static_cast<std::size_t>(bin)];
    QCOMPARE(Control<QLabel>(f.w, "Label10")->text(),
             QStringLiteral("x ") + QString::fromStdString(lab::FormatGeneral(b.Centre, 3, 3, '.')));
    QCOMPARE(Control<QLabel>(f.w, "Label11")->text(), QStringLiteral("Count ") + QString::number(b.Count));
    QVERIFY(Control<QLabel>(f.w, "Label12")->text().startsWith(QStringLiteral("Share ")));

    QTest::mouseClick(Control<ImageBox>(f.w, "Image1"), Qt::LeftButton, {}, QPoint(x, 100));
    QCOMPARE(f.w.Session().SelectedBin(), bin);
    // The right button opens the figure menu and picks nothing.
    const std::uint64_t revision = f.w.Session().Revision();
    QTest::mouseClick(Control<ImageBox>(f.w, "Image1"), Qt::RightButton, {}, QPoint(x < 150 ? 250 : 20, 100));
    QCOMPARE(f.w.Session().SelectedBin(), bin);
    QCOMPARE(f.w.Session().Revision(), revision);
    // The summary splits at the picked bin's centre.
    QCOMPARE(f.MemoLine(3), QStringLiteral("Split value\t") +
                                QString::fromStdString(lab::FormatGeneral(b.Centre, 4, 4, '.')));
    // With ">=" chosen the bin-range bounds start at that centre.
    QCOMPARE(f.w.Session().Filter().BinLow, b.Centre);
}

void SelectionTest::oneBinIgnoresTheMouse() {
    LoadedForm f;
    TypeInto(Control<QLineEdit>(f.w, "Edit3"), QStringLiteral("1"));
    PressEnter(Control<QLineEdit>(f.w, "Edit3"));
    QCOMPARE(Control<QLabel>(f.w, "Label9")->text(), QStringLiteral("100%"));
    QTest::mouseClick(Control<ImageBox>(f.w, "Image1"), Qt::LeftButton, {}, QPoint(250, 100));
    QCOMPARE(f.w.Session().SelectedBin(), 0);
    MoveMouse(Control<ImageBox>(f.w, "Image1"), QPoint(250, 100));
    QCOMPARE(Control<QLabel>(f.w, "Label11")->text(), QString());
}

void SelectionTest::quantityChoiceAndTrajectorySwitch() {
    LoadedForm f;
    // y runs from 20 to 30 micrometres in every trajectory.
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup2"), 1);
    QCOMPARE(f.w.Session().QuantityColumn(), col::Y);
    QCOMPARE(Control<QLabel>(f.w, "Label7")->text(), QStringLiteral("20"));
    QCOMPARE(Control<QLabel>(f.w, "Label8")->text(), QStringLiteral("30"));
    QCOMPARE(f.MemoLine(0), QStringLiteral("y"));
    QCOMPARE(f.w.Session().HistogramState().CountedRows, 18);
    // A click on the quantity already chosen is no new choice: nothing is read or redrawn.
    TypeInto(Control<QLineEdit>(f.w, "Edit4"), QStringLiteral("abc"));
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup2"), 1);
    QCOMPARE(f.h.messages, QStringList());
    TypeInto(Control<QLineEdit>(f.w, "Edit4"), QStringLiteral("5"));
    // Over trajectories: rows 1, 2 and 5 of the trajectory table; 3 and 4 hold no points
    // and fall below the minimum length.
    QTest::mouseClick(Control<QCheckBox>(f.w, "CheckBox1"), Qt::LeftButton);
    QCOMPARE(f.w.Session().Selectors().View, TableId::Trajectory);
    QCOMPARE(f.w.Session().HistogramState().CountedRows, 3);
    QTest::mouseClick(Control<QCheckBox>(f.w, "CheckBox1"), Qt::LeftButton);
    QCOMPARE(f.w.Session().Selectors().View, TableId::Track);
    QCOMPARE(f.w.Session().HistogramState().CountedRows, 18);
}

void SelectionTest::panelButtonsAndRangeInversion() {
    LoadedForm f;
    QVERIFY(!Control<FilterPanel>(f.w, "Panel4")->isHidden());
    QTest::mouseClick(Control<QPushButton>(f.w, "Button13"), Qt::LeftButton);
    QVERIFY(Control<FilterPanel>(f.w, "Panel4")->isHidden());
    QTest::mouseClick(Control<QPushButton>(f.w, "Button13"), Qt::LeftButton);
    QVERIFY(!Control<FilterPanel>(f.w, "Panel4")->isHidden());

    // The range -1E3..1E3 of the form holds every pixel y (20 to 30); inverted, none.
    QTest::mouseClick(Control<QCheckBox>(f.w, "FCB4"), Qt::LeftButton);
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 3"));
    QTest::mouseClick(Control<QPushButton>(f.w, "Button28"), Qt::LeftButton);
    QCOMPARE(Control<QPushButton>(f.w, "Button28")->text(), QStringLiteral("not(<=x<=)"));
    QVERIFY(f.w.Session().Filter().RangeInvert);
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 0"));
    QTest::mouseClick(Control<QPushButton>(f.w, "Button28"), Qt::LeftButton);
    QCOMPARE(Control<QPushButton>(f.w, "Button28")->text(), QStringLiteral("<=x<="));
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 3"));

    // OK closes the panel and takes over the range edits.
    TypeInto(Control<QLineEdit>(f.w, "Edit10"), QStringLiteral("20"));
    TypeInto(Control<QLineEdit>(f.w, "Edit19"), QStringLiteral("22"));
    QTest::mouseClick(Control<QPushButton>(f.w, "Button14"), Qt::LeftButton);
    QVERIFY(Control<FilterPanel>(f.w, "Panel4")->isHidden());
    QCOMPARE(f.w.Session().Filter().RangeLow, 20.0);
    // Pixel y 20 and 22: two points per trajectory.
    QCOMPARE(f.w.Session().HistogramState().CountedRows, 6);
}

void SelectionTest::maskChoosersKeepAValidMask() {
    LoadedForm f;
    QComboBox* masks = Control<QComboBox>(f.w, "ComboBox5");
    QCOMPARE(masks->count(), 16);
    QCOMPARE(masks->itemText(15), QStringLiteral("Maska_15"));
    QCOMPARE(masks->currentIndex(), -1);
    // "OUT" before any mask is chosen: the mask in force stays.
    Control<QComboBox>(f.w, "ComboBox8")->setFocus();
    QTest::keyClick(Control<QComboBox>(f.w, "ComboBox8"), Qt::Key_Down);
    QVERIFY(f.w.Session().Filter().MaskOutside);
    QCOMPARE(f.w.Session().Filter().MaskForFilter, 0);
    masks->setFocus();
    QTest::keyClick(masks, Qt::Key_Down);
    QTest::keyClick(masks, Qt::Key_Down);
    QCOMPARE(f.w.Session().Filter().MaskForFilter, 1);
}

void SelectionTest::rangeChooserShowsTheRangeOfItsQuantity() {
    LoadedForm f;
    // x in micrometres (scale 1) from 10 (trajectory 1) to 55 (last point of trajectory 5).
    Control<QComboBox>(f.w, "ComboBox3")->setFocus();
    QTest::keyClick(Control<QComboBox>(f.w, "ComboBox3"), Qt::Key_Down);
    QCOMPARE(f.w.Session().Filter().RangeColumn, col::X);
    QCOMPARE(Control<QLabel>(f.w, "Label4")->text(), QStringLiteral("10 - 55"));
}

void SelectionTest::frameWindowWithTheScrollBars() {
    LoadedForm f;
    QTest::mouseClick(Control<QCheckBox>(f.w, "FCB2"), Qt::LeftButton);
    QCOMPARE(f.w.Session().HistogramState().CountedRows, 18);
    // Frames up to 4: trajectory 1 (frames 1-6) with four points, trajectory 2 (frames 2-7)
    // with three; trajectory 5 starts at frame 5.
    Control<QScrollBar>(f.w, "ScrollBar1")->setValue(4);
    QCOMPARE(f.w.Session().HistogramState().CountedRows, 7);
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 2"));
    // The lower bound above the upper one admits nothing.
    Control<QScrollBar>(f.w, "ScrollBar2")->setValue(5);
    QCOMPARE(f.w.Session().HistogramState().CountedRows, 0);
}

void SelectionTest::densitySideMustBePositive() {
    LoadedForm f;
    TypeInto(Control<QLineEdit>(f.w, "Edit20"), QStringLiteral("0"));
    PressEnter(Control<QLineEdit>(f.w, "Edit20"));
    QCOMPARE(f.h.messages,
             QStringList{QStringLiteral("The size of the test square must be greater than 0.")});
    QCOMPARE(f.w.Session().TrackTable().at(1, col::Density), 0.0);
    // With a side of 1000 every point of the field shares one square.
    f.h.messages.clear();
    TypeInto(Control<QLineEdit>(f.w, "Edit20"), QStringLiteral("1000"));
    PressEnter(Control<QLineEdit>(f.w, "Edit20"));
    QCOMPARE(f.h.messages, QStringList());
    QCOMPARE(f.w.Session().TrackTable().at(1, col::Density), 18.0);
}

QTEST_MAIN(SelectionTest)
#include "form_selection_test.moc"
