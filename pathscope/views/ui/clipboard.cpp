/*
 * Joins the lines into one text and puts it on the application's clipboard, replacing what was
 * there.
 */
#include "pathscope/views/ui/clipboard.h"

#include "pathscope/views/exports.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace pathscope {

void PutLinesOnClipboard(const std::vector<std::string>& lines) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(JoinLines(lines)));
}

} // namespace pathscope
