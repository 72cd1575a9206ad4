/*
 * Fills numbered placeholders in a message's English template and packs the text, identity and
 * values into one error, from which the identity can later be read back.
 */
#include "pathscope/core/own_message.h"

namespace pathscope {

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < values.size()) out += values[k];
            // Skips the digit even when no value exists, so "%3" with two values vanishes.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

lab::PlatformError OwnError(OwnMessage m, std::vector<std::string> values) {
    // The text must be built before `values` is moved from.
    const std::string text = FillPlaceholders(EnglishTemplate(m), values);
    return lab::PlatformError(text, static_cast<int>(m), std::move(values));
}

std::optional<OwnMessage> OwnMessageOf(const lab::PlatformError& e) noexcept {
    const std::optional<int> m = e.message();
    // The range check comes before the cast, so a foreign number never becomes an OwnMessage.
    if (!m || *m < 0 || *m >= kOwnMessageCount) return std::nullopt;
    return static_cast<OwnMessage>(*m);
}

} // namespace pathscope
