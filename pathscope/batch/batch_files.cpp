/*
 * Works out from the options alone which files a run writes and reads. The two lists serve twice:
 * to find an output that would overwrite an input, and to recognise file names inside a message so
 * that they are shown escaped. The folder of the export files is handled apart from them, by an
 * object that makes it and takes it away again if nothing was put in.
 */
#include "pathscope/batch/batch_files.h"

#include "fileio/same_file.h"
#include "numbers/platform_error.h"
#include "numbers/shown_text.h"
#include "pathscope/views/exports.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include <sys/stat.h>

namespace pathscope::batch {
namespace {

// The summary names its caption rows and the histogram figure its count axis from the table.
bool ReadsLanguageTable(const BatchOptions& o) {
    return o.summary || (o.figure && o.histogram);
}

// "<text>" with the text as lab::ShownPath shows it.
std::string QuotedPath(std::string_view path) {
    std::string s = "\"";
    s.append(lab::ShownPath(path)).append("\"");
    return s;
}

} // namespace

std::vector<OutputFile> OutputFiles(const BatchOptions& o) {
    std::vector<OutputFile> out;
    if (o.exportSelection) {
        const std::string base =
            SelectionExportBase(*o.exportSelection, o.trajectories, o.smooth.has_value());
        // Both names grow from one base, so the rows and their header file stay recognisable as a
        // pair.
        out.push_back({ExportPath(o.outDir, base + ".TXT"), "--export-selection"});
        out.push_back({ExportPath(o.outDir, base + "_HEAD.TXT"), "--export-selection"});
    }
    if (o.bigParticles)
        out.push_back(
            {ExportPath(o.outDir, BigParticlesFileName(o.bigParticles->maxM0, o.bigParticles->minLength)),
             "--big-particles"});
    if (o.figure) out.push_back({o.figure->path, "--figure"});
    if (!o.outputPath.empty()) out.push_back({o.outputPath, "-o"});
    return out;
}

std::vector<std::string> InputFiles(const BatchOptions& o) {
    std::vector<std::string> in = o.files;
    if (!o.masksPath.empty()) in.push_back(o.masksPath);
    if (ReadsLanguageTable(o)) in.insert(in.end(), o.languageTables.begin(), o.languageTables.end());
    return in;
}

std::string OutputReplacingInput(const BatchOptions& options) {
    const std::vector<OutputFile> outputs = OutputFiles(options);
    std::vector<std::string> outputPaths;
    for (const OutputFile& f : outputs)
        outputPaths.push_back(f.path);
    const std::vector<std::string> inputs = InputFiles(options);
    // The result holds positions in the two lists, so outputPaths must keep the order of `outputs`
    // for the option's name to be the right one.
    const std::optional<lab::SameFile> same = lab::FirstSameFile(outputPaths, inputs);
    if (!same) return {};
    const OutputFile& out = outputs[same->output];
    std::string s = "the output ";
    s.append(QuotedPath(out.path)).append(" (").append(out.option).append(") would replace the input ");
    return s.append(QuotedPath(inputs[same->input]));
}

ExportFolder::ExportFolder(const std::string& path) : path_(path) {
    std::error_code ec;
    // With an empty path or a folder that already stands, made_ stays false and the destructor
    // removes nothing.
    if (path.empty() || std::filesystem::is_directory(path, ec)) return;
    // Stays the reason when something other than a folder has the name; a failed mkdir puts its
    // own errno here, read before another call can change it.
    int reason = ENOTDIR;
    if (!std::filesystem::exists(path, ec)) {
        if (::mkdir(path.c_str(), 0777) == 0) {
            made_ = true;
            return;
        }
        reason = errno;
    }
    throw lab::PlatformError("Cannot create files in " + QuotedPath(path) + ". " + std::strerror(reason));
}

ExportFolder::~ExportFolder() {
    // Only an empty folder goes: one the export did not begin to fill.
    if (made_) ::rmdir(path_.c_str());
}

std::string ShownMessage(std::string_view message, const BatchOptions& o) {
    std::vector<std::string> names = InputFiles(o);
    for (const OutputFile& f : OutputFiles(o))
        names.push_back(f.path);
    names.push_back(o.outDir);
    // An empty name would match a bare pair of quotes in the message.
    names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
    // The longest first, so that a name is not taken for a shorter one it begins with.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::string s;
    for (std::size_t i = 0; i < message.size();) {
        const auto quoted = [&](const std::string& name) {
            // The length is tested first, so the two indexed characters lie inside the message.
            return message.substr(i).size() >= name.size() + 2 && message[i] == '"' &&
                   message.substr(i + 1, name.size()) == name && message[i + 1 + name.size()] == '"';
        };
        const auto name = std::find_if(names.begin(), names.end(), quoted);
        if (name == names.end()) {
            s += message[i++];
        } else {
            s += QuotedPath(*name);
            // Steps over the name and both quotes, 7 characters for "a.txt", so the text just put
            // in is not searched again.
            i += name->size() + 2;
        }
    }
    return lab::ShownText(s, std::numeric_limits<std::size_t>::max());
}

} // namespace pathscope::batch
