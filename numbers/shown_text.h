#pragma once
// Text from a file or a command line, made fit to stand inside a message.
//
// A message quotes what it could not read ("'1.5x' is not a valid floating point value"); the
// quoted text may hold anything a file holds. Control bytes would cut the message (a NUL ends a
// C string) or drive the terminal it is printed on (ESC starts a terminal command), so they are
// written as escapes: \0, \t, \n, \r, \x1b and so on for the other C0 bytes and DEL, \u0085 for
// the C1 controls, \u202e for the marks that turn the direction of the text around, and \xNN
// for a byte that is not part of valid UTF-8. Every other character stays as it is. A text
// longer than `maxChars` characters is cut there and ends in "...".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lab {

inline constexpr std::size_t kShownTextChars = 80;

std::string ShownText(std::string_view text, std::size_t maxChars = kShownTextChars);

// A file or folder name escaped the same way. A name longer than `maxChars` characters loses
// its middle to "...": the first third of them and the last two thirds stay, so that the start
// of the path and the file's own name are still read.
inline constexpr std::size_t kShownPathChars = 160;
std::string ShownPath(std::string_view path, std::size_t maxChars = kShownPathChars);

// The length of the valid UTF-8 sequence at the start of `s` (2 to 4 bytes, not overlong, no
// surrogate, at most U+10FFFF) with its code point in `cp`; 0 when there is none. A byte below
// 0x80 is no sequence here: callers take plain ASCII apart.
std::size_t DecodeUtf8(std::string_view s, std::uint32_t& cp);

} // namespace lab
