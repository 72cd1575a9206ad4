// The Ohmtherm window driven through its controls: paste, convert, copy, keep the resistor.

#include "thermometry/ohmtherm/window/ohmtherm_form.h"

#include "converter_window_driver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace thermometry::testing;

namespace {

// Expected once per run when a reading lies outside the resistor's range. It accompanies the
// results and does not replace them: 1.1 kOhm on "I.A" still gives two numbers. The whole text is
// compared, so a change of wording in the window must be repeated here.
const QString kWarning =
    QStringLiteral("Jelikož je jedna nebo více hodnot mimo kalibrovaný rozsah, nemůže být "
                   "zaručena správnost výočtu teploty. Děkuji za pochopení.");
// Only the start of the message: the "I.C" row appends the count of refused readings to it.
const QString kUncalibrated = QStringLiteral("Chyba, rezistor I.C je nekalibrovaný");
// Two cells joined by a tab, like a converted line, so the output keeps its two columns. It holds
// no '.', so InSystemNotation leaves it as it is.
const QString kPlaceholder = QStringLiteral("--\t--");

} // namespace

// The slots share the process's working directory and the message list, so init() resets both the
// kept file and the list before each test and each data row.
class OhmthermWindowTest : public QObject {
    Q_OBJECT

  private:
    // Deleted with its contents when the test object is destroyed, by which time cleanupTestCase()
    // has moved the process out of it; some platforms refuse to remove a current directory.
    QTemporaryDir dir_;
    QString startDir_;
    // Each form's message sink holds a reference to this list, so it has to outlive the forms.
    // They are locals of the slots, which guarantees that.
    QList<Shown> shown_;

