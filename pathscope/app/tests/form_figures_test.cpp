// "Save figure…" on the window's pictures: its texts in the language in force, the figure of
// the histogram as shown written where the dialog says, the folder kept for the next figure,
// and failures shown.

#include "form_harness.h"

#include "pathscope/widgets/image_box.h"
#include "pathscope/widgets/radio_group.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// A window with the three-trajectory file loaded, in the language given, 4 bins.
struct LoadedForm {
    // Declared before w on purpose: members are initialised in the order of declaration, and w is
    // bound to what h.Start() returns. Swapped, w would call into a harness not yet built.
    FormHarness h;
    TForm1& w;
    // The number is the item of RadioGroup1: 0 Czech, 1 Italian, 2 English. The default is English
    // because most tests here compare English texts.
    explicit LoadedForm(int language = 2) : w(h.Start()) {
        ClickItem(Control<RadioGroup>(w, "RadioGroup1"), language);
        h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
        TypeInto(Control<QLineEdit>(w, "Edit3"), QStringLiteral("4"));
        PressEnter(Control<QLineEdit>(w, "Edit3"));
    }
    // Looked up by name at each call and meant for the histogram alone; the tests of the other
    // pictures look up their own actions.
    QAction* SaveFigure() { return Control<QAction>(w, "Image1SaveFigure"); }
};

// Answers the dialog: the type, then the file the chooser gives.
std::function<bool(SaveFigureDialog&)> Answer(const char* type, const QString& file,
                                              QString* folderShown = nullptr) {
    // Captured by copy, since the function runs long after Answer has returned. Only pointers are
    // copied for type and folderShown, so both must outlive the dialog: a literal for the one, a
    // local of the test for the other. The folder is read before the save, so it is the one the
    // dialog started with.
    return [=](SaveFigureDialog& d) {
        if (folderShown) *folderShown = d.Folder();
        auto* types = d.findChild<QComboBox*>(QStringLiteral("FigureType"));
        // findText gives -1 for a type the dialog does not offer, which leaves the list with no
        // choice instead of picking another type.
        types->setCurrentIndex(types->findText(QString::fromLatin1(type)));
        // Must be set before the click on FigureSave, which is what asks for the file.
        d.SetFileChooser([=](const QString&, const QString&) { return file; });
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("FigureSave")), Qt::LeftButton);
        // Read straight after the click, so the answer is true only if the click itself accepted
        // the dialog.
        return d.result() == QDialog::Accepted;
    };
}

// A file that cannot be opened reads as empty, so a missing figure fails at the first check of
// what it must contain.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class FiguresTest : public QObject {
    Q_OBJECT
  private slots:
    // In test mode Qt's standard paths point to folders of their own, away from the user's
    // settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before each test and again before each data row, so the rows do not build
    // on one another.
    void init() { CleanConfig(); }
    void cleanupTestCase() { CleanConfig(); }

    void theRightButtonOpensTheMenu_data();
    void theRightButtonOpensTheMenu();
    void menuTextFollowsTheLanguage_data();
    void menuTextFollowsTheLanguage();
    void theHistogramAsShownWithItsCaptions();
    void theCorrelationPlotAsShown();
    void theMaskPictureInMicrometres();
    void aDraggedPictureOpensItsMenuOnARightClick_data();
    void aDraggedPictureOpensItsMenuOnARightClick();
    void the3DViewAsShownAtTheAskedSize();
    void the3DFigureAtTheViewsSizeIsTheViewOnScreen();
    void theDialogSpeaksTheLanguageAndKnowsThePicturesSize();
    void theNextFigureStartsInTheLastFolderAndType();
    void cancelWritesNothing();
    void aFailedSaveIsShown();
    void nothingToSaveBeforeAFile();
};

void FiguresTest::theRightButtonOpensTheMenu_data() {
    QTest::addColumn<bool>("loaded");
    QTest::newRow("with a file: Save figure offered") << true;
    QTest::newRow("before a file: nothing to save") << false;
}

