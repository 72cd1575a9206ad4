#pragma once
// Runs pathscope-batch as a script would and collects what it gives back.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace pathscope::batch::testing {

inline const std::string kFixtures = std::string(LAB_BATCH_FIXTURES) + "/";

struct BatchRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs the program with `args`, in the folder `workingFolder` when one is given; `environment`
// is a prefix for the shell such as "env -u DISPLAY".
inline BatchRun RunBatch(const std::string& args, const std::string& workingFolder = {},
                         const std::string& environment = {}) {
    // One error file per test process: the batch tests run side by side.
    const std::string errPath = std::filesystem::temp_directory_path() /
                                ("pathscope_batch_test_err_" + std::to_string(getpid()) + ".txt");
    const std::string cd = workingFolder.empty() ? std::string() : "cd '" + workingFolder + "' && ";
    const std::string cmd = cd + (environment.empty() ? "" : environment + " ") + std::string(LAB_BATCH_EXE) +
                            " " + args + " 2>" + errPath;
    BatchRun r;
    std::FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = Slurp(errPath);
    std::filesystem::remove(errPath);
    return r;
}

} // namespace pathscope::batch::testing
