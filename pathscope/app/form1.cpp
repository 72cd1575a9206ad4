// TForm1: construction of the controls, their layout and the panels that dock.

#include "pathscope/app/form1.h"

#include "pathscope/widgets/image_box.h"
#include "pathscope/widgets/radio_group.h"
#include "pathscope/core/column_labels.h"
#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/post/ui/smoothing_panel.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/views/ui/correlation_panel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

namespace pathscope::app {
namespace {

constexpr QSize kImage1Size(293, 289);
constexpr QSize kImage2Size(293, 9);
constexpr QSize kMemo1Size(257, 145);
// Rows of the histogram area: Label9 above the image, the colour scale under it, then the
// marker of the value 0 and the two ends of the range.
constexpr int kLabelRow = 15;
constexpr int kImage1Top = kLabelRow;
constexpr int kImage2Top = kImage1Top + 289 + 2;
constexpr int kZeroMarkTop = kImage2Top + 9 + 1;
constexpr int kRangeLabelTop = kZeroMarkTop + kLabelRow;
constexpr int kReadoutLeft = 293 + 8;
constexpr int kReadoutWidth = 92;

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

template <class W> W* Named(W* w, const char* name) {
    w->setObjectName(Latin(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    return Named(new QPushButton(text, parent), name);
}

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    return Named(new QLabel(text, parent), name);
}

QLineEdit* Edit(QWidget* parent, const char* name, const QString& text, int width = 64) {
    auto* e = Named(new QLineEdit(text, parent), name);
    e->setFixedWidth(width);
    return e;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text) {
    return Named(new QCheckBox(text, parent), name);
}

QStringList QuantityNames() {
    QStringList names;
    for (std::string_view label : kQuantityLabels)
        names << QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    return names;
}

QDockWidget* Dock(QWidget* parent, const char* name, const QString& title) {
    auto* d = Named(new QDockWidget(title, parent), name);
    d->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    return d;
}

// Keeps a control's place in its layout while it is hidden, so that showing it moves nothing.
void KeepPlace(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

} // namespace

TForm1::TForm1(TForm1Options options, QWidget* parent) : QMainWindow(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Pathscope"));
    QFont face = font();
    face.setPixelSize(11);
    setFont(face);
    BuildControls();
    BuildDocks();
    move(187, 24);
    resize(1027, 676);
    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::BuildControls() {
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(6);
    columns->addWidget(BuildSettingsColumn(), 0, Qt::AlignTop);
    columns->addWidget(BuildQuantityColumn(), 0, Qt::AlignTop);
    columns->addWidget(BuildHistogramColumn(), 0, Qt::AlignTop);
    columns->addStretch(1);
    // The window keeps the size it has whatever the texts and panels need: below the room its
    // controls take, it scrolls instead of growing or letting them overlap.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("MainScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(central);
    setCentralWidget(scroll);
    setMinimumSize(480, 360);
}

QWidget* TForm1::BuildSettingsColumn() {
    auto* column = new QWidget(this);
    column->setFixedWidth(184);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(5);
    int row = 0;

    Button1 = Button(column, "Button1", QStringLiteral("Button1"));
    Button5 = Button(column, "Button5", QStringLiteral("Button5"));
    grid->addWidget(Button1, row, 0);
    grid->addWidget(Button5, row++, 1);

    const auto addEditRow = [&](QLabel* label, QWidget* control) {
        label->setWordWrap(true);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row++, 1, Qt::AlignLeft);
    };
    Label1 = Label(column, "Label1", QStringLiteral("Meritko (1 pix = ... um)"));
    Edit1 = Edit(column, "Edit1", QStringLiteral("1"));
    addEditRow(Label1, Edit1);
    Label2 = Label(column, "Label2", QStringLiteral("Label2"));
    Edit2 = Edit(column, "Edit2", QStringLiteral("1"));
    addEditRow(Label2, Edit2);
    Label3 = Label(column, "Label3", QStringLiteral("Label3"));
    Edit3 = Edit(column, "Edit3", QStringLiteral("20"));
    addEditRow(Label3, Edit3);
    Label5 = Label(column, "Label5", QStringLiteral("Label5"));
    CheckBox2 = Check(column, "CheckBox2", QString());
    addEditRow(Label5, CheckBox2);
    Label6 = Label(column, "Label6", QStringLiteral("Label6"));
    auto* offsets = new QWidget(column);
    auto* offsetsLine = new QHBoxLayout(offsets);
    offsetsLine->setContentsMargins(0, 0, 0, 0);
    offsetsLine->setSpacing(4);
    Edit5 = Edit(offsets, "Edit5", QStringLiteral("Edit5"), 42);
    Edit6 = Edit(offsets, "Edit6", QStringLiteral("Edit6"), 42);
    offsetsLine->addWidget(Edit5);
    offsetsLine->addWidget(Edit6);
    addEditRow(Label6, offsets);

    RadioGroup1 = new RadioGroup(
        QStringLiteral("RadioGroup1"), QStringLiteral("Jazyk"),
        {QStringLiteral("Česky"), QStringLiteral("Italsky"), QStringLiteral("Anglicky")}, 3, column);
    grid->addWidget(RadioGroup1, row++, 0, 1, 2);

    Panel5 = Named(new QFrame(column), "Panel5");
    Panel5->setFrameShape(QFrame::StyledPanel);
    auto* progressLine = new QHBoxLayout(Panel5);
    progressLine->setContentsMargins(3, 3, 3, 3);
    ProgressBar1 = Named(new QProgressBar(Panel5), "ProgressBar1");
    ProgressBar1->setRange(0, 10);
    ProgressBar1->setValue(0);
    progressLine->addWidget(ProgressBar1);
    KeepPlace(Panel5);
    Panel5->hide();
    grid->addWidget(Panel5, row++, 0, 1, 2);

    // The counts appear with the first file; before it there is nothing to count.
    Label21 = Label(column, "Label21", QString());
    Label22 = Label(column, "Label22", QString());
    grid->addWidget(Label21, row++, 0, 1, 2);
    grid->addWidget(Label22, row++, 0, 1, 2);

    Button13 = Button(column, "Button13", QStringLiteral("filtr"));
    Button12 = Button(column, "Button12", QStringLiteral("OpenGl"));
    Button11 = Button(column, "Button11", QStringLiteral("Korelace"));
    Button15 = Button(column, "Button15", QStringLiteral("MaskEditor"));
    Button7 = Button(column, "Button7", QStringLiteral("Smoothing"));
    grid->addWidget(Button13, row, 0);
    grid->addWidget(Button12, row++, 1);
    grid->addWidget(Button11, row, 0);
    grid->addWidget(Button15, row++, 1);
    grid->addWidget(Button7, row++, 0);
    KeepPlace(Button12);

    Panel9 = Named(new QFrame(column), "Panel9");
    Panel9->setFrameShape(QFrame::StyledPanel);
    auto* centre = new QGridLayout(Panel9);
    Label36 = Label(Panel9, "Label36", QStringLiteral("centre"));
    Edit30 = Edit(Panel9, "Edit30", QStringLiteral("0"));
    Edit31 = Edit(Panel9, "Edit31", QStringLiteral("5500"));
    Button30 = Button(Panel9, "Button30", QStringLiteral("Radial coord.: (x,y) - >(r,fi)"));
    Button30->setMinimumHeight(49);
    centre->addWidget(Label36, 0, 0);
    centre->addWidget(Edit30, 0, 1);
    centre->addWidget(Edit31, 0, 2);
    centre->addWidget(Button30, 1, 0, 1, 3);
    grid->addWidget(Panel9, row++, 0, 1, 2);

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Radii of sedimented p."), column), "GroupBox1");
    auto* radii = new QGridLayout(GroupBox1);
    Label30 = Label(GroupBox1, "Label30", QStringLiteral("mi"));
    Edit25 = Edit(GroupBox1, "Edit25", QString());
    Label31 = Label(GroupBox1, "Label31", QStringLiteral("ro of helium"));
    Edit26 = Edit(GroupBox1, "Edit26", QString());
    Label32 = Label(GroupBox1, "Label32", QStringLiteral("ro of particles"));
    Edit27 = Edit(GroupBox1, "Edit27", QString());
    Button9 = Button(GroupBox1, "Button9", QStringLiteral("Replace a3D by R"));
    Button9->setMinimumHeight(41);
    radii->addWidget(Label30, 0, 0);
    radii->addWidget(Edit25, 0, 1);
    radii->addWidget(Label31, 1, 0);
    radii->addWidget(Edit26, 1, 1);
    radii->addWidget(Label32, 2, 0);
    radii->addWidget(Edit27, 2, 1);
    radii->addWidget(Button9, 3, 0, 1, 2);
    grid->addWidget(GroupBox1, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);

    Panel9->hide();
    GroupBox1->hide();
    Button12->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Button5, Button7, Button11, Button13, Button15})
        w->setEnabled(false);
    return column;
}

QWidget* TForm1::BuildQuantityColumn() {
    auto* column = new QWidget(this);
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("RadioGroup2"),
                                 QuantityNames(), col::QuantityCount, column);
    RadioGroup2->SetItemIndex(0);
    RadioGroup2->setEnabled(false);
    CheckBox1 = Check(column, "CheckBox1", QStringLiteral("CheckBox1"));
    CheckBox7 = Check(column, "CheckBox7", QStringLiteral("Smoothed"));
    CheckBox9 = Check(column, "CheckBox9", QStringLiteral("Radial coord."));
    for (QCheckBox* c : {CheckBox1, CheckBox7, CheckBox9})
        c->setEnabled(false);
    box->addWidget(RadioGroup2);
    box->addWidget(CheckBox1);
    box->addWidget(CheckBox7);
    box->addWidget(CheckBox9);
    box->addStretch(1);
    return column;
}

