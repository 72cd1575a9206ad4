// The Vaportherm window driven through its controls: paste, convert, copy.

#include "thermometry/vaportherm/window/vaportherm_form.h"

#include "converter_window_driver.h"

#include <QLabel>
#include <QtTest>

using namespace thermometry::testing;

// Every slot and data row builds a new window, so a unit chosen in one row cannot carry over to
// the next. The message list is the only state they share.
class VaporthermWindowTest : public QObject {
    Q_OBJECT

  private:
    // Filled through a reference held by each form's message sink; as a member it outlives the
    // forms, which are local to the slots.
    QList<Shown> shown_;

    std::unique_ptr<vaportherm::TForm1> MakeForm() { return ShowForm<vaportherm::TForm1>(shown_); }

  private slots:
    void initTestCase() {
        // Lets a run insist on a comma system; elsewhere the expected output would simply follow
        // the local separator and the comma would go untested.
        if (qEnvironmentVariableIsSet("LAB_EXPECT_DECIMAL_COMMA"))
            QCOMPARE(SystemSeparator(), QStringLiteral(","));
    }
    // Runs before each data row too; leftovers from an earlier row would upset the message count
    // checked below.
    void init() { shown_.clear(); }

    void startsWithDefaults() {
        auto form = MakeForm();
        QCOMPARE(form->windowTitle(), QStringLiteral("Výpočet teploty z tlaku nasycených par hélia 4"));
        // Rows with `pascal` false click no unit and depend on this default.
        QVERIFY(Child<QRadioButton>(form.get(), "RadioGroup1Torr")->isChecked());
        // The label follows the system's separator, whereas the Memo3 lines below are expected
        // with a fixed comma.
        QCOMPARE(Child<QLabel>(form.get(), "Label2")->text(),
                 QStringLiteral("2") + SystemSeparator() + QStringLiteral("1768 K"));
        const QStringList memo3 =
            Child<QPlainTextEdit>(form.get(), "Memo3")->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(memo3.size(), 12);
        QCOMPARE(memo3[0], QStringLiteral("A0\t1,392408\t3,146631"));
        QCOMPARE(memo3[5], QStringLiteral("A5\t0,001975\t0,001826")); // the published set-1 value
        QCOMPARE(memo3[11], QStringLiteral("C\t2,900000\t1,900000"));
    }

    void convertsPastedColumn_data() {
        QTest::addColumn<bool>("pascal");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("output"); // written with '.'
        // Empty when the run is expected to reach the last line.
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("warned"); // of pressures outside the scale's range, after the error
        // Worked examples: 760 Torr ~ 4.2221 K, 10 Torr ~ 1.74358 K, 5000 Pa ~ 2.17342 K,
        // 1000 Pa ~ 1.66974 K; 15 digits from the independent evaluation in the conversion tests.
        QTest::newRow("Torr with zero")
            << false << QStringLiteral("760\r\n10\r\n0\r\n")
            << QStringList{QStringLiteral("4.22209854403962"), QStringLiteral("1.74358496381045"),
                           QStringLiteral("--")}
            << QString() << false;
        // The "x" after the tab is never parsed; alone on a line it would stop the run, as the
        // last row shows.
        QTest::newRow("Pa, second column ignored")
            << true << QStringLiteral("5000\tx\r\n1000,0\r\n")
            << QStringList{QStringLiteral("2.17342195363881"), QStringLiteral("1.6697395995933")} << QString()
            << false;
        // The result for 760 stays and 10 is never reached. The line break that ends the input
        // does not count as an empty line.
        QTest::newRow("empty line stops the run")
            << false << QStringLiteral("760\r\n\r\n10\r\n") << QStringList{QStringLiteral("4.22209854403962")}
            << QStringLiteral("'' is not a valid floating point value") << false;
        // Unlike zero, which gives "--" and lets the run go on, a negative value ends it, and the
        // message quotes the text as pasted.
        QTest::newRow("negative pressure stops the run")
            << false << QStringLiteral("10\r\n-5\r\n10\r\n")
            << QStringList{QStringLiteral("1.74358496381045")}
            << QStringLiteral("Invalid floating point operation ('-5')") << false;
        // 0.1 Torr lies below the scale, 1e6 Torr so far above it that set 1 gives -163 K.
        QTest::newRow("outside the scale's range")
            << false << QStringLiteral("0,1\r\n1e6\r\n10\r\n")
            << QStringList{QStringLiteral("0.984667675754233"), QStringLiteral("--"),
                           QStringLiteral("1.74358496381045")}
            << QString() << true;
        // Two messages: the stop does not suppress the warning earned by 0.1 Torr before it.
        QTest::newRow("outside the scale, then an error")
            << false << QStringLiteral("0,1\r\nx\r\n") << QStringList{QStringLiteral("0.984667675754233")}
            << QStringLiteral("'x' is not a valid floating point value") << true;
    }

    void convertsPastedColumn() {
        QFETCH(bool, pascal);
        QFETCH(QString, pasted);
        QFETCH(QStringList, output);
        QFETCH(QString, error);
        QFETCH(bool, warned);
        auto form = MakeForm();
        if (pascal) QVERIFY(ClickRadioItem(form.get(), "RadioGroup1Pa"));
        PasteAndConvert(form.get(), pasted);

        const QStringList expected = InSystemNotation(output);
        QCOMPARE(Memo2Lines(form.get()), expected);
        // Built in the order the window must report: the error first, then the range warning,
        // which carries no icon.
        QList<Shown> messages;
        if (!error.isEmpty()) messages.append({QMessageBox::Critical, error});
        if (warned) messages.append({QMessageBox::NoIcon, QString::fromUtf8(vaportherm::kOutOfRangeMessage)});
        // A mismatch returns here, so the loop cannot index past the end of shown_.
        QCOMPARE(shown_.size(), messages.size());
        for (qsizetype i = 0; i < messages.size(); ++i) {
            QCOMPARE(shown_[i].icon, messages[i].icon);
            QCOMPARE(shown_[i].text, messages[i].text);
        }

        // Holds for stopped runs as well: the lines converted before the error can still be
        // copied.
        QCOMPARE(CopiedText(form.get()), ClipboardText(expected));
    }
};

QTEST_MAIN(VaporthermWindowTest)
#include "vaportherm_window_test.moc"
