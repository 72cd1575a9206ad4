/*
 * Builds the window in code and links its controls to the vapour pressure conversion. Start-up
 * creates the controls, then fixes the decimal mark and uses it to parse the coefficients and to
 * write the switch temperature into Label2. A press of Button1 sends the text of Memo1 through
 * RunConversion with that same mark and those coefficients, puts the resulting lines into Memo2
 * and then reports an error, a range warning, both or neither.
 */
#include "thermometry/vaportherm/window/vaportherm_form.h"

#include "thermometry/common/memo_lines.h"
#include "thermometry/common/window/converter_widgets.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vaportherm {

using thermometry::JoinForMemo;
using thermometry::MakeLabel;
using thermometry::MakeMemo;

// FormCreate writes to Label2, which BuildControls creates, so this order is required.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Výpočet teploty z tlaku nasycených par hélia 4"));
    resize(489, 406);
    BuildControls();
    FormCreate();
}

// Qt deletes child widgets with their parent, so the controls made here are not deleted by hand.
void TForm1::BuildControls() {
    Label3 = MakeLabel(this, QStringLiteral("Label3"),
                       QStringLiteral("Sem nahrajte sloupeček tlaku z Originu:"), 0, 0);
    Memo1 = MakeMemo(this, QStringLiteral("Memo1"), QRect(0, 16, 241, 89));
    Memo2 = MakeMemo(this, QStringLiteral("Memo2"), QRect(240, 16, 241, 89));

    RadioGroup1 = new QGroupBox(QStringLiteral("Jednotka tlaku"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(0, 112, 105, 65);
    // Both radio buttons have RadioGroup1 as parent. Qt makes radio buttons with the same parent
    // exclusive, so checking one clears the other, and their positions count from the group box's
    // corner.
    RadioGroup1Torr = new QRadioButton(QStringLiteral("Torr"), RadioGroup1);
    RadioGroup1Torr->setObjectName(QStringLiteral("RadioGroup1Torr"));
    RadioGroup1Torr->setGeometry(8, 18, 89, 17);
    RadioGroup1Pa = new QRadioButton(QStringLiteral("Pa"), RadioGroup1);
    RadioGroup1Pa->setObjectName(QStringLiteral("RadioGroup1Pa"));
    RadioGroup1Pa->setGeometry(8, 40, 89, 17);
    RadioGroup1Torr->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("Přepočítat tlak na teplotu"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(136, 112, 193, 57);
    Button2 = new QPushButton(QStringLiteral("Kopírovat do schránky"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(336, 104, 145, 25);

    // The Greek small letter lambda: the switch temperature is the lambda point.
    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("λ"), 0, 179);
    // Left empty here because its text depends on the decimal mark, which FormCreate determines.
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QString(), 13, 179);

    Memo3 = new QPlainTextEdit(this);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setGeometry(0, 196, 225, 169);
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setTabStopDistance(64); // the three columns within the memo's width
    Memo3->setPlainText(JoinForMemo(CoefficientLines()));

    Label4 = MakeLabel(this, QStringLiteral("Label4"),
                       QStringLiteral("[1] Échelle internationale de température de 1990, BIPM, Paris 1989"),
                       0, 366);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::FormCreate() {
    // Comes first because both the coefficient parsing and the label below depend on the mark.
    mark_ = thermometry::DecimalMark::FromSystemSeparator(thermometry::ToolkitDecimalSeparator());
    // The coefficients are fixed data; the lines shown in Memo3 are read once, here.
    coefficients_ = ReadCoefficients(CoefficientLines(), mark_);
    Label2->setText(QString::fromStdString(LambdaText(mark_.separator)));
    // The label was created with empty text, so its size must be fitted again or the temperature
    // could be cut off.
    Label2->adjustSize();
}

void TForm1::SetMessageSink(MessageSink sink) {
    messageSink_ = std::move(sink);
}

void TForm1::ShowMessage(QMessageBox::Icon icon, const QString& text) {
    thermometry::ShowMessage(this, messageSink_, icon, text);
}

void TForm1::Button1Click() {
    const PressureUnit unit = RadioGroup1Pa->isChecked() ? PressureUnit::Pa : PressureUnit::Torr;
    const TVapourRun run = RunConversion(
        coefficients_, thermometry::SplitLines(Memo1->toPlainText().toStdString()), unit, mark_);
    // The lines are shown before the messages, so that the converted temperatures already stand in
    // Memo2 while a modal box is open.
    Memo2->setPlainText(JoinForMemo(run.lines));
    // The two messages are independent. With Torr chosen, the lines "0.1" and "abc" give the error
    // for "abc" first and then the range warning for 0.1, whose temperature is kept.
    if (!run.error.empty()) ShowMessage(QMessageBox::Critical, QString::fromStdString(run.error));
    // As in Ohmtherm: the temperatures stand, and one warning says that some lie outside the scale.
    if (run.OutOfRangeSeen) ShowMessage(QMessageBox::NoIcon, QString::fromUtf8(kOutOfRangeMessage));
}

void TForm1::Button2Click() {
    thermometry::CopyMemoToClipboard(Memo2);
}

} // namespace vaportherm
