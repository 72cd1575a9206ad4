// The language table on the window: captions per language, switching at run time.

#include "form_harness.h"

#include "pathscope/widgets/radio_group.h"
#include "pathscope/select/ui/filter_panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// Every caption the window shows, with the control's name, for comparing two states.
QStringList Captions(const TForm1& w) {
    QStringList texts;
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        texts << b->objectName() + u'=' + b->text();
    for (const QLabel* l : w.findChildren<QLabel*>())
        texts << l->objectName() + u'=' + l->text();
    for (const QGroupBox* g : w.findChildren<QGroupBox*>())
        texts << g->objectName() + u'=' + g->title();
    texts << w.windowTitle();
    return texts;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { CleanConfig(); }
    void cleanupTestCase() { CleanConfig(); }

    void captionsPerLanguage_data();
    void captionsPerLanguage();
    void switchingBackGivesTheSameCaptions();
    void valueRangeChooserKeepsItsChoice();
    void aTableThatCannotServeWhole_data();
    void aTableThatCannotServeWhole();
};

void LanguageTest::captionsPerLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("button1");
    QTest::addColumn<QString>("fcb0");
    QTest::addColumn<QString>("item22"); // "ax" after the error prefix
    QTest::addColumn<QString>("item27"); // "dst" after the error prefix
    QTest::addColumn<QString>("item6");
    QTest::newRow("Czech") << 0 << QStringLiteral("Načíst soubor") << QStringLiteral("Min délka trajektorie")
                           << QStringLiteral("chyba ax") << QStringLiteral("chyba dst")
                           << QStringLiteral("úhel(v)");
    QTest::newRow("Italian") << 1 << QStringLiteral("Apri file") << QStringLiteral("Lunghezza minima")
                             << QStringLiteral("errore ax") << QStringLiteral("errore dst")
                             << QStringLiteral("angolo(v)");
    QTest::newRow("English") << 2 << QStringLiteral("Load file") << QStringLiteral("Minimum length")
                             << QStringLiteral("error ax") << QStringLiteral("error dst")
                             << QStringLiteral("angle(v)");
}

void LanguageTest::captionsPerLanguage() {
    QFETCH(int, language);
    QFETCH(QString, button1);
    QFETCH(QString, fcb0);
    QFETCH(QString, item22);
    QFETCH(QString, item27);
    QFETCH(QString, item6);
    FormHarness h;
    TForm1& w = h.Start();
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), language);
    QCOMPARE(w.Texts().LanguageIndex, language);
    QCOMPARE(Control<QPushButton>(w, "Button1")->text(), button1);
    QCOMPARE(Control<QCheckBox>(w, "FCB0")->text(), fcb0);
    QCOMPARE(Control<RadioGroup>(w, "RadioGroup2")->ItemText(22), item22);
    QCOMPARE(Control<RadioGroup>(w, "RadioGroup2")->ItemText(27), item27);
    QCOMPARE(Control<RadioGroup>(w, "RadioGroup2")->ItemText(6), item6);
    // Items the table does not translate keep the form's names.
    QCOMPARE(Control<RadioGroup>(w, "RadioGroup2")->ItemText(10), QStringLiteral("abs(a)@3D"));
    QCOMPARE(Control<QPushButton>(w, "Button4")->text(), Control<QPushButton>(w, "Button8")->text());
    // The value-range chooser lists the same names.
    QCOMPARE(Control<QComboBox>(w, "ComboBox3")->itemText(22), item22);
    // The caption is the table's text and the file last chosen (none yet).
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("Pathscope")));
    QVERIFY(w.windowTitle().endsWith(u' '));
}

void LanguageTest::switchingBackGivesTheSameCaptions() {
    FormHarness h;
    TForm1& w = h.Start();
    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    const QStringList english = Captions(w);
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 0);
    const QStringList czech = Captions(w);
    QVERIFY(czech != english);
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    QCOMPARE(Captions(w), english);
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 0);
    QCOMPARE(Captions(w), czech);
    // The quantity chosen stays chosen through the renaming.
    QCOMPARE(Control<RadioGroup>(w, "RadioGroup2")->ItemIndex(), 0);
    QCOMPARE(h.messages, QStringList());
}

