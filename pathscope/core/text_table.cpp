/*
 * Holds a text as one run of bytes plus the offsets at which its lines begin, so that a line is
 * cut out on request instead of stored. The bytes lie either in a large block or in `owned_`, and
 * `text_` views whichever is in use; code that changes the storage must therefore set `text_`
 * again. Loading ends in IndexLines, which finds the offsets on several threads, while Add first
 * moves a block into the string and then extends both text and offsets.
 */
#include "pathscope/core/text_table.h"

#include "pathscope/core/text_parts.h"
#include "pathscope/core/text_scan.h"
#include "pathscope/core/track_table.h"

#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace pathscope {

using detail::FanOut;
using detail::FindEither;
using detail::TextParts;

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
        // The view is made anew from this object: a short string keeps its characters inside
        // itself, so a copied `other.text_` could point into `other`.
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
    // Copied before Release, since `text_` still points into the block that Release frees.
    std::string copy(text_);
    Release();
    owned_ = std::move(copy);
    text_ = owned_;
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
    const std::size_t parts = TextParts(size);
    std::vector<std::vector<std::size_t>> found(parts);
    FanOut(parts, [&](std::size_t k) {
        // Starts p in [from, to): p = 0, or p = q + 1 after a break q in [from - 1, to - 1).
        const std::size_t from = size * k / parts, to = size * (k + 1) / parts;
        std::vector<std::size_t>& out = found[k];
        if (from >= to) return;
        out.reserve((to - from) / 32 + 1);
        std::size_t q = from;
        if (from == 0) {
            out.push_back(0);
        } else {
            // A break just before the stretch begins a line at `from`, which belongs here.
            q = from - 1;
        }
        const char* const base = t.data();
        // A break at `to - 1` would begin a line at `to`, which is the next stretch's or, at the
        // end of the text, none. Stopping short of it also keeps `b[1]` inside the text.
        const char* const stop = base + (to - 1);
        for (const char* b = FindEither(base + q, stop, '\n', '\r'); b < stop;
             b = FindEither(b + 1, stop, '\n', '\r')) {
            // In "a\r\nb" the CR at 1 is passed over and the LF at 2 gives the start 3.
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
    // Rounded inwards, so that pages shared with neighbouring lines stay: with 4096-byte pages and
    // an aligned text, bytes 100 to 9000 release only 4096 to 8192.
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
    // Taken after the missing break is added and before the line is, so the offset is the line's
    // first byte.
    starts_.push_back(owned_.size());
    owned_.append(line);
    owned_ += '\n';
    text_ = owned_;
}

} // namespace pathscope
