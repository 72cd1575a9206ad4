#include "pathscope/batch/table_writer.h"

#include "fileio/atomic_file.h"
#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "pathscope/core/column_labels.h"
#include "pathscope/core/fan_out.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <string_view>
#include <thread>
#include <vector>

namespace pathscope::batch {
namespace {

constexpr std::size_t kRowsPerBlock = 1 << 16;
constexpr std::size_t kMinRowsPerThread = 4096;

void AppendRow(std::string& out, const TrackRow& row) {
    for (int c = 0; c < kColumnCount; ++c) {
        if (c) out += '\t';
        lab::AppendGeneral(out, row[static_cast<std::size_t>(c)], 15, 0, '.');
    }
}

// The longest text of one row with its line end.
constexpr std::size_t kMaxRowChars = kColumnCount * (lab::kMaxGeneralChars + 1) + 2;

char* WriteRow(char* out, const TrackRow& row) {
    for (int c = 0; c < kColumnCount; ++c) {
        if (c) *out++ = '\t';
        out = lab::WriteGeneral(out, row[static_cast<std::size_t>(c)], 15, 0, '.');
    }
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

void Put(std::FILE* out, std::string_view text, const std::string& name) {
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), out) != text.size())
        throw lab::PlatformError("Cannot write file \"" + name + "\". " + std::strerror(errno));
}

} // namespace

std::string FormatRow(const TrackRow& row) {
    std::string s;
    AppendRow(s, row);
    return s;
}

ColumnNames OutputColumnNames() {
    ColumnNames names;
    for (int c = 0; c < kColumnCount; ++c)
        names[static_cast<std::size_t>(c)] = OutputColumnName(c);
    return names;
}

void WriteTable(const TTabulka& table, std::FILE* out, const std::string& name, const ColumnNames& names) {
    std::string header;
    for (std::size_t c = 0; c < names.size(); ++c) {
        if (c) header += '\t';
        header += names[c];
    }
    header += "\r\n";
    Put(out, header, name);

    // Blocks of rows are formatted on all threads while the block before is being written.
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    // Each thread's text of a block, and how much of its buffer it filled: the buffers keep
    // their size from block to block, so that they are not cleared again each time.
    std::vector<std::string> parts[2] = {std::vector<std::string>(hw), std::vector<std::string>(hw)};
    std::vector<std::size_t> filled[2] = {std::vector<std::size_t>(hw), std::vector<std::size_t>(hw)};
    std::size_t used[2] = {0, 0};
    std::future<void> writing;
    int slot = 0;
    for (std::size_t blockStart = 1; blockStart < table.size(); blockStart += kRowsPerBlock, slot ^= 1) {
        const std::size_t blockEnd = std::min(table.size(), blockStart + kRowsPerBlock);
        const std::size_t rows = blockEnd - blockStart;
        const std::size_t threads = std::clamp<std::size_t>(rows / kMinRowsPerThread, 1, hw);
        std::vector<std::string>& mine = parts[slot];
        auto format = [&](std::size_t t) {
            std::string& s = mine[t];
            const std::size_t from = blockStart + rows * t / threads,
                              to = blockStart + rows * (t + 1) / threads;
            // Written straight into the buffer; it grows while a whole row might not fit.
            std::size_t at = 0;
            s.resize(std::max(s.size(), (to - from) * 400 + kMaxRowChars));
            for (std::size_t r = from; r < to; ++r) {
                if (s.size() - at < kMaxRowChars) s.resize(s.size() * 2);
                at = static_cast<std::size_t>(WriteRow(s.data() + at, table[r]) - s.data());
            }
            filled[slot][t] = at;
        };
        detail::FanOut(threads, format);
        used[slot] = threads;
        if (writing.valid()) writing.get(); // the block before is out; its buffers are free again
        writing = std::async(std::launch::async, [&, slot] {
            for (std::size_t t = 0; t < used[slot]; ++t)
                Put(out, std::string_view(parts[slot][t]).substr(0, filled[slot][t]), name);
        });
    }
    if (writing.valid()) writing.get();
    if (std::fflush(out) != 0)
        throw lab::PlatformError("Cannot write file \"" + name + "\". " + std::strerror(errno));
}

void WriteTableFile(const TTabulka& table, const std::string& path, const ColumnNames& names) {
    lab::AtomicFileWriter file(path);
    WriteTable(table, file.stream(), path, names);
    file.Commit();
}

} // namespace pathscope::batch
