// The mask file across runs and the mask editor in the window: the masks reach the selection
// the moment they are edited.

#include "form_harness.h"

#include "pathscope/masks/mask_file.h"
#include "pathscope/masks/ui/mask_editor_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

// English, a scale of 100 micrometres per pixel (the field is 1000..5500 x 2000..3000 um),
// the three-trajectory file loaded and the mask editor open.
struct EditorForm : LoadedWindow {
    EditorForm() : LoadedWindow({.scale = QStringLiteral("100")}) {
        QVERIFY(Control<QPushButton>(w, "Button15")->isEnabled());
        QTest::mouseClick(Control<QPushButton>(w, "Button15"), Qt::LeftButton);
        QVERIFY(Control<MaskEditorPanel>(w, "Panel6")->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(Control<MaskEditorPanel>(w, "Panel6")));
    }
    const TMaska& Mask(int m = 0) const { return w.Session().Masks()[static_cast<std::size_t>(m)]; }
    QWidget* Image4() { return Control<QWidget>(w, "Image4"); }
    void Click(const char* button) { QTest::mouseClick(Control<QAbstractButton>(w, button), Qt::LeftButton); }
    // Types the three points of the current shape and presses Enter.
    void SetPoints(std::initializer_list<const char*> texts) {
        const char* edits[] = {"Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18"};
        int i = 0;
        for (const char* t : texts)
            TypeInto(Control<QLineEdit>(w, edits[i++]), QString::fromLatin1(t));
        PressEnter(Control<QLineEdit>(w, "Edit18"));
    }
    // Criterion 6 on, inside mask 0.
    void SelectInsideMask() {
        QTest::mouseClick(Control<QPushButton>(w, "Button13"), Qt::LeftButton);
        // On its box: the caption is shorter than the check box.
        QCheckBox* fcb6 = Control<QCheckBox>(w, "FCB6");
        QTest::mouseClick(fcb6, Qt::LeftButton, {}, QPoint(8, fcb6->height() / 2));
    }
    QString SelectedTrajectories() { return Control<QLabel>(w, "Label22")->text(); }
    // A press, a move by `by` and the release, with the left button.
    void Drag(QPoint from, QPoint by) {
        QTest::mousePress(Image4(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(Image4(), from + by);
        QTest::mouseRelease(Image4(), Qt::LeftButton, Qt::NoModifier, from + by);
    }
    // The pixel of Image4 a point in micrometres is drawn at.
    QPoint PixelOf(double x, double y) {
        const DerivedMaxima& m = w.Session().Maxima();
        return {qRound(Control<MaskEditorPanel>(w, "Panel6")->PictureWidth() * x / m.maxX),
                qRound(Control<MaskEditorPanel>(w, "Panel6")->PictureHeight() * y / m.maxY)};
    }
};

} // namespace

class MasksTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { CleanConfig(); }
    void cleanupTestCase() { CleanConfig(); }

    void masksSurviveFromOneRunToTheNext();
    void startupMessages_data();
    void startupMessages();
    void aCloseWritesOnlyWhatCannotBeLost_data();
    void aCloseWritesOnlyWhatCannotBeLost();
    void aCloseThatCannotWriteTheMasksGoesOn();
    void editsReachTheSelectionAtOnce();
    void draggingAShapeMovesItsMask();
    void slotButtonsAndAFullMask();
    void undoGoesBackBeforeTheLastEdit_data();
    void undoGoesBackBeforeTheLastEdit();
    void ctrlZUndoesMaskEditsAndTyping();
    void coordinatesShowFromTheirStartAfterATurn();
};