QWidget* TForm1::BuildHistogramColumn() {
    auto* column = new QWidget(this);
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);

    // The histogram's labels stand at pixel positions of the image, so this area places its
    // children itself.
    auto* area = new QWidget(column);
    area->setFixedSize(kReadoutLeft + kReadoutWidth, kRangeLabelTop + kLabelRow);
    Image1 = new ImageBox(QStringLiteral("Image1"), kImage1Size, area);
    Image1->move(0, kImage1Top);
    Image2 = new ImageBox(QStringLiteral("Image2"), kImage2Size, area);
    Image2->move(0, kImage2Top);
    Image2->hide();
    Label9 = Label(area, "Label9", QString());
    Label9->setGeometry(0, 0, 120, kLabelRow);
    // "0" once a histogram places it.
    Label13 = Label(area, "Label13", QString());
    Label13->setGeometry(0, kZeroMarkTop, 40, kLabelRow);
    Label7 = Label(area, "Label7", QString());
    Label7->setGeometry(0, kRangeLabelTop, 110, kLabelRow);
    Label8 = Label(area, "Label8", QString());
    Label8->setGeometry(kImage1Size.width(), kRangeLabelTop, kReadoutWidth, kLabelRow);
    // Empty until the mouse first moves over a bar.
    Label10 = Label(area, "Label10", QString());
    Label11 = Label(area, "Label11", QString());
    Label12 = Label(area, "Label12", QString());
    int readoutTop = kImage1Top;
    for (QLabel* l : {Label10, Label11, Label12}) {
        l->setGeometry(kReadoutLeft, readoutTop, kReadoutWidth, kLabelRow);
        readoutTop += kLabelRow + 3;
        l->hide();
    }
    box->addWidget(area);

    Memo1 = Named(new QPlainTextEdit(QStringLiteral("Memo1"), column), "Memo1");
    Memo1->setFixedSize(kMemo1Size);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    KeepPlace(Memo1);
    Memo1->hide();
    box->addWidget(Memo1, 0, Qt::AlignLeft);

    // The exports under the summary: to files on the left, to the clipboard on the right.
    auto* exports = new QGridLayout;
    exports->setHorizontalSpacing(6);
    exports->setVerticalSpacing(4);
    Button8 = Button(column, "Button8", QStringLiteral("Button8"));
    Button4 = Button(column, "Button4", QStringLiteral("Button4"));
    Button10 = Button(column, "Button10", QStringLiteral("Button10"));
    Button2 = Button(column, "Button2", QStringLiteral("Button2"));
    Button3 = Button(column, "Button3", QStringLiteral("Button3"));
    exports->addWidget(Button8, 0, 0);
    exports->addWidget(Button4, 1, 0);
    exports->addWidget(Button10, 2, 0);
    exports->addWidget(Button2, 0, 1);
    exports->addWidget(Button3, 1, 1);
    exports->setColumnStretch(2, 1);
    KeepPlace(Button8);
    Button8->hide();
    for (QPushButton* b : {Button2, Button3, Button4, Button10})
        b->setEnabled(false);
    box->addLayout(exports);
    box->addStretch(1);
    return column;
}