    std::unique_ptr<ohmtherm::TForm1> MakeForm() { return ShowForm<ohmtherm::TForm1>(shown_); }
    // Goes through the keyboard so that names absent from the list, such as "IV.A", can be entered
    // too. The combo box must be editable, since lineEdit() is null otherwise.
    static void TypeResistor(QWidget* form, const QString& name) {
        QLineEdit* edit = Child<QComboBox>(form, "ComboBox1")->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
    }
    // Resolved against the current directory at each call, so it points into the temporary
    // directory only after initTestCase() has switched there.
    static QString RezistorFile() { return QDir::current().filePath(QStringLiteral("Rezistor.int")); }
    // A failed open marks the test as failed but returns from this helper only. The file is closed
    // when `f` goes out of scope, so the bytes are on disk before a form is made.
    static void WriteRezistorFile(const QByteArray& bytes) {
        QFile f(RezistorFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        startDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path())); // "Rezistor.int" lives in the working directory
        // Expected output follows the system's separator, so on a system that uses '.' the rows
        // would pass without showing a decimal comma. Setting this variable makes such a run fail
        // at once.
        if (qEnvironmentVariableIsSet("LAB_EXPECT_DECIMAL_COMMA"))
            QCOMPARE(SystemSeparator(), QStringLiteral(","));
    }
    void cleanupTestCase() { QDir::setCurrent(startDir_); }
    // Without the removal, a resistor kept by one test would become the starting selection of the
    // next. QFile::remove just returns false when there is no file.
    void init() {
        shown_.clear();
        QFile::remove(RezistorFile());
    }

    void startsWithDefaults() {
        auto form = MakeForm();
        QCOMPARE(form->windowTitle(), QStringLiteral("Výpočet teploty z odporů kalibrovaných teploměrů"));
        QVERIFY(Child<QRadioButton>(form.get(), "RadioGroup1KiloOhm")->isChecked());
        QCOMPARE(Child<QComboBox>(form.get(), "ComboBox1")->currentText(),
                 QStringLiteral("I.A")); // no file yet
        QCOMPARE(Child<QComboBox>(form.get(), "ComboBox1")->count(), 12);
        const QStringList memo3 =
            Child<QPlainTextEdit>(form.get(), "Memo3")->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(memo3.size(), 12);
        // The commas are literal here: unlike Memo2, this table is expected with a comma whatever
        // the system's separator is.
        QVERIFY(memo3[0].startsWith(QStringLiteral("IA\t4801,04562\t475,08523\t")));
        // The all-zero row belongs to the resistor that the conversion rows below expect to be
        // refused as uncalibrated.
        QCOMPARE(memo3[2], QStringLiteral("IC\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0"));
        QVERIFY(memo3[11].endsWith(QStringLiteral("\t25,231260\t2,26603")));
    }

    void convertsPastedColumn_data() {
        QTest::addColumn<bool>("ohm");
        QTest::addColumn<QString>("resistor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("output"); // written with '.'
        QTest::addColumn<QStringList>("messages");
        // Worked examples: "I.A" at 1.45 kOhm gives T = 2.07724, dT = 0.516585; at 1.1 kOhm, out of
        // range, 9.25575 and 13.5966; "III.A" at 2.2 kOhm 2.19579 and 0.0286108 (15 digits from the
        // independent evaluation in the conversion tests).
        const QString ia145 = QStringLiteral("2.07723862273925\t0.516585057899328");
        // An empty line yields a placeholder, so output lines stay level with input lines, while
        // the final line break adds none. Both ',' and '.' are accepted as separator.
        QTest::newRow("kOhm, empty line and out of range")
            << false << QStringLiteral("I.A") << QStringLiteral("1,45\r\n\r\n1.1\r\n")
            << QStringList{ia145, kPlaceholder, QStringLiteral("9.25575285354605\t13.5966028450445")}
            << QStringList{kWarning};
        // 1450 Ohm equals 1.45 kOhm, hence the same result as above; blanks around and inside a
        // number are skipped.
        QTest::newRow("Ohm") << true << QStringLiteral("I.A") << QStringLiteral("1450\r\n 1 450 \r\n")
                             << QStringList{ia145, ia145} << QStringList{};
        // Only the text before the tab is read, so 17 changes nothing. A bare LF ends a line as
        // well as CR LF does.
        QTest::newRow("III.A, second column")
            << false << QStringLiteral("III.A") << QStringLiteral("2,2\t17\n")
            << QStringList{QStringLiteral("2.19578747942439\t0.0286108017919224")} << QStringList{};
        // However many readings were pasted, one box counts those the resistor refused.
        QTest::newRow("I.C, one message for every numeric line")
            << false << QStringLiteral("I.C") << QStringLiteral("1,45\r\nabc\r\n1,5\r\n")
            << QStringList{kPlaceholder, kPlaceholder, kPlaceholder}
            << QStringList{kUncalibrated + QStringLiteral(". Počet nepřevedených hodnot: 2")};
        // The name leaves the selection at -1, and both readings are counted in one message.
        QTest::newRow("typed name matches no resistor")
            << false << QStringLiteral("IV.A") << QStringLiteral("1,45\r\n1,5\r\n")
            << QStringList{kPlaceholder, kPlaceholder}
            << QStringList{
                   QStringLiteral("chyba, i je -1 ve funkci TForm1.fX. Počet nepřevedených hodnot: 2")};
        QTest::newRow("empty input") << false << QStringLiteral("I.A") << QString() << QStringList{}
                                     << QStringList{};
    }

    void convertsPastedColumn() {
        QFETCH(bool, ohm);
        QFETCH(QString, resistor);
        QFETCH(QString, pasted);
        QFETCH(QStringList, output);
        QFETCH(QStringList, messages);
        auto form = MakeForm();
        if (ohm) QVERIFY(ClickRadioItem(form.get(), "RadioGroup1Ohm"));
        TypeResistor(form.get(), resistor);
        // Confirms that the typed name arrived unaltered, for instance by completion, before any
        // result is judged by it.
        QCOMPARE(Child<QComboBox>(form.get(), "ComboBox1")->currentText(), resistor);

        PasteAndConvert(form.get(), pasted);

        const QStringList expected = InSystemNotation(output);
        QCOMPARE(Memo2Lines(form.get()), expected);
        // Collected into one list so that a single comparison covers the number, order and wording
        // of the messages.
        QStringList texts;
        for (const Shown& s : shown_)
            texts << s.text;
        QCOMPARE(texts, messages);

        QCOMPARE(CopiedText(form.get()), ClipboardText(expected));
    }

    // The inner block destroys the first form before the second is made, so the second can learn
    // the choice only from the file.
    void keepsResistorAcrossRuns() {
        {
            auto form = MakeForm();
            TypeResistor(form.get(), QStringLiteral("II.B"));
            QVERIFY(form->close());
        }
        QFile f(RezistorFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The index as four bytes, lowest first: with I.A at 0 and four resistors to a group, II.B
        // is 5. The explicit length is needed because the literal contains zero bytes.
        QCOMPARE(f.readAll(), QByteArray("\x05\x00\x00\x00", 4));
        f.close();
        auto form = MakeForm();
        QCOMPARE(Child<QComboBox>(form.get(), "ComboBox1")->currentText(), QStringLiteral("II.B"));
        QVERIFY(shown_.isEmpty());
    }

    void restoresFromFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("index");
        QTest::newRow("III.D") << QByteArray("\x0b\x00\x00\x00", 4) << QStringLiteral("III.D") << 11;
        // The first byte alone would mean 5 (II.B), but an incomplete number is not used and the
        // first entry is selected.
        QTest::newRow("short file selects I.A")
            << QByteArray("\x05\x00\x00", 3) << QStringLiteral("I.A") << 0;
        // 0x28 is 40, past the last index 11; the list is left without a selection instead of
        // being clamped.
        QTest::newRow("outside 0..11 selects none") << QByteArray("\x28\x00\x00\x00", 4) << QString() << -1;
        QTest::newRow("-1 selects none") << QByteArray("\xff\xff\xff\xff", 4) << QString() << -1;
    }

    void restoresFromFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(int, index);
        // Has to precede MakeForm(), because the window is expected to have restored its selection
        // by the time that returns.
        WriteRezistorFile(bytes);
        auto form = MakeForm();
        QCOMPARE(Child<QComboBox>(form.get(), "ComboBox1")->currentText(), shown);
        QCOMPARE(form->ResistorIndex(), index);
        QVERIFY(shown_.isEmpty()); // silently
    }

    void closesEvenWhenResistorCannotBeKept() {
        // A folder of that name makes opening the file for writing fail, on any platform and
        // without touching permissions.
        QVERIFY(QDir::current().mkdir(QStringLiteral("Rezistor.int"))); // a folder in the file's place
        auto form = MakeForm();
        // close() returns true only if the window accepted the close event, so the failed write
        // must be reported without cancelling the close.
        QVERIFY(form->close());
        QVERIFY(!form->isVisible());
        QCOMPARE(shown_.size(), 1);
        QCOMPARE(shown_[0].icon, QMessageBox::Critical);
        QVERIFY2(shown_[0].text.startsWith(QStringLiteral("Cannot create file \"Rezistor.int\".")),
                 qPrintable(shown_[0].text));
        // init() cannot clear this away, as QFile::remove does not delete folders; left behind, it
        // would block the file for later tests.
        QVERIFY(QDir::current().rmdir(QStringLiteral("Rezistor.int")));
    }
};

QTEST_MAIN(OhmthermWindowTest)
#include "ohmtherm_window_test.moc"
