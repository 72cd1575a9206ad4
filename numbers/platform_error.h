#pragma once
// The one error type of the programs: a failed number conversion or file operation.
//
// It carries the platform's message text exactly ("'abc' is not a valid floating point value",
// "Cannot open file \"x\". No such file or directory"); the window shows it in a message box and
// the handler that asked stops there. Where the failure lies in a file, the file name and the
// 1-based line number travel with it, so that a message can point the user at the bad line.
//
// A program's own message also carries its identity in that program's list of messages and the
// values of its placeholders %1, %2, ...: its text stays the English one, and a window that
// speaks another language builds its own text from the identity and the values.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lab {

class PlatformError : public std::runtime_error {
  public:
    explicit PlatformError(const std::string& text) : std::runtime_error(text), text_(text) {}
    PlatformError(const std::string& text, std::string file, long line)
        : std::runtime_error(Compose(text, file, line)), text_(text), file_(std::move(file)), line_(line) {}
    // Own message `message` with `values` at its placeholders; `text` is its English text.
    PlatformError(const std::string& text, int message, std::vector<std::string> values)
        : std::runtime_error(text), text_(text), message_(message), values_(std::move(values)) {}

    // The platform's own message, without the file context.
    const std::string& text() const noexcept { return text_; }
    const std::string& file() const noexcept { return file_; }
    long line() const noexcept { return line_; } // 0 when the failure is not tied to a line
    // The identity of an own message; empty for the platform's messages.
    std::optional<int> message() const noexcept { return message_; }
    const std::vector<std::string>& values() const noexcept { return values_; }

    // The same failure, now known to come from line `line` of `file`.
    PlatformError At(std::string file, long line) const {
        PlatformError e(text_, std::move(file), line);
        e.message_ = message_;
        e.values_ = values_;
        return e;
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
    std::optional<int> message_;
    std::vector<std::string> values_;
};

} // namespace lab
