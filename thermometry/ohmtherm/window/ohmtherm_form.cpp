/*
 * Builds the window in code and links its controls to the conversion and to the stored resistor
 * choice. Start-up creates the controls, fixes the decimal mark, parses the calibration with it
 * and restores the choice. A press of Button1 passes the text of Memo1, the unit and the resistor
 * index to RunConversion, then shows the lines and messages it returns. Closing the window stores
 * the index that the next start restores.
 */
#include "thermometry/ohmtherm/window/ohmtherm_form.h"

#include "numbers/platform_error.h"
#include "thermometry/common/memo_lines.h"
#include "thermometry/common/window/converter_widgets.h"
#include "thermometry/ohmtherm/conversion_run.h"
#include "thermometry/ohmtherm/resistor_file.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ohmtherm {

using thermometry::JoinForMemo;
using thermometry::MakeLabel;
using thermometry::MakeMemo;

// BuildControls must come first: FormCreate selects an item in ComboBox1, which is null until
// then.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Výpočet teploty z odporů kalibrovaných teploměrů"));
    resize(729, 436);
    BuildControls();
    FormCreate();
}

// Each control gets this window or RadioGroup1 as its parent, and Qt deletes children with their
// parent, so the raw pointers need no delete.
void TForm1::BuildControls() {
    Label3 = MakeLabel(this, QStringLiteral("Label3"),
                       QStringLiteral("Sem nahrajte sloupeček odporů z Originu"), 0, 0);
    Memo1 = MakeMemo(this, QStringLiteral("Memo1"), QRect(0, 16, 361, 89));
    Label4 = MakeLabel(this, QStringLiteral("Label4"),
                       QStringLiteral("Zde budou dva sloupečky: teplota a její chyba"), 360, 0);
    Memo2 = MakeMemo(this, QStringLiteral("Memo2"), QRect(360, 16, 361, 89));

    RadioGroup1 = new QGroupBox(QStringLiteral("Jednotky"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(0, 112, 137, 57);
    RadioGroup1Ohm = new QRadioButton(QStringLiteral("Ohm"), RadioGroup1);
    RadioGroup1Ohm->setObjectName(QStringLiteral("RadioGroup1Ohm"));
    RadioGroup1Ohm->setGeometry(8, 16, 121, 17);
    RadioGroup1KiloOhm = new QRadioButton(QStringLiteral("kOhm"), RadioGroup1);
    RadioGroup1KiloOhm->setObjectName(QStringLiteral("RadioGroup1KiloOhm"));
    RadioGroup1KiloOhm->setGeometry(8, 34, 121, 17);
    // Button1Click treats "Ohm not checked" as kOhm, which agrees with this initial choice.
    RadioGroup1KiloOhm->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("Vypočítat teplotu"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(256, 112, 209, 105);
    Button2 = new QPushButton(QStringLiteral("Kopírovat do schránky"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(552, 112, 169, 25);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Rezistor:"), 0, 176);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Důležité!"), 80, 176);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setStyleSheet(QStringLiteral("color: red"));
    Label2->adjustSize();

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(0, 192, 145, 21);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert); // typed text picks an item or none
    // Items are added in the order of kResistorNames, so an item's position is the resistor index
    // that is stored and passed to the conversion. Sorting the box or inserting an item would
    // break that.
    for (const char* name : kResistorNames)
        ComboBox1->addItem(QString::fromUtf8(name));

    Memo3 = new QPlainTextEdit(this);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setGeometry(0, 220, 721, 189);
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo3->setPlainText(JoinForMemo(CalibrationLines()));

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::FormCreate() {
    // The mark has to be set before the calibration is read, since ReadCalibration takes it;
    // Button1Click uses the same mark for the readings.
    mark_ = thermometry::DecimalMark::FromSystemSeparator(thermometry::ToolkitDecimalSeparator());
    // The calibration is fixed data; the lines shown in Memo3 are read once, here.
    calibration_ = ReadCalibration(CalibrationLines(), mark_);
    // The bare file name is relative, so reading here and writing in FormClose meet in the same
    // file only while the working directory stays the same.
    const int index = RestoreResistorIndex(kResistorFileName);
    // A stored number may be out of range, as the file can hold whatever four bytes were put
    // there. Such a value, like a stored -1, selects nothing, and the edit field is then blanked.
    ComboBox1->setCurrentIndex(index >= 0 && index < kResistorCount ? index : -1);
    if (ComboBox1->currentIndex() < 0) ComboBox1->setEditText(QString());
}

// Looks up the shown text instead of asking for currentIndex, because in an editable box typed
// text can differ from the selected item. The match is exact and case-sensitive: "II.B" gives 5,
// "ii.b" gives -1.
int TForm1::ResistorIndex() const {
    return ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TForm1::SetMessageSink(MessageSink sink) {
    messageSink_ = std::move(sink);
}

void TForm1::ShowMessage(QMessageBox::Icon icon, const QString& text) {
    thermometry::ShowMessage(this, messageSink_, icon, text);
}

void TForm1::Button1Click() {
    const ReadingUnit unit = RadioGroup1Ohm->isChecked() ? ReadingUnit::Ohm : ReadingUnit::KiloOhm;
    const TConversionRun run =
        RunConversion(calibration_, thermometry::SplitLines(Memo1->toPlainText().toStdString()), unit,
                      ResistorIndex(), mark_);
    // The output is set before the messages, since a modal box holds up this method until it is
    // closed.
    Memo2->setPlainText(JoinForMemo(run.lines));
    for (const std::string& message : run.messages)
        ShowMessage(QMessageBox::NoIcon, QString::fromStdString(message));
}

void TForm1::Button2Click() {
    thermometry::CopyMemoToClipboard(Memo2);
}

// The error is caught here because closeEvent calls this from Qt's event handling, which
// exceptions must not cross. When the shown text matches no item, -1 is stored and the next start
// opens with nothing selected.
void TForm1::FormClose() {
    try {
        StoreResistorIndex(kResistorFileName, ResistorIndex());
    } catch (const lab::PlatformError& e) {
        // The choice is lost for the next start, but the window still closes.
        ShowMessage(QMessageBox::Critical, QString::fromStdString(e.text()));
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

} // namespace ohmtherm
