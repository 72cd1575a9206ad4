#pragma once
// The Ohmtherm window: a pasted column of resistance readings becomes a column of temperatures
// with their errors, for the resistor chosen in ComboBox1.
//
// Memo1 takes the readings, Memo2 shows one output line per input line, Button1 converts,
// Button2 copies Memo2 to the clipboard, Memo3 shows the calibration (read once, at start-up).
// The chosen resistor is kept in "Rezistor.int" in the current working directory at close and
// restored at start-up. Messages go through a replaceable sink so that tests never block on a
// modal box.

#include "thermometry/common/column_reader.h"
#include "thermometry/ohmtherm/calibration.h"

#include "thermometry/common/window/converter_widgets.h"

#include <QMessageBox>
#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ohmtherm {

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    using MessageSink = thermometry::MessageSink;

    explicit TForm1(QWidget* parent = nullptr);

    // Replaces the message boxes (the default shows a modal box over the window).
    void SetMessageSink(MessageSink sink);

    void Button1Click();
    void Button2Click();

    // The resistor index: the item whose text ComboBox1 shows, -1 when it shows none.
    int ResistorIndex() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void FormCreate();
    void FormClose();
    void ShowMessage(QMessageBox::Icon icon, const QString& text);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioGroup1Ohm = nullptr;
    QRadioButton* RadioGroup1KiloOhm = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    thermometry::DecimalMark mark_;
    TCalibration calibration_;
    MessageSink messageSink_;
};

} // namespace ohmtherm