void FiguresTest::theRightButtonOpensTheMenu() {
    QFETCH(bool, loaded);
    FormHarness h;
    TForm1& w = h.Start();
    ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    if (loaded) h.ClickLoad(h.WriteFile(QStringLiteral("t.txt"), ThreeTrajectories()));
    QStringList items;
    bool enabled = false;
    // The menu waits for the user: read it, then close it.
    QTimer::singleShot(0, &w, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) {
                items << a->text();
                // Keeps the state of the last action; the test then requires that there is just
                // one, so it is that one's state.
                enabled = a->isEnabled();
            }
            // Without this the menu would stay open and the event sent below would not return.
            menu->close();
        }
    });
    const QPoint at(100, 100);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Control<ImageBox>(w, "Image1")->mapToGlobal(at));
    // Returns only once the menu has closed. The timer is set beforehand because it has to fire
    // while the menu is open; items and enabled are therefore filled when they are compared.
    QApplication::sendEvent(Control<ImageBox>(w, "Image1"), &event);
    QCOMPARE(items, QStringList{QStringLiteral("Save figure…")});
    // Before a file the menu still opens with its one item, but disabled.
    QCOMPARE(enabled, loaded);
}

void FiguresTest::menuTextFollowsTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Czech") << 0 << QStringLiteral("Uložit obrázek…");
    QTest::newRow("Italian") << 1 << QStringLiteral("Salva figura…");
    QTest::newRow("English") << 2 << QStringLiteral("Save figure…");
}

void FiguresTest::menuTextFollowsTheLanguage() {
    QFETCH(int, language);
    QFETCH(QString, text);
    LoadedForm f(language);
    QCOMPARE(f.SaveFigure()->text(), text);
    QVERIFY(Control<ImageBox>(f.w, "Image1")->actions().contains(f.SaveFigure()));
}

void FiguresTest::theHistogramAsShownWithItsCaptions() {
    LoadedForm f;
    QTemporaryDir out;
    // The name is given without a suffix and the figure is read back as hist.svg, so the type
    // chosen must supply the ending.
    f.h.figureDialog = Answer("SVG", out.filePath(QStringLiteral("hist")));
    f.SaveFigure()->trigger();
    // Compared before the file is read, so that a failed save shows its message in the test's
    // output.
    QCOMPARE(f.h.messages, QStringList());
    const QByteArray svg = Read(out.filePath(QStringLiteral("hist.svg")));
    QVERIFY(svg.contains("<svg"));
    // The quantity chosen in RadioGroup2 with its unit along the bottom, the counts up the side.
    QVERIFY(svg.contains(QStringLiteral(">x (µm)</text>").toUtf8()));
    QVERIFY(svg.contains(">Count</text>"));
    // One silver bar per bin with a count, in the bars' fill.
    int filled = 0;
    // A bin with no count draws no bar: counts of 3, 0, 2 and 1 would give three fills, not four.
    for (const HistogramBin& b : f.w.Session().Histogram())
        filled += b.Count > 0;
    QCOMPARE(static_cast<int>(svg.count("fill=\"#c0c0c0\"")), filled);
}

void FiguresTest::theCorrelationPlotAsShown() {
    LoadedForm f;
    QTest::mouseClick(Control<QPushButton>(f.w, "Button11"), Qt::LeftButton);
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup3"), 1); // y against x
    auto* image3 = Control<ImageBox>(f.w, "Image3");
    auto* save = Control<QAction>(f.w, "Image3SaveFigure");
    QVERIFY(image3->actions().contains(save));
    QCOMPARE(save->text(), QStringLiteral("Save figure…"));
    QTemporaryDir out;
    QSize askedFor;
    // Capturing by reference is fine here, as the dialog is answered inside trigger(), while the
    // locals still live. The size offered is read first, then Answer does the rest.
    f.h.figureDialog = [&](SaveFigureDialog& d) {
        askedFor =
            QSize(static_cast<int>(d.findChild<QDoubleSpinBox*>(QStringLiteral("FigureWidth"))->value()),
                  static_cast<int>(d.findChild<QDoubleSpinBox*>(QStringLiteral("FigureHeight"))->value()));
        return Answer("SVG", out.filePath(QStringLiteral("corr")))(d);
    };
    save->trigger();
    QCOMPARE(f.h.messages, QStringList());
    // The size offered is four times the canvas on each side: 300 x 200 on screen would be offered
    // as 1200 x 800.
    QCOMPARE(askedFor, 4 * image3->Canvas().size());
    const QByteArray svg = Read(out.filePath(QStringLiteral("corr.svg")));
    // The shading is the one image; the quantities of RadioGroup2 and RadioGroup3 are the captions.
    QCOMPARE(static_cast<int>(svg.count("<image")), 1);
    QVERIFY(svg.contains(QStringLiteral(">x (µm)</text>").toUtf8()));
    QVERIFY(svg.contains(QStringLiteral(">y (µm)</text>").toUtf8()));
}

