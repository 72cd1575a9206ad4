// The mask editor's panel on real widgets: its controls, the picture and its exclusive-or
// outlines, the mouse, the buttons, and what the panel tells its owner.

#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/masks/ui/mask_painter.h"
#include "pathscope/masks/ui/mask_picture_box.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace pathscope {

class MaskEditorPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void outlinesDrawnTwiceRestoreThePicture();
    void aDragMovesOnlyTheOutlines();
    void segmentsAreGreenWhereTheyStartInTheMask();
    void withoutAScaleThePictureIsEmptyAndTheMouseIsIgnored();
    void shiftSelectsOnlyTheShapeUnderTheMouse();
    void buttonsChangeTheMaskAndSaySo();
    void newOnAFullMaskSaysSoAndChangesNothing();
    void coordinateEditsAndShowShape();
    void rotationMarksItsCentre();
    void theMaskChooserOffersTheSixteenMasksOnly();
    void image4GrowsAndShrinksWithThePanel();

  private:
    template <class W> W* Find(const char* name) const {
        W* w = panel_->findChild<W*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString Caption(const char* groupBox) const { return Find<QGroupBox>(groupBox)->title(); }
    TMaska& Mask(int m = 0) { return (*masks_)[static_cast<std::size_t>(m)]; }
    // Shows the panel floating at the start size, drawn over the track table.
    void ShowPanel();

    std::unique_ptr<MaskSet> masks_;
    TTabulka track_;
    TMys mouse_;
    std::unique_ptr<MaskEditorPanel> panel_;
};

void MaskEditorPanelTest::init() {
    masks_ = std::make_unique<MaskSet>(CreateMasks());
    // Two trajectories across the field of 1218 x 946 micrometres (two per pixel at the start):
    // a horizontal line at y 200 and a vertical one at x 1000.
    track_ = TTabulka(1 + 20);
    for (int i = 1; i <= 10; ++i) {
        track_.at(i, col::Trajectory) = 1;
        track_.at(i, col::X) = 100.0 * i;
        track_.at(i, col::Y) = 200;
        track_.at(10 + i, col::Trajectory) = 2;
        track_.at(10 + i, col::X) = 1000;
        track_.at(10 + i, col::Y) = 80.0 * i;
    }
    panel_ = std::make_unique<MaskEditorPanel>();
    panel_->SetMasks(masks_.get());
    panel_->SetMouse(&mouse_);
    panel_->SetTrack(&track_, 1218, 946);
    QStringList names;
    for (int m = 0; m < kMaskCount; ++m)
        names << QString::fromStdString(MaskName(m));
    panel_->SetMaskNames(names);
}

void MaskEditorPanelTest::cleanup() {
    panel_.reset();
}