void TForm1::BuildDocks() {
    Panel2 = new CorrelationPanel(QuantityNames(), this);
    Panel2->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    Panel3 = new View3DPanel(this);
    Panel1 = Panel3->Panel1;
    ScrollBar1 = Panel3->ScrollBar1;
    ScrollBar2 = Panel3->ScrollBar2;
    CheckBox3 = Panel3->CheckBox3;

    Panel4 = new FilterPanel(QuantityNames(), this);
    Panel4->setWindowTitle(QStringLiteral("filtr"));
    Panel4->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    Panel6 = new MaskEditorPanel(this);
    Panel6->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Panel7 = new SmoothingPanel(this);

    Panel8 = Dock(this, "Panel8", QStringLiteral("Panel8"));
    auto* unused = new QWidget(Panel8);
    auto* unusedBox = new QGridLayout(unused);
    Edit28 = Edit(unused, "Edit28", QStringLiteral("Edit28"));
    Edit29 = Edit(unused, "Edit29", QStringLiteral("Edit29"));
    Button29 = Button(unused, "Button29", QStringLiteral("Button29"));
    ScrollBar3 = Named(new QScrollBar(Qt::Horizontal, unused), "ScrollBar3");
    Label33 = Label(unused, "Label33", QStringLiteral("Label33"));
    Label34 = Label(unused, "Label34", QStringLiteral("Label34"));
    Label35 = Label(unused, "Label35", QStringLiteral("Label35"));
    unusedBox->addWidget(Edit28, 0, 0);
    unusedBox->addWidget(Edit29, 0, 1);
    unusedBox->addWidget(Button29, 0, 2);
    unusedBox->addWidget(ScrollBar3, 1, 0, 1, 3);
    unusedBox->addWidget(Label33, 2, 0);
    unusedBox->addWidget(Label34, 2, 1);
    unusedBox->addWidget(Label35, 2, 2);
    Panel8->setWidget(unused);

    // The 3D panel docks beside the views; the others open as floating panels over the
    // window and can be docked at either side.
    addDockWidget(Qt::RightDockWidgetArea, Panel3);
    for (QDockWidget* d : std::initializer_list<QDockWidget*>{Panel4, Panel2, Panel6, Panel7, Panel8}) {
        addDockWidget(Qt::RightDockWidgetArea, d);
        d->setFloating(true);
    }
    for (QDockWidget* d : std::initializer_list<QDockWidget*>{Panel4, Panel2, Panel3, Panel6, Panel7, Panel8})
        d->hide();
}

