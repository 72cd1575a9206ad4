// Start-up and close of the main window: the settings file read and written back, and the
// failures start-up must survive.

#include "form_harness.h"

#include "pathscope/widgets/radio_group.h"
#include "pathscope/select/ui/filter_panel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace pathscope::app;
using namespace pathscope::app::testing;

// Puts the bytes of a settings file on disk, starts the main window through FormHarness and
// compares what the controls show with what the file said. The data functions supply the bytes and
// the expected texts, and the test functions of the same name run once per row. The tests share
// the configuration directory, so it is emptied before each run. Files have to be in place before
// Start, and the saved settings are read only after Close. The last two tests start without a
// settings file and look at fixed constants and built-in texts.
class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once, before the first init, so paths that come from QStandardPaths already lead to
    // Qt's test locations when CleanConfig is first called.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt calls init before every data row too, not just once per function. A renamed settings file
    // left by one row would otherwise turn up in the directory listing of the next.
    void init() { CleanConfig(); }
    void cleanupTestCase() { CleanConfig(); }

    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void startupSurvives_data();
    void startupSurvives();
    void turnedAxesFromTheSettings_data();
    void turnedAxesFromTheSettings();
    void sedimentationConstantsEveryStart();
    void withoutLanguageTable();
};

void StartupTest::settingsRoundTrip_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<char>("systemSep");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QByteArray>("written");
    const QByteArray comma = "2\r\n1,5\r\n0,04\r\n30\r\n0\r\n3,25\r\n4\r\n2,5\r\n80\r\n1\r\n100\r\n90\r\n";
    const QByteArray point = "2\r\n1.5\r\n0.04\r\n30\r\n0\r\n3.25\r\n4\r\n2.5\r\n80\r\n1\r\n100\r\n90\r\n";
    QTest::newRow("comma file, point system") << comma << '.' << QStringLiteral("1.5") << point;
    QTest::newRow("point file, comma system") << point << ',' << QStringLiteral("1,5") << comma;
    QTest::newRow("point file, point system") << point << '.' << QStringLiteral("1.5") << point;
    // Lines ending in LF alone read the same; they are written back with CR LF.
    QByteArray lf = point;
    lf.replace("\r\n", "\n");
    QTest::newRow("LF line ends") << lf << '.' << QStringLiteral("1.5") << point;
}

// Checks a sample of rows on the controls: row 0 is the language, row 1 the scale in Edit1, row 3
// Edit3, row 4 CheckBox2 and row 11 Edit22. The remaining rows are covered by the byte comparison
// at the end.
void StartupTest::settingsRoundTrip() {
    QFETCH(QByteArray, file);
    QFETCH(char, systemSep);
    QFETCH(QString, scale);
    QFETCH(QByteArray, written);
    WriteSettings(file);
    WriteMaskFile(EmptyMaskFile());
    FormHarness h;
    TForm1& w = h.Start(systemSep);
    QCOMPARE(h.startupMessages, QStringList());
    QCOMPARE(Control<QLineEdit>(w, "Edit1")->text(), scale);
    QCOMPARE(Control<RadioGroup>(w, "RadioGroup1")->ItemIndex(), 2);
    // The radio group and the text table hold the language separately, so both must have taken the
    // 2 from row 0.
    QCOMPARE(w.Texts().LanguageIndex, 2);
    QCOMPARE(Control<QLineEdit>(w, "Edit3")->text(), QStringLiteral("30"));
    QCOMPARE(Control<QLineEdit>(w, "Edit22")->text(), QStringLiteral("90"));
    QVERIFY(!Control<QCheckBox>(w, "CheckBox2")->isChecked());
    // The comparison needs the file as saved on closing. Read earlier, it would still hold the
    // input, and the row whose input equals its expected output would pass without anything having
    // been saved.
    h.Close();
    QCOMPARE(ReadSettingsFile(), written);
}