void FiguresTest::theMaskPictureInMicrometres() {
    LoadedForm f;
    // Opens the mask editor, whose picture is Image4.
    QTest::mouseClick(Control<QPushButton>(f.w, "Button15"), Qt::LeftButton);
    auto* save = Control<QAction>(f.w, "Image4SaveFigure");
    QVERIFY(Control<QWidget>(f.w, "Image4")->actions().contains(save));
    QTemporaryDir out;
    f.h.figureDialog = Answer("PDF", out.filePath(QStringLiteral("masks")));
    save->trigger();
    QCOMPARE(f.h.messages, QStringList());
    QVERIFY(Read(out.filePath(QStringLiteral("masks.pdf"))).startsWith("%PDF"));
    // The same base name with another type must give a second file, masks.svg, beside masks.pdf.
    f.h.figureDialog = Answer("SVG", out.filePath(QStringLiteral("masks")));
    save->trigger();
    const QByteArray svg = Read(out.filePath(QStringLiteral("masks.svg")));
    // The trajectories as silver lines (no shape yet), micrometres on both axes.
    QVERIFY(svg.contains("stroke=\"#c0c0c0\""));
    // An empty file would pass this check too; the one before it rules that out.
    QVERIFY(!svg.contains("<image"));
    QVERIFY(svg.contains(QStringLiteral(">x (µm)</text>").toUtf8()));
    QVERIFY(svg.contains(QStringLiteral(">y (µm)</text>").toUtf8()));
}

void FiguresTest::aDraggedPictureOpensItsMenuOnARightClick_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<bool>("menu");
    // Must stay equal to the point where the test presses, or the rows "released where pressed"
    // would become drags.
    const QPoint pressedAt(100, 100);
    QTest::newRow("mask editor, released where pressed") << "Image4" << pressedAt << true;
    QTest::newRow("mask editor, a drag with the right button") << "Image4" << QPoint(160, 100) << false;
    QTest::newRow("3D view, released where pressed") << "Panel1" << pressedAt << true;
    QTest::newRow("3D view, a turn with the right button") << "Panel1" << QPoint(100, 160) << false;
}

void FiguresTest::aDraggedPictureOpensItsMenuOnARightClick() {
    QFETCH(QString, picture);
    QFETCH(QPoint, releasedAt);
    QFETCH(bool, menu);
    LoadedForm f;
    // The mask editor has to be opened first; the 3D view needs no click.
    if (picture == QStringLiteral("Image4")) QTest::mouseClick(Control<QPushButton>(f.w, "Button15"), Qt::LeftButton);
    auto* target = Control<QWidget>(f.w, picture.toLatin1().constData());
    QVERIFY(QTest::qWaitForWindowExposed(target));
    QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    // No menu at the press: the picture has the button until it comes up.
    QVERIFY(!QApplication::activePopupWidget());
    // The move comes before the release so that the picture sees a drag, 60 pixels in the rows
    // that expect no menu.
    QTest::mouseMove(target, releasedAt);
    QTest::mouseRelease(target, Qt::RightButton, Qt::NoModifier, releasedAt);
    QStringList items;
    // Set after the release, unlike in theRightButtonOpensTheMenu: here the release returns first,
    // and the menu is read and closed while the wait below runs the event loop.
    QTimer::singleShot(0, &f.w, [&] {
        if (auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : shown->actions())
                items << a->text();
            shown->close();
        }
    });
    // Also gives an unwanted menu the time to appear, so the rows without one prove something.
    QTest::qWait(50);
    QCOMPARE(items.isEmpty(), !menu);
    if (menu) QCOMPARE(items, QStringList{QStringLiteral("Save figure…")});
}

