/*
 * Builds the dock panel, forwards what the user does as signals and converts between the widgets
 * and plain values; no mask is changed here. The constructor creates the widgets and ends with
 * Connect(), which needs every one of them to exist. From then on data comes in through
 * ShowShape() and ShowPicture() and goes out through Values(), which a receiver can read when a
 * signal arrives. The painting methods share shownOutlines_, the record of which exclusive-or
 * outlines are on the canvas, and it has to match the pixels for a drag to erase cleanly.
 */
#include "pathscope/masks/ui/mask_editor_panel.h"

#include "pathscope/masks/ui/mask_painter.h"
#include "pathscope/widgets/image_box.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace pathscope {
namespace {

// The size of the picture at the start, in pixels.
constexpr QSize kPictureStartSize(609, 473);

// Hands back the same pointer with its own type, so a widget can be created, named and stored in a
// typed member in one expression.
template <class W> W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A width of 0 leaves the size to the layout. The parent owns the button, so nobody deletes it by
// hand.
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

// Every widget gets a parent below body, and setWidget() gives body to the dock, so Qt destroys
// them all with the panel and the raw member pointers need no cleanup.
MaskEditorPanel::MaskEditorPanel(QWidget* parent) : QDockWidget(parent) {
    // QMainWindow::saveState() and restoreState() recognise a dock by its object name, so changing
    // it loses the saved position.
    setObjectName(QStringLiteral("Panel6"));
    setWindowTitle(QStringLiteral("MaskEditor"));
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    // Image4 keeps the margin of its top offset on every side.
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    // The mask chooser, and beside it the undo, which may go back to another mask.
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    ComboBox6 = Named(new QComboBox(body), "ComboBox6"); // list only: every item names a mask
    ButtonUndo = Button(body, "ButtonUndo", QStringLiteral("Undo"));
    ButtonUndo->setToolTip(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
    ButtonUndo->setEnabled(false);
    top->addWidget(ComboBox6, 1);
    top->addWidget(ButtonUndo);
    column->addLayout(top);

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
    // Adding items to an empty chooser selects the first one. Going back to -1 leaves no kind
    // chosen, and the placeholder shows until ShowShape() sets one.
    ComboBox7->setCurrentIndex(-1);
    shape->addWidget(ComboBox7, 1, 0, 1, 3);
    RadioGroup4 = Named(new QGroupBox(QStringLiteral("Relation"), GroupBox2), "RadioGroup4");
    auto* relations = new QHBoxLayout(RadioGroup4);
    // The group's ids equal the indexes in relationItems_, so the id that RelationClicked carries
    // and the index in Values().RadioGroup4 mean the same: 0 for OR, 1 for XOR.
    auto* relationGroup = new QButtonGroup(RadioGroup4);
    const QString relationNames[2] = {QStringLiteral("OR"), QStringLiteral("XOR")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(relationNames[i], RadioGroup4);
        b->setObjectName(QStringLiteral("RadioGroup4_%1").arg(i));
        relationGroup->addButton(b, i);
        relations->addWidget(b);
        relationItems_[static_cast<std::size_t>(i)] = b;
    }
    relationItems_[0]->setChecked(true);
    shape->addWidget(RadioGroup4, 2, 0, 1, 3);
    const char* const editNames[6] = {"Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18"};
    for (std::size_t i = 0; i < coordinateEdits_.size(); ++i) {
        coordinateEdits_[i] = Edit(GroupBox2, editNames[i]);
        // x on the left, y on the right: one row per point.
        const int point = static_cast<int>(i / 2);
        // Rows 0 to 2 are taken, so the points start at row 3. For i = 3 (Edit16) the point is 1
        // and i is odd, which puts y1 in row 4, column 2; Edit15 with x1 spans columns 0 and 1 of
        // that row.
        if (i % 2 == 0) {
            shape->addWidget(coordinateEdits_[i], 3 + point, 0, 1, 2);
        } else {
            shape->addWidget(coordinateEdits_[i], 3 + point, 2);
        }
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
    // The stretch takes the spare height, so the group boxes stay together at the top when the
    // panel grows.
    column->addStretch(1);

    Image4 = ImageBox::FollowingItsSize(QStringLiteral("Image4"), kPictureStartSize, Qt::white, body);
    // A click on the picture takes the keyboard into the panel, so that Ctrl+Z undoes a drag.
    Image4->setFocusPolicy(Qt::ClickFocus);
    row->addLayout(column);
    // Only the picture has a stretch factor, so extra width goes to it and not to the controls.
    row->addWidget(Image4, 1);
    setWidget(body);
    Connect();
}

void MaskEditorPanel::Connect() {
    // activated, clicked and idClicked fire for the user's actions only, not for setCurrentIndex()
    // or setChecked(). ShowShape() and SetMaskNames() can therefore fill the controls without
    // sending signals back; currentIndexChanged would break that.
    connect(ComboBox6, &QComboBox::activated, this, &MaskEditorPanel::MaskChosen);
    connect(Button16, &QPushButton::clicked, this, &MaskEditorPanel::PreviousShapeClicked);
    connect(Button17, &QPushButton::clicked, this, &MaskEditorPanel::NextShapeClicked);
    connect(Button18, &QPushButton::clicked, this, &MaskEditorPanel::DeleteClicked);
    connect(Button24, &QPushButton::clicked, this, &MaskEditorPanel::NewClicked);
    connect(ComboBox7, &QComboBox::activated, this, &MaskEditorPanel::KindChosen);
    connect(relationItems_[0]->group(), &QButtonGroup::idClicked, this, &MaskEditorPanel::RelationClicked);
    for (QLineEdit* e : coordinateEdits_) {
        // Slots run in the order they were connected, so directly connected receivers of
        // CoordinatesEntered run before the modified flags are cleared below.
        connect(e, &QLineEdit::returnPressed, this, &MaskEditorPanel::CoordinatesEntered);
        // Entered texts are the shape's now: Ctrl+Z goes on to the mask edit they made.
        connect(e, &QLineEdit::returnPressed, this, [this] {
            for (QLineEdit* entered : coordinateEdits_)
                entered->setModified(false);
        });
        e->installEventFilter(this);
    }
    connect(Button19, &QPushButton::clicked, this, [this] { emit StepClicked(MaskStep::Button19); });
    connect(Button22, &QPushButton::clicked, this, [this] { emit StepClicked(MaskStep::Button22); });
    connect(Button20, &QPushButton::clicked, this, [this] { emit StepClicked(MaskStep::Button20); });
    connect(Button21, &QPushButton::clicked, this, [this] { emit StepClicked(MaskStep::Button21); });
    connect(Button25, &QPushButton::clicked, this, [this] { emit TurnClicked(15); });
    connect(Button26, &QPushButton::clicked, this, [this] { emit TurnClicked(-15); });
    // No angle travels with this signal, unlike TurnClicked; the receiver takes the text from
    // Values().Edit12.
    connect(Button27, &QPushButton::clicked, this, &MaskEditorPanel::TurnByEditClicked);
    connect(Edit12, &QLineEdit::returnPressed, this, &MaskEditorPanel::TurnByEditClicked);
    connect(ButtonUndo, &QPushButton::clicked, this, &MaskEditorPanel::UndoClicked);
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    // Limits the key to keyboard focus inside the panel. The default context would catch Ctrl+Z
    // throughout the window.
    undo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this, &MaskEditorPanel::UndoClicked);
    Edit12->installEventFilter(this);
    connect(Edit12, &QLineEdit::returnPressed, this, [this] { Edit12->setModified(false); });
    connect(Image4, &ImageBox::MouseDown, this, &MaskEditorPanel::PictureMouseDown);
    connect(Image4, &ImageBox::MouseMove, this, &MaskEditorPanel::PictureMouseMove);
    connect(Image4, &ImageBox::MouseUp, this, &MaskEditorPanel::PictureMouseUp);
    connect(Image4, &ImageBox::Resized, this, [this] {
        // The resized canvas is blank, so remembered outlines would be painted, not erased, by the
        // next MoveOutlines(). Clearing comes before the signal because a receiver may call
        // ShowPicture() at once, and the outlines that records must stay.
        shownOutlines_.clear();
        emit PictureResized();
    });
}

// Texts are passed on as typed, with no parsing or range check. RadioGroup4 stays -1 when neither
// button is checked, which happens after SetRelationItem() was given a relation that has no
// button.
MaskEditorValues MaskEditorPanel::Values() const {
    MaskEditorValues v;
    v.ComboBox6 = ComboBox6->currentIndex();
    v.ComboBox7 = ComboBox7->currentIndex();
    for (std::size_t i = 0; i < relationItems_.size(); ++i)
        if (relationItems_[i]->isChecked()) v.RadioGroup4 = static_cast<int>(i);
    for (std::size_t i = 0; i < coordinateEdits_.size(); ++i)
        v.coordinates[i] = coordinateEdits_[i]->text().toStdString();
    v.Edit12 = Edit12->text().toStdString();
    return v;
}

void MaskEditorPanel::SetMaskNames(const QStringList& names, int chosen) {
    ComboBox6->clear();
    ComboBox6->addItems(names);
    ComboBox6->setCurrentIndex(chosen);
}

void MaskEditorPanel::ChooseMask(int item) {
    ComboBox6->setCurrentIndex(item);
}

void MaskEditorPanel::SetRelationItem(int index) {
    // A relation the chooser does not offer (AND) shows no item.
    QButtonGroup* group = relationItems_[0]->group();
    // An exclusive group refuses to uncheck its checked button, so without this step an index such
    // as -1 or 2 would leave the old relation showing.
    group->setExclusive(false);
    for (std::size_t i = 0; i < relationItems_.size(); ++i)
        relationItems_[i]->setChecked(static_cast<int>(i) == index);
    group->setExclusive(true);
}

void MaskEditorPanel::ShowShape(const ShapeControls& c) {
    // The editor names the shape "Bod" and its number, the selection "Selected: " and its
    // count; the window names them in its language.
    GroupBox2->setTitle(shapePrefix_ + Text(c.Label24));
    Label24->setText(Text(c.Label24));
    ComboBox7->setCurrentIndex(c.ComboBox7);
    SetRelationItem(c.RadioGroup4);
    // setText() also clears the modified flag that eventFilter() reads, so showing a shape
    // discards typing that was not entered.
    for (std::size_t i = 0; i < coordinateEdits_.size(); ++i) {
        // A turned shape's coordinates have 15 digits, more than an edit shows: from the start,
        // the sign and the leading digits are in view.
        coordinateEdits_[i]->setText(Text(c.edits[i]));
        coordinateEdits_[i]->setCursorPosition(0);
    }
    static const QString kSelected = QStringLiteral("Selected: ");
    const QString selected = Text(c.GroupBox3);
    // Keeps only the count, so that SetTitlePrefixes() can rebuild the title later: "Selected: 3"
    // gives "3". A text without that prefix is kept whole.
    selectedCount_ = selected.startsWith(kSelected) ? selected.mid(kSelected.size()) : selected;
    GroupBox3->setTitle(selectedPrefix_ + selectedCount_);
}

void MaskEditorPanel::SetTitlePrefixes(const QString& shape, const QString& selected) {
    shapePrefix_ = shape;
    selectedPrefix_ = selected;
    GroupBox2->setTitle(shapePrefix_ + Label24->text());
    GroupBox3->setTitle(selectedPrefix_ + selectedCount_);
}

// Affects the button alone. The shortcut still emits UndoClicked, so the receiver must accept a
// request when there is nothing to undo.
void MaskEditorPanel::SetUndoEnabled(bool enabled) {
    ButtonUndo->setEnabled(enabled);
}

bool MaskEditorPanel::eventFilter(QObject* watched, QEvent* event) {
    // An edit claims Ctrl+Z for its own typing; without typing of its own it leaves the key to
    // the panel's shortcut.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        // Returning true stops the event before the line edit can accept it, and the key then goes
        // on to the shortcut. A modified edit gets the event as usual and undoes its own typing.
        const auto* e = qobject_cast<QLineEdit*>(watched);
        if (e && !e->isModified()) return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

int MaskEditorPanel::PictureWidth() const {
    return Image4->ClientWidth();
}

int MaskEditorPanel::PictureHeight() const {
    return Image4->ClientHeight();
}

const QImage& MaskEditorPanel::Picture() const {
    return Image4->Canvas();
}

void MaskEditorPanel::ShowPicture(const MaskPicture& picture) {
    PaintMaskPicture(Image4->Canvas(), picture);
    shownOutlines_ = picture.outlines;
    Image4->Changed();
}

void MaskEditorPanel::XorOutlines(const std::vector<PixelSegment>& outlines) {
    // The qualifier is needed because the member of the same name hides the free function.
    pathscope::XorOutlines(Image4->Canvas(), outlines);
    // The same outlines painted again have been taken away.
    if (outlines == shownOutlines_) {
        // Painting A and then A again leaves the record empty. The comparison goes element by
        // element, so the second list must have the same segments in the same order.
        shownOutlines_.clear();
    } else {
        shownOutlines_ = outlines;
    }
    Image4->Changed();
}

void MaskEditorPanel::MoveOutlines(std::vector<PixelSegment> outlines) {
    // The old outlines must be painted over before the record is replaced, since it is the only
    // copy of where they are. With an empty record this step does nothing, and an empty argument
    // just erases.
    pathscope::XorOutlines(Image4->Canvas(), shownOutlines_);
    shownOutlines_ = std::move(outlines);
    pathscope::XorOutlines(Image4->Canvas(), shownOutlines_);
    Image4->Changed();
}

void MaskEditorPanel::MarkRotationCentre(const PixelSquare& square) {
    // The mark is not entered in shownOutlines_, so MoveOutlines() leaves it in place; a second
    // call with the same square takes it away.
    XorRotationMark(Image4->Canvas(), square);
    Image4->Changed();
}

} // namespace pathscope