void StartupTest::startupSurvives_data() {
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("maskFileExists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("axisRepeat");
    // What is kept of a file that held values the window could not take: "Posledni.TXT.unreadable"
    // with the file's bytes (none kept: a null array).
    QTest::addColumn<QByteArray>("kept");
    const QString missing = QStringLiteral("V textové tabulce chybí řádek");
    // A bad row's message names the settings file and the row's line, in Czech: the language
    // of a start without usable settings.
    const auto at = [](const char* text, int line) {
        return QString::fromLatin1(text) + QStringLiteral(" (soubor \"") + SettingsFile() +
               QStringLiteral("\", řádek ") + QString::number(line) + QLatin1Char(')');
    };
    // The file's values give way to the defaults: the file is renamed aside, and the message
    // says where it went.
    const auto keptAside = [](const QString& failure) {
        return failure + QStringLiteral("\nSoubor byl přejmenován na \"") + SettingsFile() +
               QStringLiteral(".unreadable\" a zůstal, jak byl.");
    };
    // The values differ from the defaults, so a row shows which of the two won: language 2 against
    // 0, scale 1.5 against 1, offset 7 against 0, axis repeat 95 against 90.
    const QByteArray good = "2\r\n1,5\r\n1\r\n20\r\n0\r\n7\r\n8\r\n1\r\n90\r\n1\r\n100\r\n95\r\n";

    // A first start has neither the settings file nor the mask file: nothing to report.
    QTest::newRow("first start") << false << false << QByteArray() << QStringList() << 0
                                 << QStringLiteral("1") << QStringLiteral("0") << QStringLiteral("90")
                                 << QByteArray();
    // Differs from the first start only in that a mask file exists. That alone turns the missing
    // settings file into something to report.
    QTest::newRow("no settings file")
        << false << true << QByteArray()
        << QStringList{QStringLiteral("Cannot open file \"") + SettingsFile() +
                       QStringLiteral("\". No such file or directory")}
        << 0 << QStringLiteral("1") << QStringLiteral("0") << QStringLiteral("90") << QByteArray();
    // An empty file holds nothing to keep.
    QTest::newRow("empty settings file")
        << true << true << QByteArray() << QStringList{missing, at("'' is not a valid integer value", 1)} << 0
        << QStringLiteral("1") << QStringLiteral("0") << QStringLiteral("90") << QByteArray();
    // Every value the file holds is on the controls and written back: nothing is lost.
    QByteArray eleven = good;
    // Cuts the four bytes of "95\r\n", the whole of row 11. Edit22 is therefore expected empty,
    // not at its default of 90, while the other values still come from the file.
    eleven.chop(4);
    QTest::newRow("one line short") << true << true << eleven << QStringList{missing} << 2
                                    << QStringLiteral("1.5") << QStringLiteral("7") << QString()
                                    << QByteArray();
    QByteArray badLanguage = good;
    badLanguage.replace(0, 1, "x");
    QTest::newRow("row 0 not a number")
        << true << true << badLanguage << QStringList{keptAside(at("'x' is not a valid integer value", 1))}
        << 0 << QStringLiteral("1") << QStringLiteral("0") << QStringLiteral("90") << badLanguage;
    QByteArray badAxes = good;
    badAxes.replace("\r\n20\r\n0\r\n", "\r\n20\r\nyes\r\n");
    QTest::newRow("row 4 not a truth value")
        << true << true << badAxes << QStringList{keptAside(at("'yes' is not a valid boolean value", 5))} << 0
        << QStringLiteral("1") << QStringLiteral("0") << QStringLiteral("90") << badAxes;
    // Bytes 0 to 2 are "2\r\n", so index 3 is the first character of row 1, the position the
    // message gives.
    QByteArray withNul = good;
    withNul[3] = '\0';
    QTest::newRow("a NUL byte: no text table")
        << true << true << withNul
        << QStringList{keptAside(QStringLiteral("Soubor \"") + SettingsFile() +
                                 QStringLiteral("\" není textová tabulka (nulový bajt na pozici 3)"))}
        << 0 << QStringLiteral("1") << QStringLiteral("0") << QStringLiteral("90") << withNul;
    // A 7 is a valid integer, so the file is read without complaint. Only the language falls back
    // to 0; scale, offset and axis repeat stay as in the file, and no copy is set aside.
    QByteArray farLanguage = good;
    farLanguage.replace(0, 1, "7");
    QTest::newRow("language beyond the table")
        << true << true << farLanguage << QStringList() << 0 << QStringLiteral("1.5") << QStringLiteral("7")
        << QStringLiteral("95") << QByteArray();
}

// Compares the start-up messages as a list, so their number and order count as well as their text.
// The controls are checked before the load, while they still show what start-up put there.
void StartupTest::startupSurvives() {
    QFETCH(bool, fileExists);
    QFETCH(bool, maskFileExists);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, messages);
    QFETCH(int, language);
    QFETCH(QString, scale);
    QFETCH(QString, offset);
    QFETCH(QString, axisRepeat);
    QFETCH(QByteArray, kept);
    if (fileExists) WriteSettings(file);
    if (maskFileExists) WriteMaskFile(EmptyMaskFile());
    FormHarness h;
    TForm1& w = h.Start('.');
    QCOMPARE(h.startupMessages, messages);
    QCOMPARE(Control<RadioGroup>(w, "RadioGroup1")->ItemIndex(), language);
    QCOMPARE(Control<QLineEdit>(w, "Edit1")->text(), scale);
    QCOMPARE(Control<QLineEdit>(w, "Edit5")->text(), offset);
    QCOMPARE(Control<QLineEdit>(w, "Edit22")->text(), axisRepeat);
    // Still usable: a file loads, and the window closes with a full settings file.
    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    QCOMPARE(h.messages, QStringList());
    QVERIFY(Control<RadioGroup>(w, "RadioGroup2")->isEnabled());
    h.Close();
    // Twelve line ends mean twelve rows, even when the file read at start-up had eleven rows or
    // none.
    QCOMPARE(ReadSettingsFile().count("\r\n"), 12);
    // The dot after TXT keeps the settings file itself out of the listing. Any further renamed
    // copy would appear and fail the comparison.
    const QStringList keptFiles =
        QDir(ConfigDir()).entryList({QStringLiteral("Posledni.TXT.*")}, QDir::Files);
    QCOMPARE(keptFiles,
             kept.isNull() ? QStringList() : QStringList{QStringLiteral("Posledni.TXT.unreadable")});
    // Only a null array means that nothing was kept. The contents are compared byte for byte, so
    // the NUL row also proves that the file was renamed and not rewritten.
    if (!kept.isNull()) {
        QFile keptFile(SettingsFile() + QStringLiteral(".unreadable"));
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), kept);
    }
}

