#pragma once
// The Vaportherm window: a pasted column of helium-4 vapour pressures becomes a column of
// ITS-90 temperatures.
//
// Memo1 takes the pressures (Torr or Pa, RadioGroup1), Memo2 shows one temperature per line,
// Button1 converts, Button2 copies Memo2 to the clipboard, Memo3 shows the coefficients (read
// once, at start-up). A run stops at the first line it cannot convert, keeps the lines before
// and shows the error; a run that converted a pressure outside the scale's range ends with one
// warning. Messages go through a replaceable sink so that tests never block on a
// modal box.

#include "thermometry/common/column_reader.h"
#include "thermometry/vaportherm/vapour_pressure.h"

#include "thermometry/common/window/converter_widgets.h"

#include <QMessageBox>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vaportherm {

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    using MessageSink = thermometry::MessageSink;

    explicit TForm1(QWidget* parent = nullptr);

    // Replaces the message boxes (the default shows a modal box over the window).
    void SetMessageSink(MessageSink sink);

    void Button1Click();
    void Button2Click();

  private:
    void BuildControls();
    void FormCreate();
    void ShowMessage(QMessageBox::Icon icon, const QString& text);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioGroup1Torr = nullptr;
    QRadioButton* RadioGroup1Pa = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    thermometry::DecimalMark mark_;
    TVapourCoefficients coefficients_;
    MessageSink messageSink_;
};

} // namespace vaportherm
