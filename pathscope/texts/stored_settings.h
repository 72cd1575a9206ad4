#pragma once
// The twelve control values the window carries from one run to the next ("Posledni.TXT").
//
// One value per line, read from cell 0 of each line through the settings text table, so a
// value stops at a tab or a run of two spaces, and every '.' or ',' reads as the decimal
// separator: a file written on a decimal-comma system reads back on a decimal-point one.
//
//   row 0 language (RadioGroup1, whole number)   row 6  Edit6  offset of the turned axes
//   row 1 Edit1  scale, micrometres per pixel    row 7  Edit7  straight-line radius
//   row 2 Edit2  time between frames             row 8  Edit8  straight-line threshold
//   row 3 Edit3  number of histogram bins        row 9  Edit20 side of the test square
//   row 4 CheckBox2 turned axes ("-1" / "0")     row 10 Edit21 points per square
//   row 5 Edit5  offset of the turned axes       row 11 Edit22 x=x or y=y percentage

#include "pathscope/core/text_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace pathscope::texts {

inline constexpr int kSettingsRows = 12;
inline constexpr int kLanguageCount = 3; // Czech, Italian, English

// The language a start without a settings file speaks: that of the system's locale, given as
// its ISO 639 code ("cs", "it", ...), when the program has it, else English.
int LanguageOfLocale(std::string_view code);

struct StoredSettings {
    int language = 0;                // RadioGroup1 item index, LanguageIndex
    std::string scale = "1";         // Edit1
    std::string frameInterval = "1"; // Edit2
    std::string binCount = "20";     // Edit3
    bool turnAxes = false;           // CheckBox2
    // Edit5 and Edit6 show placeholders on the bare form; without a settings file they start
    // at 0 so that the first load converts them.
    std::string offsetX = "0";            // Edit5
    std::string offsetY = "0";            // Edit6
    std::string straightLineRadius = "1"; // Edit7
    std::string straightLineMin = "90";   // Edit8
    std::string densitySquare = "1";      // Edit20
    std::string densityMin = "100";       // Edit21
    std::string axisRepeatMin = "90";     // Edit22
};

// Loads the settings file at `path` into tables[SettingsTable] as TextTable::LoadFromFile does,
// but only when a regular file has that name: a FIFO (whose opening waits for a writer), a
// folder or a device there is a missing file, "Cannot open file \"<path>\". No such file or
// directory", and nothing of it is read. Throws lab::PlatformError as LoadFromFile does.
void LoadSettingsFile(TextTables& tables, const std::string& path);

// Reads the settings from tables[SettingsTable], in the order start-up fills the controls:
// row 0, rows 1-3 and 5-11, then row 4. A missing row gives an empty text (ReadCell shows
// its message). Throws lab::PlatformError when row 0 is not a whole number ("'%s' is not a
// valid integer value") or row 4 not a truth value ("'%s' is not a valid boolean value"). A
// language number outside 0-2 means Czech, the first column of the language table. The
// failure names `fileName` and the 1-based line of the row.
StoredSettings ReadSettings(const TextTables& tables, const std::string& fileName = {});

// The twelve lines to write, row 0 first; CheckBox2 as "-1" when checked, "0" when not.
std::vector<std::string> SettingsLines(const StoredSettings& settings);

} // namespace pathscope::texts
