// The mask editor's panel on real widgets: its controls, the values it reads, a signal per
// control event, the picture with its exclusive-or outlines, and its size.

#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/masks/ui/mask_painter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Lets a QVariant hold a MaskStep, which the spy on StepClicked needs to record its argument; the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(pathscope::MaskStep)

namespace pathscope {

// Every test, and every row of the table-driven one, gets a fresh table, mask and panel from
// init(). Tests that count on pixel positions call ShowPanel() first, because Frame() takes the
// panel's current picture size.
class MaskEditorPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void valuesAndShowShape();
    void eachControlEventIsASignal();
    void outlinesDrawnTwiceRestoreThePicture();
    void movedOutlinesLeaveTheTrajectoriesAlone();
    void image4GrowsAndShrinksWithThePanel();

  private:
    // Ends the whole run when the control is missing, since a null pointer would only crash later;
    // QVERIFY cannot stand here, as it returns without a value.
    template <class W> W* Find(const char* name) const {
        W* w = panel_->findChild<W*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QWidget* Image4() const { return Find<QWidget>("Image4"); }
    // The panel floating with its picture at the start size.
    void ShowPanel();
    // Two trajectories over a field of 1218 x 946 micrometres (two per pixel at the start
    // size): a horizontal line at y 200 and a vertical one at x 1000; the mask's default
    // triangle and an ellipse over both lines.
    MaskPicture Picture(const TMaska& mask) const;
    // At the start size this gives 1218 / 609 = 2 and 946 / 473 = 2 micrometres per pixel, so a
    // point (400, 400) lands on pixel (200, 200).
    MaskPictureFrame Frame() const { return {panel_->PictureWidth(), panel_->PictureHeight(), 1218, 946}; }

    TTabulka track_;
    std::unique_ptr<TMaska> mask_;
    std::unique_ptr<MaskEditorPanel> panel_;
};

void MaskEditorPanelTest::init() {
    // Row 0 is the header line; rows 1 to 10 hold trajectory 1 and rows 11 to 20 trajectory 2.
    track_ = TTabulka(1 + 20);
    for (int i = 1; i <= 10; ++i) {
        track_.at(i, col::Trajectory) = 1;
        track_.at(i, col::X) = 100.0 * i;
        track_.at(i, col::Y) = 200;
        track_.at(10 + i, col::Trajectory) = 2;
        track_.at(10 + i, col::X) = 1000;
        track_.at(10 + i, col::Y) = 80.0 * i;
    }
    mask_ = std::make_unique<TMaska>();
    InitShape(*mask_, 0);
    InitShape(*mask_, 1);
    mask_->shapes[1].ShapeKind = shape_kind::Ellipse;
    // The third point lies on x 1000, where trajectory 2 runs from y 80 to y 800, so the ellipse's
    // outline meets that line at a known pixel.
    mask_->shapes[1].points = {MaskPoint{700, 150}, {1100, 300}, {1000, 700}, {}};
    panel_ = std::make_unique<MaskEditorPanel>();
}

// Runs after each test, also after one that failed.
void MaskEditorPanelTest::cleanup() {
    panel_.reset();
}

// A failed check in here leaves only this helper: the test counts as failed, but its caller runs
// on.
void MaskEditorPanelTest::ShowPanel() {
    panel_->setFloating(true);
    panel_->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
    // Fixed at the start size, so that the layout cannot stretch the picture and the pixel numbers
    // in the tests hold. The new size may arrive only with later events, hence the waiting
    // comparison on the width; the height comes with the same resize.
    Image4()->setFixedSize(609, 473);
    QTRY_COMPARE(panel_->PictureWidth(), 609);
    QCOMPARE(panel_->PictureHeight(), 473);
}

MaskPicture MaskEditorPanelTest::Picture(const TMaska& mask) const {
    return DrawMasks(track_, mask, Frame());
}

// One row per control. The row bears the control's name, so a failure tells which control is
// wrong.
void MaskEditorPanelTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const QString& text) {
        QTest::newRow(name) << QString::fromLatin1(name) << text;
    };
    row("Button16", QStringLiteral("<"));
    row("Button17", QStringLiteral(">"));
    row("Button18", QStringLiteral("Delete"));
    row("Button24", QStringLiteral("New"));
    row("Button19", QStringLiteral("^"));
    row("Button22", QStringLiteral("v"));
    row("Button20", QStringLiteral("<"));
    row("Button21", QStringLiteral(">"));
    row("Button26", QStringLiteral("-15°"));
    row("Button25", QStringLiteral("+15°"));
    row("Button27", QStringLiteral("° Otoc!"));
    row("ButtonUndo", QStringLiteral("Undo"));
    row("Label24", QStringLiteral("0"));
    row("Edit12", QStringLiteral("45"));
    row("Edit13", QString());
    row("Edit18", QString());
    row("GroupBox2", QStringLiteral("Bod 0"));
    row("GroupBox3", QStringLiteral("Selected: 0"));
    row("RadioGroup4", QStringLiteral("Relation"));
    row("ComboBox7", QStringLiteral("trojuhelnik"));
}

