// The window in each of its languages: every caption in the language chosen, the layout whole at
// the start size, and the smoothed and radial tables that keep an earlier scale saying so.

#include "form_harness.h"

#include <QComboBox>
#include <QFile>
#include <QMainWindow>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

#include <array>

using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

constexpr int kPlaceholder = -2;

// A control's text: its caption (item -1), an item of its list or radio group, or the text of a
// list with no choice.
struct Caption {
    const char* control;
    int item;
    std::array<const char*, 3> text; // Czech, Italian, English
};

// The texts of the panels once a file is loaded, the mask editor and the correlation panel
// open.
const Caption kCaptions[] = {
    {"RadioGroup3", -1, {"Veličina Y", "Grandezza Y", "Quantity Y"}},
    {"Button12", -1, {"3D zobrazení", "Vista 3D", "3D view"}},
    {"Panel3", -1, {"3D zobrazení", "Vista 3D", "3D view"}},
    {"Button7", -1, {"Vyhlazování", "Smussamento", "Smoothing"}},
    {"Panel7", -1, {"Vyhlazování", "Smussamento", "Smoothing"}},
    {"RadioGroup5", -1, {"Vyhlazování", "Smussamento", "Smoothing"}},
    {"RadioGroup5_item0", -1, {"Nic", "Nessuno", "Nothing"}},
    {"Label28", -1, {"Délka (tvar 2n+1)", "Lunghezza (forma 2n+1)", "Length(form 2n+1)"}},
    {"Label29", -1, {"počet průchodů", "numero di iterazioni", "number of iterations"}},
    {"Label36", -1, {"střed", "centro", "centre"}},
    {"Button30", -1,
     {"Radiální souř.: (x,y) - >(r,fi)", "Coord. radiali: (x,y) - >(r,fi)", "Radial coord.: (x,y) - >(r,fi)"}},
    {"GroupBox1", -1, {"Poloměry sedimentovaných č.", "Raggi delle p. sedimentate", "Radii of sedimented p."}},
    {"Label31", -1, {"ró helia", "rho dell'elio", "ro of helium"}},
    {"Label32", -1, {"ró částic", "rho delle particelle", "ro of particles"}},
    {"Button9", -1, {"Nahradit a3D za R", "Sostituisci a3D con R", "Replace a3D by R"}},
    {"RadioGroup2", 13, {"křivost", "curvatura", "curvature"}},
    {"RadioGroup2", 14, {"NN / délka", "NN / lunghezza", "NN / length"}},
    {"RadioGroup2", 15, {"NS / délka", "NS / lunghezza", "NS / length"}},
    {"RadioGroup2", 28, {"chyba křivosti", "errore curvatura", "error curvature"}},
    {"RadioGroup3", 13, {"křivost", "curvatura", "curvature"}},
    {"ComboBox3", 28, {"chyba křivosti", "errore curvatura", "error curvature"}},
    {"ComboBox4", 0, {"NN / délka", "NN / lunghezza", "NN / length"}},
    {"Label16", -1, {"NS / délka", "NS / lunghezza", "NS / length"}},
    {"FCB6", -1, {"Maska", "Maschera", "Mask"}},
    {"FCB7", -1, {"Přímka", "Linea retta", "Straight line"}},
    {"CheckBox5", -1, {"ukázat", "vedi", "see"}},
    {"FCB8", -1, {"Hustota pixelů", "Densità dei pixel", "Density of pixels"}},
    {"Label25", -1, {"Velikost testovacího čtverce", "Lato del quadrato di prova", "Size of testsquare"}},
    {"Label26", -1, {"Bodů na čtverec", "Punti per quadrato", "Points per square"}},
    {"FCB9", -1, {"x=x nebo y=y", "x=x o y=y", "x=x or y=y"}},
    {"ComboBox5", kPlaceholder, {"Vyberte", "Seleziona", "Select"}},
    {"GroupBox2", -1, {"Bod0", "Forma 0", "Shape 0"}},
    {"ComboBox7", 0, {"Trojúhelník", "Triangolo", "Triangle"}},
    {"ComboBox7", 1, {"Elipsa", "Ellisse", "Ellipse"}},
    {"RadioGroup4", -1, {"Vztah", "Relazione", "Relation"}},
    {"Button18", -1, {"Smazat", "Elimina", "Delete"}},
    {"Button24", -1, {"Nový", "Nuovo", "New"}},
    {"GroupBox3", -1, {"Vybráno: 0", "Selezionati: 0", "Selected: 0"}},
    {"Button27", -1, {"° Otoč!", "° Ruota!", "° Rotate!"}},
    {"Button15", -1, {"Editor masek", "Maschere", "Mask editor"}},
    {"Panel6", -1, {"Editor masek", "Maschere", "Mask editor"}},
    {"CheckBox7", -1, {"Vyhlazené", "Smussati", "Smoothed"}},
    {"CheckBox9", -1, {"Radiální souř.", "Coord. radiali", "Radial coord."}},
    {"CheckBox10", -1, {"Radiální souř.", "Coord. radiali", "Radial coord."}},
    {"CheckBox8", -1, {"Vyhlazené (Y)", "Smussati (Y)", "Smoothed (Y)"}},
};

