#include "pathscope/batch/batch_run.h"

#include "numbers/platform_error.h"
#include "pathscope/batch/table_writer.h"
#include "pathscope/core/track_file.h"

namespace pathscope::batch {

std::string DescribeFailure(const std::string& text, const std::string& file, long line) {
    std::string s;
    if (!file.empty()) {
        s += file;
        if (line > 0) s += ", line " + std::to_string(line);
        s += ": ";
    }
    s += text;
    return s;
}

int RunBatch(const BatchOptions& options, std::FILE* out, std::string& error) {
    try {
        TTabulka track = LoadTrackFile(options.files.front(), '.');
        for (std::size_t i = 1; i < options.files.size(); ++i)
            AppendTrackTable(track, LoadTrackFile(options.files[i], '.'), options.files[i]);

        TTabulka traj;
        ComputeDerived(track, traj, options.derived, nullptr, nullptr);

        const TTabulka& result = options.trajectories ? traj : track;
        if (options.outputPath.empty()) WriteTable(result, out, "standard output");
        else WriteTableFile(result, options.outputPath);
        return kExitOk;
    } catch (const lab::PlatformError& e) {
        error = DescribeFailure(e.text(), e.file(), e.line());
        return kExitFailure;
    }
}

} // namespace pathscope::batch
