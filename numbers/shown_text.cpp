/*
 * Makes arbitrary bytes printable one character at a time and shortens the result by characters,
 * not bytes. ShownText and ShownPath both walk the input with AppendShownChar, which appends one
 * shown form and moves the index past its source. Bytes from 0x80 up go through DecodeUtf8, and a
 * 0 from it means that the lead byte is escaped alone.
 */
#include "numbers/shown_text.h"

#include <cstdint>
#include <vector>

namespace lab {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendByteEscape(std::string& out, unsigned char c) {
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

// Four hex digits hold values up to 0xFFFF; the highest code point sent here is 0x2069.
void AppendCodePointEscape(std::string& out, std::uint32_t cp) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(cp >> shift) & 15];
}

bool TurnsTextAround(std::uint32_t cp) {
    return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200E || cp == 0x200F ||
           cp == 0x061C || cp == 0x2028 || cp == 0x2029;
}

// Appends the shown form of the character that starts at text[i] and moves i past it.
void AppendShownChar(std::string& out, std::string_view text, std::size_t& i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
        ++i;
        switch (c) {
        case 0:
            out += "\\0";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20 || c == 0x7F)
                AppendByteEscape(out, c);
            else
                out += static_cast<char>(c);
        }
        return;
    }
    std::uint32_t cp = 0;
    const std::size_t len = DecodeUtf8(text.substr(i), cp);
    if (len == 0) {
        // Only one byte is passed over, so a good character after a broken lead survives: C3 41
        // gives \xc3 and then A.
        AppendByteEscape(out, c);
        ++i;
    } else {
        if ((cp >= 0x80 && cp <= 0x9F) || TurnsTextAround(cp))
            AppendCodePointEscape(out, cp);
        else
            out.append(text.substr(i, len));
        i += len;
    }
}

} // namespace

std::string ShownText(std::string_view text, std::size_t maxChars) {
    std::string out;
    out.reserve(text.size() < maxChars ? text.size() : maxChars);
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++chars) {
        // Tested before the append, so a text of exactly maxChars characters gets no dots.
        if (chars == maxChars) {
            out += "...";
            break;
        }
        AppendShownChar(out, text, i);
    }
    return out;
}

std::string ShownPath(std::string_view path, std::size_t maxChars) {
    std::string shown;
    std::vector<std::size_t> ends; // where the shown form of each character ends in `shown`
    for (std::size_t i = 0; i < path.size();) {
        AppendShownChar(shown, path, i);
        ends.push_back(shown.size());
    }
    if (ends.size() <= maxChars) return shown;
    const std::size_t head = maxChars / 3, tail = maxChars - head;
    const std::size_t headEnd = head == 0 ? 0 : ends[head - 1];
    // With 200 characters and maxChars 160, head is 53 and tail 107; ends[92] closes the 93rd
    // character, which leaves the last 107. The index cannot wrap, because ends.size() is above
    // maxChars here and tail is at most maxChars.
    const std::size_t tailBegin = ends[ends.size() - tail - 1];
    std::string out = shown.substr(0, headEnd);
    out.append("...").append(shown, tailBegin, std::string::npos);
    return out;
}

std::size_t DecodeUtf8(std::string_view s, std::uint32_t& cp) {
    const auto c = static_cast<unsigned char>(s[0]);
    std::size_t len = 0;
    if ((c & 0xE0) == 0xC0)
        len = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0)
        len = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0)
        len = 4, cp = c & 0x07;
    else
        return 0;
    if (s.size() < len) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Each length has a smallest value it may carry: C0 80 decodes to 0, below 0x80, and is
    // refused.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace lab
