/*
 * Small stateless helpers around Qt widgets: some create and place them, others carry text between
 * the program's line lists, a memo and the clipboard, and one routes messages to a sink or a modal
 * box. Widgets are created with a parent, which then owns and deletes them.
 */
#include "thermometry/common/window/converter_widgets.h"

#include "thermometry/common/memo_lines.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRect>

namespace thermometry {

char ToolkitDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80) return static_cast<char>(point.at(0).unicode());
    return '.';
}

QString JoinForMemo(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes before each line but the first, because a trailing one would show as an
        // extra empty line: "a", "b" gives "a\nb".
        if (i) text += '\n';
        text += lines[i];
    }
    return QString::fromStdString(text);
}

QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, const QRect& place) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setGeometry(place);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void CopyMemoToClipboard(QPlainTextEdit* memo) {
    memo->selectAll();
    // toPlainText separates lines with a bare LF and may end without one; splitting and joining
    // again gives the last line its CR LF too.
    const std::string text = JoinLinesCrLf(SplitLines(memo->toPlainText().toStdString()));
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void ShowMessage(QWidget* parent, const MessageSink& sink, QMessageBox::Icon icon, const QString& text) {
    if (sink) {
        sink(icon, text);
        return;
    }
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace thermometry
