#pragma once
// The one error type of the programs: a failed number conversion or file operation.
//
// It carries the platform's message text exactly ("'abc' is not a valid floating point value",
// "Cannot open file \"x\". No such file or directory"); the window shows it in a message box and
// the handler that asked stops there. Where the failure lies in a file, the file name and the
// 1-based line number travel with it, so that a message can point the user at the bad line.

#include <stdexcept>
#include <string>

namespace lab {

class PlatformError : public std::runtime_error {
  public:
    explicit PlatformError(const std::string& text) : std::runtime_error(text), text_(text) {}
    PlatformError(const std::string& text, std::string file, long line)
        : std::runtime_error(Compose(text, file, line)), text_(text), file_(std::move(file)), line_(line) {}

    // The platform's own message, without the file context.
    const std::string& text() const noexcept { return text_; }
    const std::string& file() const noexcept { return file_; }
    long line() const noexcept { return line_; } // 0 when the failure is not tied to a line

    // The same failure, now known to come from line `line` of `file`.
    PlatformError At(std::string file, long line) const {
        return PlatformError(text_, std::move(file), line);
    }

  private:
    static std::string Compose(const std::string& text, const std::string& file, long line) {
        if (file.empty()) return text;
        std::string s = text + " (file \"" + file + "\"";
        if (line > 0) s += ", line " + std::to_string(line);
        return s + ")";
    }

    std::string text_;
    std::string file_;
    long line_ = 0;
};

} // namespace lab
