#include "pathscope/masks/ui/mask_editor_panel.h"

#include "pathscope/masks/ui/mask_painter.h"
#include "pathscope/masks/ui/mask_picture_box.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pathscope {
namespace {

template <class W> W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, int width = 0) {
    auto* b = Named(new QPushButton(text, parent), name);
    if (width > 0) b->setFixedWidth(width);
    return b;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* e = Named(new QLineEdit(text, parent), name);
    e->setFixedWidth(72);
    return e;
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

MaskEditorPanel::MaskEditorPanel(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("Panel6"));
    setWindowTitle(QStringLiteral("MaskEditor"));
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    // Image4 keeps the margin of its top offset on every side.
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    ComboBox6 = Named(new QComboBox(body), "ComboBox6"); // list only: the index names a mask
    column->addWidget(ComboBox6);

    GroupBox2 = Named(new QGroupBox(QStringLiteral("Bod 0"), body), "GroupBox2");
    auto* shape = new QGridLayout(GroupBox2);
    shape->setSpacing(4);
    Button16 = Button(GroupBox2, "Button16", QStringLiteral("<"), 32);
    Label24 = Named(new QLabel(QStringLiteral("0"), GroupBox2), "Label24");
    Label24->setAlignment(Qt::AlignCenter);
    Button17 = Button(GroupBox2, "Button17", QStringLiteral(">"), 32);
    shape->addWidget(Button16, 0, 0);
    shape->addWidget(Label24, 0, 1);
    shape->addWidget(Button17, 0, 2);
    ComboBox7 = Named(new QComboBox(GroupBox2), "ComboBox7");
    ComboBox7->addItems({QStringLiteral("Trojuhelnik"), QStringLiteral("Elipsa")});
    ComboBox7->setPlaceholderText(QStringLiteral("trojuhelnik"));
    ComboBox7->setCurrentIndex(-1);
    shape->addWidget(ComboBox7, 1, 0, 1, 3);
    RadioGroup4 = Named(new QGroupBox(QStringLiteral("Relation"), GroupBox2), "RadioGroup4");
    auto* relations = new QHBoxLayout(RadioGroup4);
    auto* relationGroup = new QButtonGroup(RadioGroup4);
    const QString relationNames[2] = {QStringLiteral("OR"), QStringLiteral("XOR")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(relationNames[i], RadioGroup4);
        b->setObjectName(QStringLiteral("RadioGroup4_%1").arg(i));
        relationGroup->addButton(b, i);
        relations->addWidget(b);
        RelationItems[static_cast<std::size_t>(i)] = b;
    }
    RelationItems[0]->setChecked(true);
    shape->addWidget(RadioGroup4, 2, 0, 1, 3);
    Edit13 = Edit(GroupBox2, "Edit13");
    Edit14 = Edit(GroupBox2, "Edit14");
    Edit15 = Edit(GroupBox2, "Edit15");
    Edit16 = Edit(GroupBox2, "Edit16");
    Edit17 = Edit(GroupBox2, "Edit17");
    Edit18 = Edit(GroupBox2, "Edit18");
    const std::array<QLineEdit*, 6> edits = {Edit13, Edit14, Edit15, Edit16, Edit17, Edit18};
    for (int k = 0; k < 3; ++k) {
        shape->addWidget(edits[static_cast<std::size_t>(2 * k)], 3 + k, 0, 1, 2);
        shape->addWidget(edits[static_cast<std::size_t>(2 * k + 1)], 3 + k, 2);
    }
    Button18 = Button(GroupBox2, "Button18", QStringLiteral("Delete"));
    Button24 = Button(GroupBox2, "Button24", QStringLiteral("New"));
    shape->addWidget(Button18, 6, 0, 1, 2);
    shape->addWidget(Button24, 6, 2);
    column->addWidget(GroupBox2);

    GroupBox3 = Named(new QGroupBox(QStringLiteral("Selected: 0"), body), "GroupBox3");
    auto* selected = new QGridLayout(GroupBox3);
    selected->setSpacing(4);
    Button19 = Button(GroupBox3, "Button19", QStringLiteral("^"), 32);
    Button22 = Button(GroupBox3, "Button22", QStringLiteral("v"), 32);
    Button20 = Button(GroupBox3, "Button20", QStringLiteral("<"), 32);
    Button21 = Button(GroupBox3, "Button21", QStringLiteral(">"), 32);
    selected->addWidget(Button19, 0, 1);
    selected->addWidget(Button20, 1, 0);
    selected->addWidget(Button21, 1, 2);
    selected->addWidget(Button22, 2, 1);
    Button26 = Button(GroupBox3, "Button26", QStringLiteral("-15°"));
    Button25 = Button(GroupBox3, "Button25", QStringLiteral("+15°"));
    selected->addWidget(Button26, 3, 0, 1, 2);
    selected->addWidget(Button25, 3, 2);
    Edit12 = Edit(GroupBox3, "Edit12", QStringLiteral("45"));
    Button27 = Button(GroupBox3, "Button27", QStringLiteral("° Otoc!"));
    selected->addWidget(Edit12, 4, 0, 1, 2);
    selected->addWidget(Button27, 4, 2);
    column->addWidget(GroupBox3);
    column->addStretch(1);

    Image4 = new MaskPictureBox(body);
    row->addLayout(column);
    row->addWidget(Image4, 1);
    setWidget(body);

    connect(ComboBox6, &QComboBox::activated, this, &MaskEditorPanel::ComboBox6Change);
    connect(Button16, &QPushButton::clicked, this, &MaskEditorPanel::Button16Click);
    connect(Button17, &QPushButton::clicked, this, &MaskEditorPanel::Button17Click);
    connect(Button18, &QPushButton::clicked, this, &MaskEditorPanel::Button18Click);
    connect(Button24, &QPushButton::clicked, this, &MaskEditorPanel::Button24Click);
    connect(ComboBox7, &QComboBox::activated, this, &MaskEditorPanel::ComboBox7Change);
    connect(relationGroup, &QButtonGroup::idClicked, this, &MaskEditorPanel::RadioGroup4Click);
    for (QLineEdit* e : edits)
        connect(e, &QLineEdit::returnPressed, this, &MaskEditorPanel::CoordinateEditKeyDown);
    connect(Button19, &QPushButton::clicked, this, [this] { StepClick(MaskStep::Button19); });
    connect(Button22, &QPushButton::clicked, this, [this] { StepClick(MaskStep::Button22); });
    connect(Button20, &QPushButton::clicked, this, [this] { StepClick(MaskStep::Button20); });
    connect(Button21, &QPushButton::clicked, this, [this] { StepClick(MaskStep::Button21); });
    connect(Button25, &QPushButton::clicked, this, [this] { RotateBy(15); });
    connect(Button26, &QPushButton::clicked, this, [this] { RotateBy(-15); });
    connect(Button27, &QPushButton::clicked, this, &MaskEditorPanel::Button27Click);
    connect(Edit12, &QLineEdit::returnPressed, this, &MaskEditorPanel::Button27Click);
    connect(Image4, &MaskPictureBox::MouseDown, this, &MaskEditorPanel::Image4MouseDown);
    connect(Image4, &MaskPictureBox::MouseMove, this, &MaskEditorPanel::Image4MouseMove);
    connect(Image4, &MaskPictureBox::MouseUp, this, &MaskEditorPanel::Image4MouseUp);
    connect(Image4, &MaskPictureBox::Resized, this, &MaskEditorPanel::DrawMasks);
}