void MasksTest::masksSurviveFromOneRunToTheNext() {
    {
        EditorForm f;
        QCOMPARE(f.h.startupMessages, QStringList());
        f.Click("Button24"); // "New": slot 0 in use
        f.SetPoints({"800", "1800", "1700", "1800", "800", "4000"});
        // Selected with the mouse inside it, the shape is selected again after the next start.
        QTest::mouseClick(f.Image4(), Qt::LeftButton, Qt::NoModifier, f.PixelOf(1000, 2400));
        QCOMPARE(Control<QGroupBox>(f.w, "GroupBox3")->title(), QStringLiteral("Selected: 1"));
        f.h.Close();
        QCOMPARE(f.h.messages, QStringList());
    }
    const QByteArray bytes = ReadMaskFile();
    QCOMPARE(bytes.size(), 360448);
    QCOMPARE(ReadSettingsFile().count("\r\n"), 12);
    FormHarness h;
    TForm1& w = h.Start();
    QCOMPARE(h.startupMessages, QStringList());
    const TMaska& mask = w.Session().Masks()[0];
    QCOMPARE(mask.LastShape, 0);
    QVERIFY(mask.shapes[0].active);
    QVERIFY(mask.shapes[0].selected);
    QCOMPARE(mask.shapes[0].points[1].x, 1700.0);
    QCOMPARE(mask.shapes[0].points[2].y, 4000.0);
    QCOMPARE(w.Session().Masks()[1].LastShape, 0); // no active slot: 0
    QVERIFY(!PointInMask(w.Session().Masks()[1], 1000, 2000));
}

void MasksTest::startupMessages_data() {
    QTest::addColumn<bool>("settings");
    QTest::addColumn<int>("maskBytes"); // -1: no mask file, -2: a folder of its name
    QTest::addColumn<QStringList>("messages");
    const auto atMaskFile = [](const char* text) {
        return QString::fromLatin1(text) + QStringLiteral(" (file \"") + MaskFile() + QStringLiteral("\")");
    };
    QTest::newRow("first start") << false << -1 << QStringList();
    QTest::newRow("both files") << true << 360448 << QStringList();
    QTest::newRow("no mask file") << true << -1 << QStringList{atMaskFile("File not found")};
    // The shapes of a damaged file are kept aside, out of reach of the close.
    QTest::newRow("a short mask file")
        << true << 360448 - 88
        << QStringList{atMaskFile("Read beyond end of file") +
                       QStringLiteral("\nThe file was renamed to \"") + MaskFile() +
                       QStringLiteral(".unreadable\" and is kept as it was.")};
    // An empty one holds none: it stays, and the close may replace it.
    QTest::newRow("an empty mask file") << true << 0 << QStringList{atMaskFile("Read beyond end of file")};
    // Only a regular file is read: a folder of its name is no mask file.
    QTest::newRow("a folder of its name") << true << -2 << QStringList{atMaskFile("File not found")};
}

void MasksTest::startupMessages() {
    QFETCH(bool, settings);
    QFETCH(int, maskBytes);
    QFETCH(QStringList, messages);
    if (settings) WriteSettings("2\r\n1\r\n1\r\n20\r\n0\r\n0\r\n0\r\n1\r\n90\r\n1\r\n100\r\n90\r\n");
    if (maskBytes >= 0) {
        QByteArray full(360448, '\0');
        full[4] = 1; // mask 0, slot 0 active: a damaged file must not leave it in use
        WriteMaskFile(full.left(maskBytes));
    } else if (maskBytes == -2) {
        QDir().mkpath(MaskFile());
    }
    FormHarness h;
    TForm1& w = h.Start();
    QCOMPARE(h.startupMessages, messages);
    const TMaska& mask = w.Session().Masks()[0];
    QCOMPARE(mask.LastShape, maskBytes == 360448 ? 0 : -1);
    for (int m = 1; m < kMaskCount; ++m)
        QCOMPARE(w.Session().Masks()[static_cast<std::size_t>(m)].LastShape, maskBytes == 360448 ? 0 : -1);
}

