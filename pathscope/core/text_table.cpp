#include "pathscope/core/text_table.h"

#include "fileio/atomic_file.h"
#include "fileio/memory_limit.h"
#include "numbers/platform_error.h"
#include "numbers/shown_text.h"
#include "pathscope/core/fan_out.h"
#include "pathscope/core/text_scan.h"
#include "pathscope/core/track_table.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pathscope {
namespace {

using detail::FindEither;
using detail::ScanPiece;

std::string SystemReason(int err) {
    return std::strerror(err);
}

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

constexpr std::size_t kBytesPerPart = 1 << 20;

std::size_t Parts(std::size_t bytes) {
    return detail::PartsFor(bytes, kBytesPerPart);
}

template <class Fn> void ForParts(std::size_t parts, Fn&& fn) {
    detail::FanOut(parts, fn);
}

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

// The text split at bytes that begin a character, each stretch checked on its own thread.
bool IsValidUtf8Parallel(std::string_view s) {
    const std::size_t parts = Parts(s.size());
    std::vector<std::size_t> cut(parts + 1, s.size());
    cut[0] = 0;
    for (std::size_t k = 1; k < parts; ++k) {
        std::size_t p = std::max(cut[k - 1], s.size() * k / parts);
        while (p < s.size() && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80)
            ++p;
        cut[k] = p;
    }
    std::vector<char> ok(parts, 0);
    ForParts(parts, [&](std::size_t k) { ok[k] = IsValidUtf8(s.substr(cut[k], cut[k + 1] - cut[k])); });
    return std::all_of(ok.begin(), ok.end(), [](char v) { return v != 0; });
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

TextTable::TextTable(const TextTable& other) : owned_(other.text_), starts_(other.starts_) {
    text_ = owned_;
}

TextTable& TextTable::operator=(const TextTable& other) {
    if (this != &other) {
        std::string copy(other.text_);
        Release();
        owned_ = std::move(copy);
        text_ = owned_;
        starts_ = other.starts_;
    }
    return *this;
}

TextTable::TextTable(TextTable&& other) noexcept {
    *this = std::move(other);
}

TextTable& TextTable::operator=(TextTable&& other) noexcept {
    if (this != &other) {
        Release();
        const bool otherBlock = other.block_ != nullptr;
        owned_ = std::move(other.owned_);
        block_ = std::exchange(other.block_, nullptr);
        blockSize_ = std::exchange(other.blockSize_, 0);
        text_ = otherBlock ? std::string_view(block_, blockSize_) : std::string_view(owned_);
        starts_ = std::move(other.starts_);
        other.text_ = {};
        other.owned_.clear();
        other.starts_.clear();
    }
    return *this;
}

TextTable::~TextTable() {
    Release();
}

void TextTable::Release() {
    if (block_) FreeLarge(block_, blockSize_);
    block_ = nullptr;
    blockSize_ = 0;
    text_ = owned_;
}

void TextTable::Own() {
    if (!block_) return;
    std::string copy(text_);
    Release();
    owned_ = std::move(copy);
    text_ = owned_;
}

namespace {

[[noreturn]] void CannotOpen(const std::string& path, int err) {
    throw lab::PlatformError("Cannot open file \"" + path + "\". " + SystemReason(err));
}

[[noreturn]] void NotATextTable(const std::string& path, std::size_t offset) {
    throw lab::PlatformError("The file \"" + path + "\" is not a text table (a NUL byte at offset " +
                             std::to_string(offset) + ")");
}

[[noreturn]] void ChangedWhileRead(const std::string& path) {
    throw lab::PlatformError("The file \"" + path + "\" changed while it was read");
}

// A block of the table's own memory, freed unless handed over.
struct LargeBlock {
    char* data = nullptr;
    std::size_t size = 0;
    ~LargeBlock() {
        if (data) FreeLarge(data, size);
    }
};

// What reading one stretch of a regular file met.
struct StretchRead {
    int err = 0;                  // the system's reason of a failed read
    bool shorter = false;         // the file ended before the stretch did
    std::size_t nulAt = SIZE_MAX; // offset of the first NUL byte
    bool ascii = true;            // every byte below 0x80: valid UTF-8 without a further look
};

// Bytes read at once, then looked at while they are still in the cache.
constexpr std::size_t kReadPiece = 256 << 10;

// Copies bytes [from, to) of the file into dest[from, to), piece by piece.
StretchRead ReadStretch(int fd, char* dest, std::size_t from, std::size_t to) {
    StretchRead r;
    std::size_t at = from;
    while (at < to) {
        const ssize_t n = ::pread(fd, dest + at, std::min(to - at, kReadPiece), static_cast<off_t>(at));
        if (n < 0) {
            if (errno == EINTR) continue;
            r.err = errno;
            return r;
        }
        if (n == 0) {
            r.shorter = true;
            return r;
        }
        const std::size_t end = at + static_cast<std::size_t>(n);
        r.nulAt = ScanPiece(dest, at, end, r.ascii);
        if (r.nulAt != SIZE_MAX) return r;
        at = end;
    }
    return r;
}

} // namespace

void TextTable::LoadFromFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) CannotOpen(path, errno);
    const detail::FileDescriptor closer{fd};
    struct stat st {};
    if (fstat(fd, &st) != 0) CannotOpen(path, errno);

    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        // The file's bytes are copied into memory of our own (never mapped: a file that
        // shrinks under a mapping takes the process down), several stretches at once. Its
        // size is known, so a file too large for the memory is refused before reading.
        const auto size = static_cast<std::size_t>(st.st_size);
        lab::EnsureMemoryFor(size + size / 4, "read the file \"" + path + "\"");
        LargeBlock block{static_cast<char*>(AllocateLarge(size)), size};
        const std::size_t parts = Parts(size);
        std::vector<StretchRead> found(parts);
        ForParts(parts, [&](std::size_t k) {
            found[k] = ReadStretch(fd, block.data, size * k / parts, size * (k + 1) / parts);
        });
        // A file that changed meanwhile may have given any bytes: that is said before what
        // the bytes look like.
        for (const StretchRead& r : found)
            if (r.err) CannotOpen(path, r.err);
        struct stat after {};
        if (fstat(fd, &after) != 0 || !detail::SameFileVersion(st, after)) ChangedWhileRead(path);
        for (const StretchRead& r : found) {
            if (r.shorter) ChangedWhileRead(path);
            if (r.nulAt != SIZE_MAX) NotATextTable(path, r.nulAt);
        }

