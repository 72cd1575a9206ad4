/*
 * Recognises whether file bytes are UTF-8 and turns those that are not into UTF-8, reading them as
 * Windows-1250. One sequential check serves both entry points: the decoder runs it over the whole
 * text, the parallel check runs it on separate stretches and accepts only if each passes.
 * Conversion goes byte by byte through the code page table and cannot fail, since a byte without a
 * character becomes a replacement character.
 */
#include "pathscope/core/text_decoding.h"

#include "numbers/shown_text.h"
#include "pathscope/core/text_parts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pathscope {
namespace {

// Windows-1250 bytes 0x80..0xFF as Unicode code points (0 where the code page has no character).
const char16_t kCp1250High[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

bool IsValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        // Plain ASCII sixteen or eight bytes at a time: the common case for track files.
#if defined(__SSE2__)
        if (end - p >= 16 && _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))) == 0) {
            p += 16;
            continue;
        }
#endif
        // The mask tests the top bit of each byte, so byte order does not matter; memcpy allows
        // any alignment. A block holding a non-ASCII byte falls through and advances by one
        // character before the blocks are tried again.
        if (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if ((w & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::uint32_t cp = 0;
        const std::size_t len = lab::DecodeUtf8(
            std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)), cp);
        if (len == 0) return false;
        p += len;
    }
    return true;
}

// Three bytes are the longest form written, enough for the 16-bit table entries and U+FFFD; a code
// point above 0xFFFF would come out wrong. Byte 0x8A maps to 0x0160 and becomes C5 A0.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

// The text split at bytes that begin a character, each stretch checked on its own thread.
bool detail::IsValidUtf8Parallel(std::string_view s) {
    const std::size_t parts = TextParts(s.size());
    std::vector<std::size_t> cut(parts + 1, s.size());
    cut[0] = 0;
    for (std::size_t k = 1; k < parts; ++k) {
        // A long run of continuation bytes can push the previous cut past this share; the maximum
        // keeps cuts in order, so no length below wraps around. Equal cuts give an empty stretch,
        // which passes.
        std::size_t p = std::max(cut[k - 1], s.size() * k / parts);
        while (p < s.size() && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80)
            ++p;
        cut[k] = p;
    }
    // Not vector<bool>: its packed bits would make threads writing neighbouring results race.
    std::vector<char> ok(parts, 0);
    FanOut(parts, [&](std::size_t k) { ok[k] = IsValidUtf8(s.substr(cut[k], cut[k + 1] - cut[k])); });
    return std::all_of(ok.begin(), ok.end(), [](char v) { return v != 0; });
}

std::string DecodeFileText(std::string bytes) {
    // Windows-1250 text whose high bytes happen to form valid UTF-8 is also returned unchanged.
    if (IsValidUtf8(bytes)) return bytes;
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            const char16_t cp = kCp1250High[c - 0x80];
            AppendUtf8(out, cp ? cp : 0xFFFD);
        }
    }
    return out;
}

} // namespace pathscope
