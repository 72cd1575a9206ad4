#pragma once
// The window's texts: the language table, the language in force and the decimal separator of
// the user's number conversion. Every caption, message and figure text of the window is read
// here, in one place, so that no window shows two languages.

#include "pathscope/core/text_table.h"

#include <QString>

#include <string>

namespace pathscope::app {

class WindowTexts {
  public:
    // LangTable, DataText and SettingsTable with ReadCell, DecimalSep and LanguageIndex.
    TextTables& Tables() noexcept { return tables_; }
    const TextTables& Tables() const noexcept { return tables_; }
    char DecimalSep() const noexcept { return tables_.DecimalSep; }
    int Language() const noexcept { return tables_.LanguageIndex; }
    void SetLanguage(int language) noexcept { tables_.LanguageIndex = language; }
    bool HasLanguageTable() const { return !tables_[TextTables::LangTable].empty(); }

    // Row `row` in the language in force, with the table's decimal separator put in; empty
    // without a language table (start-up has reported the missing file once).
    std::string LangText(int row) const;
    QString Caption(int row) const { return QString::fromStdString(LangText(row)); }
    // Row `row` in `language`, as written (for messages: their full stops and commas stay);
    // empty when the table lacks it.
    std::string RowAsWritten(int row, int language) const;
    std::string RowAsWritten(int row) const { return RowAsWritten(row, Language()); }
    // Row `row` in `language`, or the built-in English text of the rows a table of an earlier
    // version may lack (the figures' texts), without the message of a missing row.
    QString CaptionOrEnglish(int row, int language) const;
    QString CaptionOrEnglish(int row) const { return CaptionOrEnglish(row, Language()); }
    // Row `row` in `language` as written, or its built-in English text (the panels' captions).
    QString WrittenOrEnglish(int row, int language) const;
    QString WrittenOrEnglish(int row) const { return WrittenOrEnglish(row, Language()); }

    // A number typed into an edit, with the user's separator.
    double Number(const QString& text) const;
    int Integer(const QString& text) const;

  private:
    TextTables tables_;
};

} // namespace pathscope::app