void StartupTest::turnedAxesFromTheSettings_data() {
    QTest::addColumn<QByteArray>("row4");
    QTest::addColumn<bool>("checked");
    QTest::newRow("-1") << QByteArray("-1") << true;
    QTest::newRow("True") << QByteArray("True") << true;
    QTest::newRow("0") << QByteArray("0") << false;
}

// Only row 4 varies; the other rows are whole numbers, so the decimal separator has no influence
// here.
void StartupTest::turnedAxesFromTheSettings() {
    QFETCH(QByteArray, row4);
    QFETCH(bool, checked);
    WriteSettings("0\r\n1\r\n1\r\n20\r\n" + row4 + "\r\n0\r\n0\r\n1\r\n90\r\n1\r\n100\r\n90\r\n");
    FormHarness h;
    TForm1& w = h.Start();
    QCOMPARE(Control<QCheckBox>(w, "CheckBox2")->isChecked(), checked);
    // Ticked, the box's handler has enabled the offsets; unticked, they stay usable until the
    // box is first clicked.
    QVERIFY(Control<QLineEdit>(w, "Edit5")->isEnabled());
    QVERIFY(Control<QLineEdit>(w, "Edit6")->isEnabled());
    // The click reverses the state from the file: a box that started ticked is now unticked and
    // disables both offsets, and one that started unticked enables them.
    QTest::mouseClick(Control<QCheckBox>(w, "CheckBox2"), Qt::LeftButton);
    QCOMPARE(Control<QLineEdit>(w, "Edit5")->isEnabled(), !checked);
    QCOMPARE(Control<QLineEdit>(w, "Edit6")->isEnabled(), !checked);
    h.Close();
    // The saved value follows the state after the click, so -1 or True comes back as 0, and 0
    // comes back as -1. Splitting at LF leaves the CR on each row, hence the \r in the expected
    // bytes.
    QCOMPARE(ReadSettingsFile().split('\n').value(4), checked ? QByteArray("0\r") : QByteArray("-1\r"));
}

void StartupTest::sedimentationConstantsEveryStart() {
    for (char sep : {',', '.'}) {
        // init has run only once for this function, so the second separator needs its own clean
        // directory.
        CleanConfig();
        FormHarness h;
        TForm1& w = h.Start(sep);
        const QString expected =
            sep == ',' ? QStringLiteral("1,5E-6|145,65|200") : QStringLiteral("1.5E-6|145.65|200");
        // Joining the three texts with a bar lets one comparison cover them all and shows the full
        // set when it fails.
        QCOMPARE(Control<QLineEdit>(w, "Edit25")->text() + u'|' + Control<QLineEdit>(w, "Edit26")->text() + u'|' + Control<QLineEdit>(w, "Edit27")->text(), expected);
    }
}

void StartupTest::withoutLanguageTable() {
    // No table on disk: the program speaks from the table it was built with, without a word
    // about the missing file.
    FormHarness h(false);
    TForm1& w = h.Start();
    // Other start-up messages are allowed; only one that names the table file fails the test.
    for (const QString& m : h.startupMessages)
        QVERIFY2(!m.contains(QStringLiteral("Jazyk.xls")), qPrintable(m));
    QCOMPARE(Control<QPushButton>(w, "Button1")->text(), QStringLiteral("Načíst soubor"));
    QCOMPARE(Control<RadioGroup>(w, "RadioGroup1")->title(), QStringLiteral("Jazyk"));
    QCOMPARE(Control<QCheckBox>(w, "FCB0")->text(), QStringLiteral("Min délka trajektorie"));
    const QString file = h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories());
    h.ClickLoad(file);
    // Item 2 switches from Czech to English after the load, so the built-in table must supply a
    // second language and the count already on screen must be rewritten. The file name has to stay
    // in the title.
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(Control<QPushButton>(w, "Button1")->text(), QStringLiteral("Load file"));
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("t.txt")));
    QCOMPARE(Control<QLabel>(w, "Label21")->text(), QStringLiteral("Trajectories = 5"));
}

QTEST_MAIN(StartupTest)
#include "form_startup_test.moc"
