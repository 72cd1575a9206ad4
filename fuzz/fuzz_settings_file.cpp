// The settings file from any text.
//
// Checks: reading either succeeds or names a conversion of line 1 or 5; what was read, written
// as the twelve lines of the file and read again, is the same (a run without changes writes
// back what it read); a missing line shows the missing-row message and nothing else fails.
#include "numbers/platform_error.h"
#include "pathscope/texts/stored_settings.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool Same(const pathscope::texts::StoredSettings& a, const pathscope::texts::StoredSettings& b) {
    return a.language == b.language && a.scale == b.scale && a.frameInterval == b.frameInterval &&
           a.binCount == b.binCount && a.turnAxes == b.turnAxes && a.offsetX == b.offsetX &&
           a.offsetY == b.offsetY && a.straightLineRadius == b.straightLineRadius &&
           a.straightLineMin == b.straightLineMin && a.densitySquare == b.densitySquare &&
           a.densityMin == b.densityMin && a.axisRepeatMin == b.axisRepeatMin;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    using pathscope::TextTables;
    TextTables tables;
    tables.DecimalSep = (data[0] & 1) ? ',' : '.';
    int messages = 0;
    tables.ShowMessage = [&](const std::string&) { ++messages; };
    tables[TextTables::SettingsTable].LoadFromText(
        pathscope::DecodeFileText(std::string(reinterpret_cast<const char*>(data + 1), size - 1)));
    pathscope::texts::StoredSettings read;
    try {
        read = pathscope::texts::ReadSettings(tables, "Posledni.TXT");
    } catch (const lab::PlatformError& e) {
        Check(e.file() == "Posledni.TXT" && (e.line() == 1 || e.line() == 5));
        return 0;
    }
    const std::size_t lines = tables[TextTables::SettingsTable].size();
    Check(messages == (lines >= 12 ? 0 : static_cast<int>(12 - lines)));

    TextTables again;
    again.DecimalSep = tables.DecimalSep;
    for (const std::string& line : pathscope::texts::SettingsLines(read))
        again[TextTables::SettingsTable].Add(line);
    Check(Same(pathscope::texts::ReadSettings(again, "Posledni.TXT"), read));
    return 0;
}
