#pragma once
// Runs pathscope-batch as a script would and collects what it gives back.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// `words` quoted for the shell one by one, so that each reaches the program as it is: empty,
// with spaces, with control bytes.
inline std::string ShellWords(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) {
        s += s.empty() ? "'" : " '";
        for (char c : w)
            s += c == '\'' ? std::string("'\\''") : std::string(1, c);
        s += "'";
    }
    return s;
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

// A fresh folder of one test's own, removed with it.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() /
               ("pathscope_batch_" + name + "_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(dir_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Dir() const { return dir_.string(); }
    std::string In(const std::string& name) const { return (dir_ / name).string(); }
    // Puts a copy of the fixture `fixture` into the folder as `name`.
    void Copy(const std::string& fixture, const std::string& name) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        std::filesystem::copy_file(kFixtures + fixture, dir_ / name);
    }
    // Every file and link below the folder with its bytes (a link: "-> " and where it points).
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_)) {
            const std::string name = e.path().lexically_relative(dir_).string();
            if (e.is_symlink())
                files[name] = "-> " + std::filesystem::read_symlink(e.path()).string();
            else if (e.is_regular_file())
                files[name] = Slurp(e.path().string());
            else
                files[name + "/"] = "";
        }
        return files;
    }

  private:
    std::filesystem::path dir_;
};

// The lines of a written table split into cells; every line must end in CR LF.
inline std::vector<std::vector<std::string>> Cells(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "lines end in CR LF";
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream ls(line);
        while (std::getline(ls, cell, '\t'))
            cells.push_back(cell);
        if (!line.empty() && line.back() == '\t') cells.push_back("");
        rows.push_back(cells);
    }
    return rows;
}

// A command line that must fail: its status and its one message.
struct FailureCase {
    const char* name;
    std::string args;
    int status;
    std::string message;
};

} // namespace pathscope::batch::testing
