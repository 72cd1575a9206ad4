// What the window shows around the numbers: no stale values, one language, a layout that holds.

#include "form_harness.h"

#include "pathscope/widgets/image_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

class TextsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { CleanConfig(); }

    void aRejectedFileKeepsTheNameOfTheDataOnScreen_data();
    void aRejectedFileKeepsTheNameOfTheDataOnScreen();
    void theSelectedCountFollowsTheMinimumLength();
    void theRangeQuantityKeepsItsChoiceThroughALoad();
    void aLanguageSwitchRewritesEveryTextAtOnce();
    void ourMessagesSpeakTheLanguageInForce();
    void theWindowKeepsItsSize();
    void theLayoutComesBackAtTheNextStart();
    void nothingIsCountedBeforeTheFirstFile();
    void theFrameWindowShowsItsBounds();
    void aCellWithControlBytesIsShownEscaped();
};

void TextsTest::aRejectedFileKeepsTheNameOfTheDataOnScreen_data() {
    QTest::addColumn<bool>("append");
    QTest::newRow("load") << false;
    QTest::newRow("append") << true;
}

void TextsTest::aRejectedFileKeepsTheNameOfTheDataOnScreen() {
    QFETCH(bool, append);
    FormHarness h;
    TForm1& w = h.Start();
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    h.ClickLoad(h.WriteFile(QStringLiteral("good.txt"), ThreeTrajectories()));
    const QString caption = w.windowTitle();
    const QString memo = Control<QPlainTextEdit>(w, "Memo1")->toPlainText();
    h.ClickLoad(h.WriteFile(QStringLiteral("bad.txt"), "index\ttrajectory\r\n1\tx\r\n"), append);
    QCOMPARE(h.messages.size(), 1);
    // Neither a language click nor a refresh brings the rejected name up.
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 1);
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    QCOMPARE(w.windowTitle(), caption);
    QVERIFY(caption.endsWith(QStringLiteral("good.txt")));
    QCOMPARE(w.OpenDialogFileName(),
             QDir::toNativeSeparators(QDir(QDir::currentPath()).filePath(QStringLiteral("good.txt"))));
    QCOMPARE(Control<QPlainTextEdit>(w, "Memo1")->toPlainText(), memo);
}

void TextsTest::theSelectedCountFollowsTheMinimumLength() {
    // Trajectories of 6 points: a minimum length of 7 and Enter select none of them.
    FormHarness h;
    TForm1& w = h.Start();
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    QCOMPARE(Control<QLabel>(w, "Label22")->text(), QStringLiteral("Selected trajectories = 3"));
    QLineEdit* edit4 = Control<QLineEdit>(w, "Edit4");
    TypeInto(edit4, QStringLiteral("7"));
    PressEnter(edit4);
    QCOMPARE(Control<QLabel>(w, "Label22")->text(), QStringLiteral("Selected trajectories = 0"));
    // A new scale redraws the histogram with the new range at once.
    const QString upper = Control<QLabel>(w, "Label8")->text();
    TypeInto(edit4, QStringLiteral("5"));
    PressEnter(edit4);
    TypeInto(Control<QLineEdit>(w, "Edit1"), QStringLiteral("10"));
    PressEnter(Control<QLineEdit>(w, "Edit1"));
    QVERIFY(Control<QLabel>(w, "Label8")->text() != upper);
}

void TextsTest::theRangeQuantityKeepsItsChoiceThroughALoad() {
    FormHarness h;
    TForm1& w = h.Start();
    QComboBox* c = Control<QComboBox>(w, "ComboBox3");
    c->setCurrentIndex(1); // y
    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    QCOMPARE(c->currentIndex(), 1);
    QTest::mouseClick(Control<QPushButton>(w, "Button13"), Qt::LeftButton);
    QTest::mouseClick(Control<QCheckBox>(w, "FCB4"), Qt::LeftButton);
    // The range criterion tests what the chooser shows: y, column 6, not the pixel y.
    QCOMPARE(w.Session().Filter().RangeColumn, col::Y);
}

void TextsTest::aLanguageSwitchRewritesEveryTextAtOnce() {
    FormHarness h;
    TForm1& w = h.Start();
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    MoveMouse(Control<ImageBox>(w, "Image1"), QPoint(10, 100));
    QVERIFY(Control<QLabel>(w, "Label11")->text().startsWith(QStringLiteral("Count")));
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 1);
    QCOMPARE(Control<QLabel>(w, "Label21")->text(), QStringLiteral("Traiettorie = 5"));
    QCOMPARE(Control<QLabel>(w, "Label22")->text(), QStringLiteral("Traiettorie selezionate = 3"));
    QVERIFY2(Control<QPlainTextEdit>(w, "Memo1")->toPlainText().contains(QStringLiteral("Media")), qPrintable(Control<QPlainTextEdit>(w, "Memo1")->toPlainText()));
    QVERIFY(!Control<QPlainTextEdit>(w, "Memo1")->toPlainText().contains(QStringLiteral("Mean")));
    // The read-out named a bin in the other language: it is gone until the mouse moves again.
    QCOMPARE(Control<QLabel>(w, "Label11")->text(), QString());
}

