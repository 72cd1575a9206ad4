#pragma once
// Pieces both converter windows are built from: their memos and labels, the toolkit's decimal
// separator, message boxes that tests can intercept, and the copy of the output column.

#include <QMessageBox>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QRect;
class QWidget;

namespace thermometry {

// Receives every message a window would show in a box; unset, a real message box is shown.
using MessageSink = std::function<void(QMessageBox::Icon icon, const QString& text)>;

// The toolkit's view of the system's decimal separator; '.' where it is not one plain character.
char ToolkitDecimalSeparator();

// One line of a memo per text, in order.
QString JoinForMemo(const std::vector<std::string>& lines);

// A multi-line text with its vertical scroll bar always shown, at `place` in `parent`.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, const QRect& place);
// A label sized to its text, its top left corner at (left, top).
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top);

// Selects the whole memo and puts its lines on the clipboard, each ended by CR LF.
void CopyMemoToClipboard(QPlainTextEdit* memo);

// Hands the message to `sink`, or shows it in a box over `parent` titled with the program name.
void ShowMessage(QWidget* parent, const MessageSink& sink, QMessageBox::Icon icon, const QString& text);

} // namespace thermometry
