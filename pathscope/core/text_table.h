#pragma once
// Text tables: lists of lines held in memory, read with the cell rule of text_cells.h, and the
// three tables of the main window with the reading of their cells.
//
// Files are read as text_decoding.h tells (UTF-8, or else Windows-1250); lines end at CR LF, LF
// or CR, and a break at the very end adds no empty line. Files are written as UTF-8, every line
// ended by CR LF, through a temporary file that replaces the old one only when complete.

#include "pathscope/core/text_cells.h"
#include "pathscope/core/text_decoding.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pathscope {

class TextTable {
  public:
    TextTable() = default;
    TextTable(const TextTable& other);
    TextTable& operator=(const TextTable& other);
    TextTable(TextTable&& other) noexcept;
    TextTable& operator=(TextTable&& other) noexcept;
    ~TextTable();

    // Replaces all lines; on a failure the table keeps its lines. Throws lab::PlatformError
    // "Cannot open file \"%s\". %s", or a message naming the file when it holds a NUL byte
    // (it is then no text table), when it changes while it is read, or when it is larger than
    // the memory at hand (a pipe or a device is read until it ends or the memory runs out).
    void LoadFromFile(const std::string& path);
    // Replaces all lines by the lines of `text` (already decoded UTF-8).
    void LoadFromText(std::string text);
    // Throws lab::PlatformError "Cannot create file \"%s\". %s"; the old file stays on failure.
    void SaveToFile(const std::string& path) const;

    void Clear() noexcept;
    void Add(std::string_view line);

    // Gives the memory of lines [first, last) back to the system as far as it fills whole
    // pages: for a reader that reads them no more (their text is undefined afterwards). Lines
    // of different ranges may be forgotten on several threads at once.
    void Forget(std::size_t first, std::size_t last) noexcept;

    std::size_t size() const noexcept { return starts_.size(); }
    bool empty() const noexcept { return starts_.empty(); }
    // Line i without its line break.
    std::string_view Line(std::size_t i) const noexcept;
    // All lines with their breaks, one text: a reader may look past the end of a line.
    std::string_view Text() const noexcept { return text_; }

  private:
    void Own();     // makes the text a string of our own (before it is changed)
    void Release(); // frees the block a file was read into
    void IndexLines();

    // All lines, each followed by its original break ("\n" when added). A UTF-8 file stays in
    // the block it was read into, so that its text is held once.
    std::string owned_;
    char* block_ = nullptr;
    std::size_t blockSize_ = 0;
    std::string_view text_;
    std::vector<std::size_t> starts_; // offset of each line in text_
};

// The three text tables of the main window and ReadCell over them.
class TextTables {
  public:
    enum : int { LangTable = 0, DataText = 1, SettingsTable = 2 };

    TextTable& operator[](int index) { return tables_[static_cast<std::size_t>(index)]; }
    const TextTable& operator[](int index) const { return tables_[static_cast<std::size_t>(index)]; }

    char DecimalSep = '.';
    int LanguageIndex = 0; // column of the language table in use (0 Czech, 1 Italian, 2 English)
    // Shows a message to the user (a message box in the window). Unset: messages are dropped.
    std::function<void(const std::string&)> ShowMessage;

    // Cell (column, row) of table `index`. A row beyond the end shows the text of language row 5
    // once and gives an empty text; when the language table itself lacks row 5, a fixed English
    // text is shown instead (never a second lookup).
    std::string ReadCell(int index, int column, int row) const;
    // ReadCell(LangTable, LanguageIndex, row).
    std::string LangText(int row) const { return ReadCell(LangTable, LanguageIndex, row); }
    // The same text read from language column `language` instead of LanguageIndex.
    std::string LangTextIn(int language, int row) const { return ReadCell(LangTable, language, row); }

    static constexpr const char* kMissingRowFallback = "A line is missing in a text table.";

  private:
    TextTable tables_[3];
};

} // namespace pathscope