void MaskEditorPanelTest::ShowPanel() {
    panel_->setFloating(true);
    panel_->hide();
    panel_->Button15Click();
    QVERIFY(panel_->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
    panel_->Image4->setFixedSize(MaskPictureBox::kStartWidth, MaskPictureBox::kStartHeight);
    panel_->DrawMasks();
    QCOMPARE(panel_->Frame().width, 609);
}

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
    row("Label24", QStringLiteral("0"));
    row("Edit12", QStringLiteral("45"));
    row("GroupBox2", QStringLiteral("Bod 0"));
    row("GroupBox3", QStringLiteral("Selected: 0"));
    row("RadioGroup4", QStringLiteral("Relation"));
    row("ComboBox7", QStringLiteral("trojuhelnik"));
}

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
        QCOMPARE(c->currentIndex(), -1);
        QCOMPARE(c->placeholderText(), text);
        QCOMPARE(c->count(), 2);
        QCOMPARE(c->itemText(0), QStringLiteral("Trojuhelnik"));
        QCOMPARE(c->itemText(1), QStringLiteral("Elipsa"));
    } else {
        QFAIL("unexpected kind of control");
    }
    QCOMPARE(panel_->RelationItems[0]->text(), QStringLiteral("OR"));
    QCOMPARE(panel_->RelationItems[1]->text(), QStringLiteral("XOR"));
    QCOMPARE(panel_->RelationItem(), 0);
    for (const char* edit : {"Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "ComboBox6"})
        QVERIFY2(panel_->findChild<QWidget*>(QString::fromLatin1(edit)), edit);
    QCOMPARE(panel_->Image4->objectName(), QStringLiteral("Image4"));
}

void MaskEditorPanelTest::outlinesDrawnTwiceRestoreThePicture() {
    ShowPanel();
    InitShape(Mask(), 0); // the default triangle
    InitShape(Mask(), 1); // an ellipse over both trajectories
    Mask().shapes[1].ShapeKind = shape_kind::Ellipse;
    Mask().shapes[1].points = {MaskPoint{700, 150}, {1100, 300}, {1000, 700}, {}};
    // The whole picture ends with the outlines.
    panel_->DrawMasks();
    const QImage drawn = panel_->Image4->Canvas().copy();
    panel_->DrawShapeOutlines();
    const QImage without = panel_->Image4->Canvas().copy();
    QVERIFY(without != drawn);
    // The outline of the triangle's top edge, (400, 400)-(600, 400), lies at y 200 on pixels
    // that are white without it: inverted, they are black; the corner is inverted once, not
    // twice.
    QCOMPARE(without.pixelColor(250, 200), QColor(255, 255, 255));
    QCOMPARE(without.pixelColor(200, 200), QColor(255, 255, 255));
    QCOMPARE(drawn.pixelColor(250, 200), QColor(0, 0, 0));
    QCOMPARE(drawn.pixelColor(200, 200), QColor(0, 0, 0)); // the corner (400, 400)
    // A trajectory under an outline, here the vertical one under the ellipse's boundary point
    // (1000, 700) at pixel (500, 350), shows its colour inverted.
    const QRgb under = without.pixel(500, 350);
    QVERIFY(qRgb(255, 255, 255) != under);
    QCOMPARE(drawn.pixel(500, 350), under ^ 0x00FFFFFFu);
    panel_->DrawShapeOutlines();
    QCOMPARE(panel_->Image4->Canvas(), drawn);
    panel_->DrawShapeOutlines();
    QCOMPARE(panel_->Image4->Canvas(), without);
}

void MaskEditorPanelTest::aDragMovesOnlyTheOutlines() {
    ShowPanel();
    InitShape(Mask(), 0);
    panel_->DrawMasks();
    const MaskPictureFrame frame = panel_->Frame();
    // The base of the picture as it was before the drag: trajectories and frame, no outlines.
    MaskPicture base = pathscope::DrawMasks(track_, Mask(), frame);
    base.outlines.clear();

    QSignalSpy changed(panel_.get(), &MaskEditorPanel::MasksChanged);
    // Grab the corner (600, 400) at pixel (300, 200) (two micrometres per pixel), drag it to
    // (320, 230).
    QTest::mousePress(panel_->Image4, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QTest::mouseMove(panel_->Image4, QPoint(310, 215));
    QTest::mouseMove(panel_->Image4, QPoint(320, 230));
    QCOMPARE(Mask().shapes[0].points[1].x, 320.0 * 1218 / 609);
    QCOMPARE(Mask().shapes[0].points[1].y, 230.0 * 946 / 473);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    // The trajectories were not redrawn; only the outlines are at their new place.
    QImage expected = MaskImage(base);
    XorOutlines(expected, pathscope::DrawShapeOutlines(Mask(), frame));
    QCOMPARE(panel_->Image4->Canvas(), expected);
    QCOMPARE(Find<QLineEdit>("Edit15")->text(), QStringLiteral("640"));

    QTest::mouseRelease(panel_->Image4, Qt::LeftButton, Qt::NoModifier, QPoint(320, 230));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(2).at(0).toBool(), false);
    QCOMPARE(panel_->Image4->Canvas(), MaskImage(pathscope::DrawMasks(track_, Mask(), frame)));
    QVERIFY(!mouse_.LeftDown);
}

void MaskEditorPanelTest::segmentsAreGreenWhereTheyStartInTheMask() {
    ShowPanel();
    const QColor green(0, 128, 0), silver(192, 192, 192);
    // Never used, mask 0 has no shape: everything is silver.
    QCOMPARE(panel_->Image4->Canvas().pixelColor(125, 100), silver);
    QCOMPARE(panel_->Image4->Canvas().pixelColor(500, 100), silver);
    // "New" activates a slot whose points are all (0, 0): it holds every point.
    QTest::mouseClick(panel_->Button24, Qt::LeftButton);
    QCOMPARE(Mask().LastShape, 0);
    const QImage& picture = panel_->Image4->Canvas();
    QCOMPARE(picture.pixelColor(125, 100), green); // trajectory 1, between x 200 and 300
    QCOMPARE(picture.pixelColor(500, 100), green); // trajectory 2
    QCOMPARE(picture.pixelColor(0, 0), QColor(0, 0, 0));
    QCOMPARE(picture.pixelColor(608, 472), QColor(0, 0, 0));
    QCOMPARE(picture.pixelColor(300, 300), QColor(255, 255, 255));
}

void MaskEditorPanelTest::withoutAScaleThePictureIsEmptyAndTheMouseIsIgnored() {
    panel_->SetTrack(&track_, 0, 946);
    ShowPanel();
    InitShape(Mask(), 0);
    panel_->DrawMasks();
    const QImage& picture = panel_->Image4->Canvas();
    QCOMPARE(picture.pixelColor(0, 0), QColor(0, 0, 0));
    for (int y = 1; y < picture.height() - 1; y += 7)
        for (int x = 1; x < picture.width() - 1; x += 7)
            QCOMPARE(picture.pixelColor(x, y), QColor(255, 255, 255));
    QTest::mousePress(panel_->Image4, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    QTest::mouseMove(panel_->Image4, QPoint(50, 50));
    QTest::mouseRelease(panel_->Image4, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(Mask().shapes[0].points[0].x, 400.0);
    QVERIFY(!mouse_.LeftDown);
}

void MaskEditorPanelTest::shiftSelectsOnlyTheShapeUnderTheMouse() {
    ShowPanel();
    // Two triangles glued at (600, 400); the press at pixel (150, 150) stands for (300, 300).
    InitShape(Mask(), 0);
    Mask().shapes[0].points = {MaskPoint{100, 100}, {600, 400}, {100, 700}, {}};
    InitShape(Mask(), 1);
    Mask().shapes[1].points = {MaskPoint{600, 400}, {1100, 100}, {1100, 700}, {}};
    panel_->DrawMasks();
    QTest::mouseClick(panel_->Image4, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QCOMPARE(Caption("GroupBox3"), QStringLiteral("Selected: 2"));
    QTest::mouseClick(panel_->Image4, Qt::LeftButton, Qt::ShiftModifier, QPoint(150, 150));
    QCOMPARE(Caption("GroupBox3"), QStringLiteral("Selected: 1"));
    QTest::mouseClick(panel_->Image4, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
    QCOMPARE(Caption("GroupBox3"), QStringLiteral("Selected: 0"));
}

void MaskEditorPanelTest::buttonsChangeTheMaskAndSaySo() {
    ShowPanel();
    InitShape(Mask(), 0);
    Mask().shapes[0].selected = true;
    QSignalSpy changed(panel_.get(), &MaskEditorPanel::MasksChanged);
    struct Step {
        const char* button;
        double x0, y0;
    };
    // "^" moves x to the right: 10 micrometres a click.
    for (const Step s : {Step{"Button19", 410, 400}, Step{"Button21", 410, 410}, Step{"Button22", 400, 410},
                         Step{"Button20", 400, 400}}) {
        QTest::mouseClick(Find<QPushButton>(s.button), Qt::LeftButton);
        QCOMPARE(Mask().shapes[0].points[0].x, s.x0);
        QCOMPARE(Mask().shapes[0].points[0].y, s.y0);
    }
    QCOMPARE(changed.count(), 4);
    // The slot buttons: ">" beyond the last shape makes the default triangle.
    QTest::mouseClick(panel_->Button16, Qt::LeftButton);
    QCOMPARE(changed.count(), 4);
    QTest::mouseClick(panel_->Button17, Qt::LeftButton);
    QCOMPARE(Mask().LastShape, 1);
    QCOMPARE(changed.count(), 5);
    QTest::mouseClick(panel_->Button18, Qt::LeftButton);
    QCOMPARE(Mask().LastShape, 0);
    QCOMPARE(changed.count(), 6);
    // Kind and relation of the current shape.
    panel_->Button16->click();
    QTest::mouseClick(panel_->RelationItems[1], Qt::LeftButton);
    QCOMPARE(Mask().shapes[0].ShapeRelation, shape_relation::Xor);
    QCOMPARE(changed.count(), 7);
    panel_->ComboBox7->setCurrentIndex(1);
    emit panel_->ComboBox7->activated(1);
    QCOMPARE(Mask().shapes[0].ShapeKind, shape_kind::Ellipse);
    QCOMPARE(changed.count(), 8);
    for (const QVariantList& args : changed)
        QCOMPARE(args.at(0).toBool(), false);
}

void MaskEditorPanelTest::newOnAFullMaskSaysSoAndChangesNothing() {
    ShowPanel();
    for (int s = 0; s < kShapeSlots; ++s)
        InitShape(Mask(), s);
    QSignalSpy changed(panel_.get(), &MaskEditorPanel::MasksChanged);
    QSignalSpy notice(panel_.get(), &MaskEditorPanel::Notice);
    QTest::mouseClick(panel_->Button24, Qt::LeftButton);
    QCOMPARE(Mask().LastShape, 255);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(notice.count(), 1);
    QVERIFY(!notice.at(0).at(0).toString().isEmpty());
}

void MaskEditorPanelTest::coordinateEditsAndShowShape() {
    ShowPanel();
    panel_->SetDecimalSep(',');
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(panel_->Button17, Qt::LeftButton);
    QCOMPARE(Caption("GroupBox2"), QStringLiteral("Bod3"));
    QCOMPARE(panel_->Label24->text(), QStringLiteral("3"));
    QCOMPARE(panel_->ComboBox7->currentIndex(), 0);
    QCOMPARE(panel_->Edit13->text(), QStringLiteral("400"));
    QCOMPARE(panel_->Edit18->text(), QStringLiteral("600"));

    QSignalSpy changed(panel_.get(), &MaskEditorPanel::MasksChanged);
    panel_->Edit13->setText(QStringLiteral("12,5"));
    panel_->Edit14->setText(QStringLiteral("7"));
    panel_->Edit15->setText(QStringLiteral("not a number"));
    panel_->Edit16->setText(QStringLiteral("99"));
    QTest::keyClick(panel_->Edit16, Qt::Key_Return);
    const MaskShape& s = Mask().shapes[3];
    QCOMPARE(s.points[0].x, 12.5);
    QCOMPARE(s.points[0].y, 7.0);
    QCOMPARE(s.points[1].x, 600.0);
    QCOMPARE(s.points[1].y, 400.0);
    QCOMPARE(changed.count(), 1);
    panel_->Edit13->setText(QStringLiteral("x"));
    QTest::keyClick(panel_->Edit13, Qt::Key_Enter);
    QCOMPARE(changed.count(), 1);
}

void MaskEditorPanelTest::rotationMarksItsCentre() {
    ShowPanel();
    InitShape(Mask(), 0);
    Mask().shapes[0].selected = true;
    panel_->DrawMasks();
    const MaskPoint centre = ShapeCentroid(Mask());
    QTest::mouseClick(panel_->Button25, Qt::LeftButton);
    QTest::mouseClick(panel_->Button26, Qt::LeftButton);
    QVERIFY(std::abs(Mask().shapes[0].points[1].x - 600) < 1e-9);
    // The circle of 10 pixels about the centre is drawn over the picture.
    const MaskPictureFrame frame = panel_->Frame();
    QImage expected = MaskImage(pathscope::DrawMasks(track_, Mask(), frame));
    XorRotationMark(expected, RotationMark(frame, centre));
    QCOMPARE(panel_->Image4->Canvas(), expected);
    QVERIFY(expected != MaskImage(pathscope::DrawMasks(track_, Mask(), frame)));
    // Edit12 gives the angle; a text that is not a number turns by 0.
    panel_->Edit12->setText(QStringLiteral("90"));
    QTest::mouseClick(panel_->Button27, Qt::LeftButton);
    QVERIFY(std::abs(Mask().shapes[0].points[0].x - (centre.x + (centre.y - 400))) < 1e-9);
    const MaskPoint turned = Mask().shapes[0].points[0];
    panel_->Edit12->setText(QStringLiteral("ninety"));
    QTest::keyClick(panel_->Edit12, Qt::Key_Return);
    QCOMPARE(Mask().shapes[0].points[0].x, turned.x);
}

void MaskEditorPanelTest::theMaskChooserOffersTheSixteenMasksOnly() {
    ShowPanel();
    QCOMPARE(panel_->ComboBox6->count(), 16);
    QVERIFY(!panel_->ComboBox6->isEditable());
    QCOMPARE(panel_->ComboBox6->currentIndex(), 0);
    QCOMPARE(panel_->ComboBox6->itemText(15), QStringLiteral("Maska_15"));
    InitShape(Mask(7), 0);
    panel_->ComboBox6->setCurrentIndex(7);
    emit panel_->ComboBox6->activated(7);
    QCOMPARE(panel_->EditedMask(), 7);
    QTest::mouseClick(panel_->Button24, Qt::LeftButton);
    QCOMPARE(Mask(7).LastShape, 1);
    QCOMPARE(Mask(0).LastShape, -1);
    emit panel_->ComboBox6->activated(-1);
    QCOMPARE(panel_->EditedMask(), 7);
    // Button15 goes back to the first mask and slot, and hides the panel when it is shown.
    panel_->Button15Click();
    QVERIFY(panel_->isHidden());
    QCOMPARE(panel_->EditedMask(), 0);
    QCOMPARE(panel_->EditedShape(), 0);
    QCOMPARE(panel_->ComboBox6->currentIndex(), 0);
}

void MaskEditorPanelTest::image4GrowsAndShrinksWithThePanel() {
    panel_->setFloating(true);
    panel_->resize(900, 560);
    panel_->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
    QWidget* body = panel_->widget();
    const auto check = [&] {
        const QRect r = panel_->Image4->geometry();
        // The margin on the right and at the bottom equals the top offset.
        QCOMPARE(body->width() - r.right() - 1, r.top());
        QCOMPARE(body->height() - r.bottom() - 1, r.top());
        QCOMPARE(panel_->Frame().width, r.width());
        QCOMPARE(panel_->Frame().height, r.height());
    };
    QTRY_VERIFY(panel_->Image4->width() > 100);
    check();
    const QSize before = panel_->Image4->size();
    panel_->resize(panel_->width() + 120, panel_->height() + 70);
    QTRY_COMPARE(panel_->Image4->size(), before + QSize(120, 70));
    check();
    // The picture is drawn anew at the new size: its frame lies on the new border.
    const QImage& picture = panel_->Image4->Canvas();
    QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() / 2), QColor(0, 0, 0));
    QCOMPARE(picture.pixelColor(picture.width() - 2, picture.height() / 2), QColor(255, 255, 255));
    panel_->resize(panel_->width() - 200, panel_->height() - 100);
    QTRY_COMPARE(panel_->Image4->size(), before + QSize(-80, -30));
    check();
}

} // namespace pathscope

QTEST_MAIN(pathscope::MaskEditorPanelTest)
#include "mask_editor_panel_test.moc"