void MaskEditorPanel::SetMasks(MaskSet* masks) {
    masks_ = masks;
}

void MaskEditorPanel::SetMouse(TMys* mouse) {
    mouse_ = mouse ? mouse : &ownMouse_;
}

void MaskEditorPanel::SetTrack(const TTabulka* track, double maxX, double maxY) {
    track_ = track;
    maxX_ = maxX;
    maxY_ = maxY;
}

void MaskEditorPanel::SetDecimalSep(char decimalSep) {
    decimalSep_ = decimalSep;
}

void MaskEditorPanel::SetMaskNames(const QStringList& names) {
    ComboBox6->clear();
    ComboBox6->addItems(names);
    ComboBox6->setCurrentIndex(editor_.EditedMask() < names.size() ? editor_.EditedMask() : -1);
}

MaskPictureFrame MaskEditorPanel::Frame() const {
    return {Image4->ClientWidth(), Image4->ClientHeight(), maxX_, maxY_};
}

int MaskEditorPanel::RelationItem() const {
    for (std::size_t i = 0; i < RelationItems.size(); ++i)
        if (RelationItems[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

void MaskEditorPanel::SetRelationItem(int index) {
    // A relation the chooser does not offer (AND) shows no item.
    QButtonGroup* group = RelationItems[0]->group();
    group->setExclusive(false);
    for (std::size_t i = 0; i < RelationItems.size(); ++i)
        RelationItems[i]->setChecked(static_cast<int>(i) == index);
    group->setExclusive(true);
}

void MaskEditorPanel::Button15Click() {
    ComboBox6->setCurrentIndex(ComboBox6->count() > 0 ? 0 : -1);
    editor_.Reset();
    setVisible(isHidden());
    DrawMasks();
    ShowShape();
}

void MaskEditorPanel::DrawMasks() {
    static const TTabulka kNoTrack;
    static const TMaska kNoMask{};
    const TMaska& mask = masks_ ? editor_.Edited(*masks_) : kNoMask;
    const MaskPicture picture = pathscope::DrawMasks(track_ ? *track_ : kNoTrack, mask, Frame());
    PaintMaskPicture(Image4->Canvas(), picture);
    shownOutlines_ = picture.outlines;
    Image4->Changed();
}

void MaskEditorPanel::DrawShapeOutlines() {
    if (!masks_) return;
    std::vector<PixelSegment> outlines = pathscope::DrawShapeOutlines(editor_.Edited(*masks_), Frame());
    XorOutlines(Image4->Canvas(), outlines);
    // The same outlines drawn again have been taken away.
    if (outlines == shownOutlines_) {
        shownOutlines_.clear();
    } else {
        shownOutlines_ = std::move(outlines);
    }
    Image4->Changed();
}

void MaskEditorPanel::ShowShape() {
    if (!masks_) return;
    const ShapeControls c = editor_.ShowShape(*masks_, decimalSep_);
    GroupBox2->setTitle(Text(c.GroupBox2));
    Label24->setText(Text(c.Label24));
    ComboBox7->setCurrentIndex(c.ComboBox7);
    SetRelationItem(c.RadioGroup4);
    const std::array<QLineEdit*, 6> edits = {Edit13, Edit14, Edit15, Edit16, Edit17, Edit18};
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(Text(c.edits[i]));
    GroupBox3->setTitle(Text(c.GroupBox3));
}

void MaskEditorPanel::Edited(bool changed) {
    if (changed) emit MasksChanged(false);
}

void MaskEditorPanel::ComboBox6Change(int index) {
    if (!editor_.ChooseMask(index)) return;
    DrawMasks();
    ShowShape();
}

void MaskEditorPanel::Button16Click() {
    editor_.PreviousShape();
    ShowShape();
}

void MaskEditorPanel::Button17Click() {
    if (!masks_) return;
    const bool created = editor_.NextShape(*masks_);
    if (created) DrawMasks();
    ShowShape();
    Edited(created);
}

void MaskEditorPanel::Button18Click() {
    if (!masks_) return;
    editor_.DeleteShape(*masks_);
    ShowShape();
    DrawMasks();
    Edited(true);
}

void MaskEditorPanel::Button24Click() {
    if (!masks_) return;
    if (!editor_.NewShape(*masks_)) {
        emit Notice(FullMaskText);
        return;
    }
    ShowShape();
    DrawMasks();
    Edited(true);
}

void MaskEditorPanel::ComboBox7Change(int index) {
    if (!masks_) return;
    const bool changed = editor_.SetKind(*masks_, index);
    DrawMasks();
    Edited(changed);
}

void MaskEditorPanel::RadioGroup4Click(int index) {
    if (!masks_) return;
    const bool changed = editor_.SetRelation(*masks_, index);
    DrawMasks();
    Edited(changed);
}

void MaskEditorPanel::CoordinateEditKeyDown() {
    if (!masks_) return;
    const std::array<std::string, 6> texts = {Edit13->text().toStdString(), Edit14->text().toStdString(),
                                              Edit15->text().toStdString(), Edit16->text().toStdString(),
                                              Edit17->text().toStdString(), Edit18->text().toStdString()};
    const bool changed = editor_.SetCoordinates(*masks_, texts, decimalSep_) > 0;
    DrawMasks();
    Edited(changed);
}

void MaskEditorPanel::StepClick(MaskStep step) {
    if (!masks_) return;
    const bool moved = editor_.Step(*masks_, step);
    DrawMasks();
    ShowShape();
    Edited(moved);
}

void MaskEditorPanel::RotateBy(double angleDegrees) {
    if (!masks_) return;
    const bool turns = SelectedCount(editor_.Edited(*masks_)) > 0;
    const MaskPoint centre = editor_.Rotate(*masks_, angleDegrees);
    DrawMasks();
    // The centre of the turn stays marked until the next redraw.
    if (Frame().HasScale()) {
        XorRotationMark(Image4->Canvas(), RotationMark(Frame(), centre));
        Image4->Changed();
    }
    ShowShape();
    Edited(turns);
}

void MaskEditorPanel::Button27Click() {
    RotateBy(MaskEditor::RotationAngle(Edit12->text().toStdString(), decimalSep_));
}

void MaskEditorPanel::Image4MouseDown(int x, int y, Qt::MouseButton button, bool shift) {
    if (!masks_) return;
    if (!editor_.MouseDown(*masks_, *mouse_, Frame(), x, y, button == Qt::LeftButton, shift)) return;
    dragMoved_ = false;
    ShowShape();
}

void MaskEditorPanel::Image4MouseMove(int x, int y) {
    if (!masks_ || !MaskEditor::Dragging(*mouse_)) return;
    const MaskPictureFrame frame = Frame();
    if (!frame.HasScale()) return;
    // Only the outlines follow the mouse: the old ones are taken away by drawing them again.
    XorOutlines(Image4->Canvas(), shownOutlines_);
    const MaskEditor::Drag drag = editor_.MouseMove(*masks_, *mouse_, frame, x, y);
    shownOutlines_ = pathscope::DrawShapeOutlines(editor_.Edited(*masks_), frame);
    XorOutlines(Image4->Canvas(), shownOutlines_);
    Image4->Changed();
    ShowShape();
    if (drag == MaskEditor::Drag::Moved) {
        dragMoved_ = true;
        emit MasksChanged(true);
    }
}

void MaskEditorPanel::Image4MouseUp(int x, int y, Qt::MouseButton button) {
    if (!masks_) return;
    editor_.MouseUp(*masks_, *mouse_, x, y, button == Qt::LeftButton);
    DrawMasks();
    ShowShape();
    if (dragMoved_) {
        dragMoved_ = false;
        emit MasksChanged(false);
    }
}

} // namespace pathscope
