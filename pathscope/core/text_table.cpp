#include "pathscope/core/text_table.h"

#include "numbers/platform_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace pathscope {
namespace {

std::string SystemReason(int err) { return std::strerror(err); }

// Windows-1250 bytes 0x80..0xFF as Unicode code points (0 where the code page has no character).
const char16_t kCp1250High[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

bool IsValidUtf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        // Plain ASCII eight bytes at a time: the common case for track files.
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
        int len = 0;
        std::uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) len = 2, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) len = 3, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) len = 4, cp = c & 0x07;
        else return false;
        if (end - p < len) return false;
        for (int k = 1; k < len; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[k] & 0x3F);
        }
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += len;
    }
    return true;
}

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

// Byte length of the first kMaxLineChars characters of a UTF-8 line.
std::size_t VisibleLength(std::string_view line) {
    if (line.size() <= kMaxLineChars) return line.size();
    std::size_t chars = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
            if (chars == kMaxLineChars) return i;
            ++chars;
        }
    }
    return line.size();
}

} // namespace

std::string DecodeFileText(std::string bytes) {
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

void TextTable::LoadFromFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw lab::PlatformError("Cannot open file \"" + path + "\". " + SystemReason(errno));
    std::string bytes;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        if (size > 0) bytes.resize(static_cast<std::size_t>(size));
        std::rewind(f);
    }
    std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
    // A file that grew or is not seekable (a pipe): read on to its end.
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        bytes.resize(got);
        bytes.append(chunk, n);
        got = bytes.size();
    }
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed) throw lab::PlatformError("Cannot open file \"" + path + "\". " + SystemReason(err));
    bytes.resize(got);
    LoadFromText(DecodeFileText(std::move(bytes)));
}

void TextTable::LoadFromText(std::string text) {
    text_ = std::move(text);
    starts_.clear();
    const char* base = text_.data();
    const std::size_t size = text_.size();
    const bool hasCR = std::memchr(base, '\r', size) != nullptr;
    std::size_t pos = 0;
    while (pos < size) {
        starts_.push_back(pos);
        const void* lf = std::memchr(base + pos, '\n', size - pos);
        std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : size;
        if (hasCR) {
            // A lone CR before the LF also ends a line (a CR directly before the LF is CR LF).
            const void* cr = std::memchr(base + pos, '\r', end - pos);
            if (cr) {
                const std::size_t crAt = static_cast<std::size_t>(static_cast<const char*>(cr) - base);
                if (crAt + 1 != end || !lf) {
                    pos = crAt + 1;
                    continue;
                }
            }
        }
        pos = lf ? end + 1 : size;
    }
}

std::string_view TextTable::Line(std::size_t i) const noexcept {
    const std::size_t start = starts_[i];
    std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : text_.size();
    if (end > start && text_[end - 1] == '\n') {
        --end;
        if (end > start && text_[end - 1] == '\r') --end;
    } else if (end > start && text_[end - 1] == '\r') {
        --end;
    }
    return std::string_view(text_).substr(start, end - start);
}

void TextTable::Clear() noexcept {
    text_.clear();
    text_.shrink_to_fit();
    starts_.clear();
    starts_.shrink_to_fit();
}

void TextTable::Add(std::string_view line) {
    // Keep the previous line terminated so that it stays a line of its own.
    if (!text_.empty() && text_.back() != '\n' && text_.back() != '\r') text_ += '\n';
    starts_.push_back(text_.size());
    text_.append(line);
    text_ += '\n';
}

void TextTable::SaveToFile(const std::string& path) const {
    const std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) throw lab::PlatformError("Cannot create file \"" + path + "\". " + SystemReason(errno));
    bool ok = true;
    for (std::size_t i = 0; i < size() && ok; ++i) {
        const std::string_view line = Line(i);
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fwrite("\r\n", 1, 2, f) == 2;
    }
    int err = errno;
    if (std::fflush(f) != 0) ok = false, err = errno;
    if (ok && fsync(fileno(f)) != 0) ok = false, err = errno;
    if (std::fclose(f) != 0 && ok) ok = false, err = errno;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false, err = errno;
    if (!ok) {
        std::remove(temp.c_str());
        throw lab::PlatformError("Cannot create file \"" + path + "\". " + SystemReason(err));
    }
}

std::string CellOf(std::string_view fullLine, int column, char decimalSep) {
    const std::string_view line = fullLine.substr(0, VisibleLength(fullLine));
    std::string result;
    int cell = 0;
    int spaces = 0;
    for (const char c : line) {
        if (c == kColumnSep) {
            ++cell;
            spaces = 0;
            continue;
        }
        if (spaces >= 2 && c != ' ') {
            ++cell;
            spaces = 0;
        } else if (c == ' ') {
            ++spaces;
        } else {
            spaces = 0;
        }
        if (cell == column) result += (c == '.' || c == ',') ? decimalSep : c;
        else if (cell > column) break;
    }
    return result;
}

std::string TextTables::ReadCell(int index, int column, int row) const {
    const TextTable& table = (*this)[index];
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) {
        if (ShowMessage) {
            // The message is language row 5; read it directly so that a short language table
            // cannot ask for its own missing row again.
            const TextTable& lang = (*this)[LangTable];
            ShowMessage(lang.size() > 5 ? CellOf(lang.Line(5), LanguageIndex, DecimalSep)
                                        : std::string(kMissingRowFallback));
        }
        return {};
    }
    return CellOf(table.Line(static_cast<std::size_t>(row)), column, DecimalSep);
}

} // namespace pathscope