QString TextOf(QWidget& window, const Caption& c) {
    QWidget* w = Widget(window, c.control);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return c.item == kPlaceholder ? combo->placeholderText() : combo->itemText(c.item);
    if (auto* group = qobject_cast<RadioGroup*>(w); group && c.item >= 0) return group->ItemText(c.item);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* d = qobject_cast<QDockWidget*>(w)) return d->windowTitle();
    return QStringLiteral("(no text)");
}

// Every text the window and its panels show: captions, titles, the items of lists and radio
// groups, and the texts of lists with no choice.
QStringList AllTexts(QWidget& window) {
    QStringList texts;
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        texts << b->text();
    for (const QLabel* l : window.findChildren<QLabel*>())
        texts << l->text();
    for (const QGroupBox* g : window.findChildren<QGroupBox*>())
        texts << g->title();
    for (const QDockWidget* d : window.findChildren<QDockWidget*>())
        texts << d->windowTitle();
    for (const QComboBox* c : window.findChildren<QComboBox*>()) {
        texts << c->placeholderText();
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    }
    return texts;
}

void Click(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// The sample loaded in the language the window starts in.
LoadSteps InCzech() {
    LoadSteps steps;
    steps.english = false;
    return steps;
}

void ChooseLanguage(TForm1& w, int language) {
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), language);
}

} // namespace

class FitTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { CleanConfig(); }
    void cleanupTestCase() { CleanConfig(); }

    void everyCaptionInTheLanguageChosen();
    void exportsKeepTheirNames();
    void layoutFitsAtTheStartSize_data();
    void layoutFitsAtTheStartSize();
    void tablesOfAnEarlierScaleSaySo();
};

void FitTest::everyCaptionInTheLanguageChosen() {
    LoadedWindow f(InCzech());
    Click(Control<QPushButton>(f.w, "Button11"));
    Click(Control<QPushButton>(f.w, "Button15"));
    // The languages in turn, and back to the first: a switch leaves nothing of the one before.
    for (int language : {2, 0, 1, 2, 0}) {
        ChooseLanguage(f.w, language);
        for (const Caption& c : kCaptions) {
            const QString shown = TextOf(f.w, c);
            const QString name = QString::fromLatin1(c.control) + u' ' + QString::number(c.item);
            QVERIFY2(shown == QString::fromUtf8(c.text[static_cast<std::size_t>(language)]),
                     qPrintable(name + QStringLiteral(" shows ") + shown));
        }
        // Nowhere a text of the table that belongs to another language only.
        QStringList own;
        for (const Caption& c : kCaptions)
            own << QString::fromUtf8(c.text[static_cast<std::size_t>(language)]);
        const QStringList shown = AllTexts(f.w);
        for (const Caption& c : kCaptions) {
            for (int other = 0; other < 3; ++other) {
                const QString text = QString::fromUtf8(c.text[static_cast<std::size_t>(other)]);
                if (other == language || own.contains(text)) continue;
                QVERIFY2(!shown.contains(text), qPrintable(text + QStringLiteral(" in language ") +
                                                           QString::number(language)));
            }
        }
        // The covariance follows the language too.
        const QString covariance = Control<QLabel>(f.w, "Label19")->text();
        QVERIFY2(covariance.startsWith(language == 0 ? QStringLiteral("kov = ") : QStringLiteral("cov = ")),
                 qPrintable(covariance));
    }
}

void FitTest::exportsKeepTheirNames() {
    // In English the window shows "curvature"; the value pairs' header and the summary's file
    // keep "krivost".
    LoadedWindow f;
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup2"), 13);
    QCOMPARE(Control<RadioGroup>(f.w, "RadioGroup2")->ChosenText(), QStringLiteral("curvature"));
    Click(Control<QPushButton>(f.w, "Button8"));
    QVERIFY(QFile::exists(QStringLiteral("krivost.xls")));
    QVERIFY(!QFile::exists(QStringLiteral("curvature.xls")));
}