        const std::string_view view(block.data, size);
        const bool ascii =
            std::all_of(found.begin(), found.end(), [](const StretchRead& r) { return r.ascii; });
        if (ascii || IsValidUtf8Parallel(view)) {
            Release();
            owned_.clear();
            owned_.shrink_to_fit();
            block_ = std::exchange(block.data, nullptr);
            blockSize_ = size;
            text_ = std::string_view(block_, blockSize_);
            IndexLines();
        } else {
            LoadFromText(DecodeFileText(std::string(view)));
        }
        return;
    }

    // A pipe, a device or a file of the system that tells no size: read until it ends, as
    // far as the memory goes.
    const std::uint64_t budget = lab::AvailableMemoryBytes() / 2;
    std::string bytes;
    std::vector<char> chunk(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            CannotOpen(path, errno);
        }
        const auto got = static_cast<std::size_t>(n);
        if (const void* nul = std::memchr(chunk.data(), 0, got))
            NotATextTable(path, bytes.size() +
                                    static_cast<std::size_t>(static_cast<const char*>(nul) - chunk.data()));
        if (bytes.size() + got > budget)
            throw lab::PlatformError(
                lab::NotEnoughMemoryMessage("read \"" + path + "\": it holds more than the " +
                                            std::to_string(budget >> 20) + " MB at hand"));
        bytes.append(chunk.data(), got);
    }
    LoadFromText(DecodeFileText(std::move(bytes)));
}

void TextTable::LoadFromText(std::string text) {
    Release();
    owned_ = std::move(text);
    text_ = owned_;
    IndexLines();
}