void TForm1::ShowPanel(QDockWidget* panel) {
    // A floating panel is a window of its own and takes no font from this one: give it the
    // window's, so that its controls keep the sizes they were laid out for.
    panel->setFont(font());
    if (panel->isFloating() && !placedPanels_.contains(panel)) {
        panel->adjustSize();
        const QRect w = frameGeometry();
        const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
        const int width = panel->frameGeometry().width();
        int x = w.right() + 8;
        if (screen.isValid() && x + width > screen.right()) {
            x = w.left() - width - 8;
            if (x < screen.left()) x = std::max(screen.left(), screen.right() - width);
        }
        panel->move(x, w.top());
    }
    placedPanels_.insert(panel);
    panel->show();
}

QString TForm1::LayoutPath() const {
    return QDir(configDir_).filePath(QStringLiteral("Pathscope.ini"));
}

void TForm1::RestoreLayout() {
    const QSettings stored(LayoutPath(), QSettings::IniFormat);
    if (!stored.contains(QStringLiteral("geometry"))) return;
    restoreGeometry(stored.value(QStringLiteral("geometry")).toByteArray());
    restoreState(stored.value(QStringLiteral("panels")).toByteArray());
    // The panels come back to their places, but only when asked for, as at every start.
    for (QDockWidget* d : findChildren<QDockWidget*>()) {
        placedPanels_.insert(d);
        d->hide();
    }
}

void TForm1::SaveLayout() const {
    QSettings stored(LayoutPath(), QSettings::IniFormat);
    stored.setValue(QStringLiteral("geometry"), saveGeometry());
    stored.setValue(QStringLiteral("panels"), saveState());
    stored.sync();
}

void TForm1::EnableAnalysisControls() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{RadioGroup2, CheckBox1, Button5, Button13, Button2, Button3, Button4,
                                         Button10, Button11, Button15, Button7})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Button12, Memo1, Label10, Label11, Label12, Button8,
                                                      Panel9, GroupBox1})
        w->show();
    Panel3->show();
}

void TForm1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { LoadTrackFile(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { Guarded([this] { AppendTrackFile(); }); });
    connect(RadioGroup1, &RadioGroup::Clicked, this, &TForm1::RadioGroup1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm1::Edit1KeyDown);
    connect(Edit2, &QLineEdit::returnPressed, this, &TForm1::Edit2KeyDown);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm1::CheckBox2Click);
    connect(Button12, &QPushButton::clicked, this, [this] { ShowPanel(Panel3); });

    connect(Edit3, &QLineEdit::returnPressed, this, &TForm1::HistogramEditKeyDown);
    connect(RadioGroup2, &RadioGroup::Clicked, this, &TForm1::RadioGroup2Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(Image1, &ImageBox::MouseDown, this,
            [this](int x, int y, Qt::MouseButton) { Image1MouseDown(x, y); });
    connect(Image1, &ImageBox::MouseMove, this, &TForm1::Image1MouseMove);
    // A load sets the scroll bars with their signals blocked: only the user's moves count.
    connect(Panel3, &View3DPanel::FrameScrollBarChanged, this, &TForm1::FrameScrollBarChange);
    Connect3DView();
    ConnectFilterPanel();
    ConnectCorrelationPanel();
    ConnectExports();
    ConnectMaskEditor();
    ConnectPostProcessing();
    ConnectFigures();
}

} // namespace pathscope::app
