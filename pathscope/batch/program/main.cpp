// pathscope-batch: the track analysis without a window, for scripts.
#include "pathscope/batch/batch_options.h"
#include "pathscope/batch/batch_run.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace pathscope::batch;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseBatchArguments(args);
    if (parsed.help) {
        std::fputs(BatchUsage().c_str(), stdout);
        return kExitOk;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "pathscope-batch: %s\nTry 'pathscope-batch --help'.\n", parsed.error.c_str());
        return kExitUsage;
    }
    // The language table in the current folder first, then beside the program.
    BatchOptions options = *parsed.options;
    options.languageTables.push_back("Jazyk.xls");
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) options.languageTables.push_back((self.parent_path() / "Jazyk.xls").string());
    std::string error;
    const int status = RunBatch(options, stdout, error);
    if (status != kExitOk) std::fprintf(stderr, "pathscope-batch: %s\n", error.c_str());
    return status;
}
