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
    const auto addRow = [&](QCheckBox* box, std::initializer_list<QWidget*> widgets) {
        grid->addWidget(box, row, 0);
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        for (QWidget* w : widgets)
            line->addWidget(w);
        line->addStretch(1);
        grid->addLayout(line, row, 1);
        ++row;
    };

    FCB0 = Check(body, "FCB0", QStringLiteral("FCB0"), true);
    Edit4 = Edit(body, "Edit4", "5");
    addRow(FCB0, {Edit4});

    FCB1 = Check(body, "FCB1", QStringLiteral("FCB1"), false);
    Edit9 = Edit(body, "Edit9", "1E6");
    addRow(FCB1, {Edit9});

    FCB2 = Check(body, "FCB2", QStringLiteral("FCB2"), false);
    addRow(FCB2, {});

    FCB3 = Check(body, "FCB3", QStringLiteral("FCB3"), false);
    ComboBox1 = Chooser(body, "ComboBox1", {QStringLiteral("<"), QStringLiteral(">=")}, -1);
    addRow(FCB3, {ComboBox1});

    FCB4 = Check(body, "FCB4", QStringLiteral("FCB4"), false);
    ComboBox3 = Chooser(body, "ComboBox3", quantityNames, -1);
    ComboBox3->setPlaceholderText(QStringLiteral("Select"));
    ComboBox3->setMaxVisibleItems(29);
    Edit10 = Edit(body, "Edit10", "-1E3");
    Button28 = Named(new QPushButton(QStringLiteral("<=x<="), body), "Button28");
    Edit19 = Edit(body, "Edit19", "1E3");
    addRow(FCB4, {ComboBox3, Edit10, Button28, Edit19});
    Label4 = Label(body, "Label4", QString()); // filled when a quantity is chosen
    grid->addWidget(Label4, row++, 1);

    FCB5 = Check(body, "FCB5", QStringLiteral("NN, NS"), false);
    ComboBox4 = Chooser(body, "ComboBox4", {QStringLiteral("NN / delka"), QStringLiteral("NS / delka")}, 0);
    Label23 = Label(body, "Label23", QStringLiteral(">"));
    Edit11 = Edit(body, "Edit11", "3");
    Label16 = Label(body, "Label16", QStringLiteral("NS / delka"));
    addRow(FCB5, {ComboBox4, Label23, Edit11, Label16});

    FCB6 = Check(body, "FCB6", QStringLiteral("Maska"), false);
    // List-only: the index of criterion 6 must always name one of the sixteen masks.
    ComboBox5 = Chooser(body, "ComboBox5", {}, -1);
    ComboBox5->setPlaceholderText(QStringLiteral("Select"));
    ComboBox5->setMinimumContentsLength(8);
    ComboBox8 = Chooser(body, "ComboBox8", {QStringLiteral("IN"), QStringLiteral("OUT")}, 0);
    addRow(FCB6, {ComboBox5, ComboBox8});

    FCB7 = Check(body, "FCB7", QStringLiteral("Straight line"), false);
    Label14 = Label(body, "Label14", QStringLiteral("Label14"));
    Edit7 = Edit(body, "Edit7", "1");
    Label15 = Label(body, "Label15", QStringLiteral("Label15"));
    Edit8 = Edit(body, "Edit8", "90");
    CheckBox4 = Check(body, "CheckBox4", QStringLiteral("see"), true);
    addRow(FCB7, {Label14, Edit7, Label15, Edit8, CheckBox4});

    FCB8 = Check(body, "FCB8", QStringLiteral("Density of pixels"), false);
    Label25 = Label(body, "Label25", QStringLiteral("Size of testsquare"));
    Edit20 = Edit(body, "Edit20", "1");
    Label26 = Label(body, "Label26", QStringLiteral("Points per square"));
    Edit21 = Edit(body, "Edit21", "100");
    CheckBox5 = Check(body, "CheckBox5", QStringLiteral("see"), true);
    addRow(FCB8, {Label25, Edit20, Label26, Edit21, CheckBox5});

    FCB9 = Check(body, "FCB9", QStringLiteral("x=x or y=y"), false);
    Label27 = Label(body, "Label27", QStringLiteral("Percentage of length of trajectory, where y=y OR x=x"));
    Edit22 = Edit(body, "Edit22", "90");
    CheckBox6 = Check(body, "CheckBox6", QStringLiteral("see"), true);
    addRow(FCB9, {Label27, Edit22, CheckBox6});

    Button14 = Named(new QPushButton(QStringLiteral("OK"), body), "Button14");
    grid->addWidget(Button14, row++, 0, 1, 2, Qt::AlignRight);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    fcb_ = {FCB0, FCB1, FCB2, FCB3, FCB4, FCB5, FCB6, FCB7, FCB8, FCB9};
    setWidget(body);
}

std::array<bool, 10> FilterPanel::Ticks() const {
    std::array<bool, 10> ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = fcb_[i]->isChecked();
    return ticks;
}

void FilterPanel::SetQuantityNames(const QStringList& names) {
    const QString shown =
        ComboBox3->currentIndex() >= 0 ? ComboBox3->currentText() : ComboBox3->placeholderText();
    ComboBox3->clear();
    ComboBox3->addItems(names);
    ComboBox3->setCurrentIndex(-1);
    ComboBox3->setPlaceholderText(shown);
}

} // namespace pathscope