void TextsTest::ourMessagesSpeakTheLanguageInForce() {
    FormHarness h;
    TForm1& w = h.Start();
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 0);
    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    TypeInto(Control<QLineEdit>(w, "Edit3"), QStringLiteral("0"));
    PressEnter(Control<QLineEdit>(w, "Edit3"));
    QCOMPARE(h.messages.value(0), QStringLiteral("Počet tříd musí být celé číslo od 1 do 1 000 000."));
    h.ClickLoad(h.WriteFile(QStringLiteral("empty.txt"), "index\ttrajectory\r\n"));
    QVERIFY2(h.messages.value(1).startsWith(
                 QStringLiteral("Soubor nemá pod hlavičkou žádný datový řádek (soubor")),
             qPrintable(h.messages.value(1)));
}

void TextsTest::theWindowKeepsItsSize() {
    FormHarness h;
    TForm1& w = h.Start();
    const QSize size = w.size();
    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    QTest::qWait(20);
    QCOMPARE(w.size(), size);
    for (int language : {1, 0, 2, 1}) {
        ClickItem(Control<RadioGroup>(w, "RadioGroup1"), language);
        QTest::qWait(20);
        QCOMPARE(w.size(), size);
    }
    // Below the room the controls need, the window scrolls rather than overlapping them.
    w.resize(w.minimumSize());
    QTest::qWait(20);
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("MainScroll")));
}

void TextsTest::theLayoutComesBackAtTheNextStart() {
    QPoint panelPlace;
    QSize windowSize;
    {
        FormHarness h;
        TForm1& w = h.Start();
        h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
        // Room on the screen to the right of the window (1280 pixels wide under the test display).
        w.move(0, 0);
        w.resize(620, 560);
        QTest::qWait(20);
        QTest::mouseClick(Control<QPushButton>(w, "Button13"), Qt::LeftButton);
        QWidget* panel = Control<QWidget>(w, "Panel4");
        // The filter panel opens beside the window, not over the histogram.
        QVERIFY(panel->x() > w.frameGeometry().right());
        panel->move(panel->pos() + QPoint(13, 17));
        QTest::qWait(20);
        panelPlace = panel->pos();
        windowSize = w.size();
        h.Close();
    }
    FormHarness again;
    again.keepLayout = true;
    TForm1& w = again.Start();
    QCOMPARE(w.size(), windowSize);
    QWidget* panel = Control<QWidget>(w, "Panel4");
    QVERIFY(panel->isHidden()); // panels open when asked, as at every start
    again.ClickLoad(again.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    QTest::mouseClick(Control<QPushButton>(w, "Button13"), Qt::LeftButton);
    QCOMPARE(panel->pos(), panelPlace);
}

void TextsTest::nothingIsCountedBeforeTheFirstFile() {
    FormHarness h;
    TForm1& w = h.Start();
    QCOMPARE(Control<QLabel>(w, "Label21")->text(), QString());
    QCOMPARE(Control<QLabel>(w, "Label22")->text(), QString());
    QCOMPARE(Control<QLabel>(w, "Label13")->text(), QString());
}

void TextsTest::theFrameWindowShowsItsBounds() {
    FormHarness h;
    TForm1& w = h.Start();
    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    // Frames 1 to 10: the upper bar at the last frame, the lower one at 0.
    QCOMPARE(Control<QLabel>(w, "ScrollBar1Bound")->text(), QStringLiteral("10"));
    QCOMPARE(Control<QLabel>(w, "ScrollBar2Bound")->text(), QStringLiteral("0"));
    Control<QScrollBar>(w, "ScrollBar2")->setValue(3);
    QCOMPARE(Control<QLabel>(w, "ScrollBar2Bound")->text(), QStringLiteral("3"));
}

void TextsTest::aCellWithControlBytesIsShownEscaped() {
    // A terminal escape in a cell: the message names file and line and shows the byte escaped.
    FormHarness h;
    TForm1& w = h.Start();
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    h.ClickLoad(
        h.WriteFile(QStringLiteral("esc.txt"), "index\ttrajectory\r\n1\t1\t1\t1\x1b[31m\t1\t1\t1\r\n"));
    QCOMPARE(h.messages.size(), 1);
    const QString m = h.messages[0];
    QVERIFY2(m.contains(QStringLiteral("\\x1b")), qPrintable(m));
    QVERIFY2(!m.contains(QChar(0x1b)), qPrintable(m));
    QVERIFY2(m.contains(QStringLiteral("esc.txt\", line 2")), qPrintable(m));
}

QTEST_MAIN(TextsTest)
#include "form_texts_test.moc"