void FiguresTest::the3DViewAsShownAtTheAskedSize() {
    LoadedForm f;
    auto* view = Control<QWidget>(f.w, "Panel1");
    QVERIFY(QTest::qWaitForWindowExposed(view));
    auto* save = Control<QAction>(f.w, "Panel1SaveFigure");
    QVERIFY(view->actions().contains(save));
    QTemporaryDir out;
    int types = 0;
    double width = 0;
    f.h.figureDialog = [&](SaveFigureDialog& d) {
        auto* type = d.findChild<QComboBox*>(QStringLiteral("FigureType"));
        types = type->count();
        // Read before it is overwritten below, to check the size first offered.
        width = d.findChild<QDoubleSpinBox*>(QStringLiteral("FigureWidth"))->value();
        auto* w = d.findChild<QDoubleSpinBox*>(QStringLiteral("FigureWidth"));
        auto* h = d.findChild<QDoubleSpinBox*>(QStringLiteral("FigureHeight"));
        w->setValue(640);
        h->setValue(480);
        return Answer("PNG", out.filePath(QStringLiteral("view")))(d);
    };
    save->trigger();
    QCOMPARE(f.h.messages, QStringList());
    QCOMPARE(types, 1); // an image: PNG alone
    QCOMPARE(width, 4.0 * view->width());
    QImage png;
    QVERIFY(png.load(out.filePath(QStringLiteral("view.png"))));
    // Both numbers are kept as typed, whatever the shape of the view.
    QCOMPARE(png.size(), QSize(640, 480));
    // White behind, the trajectories drawn over it.
    QCOMPARE(png.pixelColor(0, 0), QColor(255, 255, 255));
    int drawn = 0;
    // Every second row and column is enough to find a drawing: 320 x 240 pixels are looked at
    // instead of 640 x 480.
    for (int y = 0; y < png.height(); y += 2)
        for (int x = 0; x < png.width(); x += 2)
            drawn += png.pixelColor(x, y) != QColor(255, 255, 255);
    QVERIFY(drawn > 0);
}

namespace {

// The centre of the pixels that are not white: where the drawing lies in the picture.
QPointF InkCentre(const QImage& image) {
    // The mean column and row of the inked pixels: ink at (2, 4) and (4, 8) gives (3, 6). The
    // count is a double, so the centre keeps its fraction. A blank image gives (-1, -1), which no
    // drawing can.
    double x = 0, y = 0, n = 0;
    for (int r = 0; r < image.height(); ++r)
        for (int c = 0; c < image.width(); ++c)
            if (image.pixelColor(c, r) != QColor(255, 255, 255)) x += c, y += r, ++n;
    return n > 0 ? QPointF(x / n, y / n) : QPointF(-1, -1);
}

} // namespace

