/*
 * Builds a dock with ten criterion rows and turns its controls into plain values and signals. The
 * constructor creates the controls with their starting texts, gathers the check boxes in criterion
 * order and then calls Connect. Apart from the criterion number of a clicked check box, the
 * signals carry no data, so a receiver reads the panel's state back through the getters. Setting a
 * text, tick or choice from code raises none of the connected Qt signals, so results can be
 * written back without setting off another event. Texts pass through unparsed in both directions.
 */
#include "pathscope/select/ui/filter_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pathscope {
namespace {

// Returns the pointer with its own type, so a control can be created, named and assigned in one
// expression.
template <class W> W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLineEdit* Edit(QWidget* parent, const char* name, const char* text, int width = 56) {
    auto* e = Named(new QLineEdit(QString::fromLatin1(text), parent), name);
    e->setFixedWidth(width);
    return e;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    return Named(new QLabel(text, parent), name);
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text, bool ticked) {
    auto* c = Named(new QCheckBox(text, parent), name);
    c->setChecked(ticked);
    return c;
}

// The index is set after the items because Qt selects item 0 when items are added to an empty
// list; set earlier, an index of -1 (nothing chosen) would be lost.
QComboBox* Chooser(QWidget* parent, const char* name, const QStringList& items, int index) {
    auto* c = Named(new QComboBox(parent), name);
    c->addItems(items);
    c->setCurrentIndex(index);
    return c;
}

} // namespace

FilterPanel::FilterPanel(const QStringList& quantityNames, QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("Panel4"));
    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    int row = 0;
    // Puts the box in column 0 and its controls side by side in column 1, then moves `row` on. It
    // captures `row` by reference, so the lines below that place a widget themselves must advance
    // the same counter.
    const auto addRow = [&](QCheckBox* box, std::initializer_list<QWidget*> widgets) {
        grid->addWidget(box, row, 0);
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        for (QWidget* w : widgets)
            line->addWidget(w);
        // Takes up the spare width, so the controls stay packed to the left.
        line->addStretch(1);
        grid->addLayout(line, row, 1);
        ++row;
    };

    QCheckBox* FCB0 = Check(body, "FCB0", QStringLiteral("FCB0"), true);
    Edit4 = Edit(body, "Edit4", "5");
    addRow(FCB0, {Edit4});

    QCheckBox* FCB1 = Check(body, "FCB1", QStringLiteral("FCB1"), false);
    Edit9 = Edit(body, "Edit9", "1E6");
    addRow(FCB1, {Edit9});

    QCheckBox* FCB2 = Check(body, "FCB2", QStringLiteral("FCB2"), false);
    addRow(FCB2, {});

    QCheckBox* FCB3 = Check(body, "FCB3", QStringLiteral("FCB3"), false);
    // Starts with nothing chosen, so Values() reports -1 here until the user picks an item or
    // SetBinDirection sets one.
    ComboBox1 = Chooser(body, "ComboBox1", {QStringLiteral("<"), QStringLiteral(">=")}, -1);
    addRow(FCB3, {ComboBox1});

    QCheckBox* FCB4 = Check(body, "FCB4", QStringLiteral("FCB4"), false);
    ComboBox3 = Chooser(body, "ComboBox3", quantityNames, -1);
    ComboBox3->setPlaceholderText(QStringLiteral("Select"));
    ComboBox3->setMaxVisibleItems(29);
    Edit10 = Edit(body, "Edit10", "-1E3");
    Button28 = Named(new QPushButton(QStringLiteral("<=x<="), body), "Button28");
    Edit19 = Edit(body, "Edit19", "1E3");
    addRow(FCB4, {ComboBox3, Edit10, Button28, Edit19});
    Label4 = Label(body, "Label4", QString()); // filled when a quantity is chosen
    // A grid row of its own, outside addRow: FCB4 is in row 4, this label in row 5, and the
    // increment puts FCB5 in row 6.
    grid->addWidget(Label4, row++, 1);

    QCheckBox* FCB5 = Check(body, "FCB5", QStringLiteral("NN, NS"), false);
    ComboBox4 = Chooser(body, "ComboBox4", {QStringLiteral("NN / delka"), QStringLiteral("NS / delka")}, 0);
    Label23 = Label(body, "Label23", QStringLiteral(">"));
    Edit11 = Edit(body, "Edit11", "3");
    // Starts as the item ComboBox4 does not show, the same pairing ShowComparedShare keeps later:
    // item 0 chosen, item 1 named here.
    Label16 = Label(body, "Label16", QStringLiteral("NS / delka"));
    addRow(FCB5, {ComboBox4, Label23, Edit11, Label16});

    QCheckBox* FCB6 = Check(body, "FCB6", QStringLiteral("Maska"), false);
    // List-only: the index of criterion 6 must always name one of the sixteen masks.
    ComboBox5 = Chooser(body, "ComboBox5", {}, -1);
    ComboBox5->setPlaceholderText(QStringLiteral("Select"));
    // The list is empty until SetMaskNames fills it; this keeps the box wide enough for about
    // eight characters meanwhile.
    ComboBox5->setMinimumContentsLength(8);
    ComboBox8 = Chooser(body, "ComboBox8", {QStringLiteral("IN"), QStringLiteral("OUT")}, 0);
    addRow(FCB6, {ComboBox5, ComboBox8});

    QCheckBox* FCB7 = Check(body, "FCB7", QStringLiteral("Straight line"), false);
    Label14 = Label(body, "Label14", QStringLiteral("Label14"));
    Edit7 = Edit(body, "Edit7", "1");
    Label15 = Label(body, "Label15", QStringLiteral("Label15"));
    Edit8 = Edit(body, "Edit8", "90");
    CheckBox4 = Check(body, "CheckBox4", QStringLiteral("see"), true);
    addRow(FCB7, {Label14, Edit7, Label15, Edit8, CheckBox4});

    QCheckBox* FCB8 = Check(body, "FCB8", QStringLiteral("Density of pixels"), false);
    Label25 = Label(body, "Label25", QStringLiteral("Size of testsquare"));
    Edit20 = Edit(body, "Edit20", "1");
    Label26 = Label(body, "Label26", QStringLiteral("Points per square"));
    Edit21 = Edit(body, "Edit21", "100");
    CheckBox5 = Check(body, "CheckBox5", QStringLiteral("see"), true);
    addRow(FCB8, {Label25, Edit20, Label26, Edit21, CheckBox5});

    QCheckBox* FCB9 = Check(body, "FCB9", QStringLiteral("x=x or y=y"), false);
    Label27 = Label(body, "Label27", QStringLiteral("Percentage of length of trajectory, where y=y OR x=x"));
    Edit22 = Edit(body, "Edit22", "90");
    CheckBox6 = Check(body, "CheckBox6", QStringLiteral("see"), true);
    addRow(FCB9, {Label27, Edit22, CheckBox6});

    Button14 = Named(new QPushButton(QStringLiteral("OK"), body), "Button14");
    grid->addWidget(Button14, row++, 0, 1, 2, Qt::AlignRight);
    // The button took row 11, so `row` is now 12, an empty row that absorbs the spare height and
    // keeps the others together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    // Position i must hold the box of criterion i: Connect, Values, IsTicked and ShowTicks all
    // index by it. It has to be filled before Connect, which would otherwise find null pointers.
    fcb_ = {FCB0, FCB1, FCB2, FCB3, FCB4, FCB5, FCB6, FCB7, FCB8, FCB9};
    setWidget(body);
    Connect();
}

