#pragma once
// The bytes of a text file as UTF-8 text.
//
// Files are read as UTF-8 when they are valid UTF-8, otherwise as Windows-1250 (the Central
// European code page of the laboratory's older tables); a byte the code page has no character
// for becomes U+FFFD.

#include <string>
#include <string_view>

namespace pathscope {

// File bytes to UTF-8: kept when valid UTF-8, otherwise decoded as Windows-1250.
std::string DecodeFileText(std::string bytes);

namespace detail {
// Whether the bytes are valid UTF-8, the text checked in parts on several threads at once.
bool IsValidUtf8Parallel(std::string_view s);
} // namespace detail

} // namespace pathscope
