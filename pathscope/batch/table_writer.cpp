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

void Put(std::FILE* out, const std::string& text, const std::string& name) {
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
    std::vector<std::string> parts[2] = {std::vector<std::string>(hw), std::vector<std::string>(hw)};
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
            s.clear();
            const std::size_t from = blockStart + rows * t / threads,
                              to = blockStart + rows * (t + 1) / threads;
            s.reserve((to - from) * 480);
            for (std::size_t r = from; r < to; ++r) {
                AppendRow(s, table[r]);
                s += "\r\n";
            }
        };
        detail::FanOut(threads, format);
        used[slot] = threads;
        if (writing.valid()) writing.get(); // the block before is out; its buffers are free again
        writing = std::async(std::launch::async, [&, slot] {
            for (std::size_t t = 0; t < used[slot]; ++t)
                Put(out, parts[slot][t], name);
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
