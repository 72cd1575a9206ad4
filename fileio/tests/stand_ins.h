#pragma once
// What can stand under the name of a file a program keeps instead of a regular file, for the
// tests of the readers of those files, and a way to run a reader that might wait for ever.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lab::testing {

struct StandIn {
    const char* name;
    std::function<void(const std::filesystem::path& at)> make;
};

// A FIFO (an open() of it waits for a writer), a folder, a device that never ends (a link to
// /dev/zero: making a device node needs privileges) and a FIFO behind a link.
inline std::vector<StandIn> NotRegularFiles() {
    namespace fs = std::filesystem;
    return {
        {"fifo", [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }},
        {"folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
        {"endless device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"link to a fifo",
         [](const fs::path& at) {
             ::mkfifo((at.string() + ".fifo").c_str(), 0600);
             fs::create_symlink(at.filename().string() + ".fifo", at);
         }},
    };
}

// Runs `read` in a child process and gives back the text it returns (empty for "as expected");
// a child that has not answered within `seconds` is killed and the text says that it waited.
// A reader that blocks thus fails its test instead of hanging the whole run.
inline std::string ReadInChild(const std::function<std::string()>& read, int seconds = 30) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(pipeFds[0]);
        const std::string said = read();
        (void)!::write(pipeFds[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        return "the reader was still waiting after " + std::to_string(seconds) + " s";
    }
    std::string said;
    char chunk[512];
    for (ssize_t n; (n = ::read(pipeFds[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += " (the reader's process ended abnormally)";
    return said;
}

} // namespace lab::testing