void LanguageTest::valueRangeChooserKeepsItsChoice() {
    FormHarness h;
    TForm1& w = h.Start();
    QComboBox* c = Control<QComboBox>(w, "ComboBox3");
    QCOMPARE(c->currentIndex(), -1);
    QCOMPARE(c->placeholderText(), QStringLiteral("Vyberte"));
    c->setCurrentIndex(3);
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 1);
    // Renamed, still chosen: the range criterion tests what the panel shows.
    QCOMPARE(c->currentIndex(), 3);
    QCOMPARE(c->currentText(), Control<RadioGroup>(w, "RadioGroup2")->ItemText(3));
    QCOMPARE(c->count(), 29);
}

void LanguageTest::aTableThatCannotServeWhole_data() {
    QTest::addColumn<QByteArray>("table"); // "Jazyk.xls" in the working folder
    QTest::addColumn<QString>("message");  // the one message of the start
    QTest::addColumn<QString>("title");    // the window's caption; empty: the built-in table's
    QFile shippedFile(QStringLiteral(LAB_SOURCE_DIR "/pathscope/app/Jazyk.xls"));
    QVERIFY(shippedFile.open(QIODevice::ReadOnly));
    const QByteArray shipped = shippedFile.readAll();
    const QString rows = QString::number(shipped.count("\r\n"));
    // In Czech, the language of a first start.
    const QString builtIn =
        QStringLiteral("\nChybějící texty pocházejí z jazykové tabulky vestavěné v programu.");
    QByteArray first40;
    for (const QByteArray& line : shipped.split('\n').mid(0, 40))
        first40 += line + '\n';
    QTest::newRow("the first 40 rows") << first40
                                       << QStringLiteral("Jazyková tabulka \"Jazyk.xls\" má 40 z ") + rows +
                                              QStringLiteral(" řádků.") + builtIn
                                       << QString();
    // The rows it has are its own; the others come from the built-in table.
    QTest::newRow("three rows of its own")
        << QByteArray("Okno\tFinestra\tWindow\r\nJazyk\tLingua\tLanguage\r\nČesky\tCeco\tCzech\r\n")
        << QStringLiteral("Jazyková tabulka \"Jazyk.xls\" má 3 z ") + rows + QStringLiteral(" řádků.") +
               builtIn
        << QStringLiteral("Okno ");
    QTest::newRow("empty") << QByteArray("")
                           << QStringLiteral("Jazyková tabulka \"Jazyk.xls\" je prázdná.") + builtIn
                           << QString();
    QByteArray withNul = shipped;
    withNul[10] = '\0';
    QTest::newRow("a NUL byte")
        << withNul
        << QStringLiteral("Soubor \"Jazyk.xls\" není textová tabulka (nulový bajt na pozici 10)") + builtIn
        << QString();
}

void LanguageTest::aTableThatCannotServeWhole() {
    QFETCH(QByteArray, table);
    QFETCH(QString, message);
    QFETCH(QString, title);
    // The captions of the table that ships with the program.
    QStringList full;
    {
        FormHarness reference;
        full = Captions(reference.Start());
    }
    CleanConfig();
    const QString fullTitle = full.takeLast();

    FormHarness h;
    QFile::remove(h.languageFile());
    QFile f(h.languageFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(table);
    f.close();
    TForm1& w = h.Start();
    QCOMPARE(h.startupMessages, QStringList{message});
    QStringList captions = Captions(w);
    QCOMPARE(captions.takeLast(), title.isEmpty() ? fullTitle : title);
    QCOMPARE(captions, full);
    // Every language has its texts: no message of a missing row later either.
    h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(Control<QPushButton>(w, "Button1")->text(), QStringLiteral("Load file"));
    QCOMPARE(Control<QLabel>(w, "Label21")->text(), QStringLiteral("Trajectories = 5"));
}

QTEST_MAIN(LanguageTest)
#include "form_language_test.moc"
