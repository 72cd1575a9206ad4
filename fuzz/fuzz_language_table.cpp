// The language table from any text, walked as ApplyLanguage walks it in one of the languages
// (picked by the first byte).
//
// Checks: every row the program reads gives a text; a row beyond the table shows the
// missing-row message exactly once per read, never a second lookup of its own.
#include "pathscope/texts/language_steps.h"
#include "pathscope/core/text_table.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pathscope::TextTables;
    TextTables tables;
    tables.DecimalSep = (size > 0 && (data[0] & 1)) ? ',' : '.';
    int messages = 0;
    tables.ShowMessage = [&](const std::string& m) {
        ++messages;
        Check(m.find('\n') == std::string::npos);
    };
    tables[TextTables::LangTable].LoadFromText(
        pathscope::DecodeFileText(std::string(reinterpret_cast<const char*>(data), size)));
    const std::size_t rows = tables[TextTables::LangTable].size();
    const int language = size > 0 ? (data[0] >> 1) % 3 : 0;
    tables.LanguageIndex = language;
    for (const pathscope::texts::LanguageStep& step : pathscope::texts::kLanguageSteps) {
        if (step.row < 0) continue;
        const int before = messages;
        const std::string text = tables.LangTextIn(language, step.row);
        const bool missing = static_cast<std::size_t>(step.row) >= rows;
        Check(messages - before == (missing ? 1 : 0));
        if (missing) Check(text.empty());
    }
    return 0;
}
