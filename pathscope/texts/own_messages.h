#pragma once
// The program's own messages in the language in force.
//
// The computation reports its failures in English (pathscope-batch prints them as they are);
// the window shows each message of the program's own from its row of the language table, with
// the values of the English text (file names, cell texts, limits) put in place of %1, %2. The
// platform's messages (conversions, files) are shown as they come.

#include "numbers/platform_error.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/post/radii.h"
#include "pathscope/post/smoothing.h"
#include "pathscope/select/shape_measures.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pathscope::texts {

struct OwnMessage {
    std::string_view english; // with %1, %2 where values stand
    int row;                  // of the language table
};

namespace message_row = lang_row;

// The window's own: a file start-up could not read (kept aside, or the language table completed
// from the built-in one), an output refused over a track file on screen.
inline constexpr std::string_view kKeptAsideMessage = "The file was renamed to \"%1\" and is kept as it was.";
inline constexpr std::string_view kBuiltInTextsMessage =
    "The missing texts come from the language table built into the program.";
inline constexpr std::string_view kLanguageTableShortMessage =
    "The language table \"%1\" has %2 of its %3 rows.";
inline constexpr std::string_view kLanguageTableEmptyMessage = "The language table \"%1\" is empty.";
inline constexpr std::string_view kWouldReplaceTrackFileMessage =
    "The file \"%1\" would replace the loaded track file \"%2\"; nothing was written.";

inline constexpr OwnMessage kOwnMessages[] = {
    {"The number of bins must be a whole number from 1 to 1,000,000.", message_row::BinCount},
    {kSquareSideMessage, message_row::SquareSide},
    {kTooManySquaresMessage, message_row::TooManySquares},
    {"The file has no data line below its header", message_row::NoDataLine},
    {"'%1' is not a trajectory number (a whole number from 1 to %2)", message_row::TrajectoryNumber},
    {"Appending would number trajectories beyond %1", message_row::AppendOverflow},
    {"There is not enough memory to complete this operation; nothing was changed.", message_row::OutOfMemory},
    {"The mask is full: it has no place for another shape.", message_row::FullMask},
    {kWindowLengthRefusal, message_row::WindowLength},
    {kPassesRefusal, message_row::Passes},
    {kEqualDensitiesRefusal, message_row::EqualDensities},
    {kNoRadiusConstantRefusal, message_row::NoRadiusConstant},
    {"The file \"%1\" is not a text table (a NUL byte at offset %2)", message_row::NotATextTable},
    {"The file \"%1\" changed while it was read", message_row::ChangedWhileRead},
    {kKeptAsideMessage, message_row::KeptAside},
    {kBuiltInTextsMessage, message_row::BuiltInTexts},
    {kLanguageTableShortMessage, message_row::LanguageTableShort},
    {kLanguageTableEmptyMessage, message_row::LanguageTableEmpty},
    {kWouldReplaceTrackFileMessage, message_row::WouldReplaceTrackFile},
};
// Every row of a message, including the file and line suffixes.
inline constexpr int kMessageRows[] = {
    message_row::BinCount,        message_row::SquareSide,       message_row::TooManySquares,
    message_row::NoDataLine,      message_row::TrajectoryNumber, message_row::AppendOverflow,
    message_row::AtFileLine,      message_row::AtFile,           message_row::OutOfMemory,
    message_row::FullMask,        message_row::WindowLength,     message_row::Passes,
    message_row::EqualDensities,  message_row::NoRadiusConstant, message_row::NotATextTable,
    message_row::ChangedWhileRead,
    message_row::KeptAside,       message_row::BuiltInTexts,     message_row::LanguageTableShort,
    message_row::LanguageTableEmpty, message_row::WouldReplaceTrackFile};
inline constexpr std::string_view kOutOfMemory =
    "There is not enough memory to complete this operation; nothing was changed.";
inline constexpr std::string_view kFullMaskMessage = "The mask is full: it has no place for another shape.";

// Reads a row of the language table as it stands (no decimal separator put in): empty when
// the table lacks it.
using RowText = std::function<std::string(int row)>;

// `text` in the language of `rowText` when it is one of kOwnMessages, else `text` itself. A
// row that is missing or empty keeps the English text.
std::string TranslateOwnMessage(std::string_view text, const RowText& rowText);
// The failure's text translated, followed by the file (and line) it lies in.
std::string DescribeFailure(const lab::PlatformError& e, const RowText& rowText);
// One of kOwnMessages' English texts with `values` in place of %1, %2, ...
std::string OwnMessageWith(std::string_view english, const std::vector<std::string>& values);

} // namespace pathscope::texts
