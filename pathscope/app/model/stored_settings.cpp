/*
 * Converts the settings between rows of a text table and StoredSettings, most of them kept as
 * unparsed text. The row numbers in ReadSettings and the order in SettingsLines form one format
 * and must change together.
 */
#include "pathscope/app/model/stored_settings.h"

#include "numbers/number_text.h"

namespace pathscope::app {

StoredSettings ReadSettings(const TextTables& tables) {
    const auto row = [&tables](int r) { return tables.ReadCell(TextTables::SettingsTable, 0, r); };
    StoredSettings s;
    s.language = lab::StrToInt(row(0));
    // A language outside 0 to kLanguageCount - 1 falls back to 0.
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
    s.turnAxes = lab::StrToBool(row(4), tables.DecimalSep);
    return s;
}

std::vector<std::string> SettingsLines(const StoredSettings& s) {
    // Position is row number: turnAxes stands fifth because ReadSettings takes it from row 4.
    return {lab::FormatInt(s.language), s.scale,         s.frameInterval, s.binCount,
            s.turnAxes ? "-1" : "0",    s.offsetX,       s.offsetY,       s.straightLineRadius,
            s.straightLineMin,          s.densitySquare, s.densityMin,    s.axisRepeatMin};
}

} // namespace pathscope::app
