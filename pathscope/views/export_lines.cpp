#include "pathscope/views/export_lines.h"

#include "fileio/atomic_file.h"

namespace pathscope {
namespace {

using detail::AddLine;

// Lines of one file, gathered into blocks of about a megabyte before they reach the writer:
// a large export never holds the whole text in memory.
class BlockedLines {
  public:
    explicit BlockedLines(lab::AtomicFileWriter& writer) : writer_(writer) { block_.reserve(kBlock + 4096); }
    void Add(std::string_view line) {
        AddLine(block_, line);
        if (block_.size() >= kBlock) Flush();
    }
    void Flush() {
        writer_.Write(block_);
        block_.clear();
    }

  private:
    static constexpr std::size_t kBlock = 1 << 20;
    lab::AtomicFileWriter& writer_;
    std::string block_;
};

} // namespace

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& l : lines)
        size += l.size() + detail::kLineEnd.size();
    std::string text;
    text.reserve(size);
    for (const std::string& l : lines)
        AddLine(text, l);
    return text;
}

void detail::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    lab::AtomicFileWriter writer(path);
    BlockedLines out(writer);
    for (const std::string& l : lines)
        out.Add(l);
    out.Flush();
    writer.Commit();
}

} // namespace pathscope
