/*
 * Puts together the window's texts about files: the title, the status-bar report after files are
 * written, and paths inside the settings folder. The words come from `texts`, the file name and
 * the folder from `state`; both are read at the call, so a new language or file shows the next
 * time a text is asked for.
 */
#include "pathscope/app/window_context.h"

#include "pathscope/texts/language_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace pathscope::app {

QString WindowContext::WindowCaption() const {
    // Without a language table the form's own text stays.
    if (!texts.HasLanguageTable())
        return state.fileName.isEmpty() ? QStringLiteral("Pathscope") : QStringLiteral("Pathscope ") + state.fileName;
    return texts.Caption(texts::lang_row::WindowCaption) + QLatin1Char(' ') + state.fileName;
}

void WindowContext::ReportWritten(const std::vector<std::string>& paths,
                                  const std::vector<bool>& existedBefore) const {
    // Past this point paths.front() has an element; its folder stands for the whole list.
    if (!showStatus || paths.empty()) return;
    const QFileInfo first(QFile::decodeName(paths.front().c_str()));
    QStringList names;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        QString name = QFileInfo(QFile::decodeName(paths[k].c_str())).fileName();
        // A path beyond the end of existedBefore counts as new.
        if (k < existedBefore.size() && existedBefore[k]) name += texts.CaptionOrEnglish(texts::lang_row::Replaced);
        names << name;
    }
    showStatus(texts.CaptionOrEnglish(texts::lang_row::WrittenTo)
                   .arg(QDir::toNativeSeparators(first.absolutePath()), names.join(QStringLiteral(", "))));
}

QString WindowContext::ConfigPath(const QString& name) const {
    return QDir(state.configDir).filePath(name);
}

} // namespace pathscope::app