void FiguresTest::the3DFigureAtTheViewsSizeIsTheViewOnScreen() {
    LoadedForm f;
    f.h.ClickLoad(QStringLiteral(LAB_SOURCE_DIR "/data/sample_tracks.txt"));
    auto* view = Control<QOpenGLWidget>(f.w, "Panel1");
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // The figure is then asked for at just this size, so the two centres can be compared without
    // scaling.
    const QImage screen = view->grabFramebuffer();
    QTemporaryDir out;
    f.h.figureDialog = [&](SaveFigureDialog& d) {
        d.findChild<QDoubleSpinBox*>(QStringLiteral("FigureWidth"))->setValue(screen.width());
        d.findChild<QDoubleSpinBox*>(QStringLiteral("FigureHeight"))->setValue(screen.height());
        return Answer("PNG", out.filePath(QStringLiteral("view.png")))(d);
    };
    Control<QAction>(f.w, "Panel1SaveFigure")->trigger();
    QImage figure;
    QVERIFY(figure.load(out.filePath(QStringLiteral("view.png"))));
    QCOMPARE(figure.size(), screen.size());
    // The same scene the same way up: the drawing lies where it lies on screen (the figure's
    // smoothed edges move it by a fraction of a pixel at most).
    const QPointF a = InkCentre(screen), b = InkCentre(figure);
    // The first condition refuses a blank screen, since two blank images would have equal centres.
    // The distance is the sum of both offsets: (200.4, 150.2) against (200.9, 149.8) gives 0.9 and
    // passes, while a figure upside down would move a centre at row 100 of 300 to row 199.
    QVERIFY2(
        a.x() >= 0 && (a - b).manhattanLength() < 2,
        qPrintable(
            QStringLiteral("screen (%1, %2), figure (%3, %4)").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
}

void FiguresTest::theDialogSpeaksTheLanguageAndKnowsThePicturesSize() {
    LoadedForm f(0);
    QString title, unit;
    double width = 0;
    f.h.figureDialog = [&](SaveFigureDialog& d) {
        title = d.windowTitle();
        width = d.findChild<QDoubleSpinBox*>(QStringLiteral("FigureWidth"))->value();
        unit = d.findChild<QLabel*>(QStringLiteral("FigureUnit"))->text();
        // Answering false cancels the dialog once its texts and size are read.
        return false;
    };
    f.SaveFigure()->trigger();
    QCOMPARE(title, QStringLiteral("Uložit obrázek"));
    QCOMPARE(unit, QStringLiteral("pixelů"));
    QCOMPARE(width, 4.0 * Control<ImageBox>(f.w, "Image1")->ClientWidth());
}

void FiguresTest::theNextFigureStartsInTheLastFolderAndType() {
    LoadedForm f;
    QTemporaryDir out;
    // A folder apart from the track file's, so that the second dialog can only show it if the
    // first save was remembered.
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("figs")));
    const QString figs = QDir(out.path()).filePath(QStringLiteral("figs"));
    QString first, second;
    f.h.figureDialog = Answer("PNG", QDir(figs).filePath(QStringLiteral("a.png")), &first);
    // Canonical paths are compared below because a temporary folder may be reached through a link.
    f.SaveFigure()->trigger();
    // At first the folder of the track file.
    QCOMPARE(QDir(first).canonicalPath(), QFileInfo(f.w.OpenDialogFileName()).dir().canonicalPath());
    QImage png;
    QVERIFY(png.load(QDir(figs).filePath(QStringLiteral("a.png"))));
    // Answer leaves the size alone, so this is the size offered at first.
    QCOMPARE(png.size(), QSize(4 * Control<ImageBox>(f.w, "Image1")->ClientWidth(), 4 * Control<ImageBox>(f.w, "Image1")->ClientHeight()));
    f.h.figureDialog = Answer("PDF", QDir(figs).filePath(QStringLiteral("b")), &second);
    f.SaveFigure()->trigger();
    QCOMPARE(second, figs);
    QVERIFY(Read(QDir(figs).filePath(QStringLiteral("b.pdf"))).startsWith("%PDF"));
    // The type chosen last comes first the next time.
    QString type;
    f.h.figureDialog = [&](SaveFigureDialog& d) {
        type = d.findChild<QComboBox*>(QStringLiteral("FigureType"))->currentText();
        return false;
    };
    f.SaveFigure()->trigger();
    QCOMPARE(type, QStringLiteral("PDF"));
}

void FiguresTest::cancelWritesNothing() {
    LoadedForm f;
    const QStringList before = QDir(QFileInfo(f.w.OpenDialogFileName()).path()).entryList(QDir::Files);
    f.SaveFigure()->trigger();
    // Without this check the unchanged folder would prove nothing, as the dialog might not have
    // opened at all.
    QCOMPARE(f.h.figureDialogCalls, 1);
    QCOMPARE(f.h.messages, QStringList());
    QCOMPARE(QDir(QFileInfo(f.w.OpenDialogFileName()).path()).entryList(QDir::Files), before);
}

void FiguresTest::aFailedSaveIsShown() {
    LoadedForm f;
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("no such folder/h.svg"));
    f.h.figureDialog = Answer("SVG", path);
    f.SaveFigure()->trigger();
    // Checked first because front() needs a message to be there; a failed QCOMPARE leaves the
    // test.
    QCOMPARE(f.h.messages.size(), 1);
    QVERIFY2(
        f.h.messages.front().startsWith(QStringLiteral("Cannot create file \"") + path + QLatin1Char('"')),
        qPrintable(f.h.messages.front()));
}

void FiguresTest::nothingToSaveBeforeAFile() {
    // The bare harness is used because LoadedForm would load a file.
    FormHarness h;
    TForm1& w = h.Start();
    Control<QAction>(w, "Image1SaveFigure")->trigger();
    QCOMPARE(h.figureDialogCalls, 0);
}

// The test class has Q_OBJECT and is defined in this .cpp, so moc's output has to be included
// after it.
QTEST_MAIN(FiguresTest)
#include "form_figures_test.moc"