// Uses `clicked`, `activated` and `returnPressed` rather than the change signals, so ShowTicks,
// SetStored and the choosers' setters stay silent. It also means that typing in an edit signals
// nothing until Enter is pressed, although Values() already returns the new text. Call it once
// only, since a second call would double each signal.
void FilterPanel::Connect() {
    for (int i = 0; i < criterion::Count; ++i)
        connect(fcb_[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { emit CriterionClicked(i); });
    connect(Button14, &QPushButton::clicked, this, &FilterPanel::OkClicked);
    connect(Edit4, &QLineEdit::returnPressed, this, &FilterPanel::LengthOrMomentEntered);
    connect(Edit9, &QLineEdit::returnPressed, this, &FilterPanel::LengthOrMomentEntered);
    connect(ComboBox1, &QComboBox::activated, this, &FilterPanel::BinDirectionChosen);
    connect(ComboBox3, &QComboBox::activated, this, &FilterPanel::RangeQuantityChosen);
    connect(Edit10, &QLineEdit::returnPressed, this, &FilterPanel::RangeEntered);
    connect(Edit19, &QLineEdit::returnPressed, this, &FilterPanel::RangeEntered);
    // The caption does not change by itself on a click; it changes when ShowRangeInverted is
    // called.
    connect(Button28, &QPushButton::clicked, this, &FilterPanel::InvertClicked);
    connect(ComboBox4, &QComboBox::activated, this, &FilterPanel::UpDownChosen);
    connect(Edit11, &QLineEdit::returnPressed, this, &FilterPanel::UpDownEntered);
    connect(ComboBox5, &QComboBox::activated, this, &FilterPanel::MaskChosen);
    connect(ComboBox8, &QComboBox::activated, this, &FilterPanel::MaskChosen);
    connect(Edit7, &QLineEdit::returnPressed, this, &FilterPanel::StraightLineRadiusEntered);
    connect(Edit8, &QLineEdit::returnPressed, this, &FilterPanel::StraightLineMinEntered);
    connect(Edit20, &QLineEdit::returnPressed, this, &FilterPanel::DensitySquareEntered);
    connect(Edit21, &QLineEdit::returnPressed, this, &FilterPanel::DensityMinEntered);
    connect(Edit22, &QLineEdit::returnPressed, this, &FilterPanel::AxisRepeatMinEntered);
    // The three boxes share one signal without an argument, so the receiver has to read all three
    // states from Values().
    for (QCheckBox* see : {CheckBox4, CheckBox5, CheckBox6})
        connect(see, &QCheckBox::clicked, this, &FilterPanel::SeeClicked);
}

// A snapshot of the controls as they stand, including edits not yet confirmed with Enter. A
// chooser with no choice gives -1, which must be ruled out before the value is used as an index.
FilterPanelValues FilterPanel::Values() const {
    FilterPanelValues v;
    for (std::size_t i = 0; i < fcb_.size(); ++i)
        v.ticks[i] = fcb_[i]->isChecked();
    const auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
    v.Edit4 = text(Edit4);
    v.Edit9 = text(Edit9);
    v.Edit10 = text(Edit10);
    v.Edit19 = text(Edit19);
    v.Edit11 = text(Edit11);
    v.Edit7 = text(Edit7);
    v.Edit8 = text(Edit8);
    v.Edit20 = text(Edit20);
    v.Edit21 = text(Edit21);
    v.Edit22 = text(Edit22);
    v.ComboBox1 = ComboBox1->currentIndex();
    v.ComboBox3 = ComboBox3->currentIndex();
    v.ComboBox4 = ComboBox4->currentIndex();
    v.ComboBox5 = ComboBox5->currentIndex();
    v.ComboBox8 = ComboBox8->currentIndex();
    v.CheckBox4 = CheckBox4->isChecked();
    v.CheckBox5 = CheckBox5->isChecked();
    v.CheckBox6 = CheckBox6->isChecked();
    return v;
}

// With nothing chosen the index is -1, for which itemText gives an empty string. The values are
// listed in the order ChosenTexts declares its fields; since all are strings, a swapped pair would
// still compile.
FilterPanel::ChosenTexts FilterPanel::Chosen() const {
    const auto chosen = [](const QComboBox* c) { return c->itemText(c->currentIndex()).toStdString(); };
    return {chosen(ComboBox1), chosen(ComboBox3), chosen(ComboBox4),
            chosen(ComboBox5), chosen(ComboBox8), Button28->text().toStdString()};
}

// The index is not checked: `criterion` must lie between 0 and criterion::Count - 1.
bool FilterPanel::IsTicked(int criterion) const {
    return fcb_[static_cast<std::size_t>(criterion)]->isChecked();
}

void FilterPanel::ShowTicks(const std::array<bool, criterion::Count>& ticks) {
    for (std::size_t i = 0; i < fcb_.size(); ++i)
        fcb_[i]->setChecked(ticks[i]);
}

// Listed in the field order of StoredTexts, which SetStored reads back by name.
FilterPanel::StoredTexts FilterPanel::Stored() const {
    return {Edit7->text(), Edit8->text(), Edit20->text(), Edit21->text(), Edit22->text()};
}

void FilterPanel::SetStored(const StoredTexts& t) {
    Edit7->setText(t.Edit7);
    Edit8->setText(t.Edit8);
    Edit20->setText(t.Edit20);
    Edit21->setText(t.Edit21);
    Edit22->setText(t.Edit22);
}

void FilterPanel::SetQuantityName(int item, const QString& name) {
    ComboBox3->setItemText(item, name);
}

// Filling the emptied list selects item 0, so the choice is cleared last; a mask chosen earlier is
// dropped even if its name returns.
void FilterPanel::SetMaskNames(const QStringList& names) {
    ComboBox5->clear();
    ComboBox5->addItems(names);
    ComboBox5->setCurrentIndex(-1);
}

void FilterPanel::SetBinDirection(int comboBox1Index) {
    ComboBox1->setCurrentIndex(comboBox1Index);
}

void FilterPanel::ShowRangeBounds(const QString& text) {
    Label4->setText(text);
}

// Chosen() returns this caption as its Button28 text, so changing the wording here changes that
// text too.
void FilterPanel::ShowRangeInverted(bool inverted) {
    Button28->setText(inverted ? QStringLiteral("not(<=x<=)") : QStringLiteral("<=x<="));
}

void FilterPanel::ShowComparedShare(int comboBox4Index) {
    // With two items, 1 - index is the other one: 0 names item 1 and 1 names item 0. For -1 the
    // label keeps its text.
    if (comboBox4Index == 0 || comboBox4Index == 1) Label16->setText(ComboBox4->itemText(1 - comboBox4Index));
}

void FilterPanel::RenameComparedShare() {
    ShowComparedShare(ComboBox4->currentIndex());
}

void FilterPanel::SetQuantityNames(const QStringList& names) {
    // The items are renamed, the choice stays: the range criterion goes on testing the
    // quantity the panel shows.
    const int chosen = ComboBox3->currentIndex();
    // Existing items are renamed in place, and items are added or removed only at the end, so an
    // index keeps its meaning.
    for (int i = 0; i < names.size(); ++i) {
        if (i < ComboBox3->count())
            ComboBox3->setItemText(i, names[i]);
        else
            ComboBox3->addItem(names[i]);
    }
    while (ComboBox3->count() > names.size())
        ComboBox3->removeItem(ComboBox3->count() - 1);
    // Adding to an empty list or removing the current item can move the choice, hence the saved
    // index. Item 4 chosen and 3 names left gives -1; a saved -1 stays -1.
    ComboBox3->setCurrentIndex(chosen < ComboBox3->count() ? chosen : -1);
}

} // namespace pathscope
