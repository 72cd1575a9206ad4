/*
 * Turns a failure into the text to show: an own message is looked up by its row and filled with
 * its values, other text passes unchanged, and the place in the file follows.
 */
#include "pathscope/texts/own_messages.h"

namespace pathscope::texts {
namespace {

std::string RowOr(const RowText& rowText, int row, std::string_view english) {
    // Calling an empty std::function would throw, so without a reader the English text is used.
    std::string t = rowText ? rowText(row) : std::string();
    return t.empty() ? std::string(english) : t;
}

} // namespace

std::string TranslateOwnMessage(OwnMessage m, const std::vector<std::string>& values,
                                const RowText& rowText) {
    return FillPlaceholders(RowOr(rowText, OwnMessageRow(m), EnglishTemplate(m)), values);
}

std::string DescribeFailure(const lab::PlatformError& e, const RowText& rowText) {
    const std::optional<OwnMessage> own = OwnMessageOf(e);
    std::string s = own ? TranslateOwnMessage(*own, e.values(), rowText) : e.text();
    if (e.file().empty()) return s;
    // The suffix is filled apart from the message, as both number their placeholders from %1.
    if (e.line() > 0)
        return s + FillPlaceholders(RowOr(rowText, kAtFileLine.row, kAtFileLine.english),
                                    {e.file(), std::to_string(e.line())});
    return s + FillPlaceholders(RowOr(rowText, kAtFile.row, kAtFile.english), {e.file()});
}

} // namespace pathscope::texts