namespace {

// The shapes of mask 0 a mask file marks active (the byte at offset 4 of each of its first 256
// records).
int ActiveShapes(const QByteArray& file) {
    int active = 0;
    for (int slot = 0; slot < kShapeSlots && (slot + 1) * 88 <= file.size(); ++slot)
        active += file[slot * 88 + 4] != 0;
    return active;
}

} // namespace

void MasksTest::aCloseWritesOnlyWhatCannotBeLost_data() {
    QTest::addColumn<QByteArray>("file");    // the mask file at the start
    QTest::addColumn<QByteArray>("earlier"); // an earlier kept copy, "Masky.bit.unreadable"
    QTest::addColumn<bool>("draw");          // "New" in the editor before the close
    QTest::addColumn<bool>("undone");        // and then undone
    QTest::addColumn<QString>("keptAs");     // where the file is kept aside; empty: it is not
    QTest::addColumn<QByteArray>("after");   // the mask file after the close; null: see active
    QTest::addColumn<int>("active");         // the active shapes of mask 0 it then holds
    QByteArray whole = EmptyMaskFile();
    whole[4] = 7;    // mask 0, slot 0 active, with a flag byte the program itself writes as 1
    whole += "tail"; // beyond the 4096 records: not read
    const QByteArray oneByteShort = whole.left(360448 - 1);
    const QString kept = QStringLiteral("Masky.bit.unreadable");
    // Kept aside, the file leaves nothing under its name that the masks could replace.
    QTest::newRow("one byte short, nothing drawn")
        << oneByteShort << QByteArray() << false << false << kept << EmptyMaskFile() << 0;
    QTest::newRow("one byte short, a shape drawn")
        << oneByteShort << QByteArray() << true << false << kept << QByteArray() << 1;
    QTest::newRow("one byte short, an earlier copy kept")
        << oneByteShort << QByteArray("an earlier run's masks") << false << false
        << QStringLiteral("Masky.bit.unreadable-2") << EmptyMaskFile() << 0;
    // A file that loaded is written again only with a change: unchanged, it stays byte for byte.
    QTest::newRow("loaded, nothing drawn")
        << whole << QByteArray() << false << false << QString() << whole << 1;
    QTest::newRow("loaded, a shape drawn")
        << whole << QByteArray() << true << false << QString() << QByteArray() << 2;
    // Undone, the masks are the file's again: no change.
    QTest::newRow("loaded, a shape drawn and undone")
        << whole << QByteArray() << true << true << QString() << whole << 1;
}

