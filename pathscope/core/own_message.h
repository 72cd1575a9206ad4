#pragma once
// The program's own messages, known by their identity.
//
// The computation reports its failures in English: a lab::PlatformError made by OwnError holds
// the English text (what pathscope-batch prints) together with the identity of the message and
// the values of its placeholders %1, %2, ... (a file name, a cell's text, a limit). The window
// shows such a failure from the message's row of the language table (texts/own_messages.h), so
// nothing is ever recognised by its English wording. The platform's messages (conversions,
// files) carry no identity and are shown as they come.

#include "numbers/platform_error.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathscope {

enum class OwnMessage {
    BinCount,               // a histogram's number of bins outside 1 to 1,000,000
    SquareSide,             // the test square of the point density not positive
    TooManySquares,         // ... so small that its squares would not fit in memory
    NoDataLine,             // a track file with its header only
    TrajectoryNumber,       // %1 the cell, %2 the largest trajectory number
    AppendOverflow,         // %1 the largest trajectory number
    OutOfMemory,            // an operation that ran out of memory
    FullMask,               // a new shape on a mask that holds the most it can
    WindowLength,           // the smoothing's window length refused
    Passes,                 // the smoothing's number of passes below 1
    PassesBound,            // ... above kMaxSmoothingPasses
    EqualDensities,         // no radius: the particles as dense as the helium
    NoRadiusConstant,       // no radius: the constant infinite or not a number
    NotATextTable,          // %1 the file, %2 the offset of its first NUL byte
    ChangedWhileRead,       // %1 the file
    RadialOverTrajectories, // radial coordinates asked for while the views show trajectories
    KeptAside,              // %1 the name an unreadable file of the window's is kept under
    BuiltInTexts,           // the texts a language table lacks come from the built-in one
    LanguageTableShort,     // %1 the table, %2 its rows, %3 the rows of the built-in one
    LanguageTableEmpty,     // %1 the table
    WouldReplaceTrackFile,  // %1 the file to be written, %2 the loaded track file
};
// Every identity lies below this (the last one above plus one).
inline constexpr int kOwnMessageCount = static_cast<int>(OwnMessage::WouldReplaceTrackFile) + 1;

// The English text of `m`, with %1, %2 where its values stand.
constexpr const char* EnglishTemplate(OwnMessage m) noexcept {
    switch (m) {
    case OwnMessage::BinCount:
        return "The number of bins must be a whole number from 1 to 1,000,000.";
    case OwnMessage::SquareSide:
        return "The size of the test square must be greater than 0.";
    case OwnMessage::TooManySquares:
        return "The test square is too small: the squares covering the points would not fit in memory.";
    case OwnMessage::NoDataLine:
        return "The file has no data line below its header";
    case OwnMessage::TrajectoryNumber:
        return "'%1' is not a trajectory number (a whole number from 1 to %2)";
    case OwnMessage::AppendOverflow:
        return "Appending would number trajectories beyond %1";
    case OwnMessage::OutOfMemory:
        return "There is not enough memory to complete this operation; nothing was changed.";
    case OwnMessage::FullMask:
        return "The mask is full: it has no place for another shape.";
    case OwnMessage::WindowLength:
        return "The window length must be an odd number of at least 1.";
    case OwnMessage::Passes:
        return "The number of passes must be at least 1.";
    case OwnMessage::PassesBound:
        return "The number of passes must be at most 10,000.";
    case OwnMessage::EqualDensities:
        return "The density of the particles equals that of the helium: they do not sink, and no radius "
               "follows "
               "from their velocity.";
    case OwnMessage::NoRadiusConstant:
        return "The viscosity and the densities give no finite radius constant.";
    case OwnMessage::NotATextTable:
        return "The file \"%1\" is not a text table (a NUL byte at offset %2)";
    case OwnMessage::ChangedWhileRead:
        return "The file \"%1\" changed while it was read";
    case OwnMessage::RadialOverTrajectories:
        return "Error, try uncheck the trajectories";
    case OwnMessage::KeptAside:
        return "The file was renamed to \"%1\" and is kept as it was.";
    case OwnMessage::BuiltInTexts:
        return "The missing texts come from the language table built into the program.";
    case OwnMessage::LanguageTableShort:
        return "The language table \"%1\" has %2 of its %3 rows.";
    case OwnMessage::LanguageTableEmpty:
        return "The language table \"%1\" is empty.";
    case OwnMessage::WouldReplaceTrackFile:
        return "The file \"%1\" would replace the loaded track file \"%2\"; nothing was written.";
    }
    return "";
}

// `pattern` with values[k - 1] in place of each %k (k from 1 to 9; a %k without a value gives
// nothing). The values are put in as they are: a '%' in a value is not read again.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

// The failure that reports `m` with `values`: its text() is the English one.
lab::PlatformError OwnError(OwnMessage m, std::vector<std::string> values = {});
// The identity of the message of `e`, when it is one of the program's own.
std::optional<OwnMessage> OwnMessageOf(const lab::PlatformError& e) noexcept;

} // namespace pathscope
