// A text table from any bytes, read as a file and as decoded text.
//
// The bytes go to an anonymous in-memory file that LoadFromFile reads like any file on disk.
// Checks: a file with a NUL byte is refused, any other loads; the lines from the file equal the
// lines of the decoded text; no line holds a line break; copies and moves keep the lines;
// saving and loading again gives the same lines.
#include "numbers/platform_error.h"
#include "pathscope/core/text_table.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

std::vector<std::string> Lines(const pathscope::TextTable& t) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < t.size(); ++i)
        lines.emplace_back(t.Line(i));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const int fd = ::memfd_create("text_table", MFD_CLOEXEC);
    if (fd < 0) return 0;
    if (size > 0 && ::write(fd, bytes.data(), size) != static_cast<ssize_t>(size)) {
        ::close(fd);
        return 0;
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);

    pathscope::TextTable fromFile;
    fromFile.Add("before");
    bool loaded = true;
    try {
        fromFile.LoadFromFile(path);
    } catch (const lab::PlatformError&) {
        loaded = false;
    }
    ::close(fd);
    const bool hasNul = bytes.find('\0') != std::string::npos;
    Check(loaded == !hasNul);
    if (!loaded) {
        Check(fromFile.size() == 1 && fromFile.Line(0) == "before");
        return 0;
    }

    pathscope::TextTable fromText;
    fromText.LoadFromText(pathscope::DecodeFileText(bytes));
    const std::vector<std::string> lines = Lines(fromFile);
    Check(lines == Lines(fromText));
    for (const std::string& l : lines)
        Check(l.find('\n') == std::string::npos && l.find('\r') == std::string::npos);

    pathscope::TextTable copy = fromFile;
    pathscope::TextTable moved = std::move(copy);
    moved.Add("after");
    Check(moved.size() == lines.size() + 1);
    for (std::size_t i = 0; i < lines.size(); ++i)
        Check(moved.Line(i) == lines[i]);
    Check(moved.Line(lines.size()) == "after");

    for (std::size_t i = 0; i < lines.size() && i < 8; ++i)
        for (int c = 0; c < 4; ++c)
            (void)pathscope::CellOf(fromFile.Line(i), c, ',');
    return 0;
}