void MasksTest::aCloseWritesOnlyWhatCannotBeLost() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, earlier);
    QFETCH(bool, draw);
    QFETCH(bool, undone);
    QFETCH(QString, keptAs);
    QFETCH(QByteArray, after);
    QFETCH(int, active);
    WriteSettings("2\r\n1\r\n1\r\n20\r\n0\r\n0\r\n0\r\n1\r\n90\r\n1\r\n100\r\n90\r\n");
    WriteMaskFile(file);
    const QDir config(ConfigDir());
    if (!earlier.isNull()) {
        QFile f(config.filePath(QStringLiteral("Masky.bit.unreadable")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    {
        EditorForm f;
        QCOMPARE(f.h.startupMessages.size(), keptAs.isEmpty() ? 0 : 1);
        if (!keptAs.isEmpty())
            QVERIFY2(f.h.startupMessages[0].endsWith(QStringLiteral("The file was renamed to \"") +
                                                     config.filePath(keptAs) +
                                                     QStringLiteral("\" and is kept as it was.")),
                     qPrintable(f.h.startupMessages[0]));
        if (draw) f.Click("Button24");
        if (undone) f.Click("ButtonUndo");
        f.h.Close();
        QCOMPARE(f.h.messages, QStringList());
    }
    const auto read = [&](const QString& name) {
        QFile f(config.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    if (!keptAs.isEmpty()) QCOMPARE(read(keptAs), file);
    if (!earlier.isNull()) QCOMPARE(read(QStringLiteral("Masky.bit.unreadable")), earlier);
    QStringList expectedKept;
    if (!earlier.isNull()) expectedKept << QStringLiteral("Masky.bit.unreadable");
    if (!keptAs.isEmpty()) expectedKept << keptAs;
    QCOMPARE(config.entryList({QStringLiteral("Masky.bit.*")}, QDir::Files), expectedKept);
    const QByteArray written = ReadMaskFile();
    if (!after.isNull()) QCOMPARE(written, after);
    QCOMPARE(written.size() >= 360448 ? ActiveShapes(written) : -1, active);
}

void MasksTest::aCloseThatCannotWriteTheMasksGoesOn() {
    EditorForm f;
    FormHarness& h = f.h;
    f.Click("Button24"); // a shape to save
    // A folder in the way of the file: it cannot be replaced.
    QVERIFY(QDir().mkpath(MaskFile()));
    h.Close();
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(h.messages[0].startsWith(QStringLiteral("Cannot create file \"") + MaskFile() +
                                      QStringLiteral("\".")),
             qPrintable(h.messages[0]));
    // The settings were written all the same, and no temporary is left beside them.
    QCOMPARE(ReadSettingsFile().count("\r\n"), 12);
    QCOMPARE(QDir(ConfigDir()).entryList({QStringLiteral(".Masky.bit*")}, QDir::Files | QDir::Hidden),
             QStringList());
    QVERIFY(QFileInfo(MaskFile()).isDir());
}

void MasksTest::editsReachTheSelectionAtOnce() {
    EditorForm f;
    // Criterion 6 on, inside mask 0, which has no shape: nothing is selected.
    f.SelectInsideMask();
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 0"));
    const auto revision = f.w.Session().Revision();
    // "New" on the never-used mask: a shape of points (0, 0), which holds every point.
    f.Click("Button24");
    QVERIFY(f.w.Session().Revision() > revision);
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 3"));
    // A triangle about trajectory 1 (x 1000..1500 um, y 2000..3000 um) alone.
    f.SetPoints({"800", "1800", "1700", "1800", "800", "4000"});
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 1"));
    // Selected, "^" moves it 10 um to the right a click: 40 clicks take in trajectory 2's
    // first point (2000, 2000).
    QTest::mouseClick(f.Image4(), Qt::LeftButton, Qt::NoModifier, f.PixelOf(1000, 2400));
    for (int i = 0; i < 40; ++i)
        f.Click("Button19");
    QCOMPARE(f.Mask().shapes[0].points[1].x, 2100.0);
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 2"));
    f.Click("Button18"); // "Delete"
    QCOMPARE(f.Mask().LastShape, -1);
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 0"));
    // Another mask than criterion 6's changes nothing there.
    Control<QComboBox>(f.w, "ComboBox6")->setCurrentIndex(3);
    emit Control<QComboBox>(f.w, "ComboBox6")->activated(3);
    f.Click("Button24");
    QCOMPARE(f.Mask(3).LastShape, 0);
    QCOMPARE(Control<QLabel>(f.w, "Label22")->text(), QStringLiteral("Selected trajectories = 0"));
    QCOMPARE(f.h.messages, QStringList());
}

void MasksTest::draggingAShapeMovesItsMask() {
    EditorForm f;
    // The editor opens with its picture at the start size.
    QCOMPARE(QSize(Control<MaskEditorPanel>(f.w, "Panel6")->PictureWidth(), Control<MaskEditorPanel>(f.w, "Panel6")->PictureHeight()), QSize(609, 473));
    f.Click("Button24");
    f.SetPoints({"800", "1800", "1700", "1800", "800", "4000"});
    const QImage before = Control<MaskEditorPanel>(f.w, "Panel6")->Picture().copy();
    // Press inside the shape, away from its corners, and drag it 100 pixels to the right.
    const QPoint from = f.PixelOf(1000, 2400);
    QTest::mousePress(f.Image4(), Qt::LeftButton, Qt::NoModifier, from);
    QCOMPARE(Control<QGroupBox>(f.w, "GroupBox3")->title(), QStringLiteral("Selected: 1"));
    const auto revision = f.w.Session().Revision();
    QTest::mouseMove(f.Image4(), from + QPoint(100, 0));
    const double dx = 100.0 * f.w.Session().Maxima().maxX / Control<MaskEditorPanel>(f.w, "Panel6")->PictureWidth();
    QCOMPARE(f.Mask().shapes[0].points[0].x, 800 + dx);
    QCOMPARE(f.Mask().shapes[0].points[2].y, 4000.0);
    QVERIFY(f.w.Session().Revision() > revision);
    QVERIFY(Control<MaskEditorPanel>(f.w, "Panel6")->Picture() != before);
    QCOMPARE(Control<QLineEdit>(f.w, "Edit13")->text().toDouble(), 800 + dx);
    QTest::mouseRelease(f.Image4(), Qt::LeftButton, Qt::NoModifier, from + QPoint(100, 0));
    // Now about trajectory 2 (x 2000..2500 um).
    QVERIFY(PointInMask(f.Mask(), 2000, 2000));
    QVERIFY(!PointInMask(f.Mask(), 1000, 2000));
    // A press within 100 um of a corner grabs it: the corner follows the mouse.
    const QPoint corner = f.PixelOf(f.Mask().shapes[0].points[1].x, f.Mask().shapes[0].points[1].y);
    QTest::mousePress(f.Image4(), Qt::LeftButton, Qt::NoModifier, corner);
    QTest::mouseMove(f.Image4(), corner + QPoint(30, 40));
    QTest::mouseRelease(f.Image4(), Qt::LeftButton, Qt::NoModifier, corner + QPoint(30, 40));
    const DerivedMaxima& m = f.w.Session().Maxima();
    QCOMPARE(f.Mask().shapes[0].points[1].x, (corner.x() + 30) * m.maxX / Control<MaskEditorPanel>(f.w, "Panel6")->PictureWidth());
    QCOMPARE(f.Mask().shapes[0].points[1].y, (corner.y() + 40) * m.maxY / Control<MaskEditorPanel>(f.w, "Panel6")->PictureHeight());
    QVERIFY(!f.Mask().shapes[0].grabbed[1]);
}

void MasksTest::slotButtonsAndAFullMask() {
    EditorForm f;
    for (int i = 0; i < 3; ++i)
        f.Click("Button17");
    QCOMPARE(Control<QGroupBox>(f.w, "GroupBox2")->title(), QStringLiteral("Shape 3"));
    QCOMPARE(Control<QLabel>(f.w, "Label24")->text(), QStringLiteral("3"));
    QCOMPARE(Control<QLineEdit>(f.w, "Edit13")->text(), QStringLiteral("400"));
    QCOMPARE(f.Mask().LastShape, 3);
    for (int i = 0; i < 300; ++i)
        f.Click("Button17");
    QCOMPARE(f.Mask().LastShape, 255);
    QCOMPARE(Control<QLabel>(f.w, "Label24")->text(), QStringLiteral("255"));
    f.Click("Button24");
    QCOMPARE(f.Mask().LastShape, 255);
    QCOMPARE(f.h.messages,
             QStringList{QStringLiteral("The mask is full: it has no place for another shape.")});
    // Button15 hides the editor and shows it again at the first mask and slot.
    QTest::mouseClick(Control<QPushButton>(f.w, "Button15"), Qt::LeftButton);
    QVERIFY(Control<MaskEditorPanel>(f.w, "Panel6")->isHidden());
    QTest::mouseClick(Control<QPushButton>(f.w, "Button15"), Qt::LeftButton);
    QVERIFY(Control<MaskEditorPanel>(f.w, "Panel6")->isVisible());
    QCOMPARE(Control<QLabel>(f.w, "Label24")->text(), QStringLiteral("0"));
}

namespace {

// The edits of the editor, each on the triangle about trajectory 1 that
// undoGoesBackBeforeTheLastEdit starts with, selected and current in slot 0.
using EditAction = std::function<void(EditorForm&)>;

EditAction Clicking(const char* control) {
    return [control](EditorForm& f) { f.Click(control); };
}

EditAction Dragging(double x, double y, QPoint by) {
    return [=](EditorForm& f) { f.Drag(f.PixelOf(x, y), by); };
}

void ChoosingTheNextKind(EditorForm& f) {
    QTest::keyClick(Control<QComboBox>(f.w, "ComboBox7"), Qt::Key_Down);
}

// About trajectories 1 and 2.
void EnteringOtherPoints(EditorForm& f) {
    f.SetPoints({"800", "1800", "2700", "1800", "800", "4000"});
}

struct EditCase {
    const char* name;
    EditAction edit;
};

const std::vector<EditCase>& EditCases() {
    static const std::vector<EditCase> cases = {
        // A shape of points (0, 0) in slot 1, which holds every point.
        {"New", Clicking("Button24")},
        {"> into a new slot", Clicking("Button17")},
        {"Delete", Clicking("Button18")},
        {"kind", ChoosingTheNextKind},
        {"relation", Clicking("RadioGroup4_1")},
        {"coordinates", EnteringOtherPoints},
        {"step", Clicking("Button19")},
        {"+15 degrees", Clicking("Button25")},
        {"the angle of Edit12", Clicking("Button27")},
        {"a drag of the shape", Dragging(1000, 2400, {100, 0})},
        {"a drag of a corner", Dragging(1700, 1800, {30, 40})},
    };
    return cases;
}

} // namespace

void MasksTest::undoGoesBackBeforeTheLastEdit_data() {
    QTest::addColumn<int>("edit"); // the index into EditCases()
    for (std::size_t i = 0; i < EditCases().size(); ++i)
        QTest::newRow(EditCases()[i].name) << static_cast<int>(i);
}

void MasksTest::undoGoesBackBeforeTheLastEdit() {
    QFETCH(int, edit);
    EditorForm f;
    f.SelectInsideMask();
    f.Click("Button24");
    f.SetPoints({"800", "1800", "1700", "1800", "800", "4000"});
    QTest::mouseClick(f.Image4(), Qt::LeftButton, Qt::NoModifier, f.PixelOf(1000, 2400));
    QCOMPARE(Control<QGroupBox>(f.w, "GroupBox3")->title(), QStringLiteral("Selected: 1"));
    QCOMPARE(f.SelectedTrajectories(), QStringLiteral("Selected trajectories = 1"));
    const auto before = std::make_unique<TMaska>(f.Mask());
    auto* undo = Control<QPushButton>(f.w, "ButtonUndo");

    EditCases()[static_cast<std::size_t>(edit)].edit(f);
    QVERIFY(!(f.Mask() == *before));
    QVERIFY(undo->isEnabled());
    const auto revision = f.w.Session().Revision();
    f.Click("ButtonUndo");
    QVERIFY(f.Mask() == *before);
    QVERIFY(f.w.Session().Revision() > revision);
    // The editor shows slot 0 as it was, criterion 6 selects with the mask as it was.
    QCOMPARE(Control<QGroupBox>(f.w, "GroupBox2")->title(), QStringLiteral("Shape 0"));
    QCOMPARE(Control<QLineEdit>(f.w, "Edit15")->text(), QStringLiteral("1700"));
    QCOMPARE(Control<QGroupBox>(f.w, "GroupBox3")->title(), QStringLiteral("Selected: 1"));
    QCOMPARE(f.SelectedTrajectories(), QStringLiteral("Selected trajectories = 1"));
    // The edits before: "New" and the coordinates.
    QVERIFY(undo->isEnabled());
    QCOMPARE(f.h.messages, QStringList());
}

void MasksTest::ctrlZUndoesMaskEditsAndTyping() {
    EditorForm f;
    auto* panel = Control<MaskEditorPanel>(f.w, "Panel6");
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    const auto ctrlZ = [&](QWidget* on) {
        on->setFocus();
        QTest::keyClick(on, Qt::Key_Z, Qt::ControlModifier);
    };
    // Nothing to undo: nothing changes.
    auto revision = f.w.Session().Revision();
    ctrlZ(f.Image4());
    QCOMPARE(f.w.Session().Revision(), revision);

    f.Click("Button24");
    f.SetPoints({"800", "1800", "1700", "1800", "800", "4000"});
    // In the edit just entered, Ctrl+Z undoes the coordinates: the points of "New" again.
    auto* edit13 = Control<QLineEdit>(f.w, "Edit13");
    ctrlZ(Control<QLineEdit>(f.w, "Edit18"));
    QCOMPARE(f.Mask().LastShape, 0);
    QCOMPARE(f.Mask().shapes[0].points[1].x, 0.0);
    QCOMPARE(edit13->text(), QStringLiteral("0"));
    // Typing not yet entered is the edit's own to undo; the masks stay.
    revision = f.w.Session().Revision();
    edit13->setFocus();
    QTest::keyClicks(edit13, QStringLiteral("5"));
    QCOMPARE(edit13->text(), QStringLiteral("50"));
    ctrlZ(edit13);
    QCOMPARE(edit13->text(), QStringLiteral("0"));
    QCOMPARE(f.w.Session().Revision(), revision);
    QCOMPARE(f.Mask().LastShape, 0);

    // A drag of the shape of points (0, 0), which holds every point; the press on the picture
    // takes the keyboard.
    const QPoint from = f.PixelOf(3000, 2500);
    f.Drag(from, {50, 20});
    QVERIFY(f.Mask().shapes[0].points[0].x > 0);
    QCOMPARE(QApplication::focusWidget(), f.Image4());
    QTest::keyClick(f.Image4(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Mask().shapes[0].points[0].x, 0.0);
    QCOMPARE(f.Mask().LastShape, 0);
    ctrlZ(f.Image4()); // "New"
    QCOMPARE(f.Mask().LastShape, -1);
    QVERIFY(!Control<QPushButton>(f.w, "ButtonUndo")->isEnabled());
    QCOMPARE(f.h.messages, QStringList());
    // The button's caption in the language of the window.
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup1"), 0);
    QCOMPARE(Control<QPushButton>(f.w, "ButtonUndo")->text(), QStringLiteral("Zpět"));
}

// A turned shape's coordinates have 15 digits; each edit shows its number from the start.
void MasksTest::coordinatesShowFromTheirStartAfterATurn() {
    EditorForm f;
    f.Click("Button24");
    f.SetPoints({"800", "1800", "1700", "1800", "800", "4000"});
    QTest::mouseClick(f.Image4(), Qt::LeftButton, Qt::NoModifier, f.PixelOf(1000, 2400));
    // The cursor left at the end of an edit, as typing leaves it.
    for (const char* name : {"Edit13", "Edit16"})
        Control<QLineEdit>(f.w, name)->end(false);
    f.Click("Button25");
    for (const char* name : {"Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18"}) {
        auto* e = Control<QLineEdit>(f.w, name);
        QVERIFY2(e->text().size() >= 15, qPrintable(e->text()));
        QVERIFY2(e->fontMetrics().horizontalAdvance(e->text()) > e->width(), name);
        QCOMPARE(e->cursorPosition(), 0);
    }
    QCOMPARE(f.Mask().shapes[0].points[0].x, Control<QLineEdit>(f.w, "Edit13")->text().toDouble());
}

QTEST_MAIN(MasksTest)
#include "form_masks_test.moc"
