#pragma once
// Files written whole or not at all.
//
// The bytes go to a temporary file with a unique name in the target's folder; only once every
// write, the flush to the disk and the close have succeeded is the temporary renamed over the
// target. A failure at any step (disk full, permission, a folder of the target's name) removes
// the temporary and leaves the previous file of that name untouched; the message names the
// target and the system's reason: "Cannot create file \"<path>\". <reason>".

#include <cstdio>
#include <string>
#include <string_view>

namespace lab {

// A file being written aside. Write through stream(), then Commit(); a writer destroyed
// without a successful Commit() removes its temporary.
class AtomicFileWriter {
  public:
    // Creates the temporary beside `path`; throws PlatformError when it cannot be created.
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    std::FILE* stream() const noexcept { return file_; }
    const std::string& path() const noexcept { return path_; }
    // Appends bytes; throws PlatformError on a failed write.
    void Write(std::string_view bytes);
    // Flushes, syncs, closes and renames over the target; throws PlatformError on failure (the
    // temporary is then gone and the target untouched).
    void Commit();

  private:
    [[noreturn]] void Fail(int err);

    std::string path_;
    std::string temp_;
    std::FILE* file_ = nullptr;
};

// The whole file in one call.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace lab
