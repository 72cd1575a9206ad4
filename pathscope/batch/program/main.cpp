// pathscope-batch: the track analysis without a window, for scripts.
#include "cmdline/program_info.h"
#include "fileio/memory_limit.h"
#include "pathscope/texts/data_paths.h"
#include "pathscope/batch/batch_options.h"
#include "pathscope/batch/batch_run.h"
#ifdef LAB_BATCH_FIGURES
#include "pathscope/batch/figure/offscreen_figures.h"
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {

int Run(int argc, char** argv) {
    using namespace pathscope::batch;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseBatchArguments(args);
    if (parsed.help) {
        std::fputs(BatchUsage().c_str(), stdout);
        return kExitOk;
    }
    if (parsed.version) {
        std::fputs(lab::VersionText("pathscope-batch").c_str(), stdout);
        return kExitOk;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "pathscope-batch: %s\n", parsed.error.c_str());
        if (parsed.usageHint) std::fputs("Try 'pathscope-batch --help'.\n", stderr);
        return kExitUsage;
    }
    // The language table where the window looks for it: the current folder, beside the
    // program, then the installed data folder.
    BatchOptions options = *parsed.options;
    const std::filesystem::path programFolder = pathscope::texts::ProgramFolder();
    for (const std::filesystem::path& place :
         pathscope::texts::DataFileCandidates(pathscope::texts::kLanguageTableName, programFolder))
        options.languageTables.push_back(place.string());
    std::string error;
    const Warn warn = [](const std::string& text) {
        std::fprintf(stderr, "pathscope-batch: warning: %s\n", text.c_str());
    };
#ifdef LAB_BATCH_FIGURES
    OffscreenFigures figures;
    const int status = RunBatch(options, stdout, error, std::ref(figures), warn);
#else
    const int status = RunBatch(options, stdout, error, {}, warn);
#endif
    if (status != kExitOk) std::fprintf(stderr, "pathscope-batch: %s\n", error.c_str());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    using namespace pathscope::batch;
    int status = kExitFailure;
    try {
        status = Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "pathscope-batch: %s\n", lab::NotEnoughMemoryMessage("finish the run").c_str());
        return kExitFailure;
    }
    // Standard output is closed here rather than at the exit, so that a failure to hand over
    // its last bytes (a full disk behind a redirection) is not lost: the run then failed.
    if (std::fclose(stdout) != 0 && status == kExitOk) {
        std::fprintf(stderr, "pathscope-batch: Cannot write file \"standard output\". %s\n", std::strerror(errno));
        return kExitFailure;
    }
    return status;
}