void TextTable::IndexLines() {
    // A line begins at 0, after an LF, and after a CR that no LF follows; a break at the very
    // end begins no line. Each thread indexes its own stretch of the text, going from break to
    // break.
    const std::string_view t = text_;
    const std::size_t size = t.size();
    const std::size_t parts = Parts(size);
    std::vector<std::vector<std::size_t>> found(parts);
    ForParts(parts, [&](std::size_t k) {
        // Starts p in [from, to): p = 0, or p = q + 1 after a break q in [from - 1, to - 1).
        const std::size_t from = size * k / parts, to = size * (k + 1) / parts;
        std::vector<std::size_t>& out = found[k];
        if (from >= to) return;
        out.reserve((to - from) / 32 + 1);
        std::size_t q = from;
        if (from == 0) {
            out.push_back(0);
        } else {
            q = from - 1;
        }
        const char* const base = t.data();
        const char* const stop = base + (to - 1);
        for (const char* b = FindEither(base + q, stop, '\n', '\r'); b < stop;
             b = FindEither(b + 1, stop, '\n', '\r')) {
            if (*b == '\n' || b[1] != '\n') out.push_back(static_cast<std::size_t>(b - base) + 1);
        }
    });
    std::size_t total = 0;
    for (const auto& f : found)
        total += f.size();
    starts_.clear();
    starts_.reserve(total);
    for (const auto& f : found)
        starts_.insert(starts_.end(), f.begin(), f.end());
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
    return text_.substr(start, end - start);
}

void TextTable::Forget(std::size_t first, std::size_t last) noexcept {
    if (first >= last || last > starts_.size()) return;
    const std::size_t from = starts_[first];
    const std::size_t to = last < starts_.size() ? starts_[last] : text_.size();
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto base = reinterpret_cast<std::uintptr_t>(text_.data());
    const std::uintptr_t begin = (base + from + page - 1) / page * page, end = (base + to) / page * page;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

void TextTable::Clear() noexcept {
    Release();
    owned_.clear();
    owned_.shrink_to_fit();
    text_ = owned_;
    starts_.clear();
    starts_.shrink_to_fit();
}

void TextTable::Add(std::string_view line) {
    Own();
    // Keep the previous line terminated so that it stays a line of its own.
    if (!owned_.empty() && owned_.back() != '\n' && owned_.back() != '\r') owned_ += '\n';
    starts_.push_back(owned_.size());
    owned_.append(line);
    owned_ += '\n';
    text_ = owned_;
}

void TextTable::SaveToFile(const std::string& path) const {
    lab::AtomicFileWriter out(path);
    for (std::size_t i = 0; i < size(); ++i) {
        out.Write(Line(i));
        out.Write("\r\n");
    }
    out.Commit();
}

CellScanner::CellScanner(std::string_view line) noexcept : line_(line.substr(0, VisibleLength(line))) {}

bool CellScanner::Next(std::string_view& cell) noexcept {
    if (done_) return false;
    // A cell ends at a tab, or after a run of two or more spaces that another character
    // (not a tab) follows; a single space, or spaces at the end of the line, stay in the cell.
    const char* const base = line_.data();
    const char* const end = base + line_.size();
    const char* const start = base + pos_;
    const char* p = start;
    for (;;) {
        const char* q = FindEither(p, end, kColumnSep, ' ');
        if (q == end) {
            cell = std::string_view(start, static_cast<std::size_t>(end - start));
            done_ = true;
            return true;
        }
        if (*q == kColumnSep) {
            cell = std::string_view(start, static_cast<std::size_t>(q - start));
            pos_ = static_cast<std::size_t>(q - base) + 1;
            return true;
        }
        const char* r = q;
        while (r < end && *r == ' ')
            ++r;
        if (r - q >= 2 && r < end && *r != kColumnSep) {
            cell = std::string_view(start, static_cast<std::size_t>(r - start));
            pos_ = static_cast<std::size_t>(r - base);
            return true;
        }
        p = r;
    }
}

std::string CellOf(std::string_view line, int column, char decimalSep) {
    CellScanner cells(line);
    std::string_view cell;
    for (int k = 0; k <= column; ++k)
        if (!cells.Next(cell)) return {};
    std::string result(cell);
    for (char& c : result)
        if (c == '.' || c == ',') c = decimalSep;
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
