/*
 * Joins failures into one message, moves unreadable files aside, and runs writes behind a check.
 * WriteFiles calls RefuseOutputsOverTrackFiles first, so its exception leaves before the write
 * callback runs. The window's guard, texts and track file list all arrive through the
 * WindowContext.
 */
#include "pathscope/app/input_guards.h"

#include "fileio/same_file.h"
#include "fileio/set_aside.h"
#include "pathscope/texts/own_messages.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace pathscope::app {

void ShowTogether(const WindowContext& c, const std::vector<lab::PlatformError>& failures) {
    const auto row = [&c](int r) { return c.texts.RowAsWritten(r); };
    QStringList lines;
    for (const lab::PlatformError& e : failures)
        lines << QString::fromStdString(texts::DescribeFailure(e, row));
    c.guard.Show(lines.join(QLatin1Char('\n')));
}

bool HoldsData(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && file.size() > 0;
}

bool KeepUnreadable(const WindowContext& c, const std::string& path, const lab::PlatformError& failure) {
    try {
        const std::string kept = lab::SetAside(path);
        ShowTogether(c,
                     {failure, OwnError(OwnMessage::KeptAside, {kept})});
        return true;
    } catch (const lab::PlatformError& e) {
        // Both failures are shown, the one that made the file unreadable first and then the one
        // that stopped the renaming.
        ShowTogether(c, {failure, e});
        return false;
    }
}

void RefuseOutputsOverTrackFiles(const WindowContext& c, const std::vector<std::string>& outputs) {
    std::vector<std::string> inputs;
    // Track files are held as QString, so they are encoded to file-name bytes to be comparable
    // with the outputs.
    for (const QString& file : c.state.trackFiles)
        inputs.push_back(QFile::encodeName(file).toStdString());
    if (const std::optional<lab::SameFile> same = lab::FirstSameFile(outputs, inputs))
        throw OwnError(OwnMessage::WouldReplaceTrackFile, {outputs[same->output], inputs[same->input]});
}

void WriteFiles(const WindowContext& c, const std::vector<std::string>& paths, const std::function<void()>& write) {
    RefuseOutputsOverTrackFiles(c, paths);
    // Must be recorded before write(), since afterwards a newly created file would also count as
    // having stood there.
    std::vector<bool> existed;
    for (const std::string& p : paths)
        existed.push_back(QFileInfo::exists(QFile::decodeName(p.c_str())));
    write();
    c.ReportWritten(paths, existed);
}

} // namespace pathscope::app
