#include "pathscope/app/window_context.h"

#include "pathscope/texts/language_steps.h"

#include <QDir>

namespace pathscope::app {

QString WindowContext::WindowCaption() const {
    // Without a language table the form's own text stays.
    if (!texts.HasLanguageTable())
        return state.fileName.isEmpty() ? QStringLiteral("Pathscope") : QStringLiteral("Pathscope ") + state.fileName;
    return texts.Caption(texts::lang_row::WindowCaption) + QLatin1Char(' ') + state.fileName;
}

QString WindowContext::ConfigPath(const QString& name) const {
    return QDir(state.configDir).filePath(name);
}

} // namespace pathscope::app