// Which property holds the text depends on the kind of control: the text of buttons, labels and
// edits, the title of group boxes, the placeholder of the combo box. None of these classes derives
// from another, so the order of the casts does not matter.
void MaskEditorPanelTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(panel_->objectName(), QStringLiteral("Panel6"));
    QWidget* w = panel_->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(b->text(), text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        QCOMPARE(l->text(), text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(e->text(), text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QCOMPARE(g->title(), text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // The form's text shows until a shape is shown; the items are the two kinds.
        QCOMPARE(c->currentIndex(), -1);
        // The placeholder is visible only while no item is current, and it differs from the first
        // item in its small first letter.
        QCOMPARE(c->placeholderText(), text);
        QCOMPARE(c->count(), 2);
        QCOMPARE(c->itemText(0), QStringLiteral("Trojuhelnik"));
        QCOMPARE(c->itemText(1), QStringLiteral("Elipsa"));
    } else {
        QFAIL("unexpected kind of control");
    }
}

// A round trip: ShowShape() fills the controls and Values() reads them back. The panel need not be
// shown for that, as widgets keep their values while hidden.
void MaskEditorPanelTest::valuesAndShowShape() {
    QStringList names;
    for (int m = 0; m < kMaskCount; ++m)
        names << QString::fromStdString(MaskName(m));
    panel_->SetMaskNames(names, 0);
    auto* chooser = Find<QComboBox>("ComboBox6");
    // List only: the chooser always names one of the sixteen masks.
    QVERIFY(!chooser->isEditable());
    QCOMPARE(chooser->count(), 16);
    // The names count from 0, so the last of the sixteen ends in 15.
    QCOMPARE(chooser->itemText(15), QStringLiteral("Maska_15"));

    MaskEditorValues v = panel_->Values();
    QCOMPARE(v.ComboBox6, 0);
    // No shape has been shown yet, so no kind is chosen.
    QCOMPARE(v.ComboBox7, -1);
    QCOMPARE(v.RadioGroup4, 0); // "OR" at the start
    QCOMPARE(v.Edit12, std::string("45"));

    ShapeControls c{"Bod3", "3", 1, 1, {"1,5", "-2", "3", "4", "5", "6E20"}, "Selected: 2"};
    panel_->ShowShape(c);
    QCOMPARE(Find<QGroupBox>("GroupBox2")->title(), QStringLiteral("Bod3"));
    QCOMPARE(Find<QLabel>("Label24")->text(), QStringLiteral("3"));
    QCOMPARE(Find<QGroupBox>("GroupBox3")->title(), QStringLiteral("Selected: 2"));
    QCOMPARE(Find<QLineEdit>("Edit13")->text(), QStringLiteral("1,5"));
    QCOMPARE(Find<QLineEdit>("Edit18")->text(), QStringLiteral("6E20"));
    v = panel_->Values();
    QCOMPARE(v.ComboBox7, 1);
    QCOMPARE(v.RadioGroup4, 1);
    // The coordinates come back as the same text, with the decimal comma and the exponent as
    // given: the panel neither parses nor reformats them. The first and the last of the six show
    // that the order from Edit13 to Edit18 is kept.
    QCOMPARE(v.coordinates[0], std::string("1,5"));
    QCOMPARE(v.coordinates[5], std::string("6E20"));
    // An AND shape, or a kind the chooser does not offer, shows no item.
    c.ComboBox7 = -1;
    // The second radio button is checked from the step before, so this has to clear a choice.
    // Exclusive radio buttons, Qt's default, keep one checked once it is, so plain unchecking
    // would not do.
    c.RadioGroup4 = -1;
    panel_->ShowShape(c);
    v = panel_->Values();
    QCOMPARE(v.ComboBox7, -1);
    QCOMPARE(v.RadioGroup4, -1);
    QVERIFY(!Find<QRadioButton>("RadioGroup4_0")->isChecked());
    QVERIFY(!Find<QRadioButton>("RadioGroup4_1")->isChecked());
}

void MaskEditorPanelTest::eachControlEventIsASignal() {
    ShowPanel();
    // Done before the spies are made, since a spy looks up the types of the signal's arguments
    // when it is constructed.
    qRegisterMetaType<MaskStep>();
    QSignalSpy previous(panel_.get(), &MaskEditorPanel::PreviousShapeClicked);
    QSignalSpy next(panel_.get(), &MaskEditorPanel::NextShapeClicked);
    QSignalSpy deleted(panel_.get(), &MaskEditorPanel::DeleteClicked);
    QSignalSpy added(panel_.get(), &MaskEditorPanel::NewClicked);
    QSignalSpy relation(panel_.get(), &MaskEditorPanel::RelationClicked);
    QSignalSpy entered(panel_.get(), &MaskEditorPanel::CoordinatesEntered);
    QSignalSpy step(panel_.get(), &MaskEditorPanel::StepClicked);
    QSignalSpy turn(panel_.get(), &MaskEditorPanel::TurnClicked);
    QSignalSpy turnByEdit(panel_.get(), &MaskEditorPanel::TurnByEditClicked);
    QSignalSpy down(panel_.get(), &MaskEditorPanel::PictureMouseDown);
    QSignalSpy move(panel_.get(), &MaskEditorPanel::PictureMouseMove);
    QSignalSpy up(panel_.get(), &MaskEditorPanel::PictureMouseUp);

    QTest::mouseClick(Find<QPushButton>("Button16"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("Button17"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("Button18"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("Button24"), Qt::LeftButton);
    QCOMPARE(previous.count() + next.count() + deleted.count() + added.count(), 4);
    // "OR", button 0, is checked at the start, so this click is a real change; the signal carries
    // the index of the button clicked.
    QTest::mouseClick(Find<QRadioButton>("RadioGroup4_1"), Qt::LeftButton);
    QCOMPARE(relation.count(), 1);
    QCOMPARE(relation.at(0).at(0).toInt(), 1);
    for (const char* edit : {"Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18"})
        QTest::keyClick(Find<QLineEdit>(edit), Qt::Key_Return);
    // The six fields share one signal, sent once for each Return.
    QCOMPARE(entered.count(), 6);

    struct Step {
        const char* button;
        MaskStep step;
    };
    for (const Step s : {Step{"Button19", MaskStep::Button19}, Step{"Button22", MaskStep::Button22},
                         Step{"Button20", MaskStep::Button20}, Step{"Button21", MaskStep::Button21}}) {
        QTest::mouseClick(Find<QPushButton>(s.button), Qt::LeftButton);
        // The spy collects all four clicks, so the newest entry is the one that belongs to this
        // button.
        QCOMPARE(step.last().at(0).value<MaskStep>(), s.step);
    }
    QTest::mouseClick(Find<QPushButton>("Button25"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("Button26"), Qt::LeftButton);
    QCOMPARE(turn.count(), 2);
    // The entries follow the order of the clicks: Button25 turns by +15 degrees, Button26 by -15.
    QCOMPARE(turn.at(0).at(0).toDouble(), 15.0);
    QCOMPARE(turn.at(1).at(0).toDouble(), -15.0);
    QTest::mouseClick(Find<QPushButton>("Button27"), Qt::LeftButton);
    // Key_Enter is the keypad's key, another one than the Key_Return used above; here it must do
    // the same as Button27, which makes two signals.
    QTest::keyClick(Find<QLineEdit>("Edit12"), Qt::Key_Enter);
    QCOMPARE(turnByEdit.count(), 2);
    // The undo button only while there is an edit to undo.
    QSignalSpy undo(panel_.get(), &MaskEditorPanel::UndoClicked);
    QTest::mouseClick(Find<QPushButton>("ButtonUndo"), Qt::LeftButton);
    // A disabled button swallows the click, so the panel must start with undo disabled.
    QCOMPARE(undo.count(), 0);
    panel_->SetUndoEnabled(true);
    QTest::mouseClick(Find<QPushButton>("ButtonUndo"), Qt::LeftButton);
    QCOMPARE(undo.count(), 1);

    // Shift is held for the press only, and the three positions differ, so a signal that passed on
    // another event's data would show.
    QTest::mousePress(Image4(), Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 40));
    QTest::mouseMove(Image4(), QPoint(35, 45));
    QTest::mouseRelease(Image4(), Qt::LeftButton, Qt::NoModifier, QPoint(36, 47));
    QCOMPARE(down.count(), 1);
    QCOMPARE(down.at(0).at(0).toInt(), 30);
    QCOMPARE(down.at(0).at(1).toInt(), 40);
    QCOMPARE(down.at(0).at(2).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(down.at(0).at(3).toBool(), true);
    QCOMPARE(move.count(), 1);
    QCOMPARE(up.count(), 1);
    QCOMPARE(up.at(0).at(1).toInt(), 47);
    // A second press without Shift: button and modifier are taken from each event, not kept from
    // the one before.
    QTest::mouseClick(Image4(), Qt::RightButton, Qt::NoModifier, QPoint(3, 4));
    QCOMPARE(down.last().at(2).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(down.last().at(3).toBool(), false);
}

void MaskEditorPanelTest::outlinesDrawnTwiceRestoreThePicture() {
    ShowPanel();
    const MaskPicture picture = Picture(*mask_);
    panel_->ShowPicture(picture);
    // A deep copy, which later painting in the panel cannot change.
    const QImage drawn = panel_->Picture().copy();
    QCOMPARE(drawn, MaskImage(picture));
    // ShowPicture() has already painted the outlines, so this first call takes them away and
    // uncovers what lies beneath.
    panel_->XorOutlines(picture.outlines);
    const QImage without = panel_->Picture().copy();
    QVERIFY(without != drawn);
    // The outline of the triangle's top edge, (400, 400)-(600, 400), lies at y 200 on pixels
    // that are white without it: inverted, they are black; the corner is inverted once, not
    // twice.
    QCOMPARE(without.pixelColor(250, 200), QColor(255, 255, 255));
    // Pixel (200, 200) is the corner (400, 400). Trajectory 1, at y 200 micrometres, lies on pixel
    // row 100 and does not touch this edge.
    QCOMPARE(without.pixelColor(200, 200), QColor(255, 255, 255));
    QCOMPARE(drawn.pixelColor(250, 200), QColor(0, 0, 0));
    QCOMPARE(drawn.pixelColor(200, 200), QColor(0, 0, 0));
    // A trajectory under an outline, here the vertical one under the ellipse's boundary point
    // (1000, 700) at pixel (500, 350), shows its colour inverted.
    const QRgb under = without.pixel(500, 350);
    // Makes sure that a trajectory really lies here; on plain white the next comparison would
    // prove nothing new.
    QVERIFY(qRgb(255, 255, 255) != under);
    // The mask flips red, green and blue and leaves the alpha byte: silver (192, 192, 192) becomes
    // (63, 63, 63), green (0, 128, 0) becomes (255, 127, 255).
    QCOMPARE(drawn.pixel(500, 350), under ^ 0x00FFFFFFu);
    panel_->XorOutlines(picture.outlines);
    QCOMPARE(panel_->Picture(), drawn);
    panel_->XorOutlines(picture.outlines);
    QCOMPARE(panel_->Picture(), without);
}

void MaskEditorPanelTest::movedOutlinesLeaveTheTrajectoriesAlone() {
    ShowPanel();
    const MaskPicture before = Picture(*mask_);
    panel_->ShowPicture(before);
    // A corner dragged: the outlines follow, the trajectories keep the colours of the picture
    // before the drag.
    mask_->shapes[0].points[1] = {640, 460};
    // Only the outlines are computed from the changed mask; the coloured segments are not,
    // although some may now start on the other side of the edge.
    const std::vector<PixelSegment> moved = DrawShapeOutlines(*mask_, Frame());
    panel_->MoveOutlines(moved);
    // The expected image is built without erasing anything: the old segments alone, then the moved
    // outlines. The panel has to reach the same pixels by taking the old outlines off.
    MaskPicture base = before;
    base.outlines.clear();
    QImage expected = MaskImage(base);
    XorOutlines(expected, moved);
    QCOMPARE(panel_->Picture(), expected);
    // Back where it was, the picture is the one before the drag again.
    panel_->MoveOutlines(before.outlines);
    QCOMPARE(panel_->Picture(), MaskImage(before));
    // The circle at a rotation's centre.
    panel_->MarkRotationCentre(RotationMark(Frame(), {500, 500}));
    // The mark goes over the finished picture, outlines included, just as the panel adds it to
    // what it shows.
    QImage marked = MaskImage(before);
    XorRotationMark(marked, RotationMark(Frame(), {500, 500}));
    QCOMPARE(panel_->Picture(), marked);
    // Ten pixels above and below the centre's pixel (250, 250), on white.
    QCOMPARE(panel_->Picture().pixelColor(250, 240), QColor(0, 0, 0));
    QCOMPARE(panel_->Picture().pixelColor(250, 260), QColor(0, 0, 0));
    // Two pixels beyond the circle the white is untouched.
    QCOMPARE(panel_->Picture().pixelColor(250, 262), QColor(255, 255, 255));
}

// Does not use ShowPanel(), whose fixed picture size would keep the layout from resizing the
// picture.
void MaskEditorPanelTest::image4GrowsAndShrinksWithThePanel() {
    QSignalSpy resized(panel_.get(), &MaskEditorPanel::PictureResized);
    panel_->setFloating(true);
    panel_->resize(900, 560);
    panel_->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
    QWidget* body = panel_->widget();
    const auto check = [&] {
        const QRect r = Image4()->geometry();
        // The margin on the right and at the bottom equals the top offset.
        QCOMPARE(body->width() - r.right() - 1, r.top());
        QCOMPARE(body->height() - r.bottom() - 1, r.top());
        QCOMPARE(panel_->PictureWidth(), r.width());
        QCOMPARE(panel_->PictureHeight(), r.height());
    };
    // Waits until the layout has given the picture a real size, before that size is taken as the
    // reference.
    QTRY_VERIFY(Image4()->width() > 100);
    check();
    const QSize before = Image4()->size();
    const int resizes = static_cast<int>(resized.count());
    panel_->resize(panel_->width() + 120, panel_->height() + 70);
    // The picture takes up the whole change of the panel; the other controls get none of it.
    QTRY_COMPARE(Image4()->size(), before + QSize(120, 70));
    check();
    // Only more signals than before are asked for, as a layout may reach the new size in several
    // steps.
    QVERIFY(resized.count() > resizes);
    panel_->resize(panel_->width() - 200, panel_->height() - 100);
    // Measured from the first size: 120 - 200 = -80 and 70 - 100 = -30.
    QTRY_COMPARE(Image4()->size(), before + QSize(-80, -30));
    check();
}

} // namespace pathscope

// Creates the QApplication that widgets need and runs the private slots as tests, except init,
// cleanup and controls_data, which serve the others.
QTEST_MAIN(pathscope::MaskEditorPanelTest)
#include "mask_editor_panel_test.moc"