void FitTest::layoutFitsAtTheStartSize_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("Czech") << 0;
    QTest::newRow("Italian") << 1;
    QTest::newRow("English") << 2;
}

void FitTest::layoutFitsAtTheStartSize() {
    QFETCH(int, language);
    LoadedWindow f(InCzech());
    ChooseLanguage(f.w, language);
    QCOMPARE(f.w.size(), QSize(1027, 676));
    QVERIFY(QTest::qWaitForWindowExposed(&f.w));
    auto* scroll = Control<QScrollArea>(f.w, "MainScroll");
    // The dock gives up its room once the window system has passed the new sizes on.
    const auto fits = [scroll] {
        const QSize needed = scroll->widget()->minimumSizeHint();
        return needed.width() <= scroll->viewport()->width() && needed.height() <= scroll->viewport()->height() &&
               !scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible();
    };
    QTRY_VERIFY2(fits(), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                        .arg(scroll->widget()->minimumSizeHint().width())
                                        .arg(scroll->widget()->minimumSizeHint().height())
                                        .arg(scroll->viewport()->width())
                                        .arg(scroll->viewport()->height())));
    for (QPushButton* b : scroll->widget()->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&f.w)) continue;
        QVERIFY2(b->sizeHint().width() <= b->width(),
                 qPrintable(b->objectName() + u' ' + b->text() + u' ' + QString::number(b->sizeHint().width()) +
                            u'>' + QString::number(b->width())));
    }
}

void FitTest::tablesOfAnEarlierScaleSaySo() {
    LoadedWindow f;
    auto* smoothed = Control<QCheckBox>(f.w, "CheckBox7");
    auto* radial = Control<QCheckBox>(f.w, "CheckBox9");
    const auto enter = [&f](const char* edit, const char* text) {
        TypeInto(Control<QLineEdit>(f.w, edit), QString::fromLatin1(text));
        PressEnter(Control<QLineEdit>(f.w, edit));
    };
    Click(Control<QPushButton>(f.w, "Button7"));
    Click(Control<QRadioButton>(f.w, "RadioGroup5_item0"));
    Click(Control<QPushButton>(f.w, "Button6"));
    Click(Control<QPushButton>(f.w, "Button30"));
    QCOMPARE(smoothed->text(), QStringLiteral("Smoothed"));
    QCOMPARE(radial->text(), QStringLiteral("Radial coord."));

    // A new scale: both tables are of the earlier one.
    enter("Edit1", "2");
    QCOMPARE(smoothed->text(), QStringLiteral("Smoothed (earlier)"));
    QCOMPARE(radial->text(), QStringLiteral("Radial coord. (earlier)"));
    // Still room for them beside the export buttons.
    const auto* scroll = Control<QScrollArea>(f.w, "MainScroll");
    QVERIFY(scroll->widget()->minimumSizeHint().width() <= scroll->viewport()->width());
    f.w.statusBar()->clearMessage();
    Click(smoothed);
    QVERIFY(smoothed->isChecked());
    QVERIFY2(f.w.statusBar()->currentMessage().contains(QStringLiteral("earlier scale")),
             qPrintable(f.w.statusBar()->currentMessage()));
    // The suffix follows the language.
    ChooseLanguage(f.w, 1);
    QCOMPARE(smoothed->text(), QStringLiteral("Smussati (prec.)"));
    ChooseLanguage(f.w, 2);

    // Smoothed again at the new scale: only the radial table is of the earlier one; a new time
    // step makes both earlier again.
    Click(Control<QPushButton>(f.w, "Button7"));
    Click(Control<QPushButton>(f.w, "Button6"));
    QCOMPARE(smoothed->text(), QStringLiteral("Smoothed"));
    QCOMPARE(radial->text(), QStringLiteral("Radial coord. (earlier)"));
    enter("Edit2", "0.5");
    QCOMPARE(smoothed->text(), QStringLiteral("Smoothed (earlier)"));

    // A new file drops both tables, and what was said of them.
    f.h.ClickLoad(f.source);
    QCOMPARE(smoothed->text(), QStringLiteral("Smoothed"));
    QCOMPARE(radial->text(), QStringLiteral("Radial coord."));
}

QTEST_MAIN(FitTest)
#include "form_fit_test.moc"
