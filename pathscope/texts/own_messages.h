#pragma once
// The program's own messages in the language in force.
//
// The computation reports its failures in English (pathscope-batch prints them as they are),
// each own message with its identity and the values of its placeholders (core/own_message.h);
// the window shows it from its row of the language table, with the values (file names, cell
// texts, limits) put in place of %1, %2. The platform's messages (conversions, files) are shown
// as they come.

#include "numbers/platform_error.h"
#include "pathscope/core/own_message.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/post/radii.h"
#include "pathscope/post/smoothing.h"
#include "pathscope/select/shape_measures.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pathscope::texts {

// The row of the language table that holds `m`; its English column is EnglishTemplate(m).
constexpr int OwnMessageRow(OwnMessage m) noexcept {
    namespace row = lang_row;
    switch (m) {
    case OwnMessage::BinCount:
        return row::BinCount;
    case OwnMessage::SquareSide:
        return row::SquareSide;
    case OwnMessage::TooManySquares:
        return row::TooManySquares;
    case OwnMessage::NoDataLine:
        return row::NoDataLine;
    case OwnMessage::TrajectoryNumber:
        return row::TrajectoryNumber;
    case OwnMessage::AppendOverflow:
        return row::AppendOverflow;
    case OwnMessage::OutOfMemory:
        return row::OutOfMemory;
    case OwnMessage::FullMask:
        return row::FullMask;
    case OwnMessage::WindowLength:
        return row::WindowLength;
    case OwnMessage::Passes:
        return row::Passes;
    case OwnMessage::PassesBound:
        return row::PassesBound;
    case OwnMessage::EqualDensities:
        return row::EqualDensities;
    case OwnMessage::NoRadiusConstant:
        return row::NoRadiusConstant;
    case OwnMessage::NotATextTable:
        return row::NotATextTable;
    case OwnMessage::ChangedWhileRead:
        return row::ChangedWhileRead;
    case OwnMessage::RadialOverTrajectories:
        return row::RadialOverTrajectories;
    case OwnMessage::KeptAside:
        return row::KeptAside;
    case OwnMessage::BuiltInTexts:
        return row::BuiltInTexts;
    case OwnMessage::LanguageTableShort:
        return row::LanguageTableShort;
    case OwnMessage::LanguageTableEmpty:
        return row::LanguageTableEmpty;
    case OwnMessage::WouldReplaceTrackFile:
        return row::WouldReplaceTrackFile;
    }
    return -1;
}

// What follows a message that lies in a file, with the English text of its row.
struct FileSuffix {
    int row;
    std::string_view english; // %1 the file, %2 the line
};
inline constexpr FileSuffix kAtFileLine = {lang_row::AtFileLine, " (file \"%1\", line %2)"};
inline constexpr FileSuffix kAtFile = {lang_row::AtFile, " (file \"%1\")"};

// The English text pathscope-batch reports when memory runs out.
inline constexpr std::string_view kOutOfMemory = EnglishTemplate(OwnMessage::OutOfMemory);

// Reads a row of the language table as it stands (no decimal separator put in): empty when
// the table lacks it.
using RowText = std::function<std::string(int row)>;

// `m` with `values` at its placeholders, in the language of `rowText`. A row that is missing
// or empty keeps the English text.
std::string TranslateOwnMessage(OwnMessage m, const std::vector<std::string>& values, const RowText& rowText);
// The failure's text, translated when it is one of the program's own messages, followed by
// the file (and line) it lies in.
std::string DescribeFailure(const lab::PlatformError& e, const RowText& rowText);

} // namespace pathscope::texts
