#include "pathscope/texts/own_messages.h"

#include <array>
#include <optional>
#include <vector>

namespace pathscope::texts {
namespace {

// Splits a template at its placeholders: literal, %1, literal, %2, literal...
std::vector<std::string_view> Literals(std::string_view t) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t p = t.find('%'); p != std::string_view::npos; p = t.find('%', p + 1)) {
        if (p + 1 < t.size() && t[p + 1] >= '1' && t[p + 1] <= '9') {
            parts.push_back(t.substr(from, p - from));
            from = p + 2;
        }
    }
    parts.push_back(t.substr(from));
    return parts;
}

// The values of `text` at the placeholders of `pattern`, when the literals match.
std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view text) {
    const std::vector<std::string_view> literals = Literals(pattern);
    if (literals.size() == 1) {
        if (text != pattern) return std::nullopt;
        return std::vector<std::string>{};
    }
    const std::string_view first = literals.front(), last = literals.back();
    if (text.size() < first.size() + last.size() || !text.starts_with(first) || !text.ends_with(last))
        return std::nullopt;
    std::string_view rest = text.substr(first.size(), text.size() - first.size() - last.size());
    std::vector<std::string> values;
    // A value may hold anything (a cell's text): each middle literal is its last occurrence.
    for (std::size_t k = literals.size() - 2; k >= 1; --k) {
        const std::size_t at = rest.rfind(literals[k]);
        if (at == std::string_view::npos) return std::nullopt;
        values.insert(values.begin(), std::string(rest.substr(at + literals[k].size())));
        rest = rest.substr(0, at);
    }
    values.insert(values.begin(), std::string(rest));
    return values;
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < values.size()) out += values[k];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string RowOr(const RowText& rowText, int row, std::string_view english) {
    std::string t = rowText ? rowText(row) : std::string();
    return t.empty() ? std::string(english) : t;
}

} // namespace

std::string TranslateOwnMessage(std::string_view text, const RowText& rowText) {
    for (const OwnMessage& m : kOwnMessages)
        if (const auto values = Match(m.english, text))
            return Fill(RowOr(rowText, m.row, m.english), *values);
    return std::string(text);
}

std::string DescribeFailure(const lab::PlatformError& e, const RowText& rowText) {
    std::string s = TranslateOwnMessage(e.text(), rowText);
    if (e.file().empty()) return s;
    if (e.line() > 0)
        return s + Fill(RowOr(rowText, message_row::AtFileLine, " (file \"%1\", line %2)"),
                        {e.file(), std::to_string(e.line())});
    return s + Fill(RowOr(rowText, message_row::AtFile, " (file \"%1\")"), {e.file()});
}

std::string OwnMessageWith(std::string_view english, const std::vector<std::string>& values) {
    return Fill(english, values);
}

} // namespace pathscope::texts
