/*
 * Moves the program's settings between a text table of one value per row and StoredSettings.
 * LoadSettingsFile fills the table, ReadSettings takes the fields from column 0, and SettingsLines
 * gives the lines back in the same row order. Only the language and the axis switch are converted;
 * the other values stay as text.
 */
#include "pathscope/texts/stored_settings.h"

#include "fileio/kept_file.h"
#include "numbers/number_text.h"
#include "numbers/platform_error.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace pathscope::texts {

// The descriptor only proves that the file opens, and is closed before the table reader uses the
// path.
void LoadSettingsFile(TextTables& tables, const std::string& path) {
    // The table reader opens the name again: between the two a regular file could only be
    // swapped for something else on purpose.
    const int fd = lab::OpenKeptFile(path);
    if (fd < 0) throw lab::PlatformError("Cannot open file \"" + path + "\". " + std::strerror(errno));
    ::close(fd);
    tables[TextTables::SettingsTable].LoadFromFile(path);
}

StoredSettings ReadSettings(const TextTables& tables, const std::string& fileName) {
    const auto row = [&tables](int r) { return tables.ReadCell(TextTables::SettingsTable, 0, r); };
    // A conversion that fails points at its line of the file.
    const auto converted = [&](int r, auto convert) {
        try {
            return convert(row(r));
        } catch (const lab::PlatformError& e) {
            throw e.At(fileName, r + 1);
        }
    };
    StoredSettings s;
    s.language = converted(0, [](const std::string& t) { return lab::StrToInt(t); });
    // A number outside the known languages falls back to 0, whereas text that is no number has
    // already thrown.
    if (s.language < 0 || s.language >= kLanguageCount) s.language = 0;
    s.scale = row(1);
    s.frameInterval = row(2);
    s.binCount = row(3);
    s.offsetX = row(5);
    s.offsetY = row(6);
    s.straightLineRadius = row(7);
    s.straightLineMin = row(8);
    s.densitySquare = row(9);
    s.densityMin = row(10);
    s.axisRepeatMin = row(11);
    s.turnAxes = converted(4, [&](const std::string& t) { return lab::StrToBool(t, tables.DecimalSep); });
    return s;
}

// The position in this list is the row ReadSettings reads, so both must change together: turnAxes
// is fifth here and row 4 there.
std::vector<std::string> SettingsLines(const StoredSettings& s) {
    return {lab::FormatInt(s.language), s.scale,         s.frameInterval, s.binCount,
            s.turnAxes ? "-1" : "0",    s.offsetX,       s.offsetY,       s.straightLineRadius,
            s.straightLineMin,          s.densitySquare, s.densityMin,    s.axisRepeatMin};
}

// Only the bare code matches: "cs" gives 0, but "cs_CZ" gives 2, like any unknown code.
int LanguageOfLocale(std::string_view code) {
    if (code == "cs") return 0;
    if (code == "it") return 1;
    return 2;
}

} // namespace pathscope::texts
