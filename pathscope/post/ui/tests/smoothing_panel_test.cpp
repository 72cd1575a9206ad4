// The smoothing panel driven through its controls: defaults, the settings the window reads
// after clicks and typing, OK, and settings put back into the controls.
#include "pathscope/post/ui/smoothing_panel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace pathscope {

// QTest::qExec runs each private slot as a test. Each one builds its own panel, so no state passes
// between them.
class SmoothingPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void startsWithTheFixedCaptionsAndDefaults();
    void settingsFollowTheControls();
    void okSaysSo();
    void settingsGoBackIntoTheControls();
};

// A click on the round mark at the left of a radio button (its centre may lie past its text).
void ClickMark(QRadioButton* b) {
    // Six pixels from the left edge at half height lands on the mark; the height is read from the
    // laid-out button, so the panel is shown before this is used.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Looks a control up by type and object name. A missing one ends the program through qFatal, so
// callers can use the result without a null check.
template <class W> W* Find(QWidget& panel, const char* name) {
    W* w = panel.findChild<W*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

void SmoothingPanelTest::startsWithTheFixedCaptionsAndDefaults() {
    SmoothingPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("Panel7"));
    QCOMPARE(Find<QGroupBox>(panel, "RadioGroup5")->title(), QStringLiteral("Smoothing"));
    QCOMPARE(Find<QRadioButton>(panel, "RadioGroup5_item0")->text(), QStringLiteral("Nothing"));
    QCOMPARE(Find<QRadioButton>(panel, "RadioGroup5_item1")->text(), QStringLiteral("Kolmogorov-Zurbenko"));
    QCOMPARE(Find<QLabel>(panel, "Label28")->text(), QStringLiteral("Length(form 2n+1)"));
    QCOMPARE(Find<QLabel>(panel, "Label29")->text(), QStringLiteral("number of iterations"));
    QCOMPARE(Find<QPushButton>(panel, "Button6")->text(), QStringLiteral("OK"));
    const SmoothingSettings s = panel.Values();
    QCOMPARE(s.Method, -1); // no item chosen
    QCOMPARE(s.LengthText, std::string("3"));
    QCOMPARE(s.PassesText, std::string("1"));
    // The minimum is set on the body widget, not on the dock around it, so the body is what gets
    // measured.
    QVERIFY(panel.widget()->minimumWidth() >= 385);
    QVERIFY(panel.widget()->minimumHeight() >= 137);
}

void SmoothingPanelTest::settingsFollowTheControls() {
    SmoothingPanel panel;
    panel.show();
    // Mouse and key events are sent only once the window is on screen and its layout has been
    // applied.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    ClickMark(Find<QRadioButton>(panel, "RadioGroup5_item1"));
    QLineEdit* length = Find<QLineEdit>(panel, "Edit23");
    // Selecting the default text makes the typed digit replace it; otherwise "3" and "5" would
    // combine into a two-digit length.
    length->selectAll();
    QTest::keyClicks(length, QStringLiteral("5"));
    QLineEdit* passes = Find<QLineEdit>(panel, "Edit24");
    passes->selectAll();
    QTest::keyClicks(passes, QStringLiteral("3"));
    SmoothingSettings s = panel.Values();
    QCOMPARE(s.Method, kSmoothingKolmogorovZurbenko);
    QCOMPARE(s.LengthText, std::string("5"));
    QCOMPARE(s.PassesText, std::string("3"));
    ClickMark(Find<QRadioButton>(panel, "RadioGroup5_item0"));
    // Clicking the other item must also release the first, since the group is exclusive.
    QCOMPARE(panel.Values().Method, kSmoothingNothing);
}

void SmoothingPanelTest::okSaysSo() {
    SmoothingPanel panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The spy has to exist before the click, as it records only signals emitted after it is
    // attached.
    QSignalSpy ok(&panel, &SmoothingPanel::OkClicked);
    QTest::mouseClick(Find<QPushButton>(panel, "Button6"), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
}

void SmoothingPanelTest::settingsGoBackIntoTheControls() {
    SmoothingPanel panel;
    // One panel serves all the cases, so each starts from the state the previous one left; the
    // step to -1 thus has a checked button to clear.
    struct Case {
        int method;
        const char* length;
        const char* passes;
    };
    // From none to an item, to the other, and back to none.
    for (const Case c : {Case{1, "7", "2"}, Case{0, "x", ""}, Case{-1, "3", "1"}}) {
        SmoothingSettings s;
        s.Method = c.method;
        // The texts "x" and "" are no numbers, yet must come back as they are, because the panel
        // does not judge them.
        s.LengthText = c.length;
        s.PassesText = c.passes;
        panel.SetValues(s);
        const SmoothingSettings back = panel.Values();
        QCOMPARE(back.Method, c.method);
        QCOMPARE(back.LengthText, std::string(c.length));
        QCOMPARE(back.PassesText, std::string(c.passes));
        // The buttons are also asked directly: for -1 both comparisons expect false.
        QCOMPARE(Find<QRadioButton>(panel, "RadioGroup5_item0")->isChecked(), c.method == 0);
        QCOMPARE(Find<QRadioButton>(panel, "RadioGroup5_item1")->isChecked(), c.method == 1);
    }
}

} // namespace pathscope

// The application object must exist before any widget is built. The result of qExec becomes the
// exit code, nonzero when a test fails.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    pathscope::SmoothingPanelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "smoothing_panel_test.moc"
