#pragma once
// Files written whole or not at all.
//
// The bytes go to a temporary file with a unique name (mkstemp) in the target's folder; only
// once every write, the flush to the disk and the close have succeeded is the temporary renamed
// over the target. A failure at any step (disk full, permission, a folder of the target's name,
// the process's file-size limit) removes the temporary and leaves the previous file of that
// name untouched, and so does a signal that ends the process while the file is written (SIGINT,
// SIGTERM, SIGHUP, SIGPIPE). SIGXFSZ is ignored from the first writer on, so that a file past
// the size limit (RLIMIT_FSIZE) is a failed write ("File too large") instead of the end.
//
// The temporary is ".<name>.XXXXXX.tmp" beside the target, locked (flock) by its writer while
// it is open. A process killed outright (SIGKILL) cannot remove it; the next writer of the same
// target does, once nobody holds its lock and it has not changed for ten minutes.
//
// What the target is decides how it is written:
//   - a regular file, or nothing yet: aside and renamed; an existing file keeps its mode (and,
//     where the system allows, its owner and group);
//   - a symbolic link: followed, so that the file it points to is replaced and the link stays;
//   - anything else (a FIFO, a terminal, /dev/null, standard output): written in place, since
//     it cannot be replaced by a file; every write and the final flush are still checked.
// Messages name the target and the system's reason: "Cannot create file \"<path>\". <reason>"
// when it cannot be opened or created, "Cannot write file \"<path>\". <reason>" when a write,
// the flush, the close or the rename fails.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lab {

// A file being written. Write through Write() (or stream(), then Commit() sees a failed write
// by the stream's error flag), then Commit(); a writer destroyed without a successful Commit()
// removes its temporary.
class AtomicFileWriter {
  public:
    // Opens the target or the temporary beside it; throws PlatformError when it cannot.
    explicit AtomicFileWriter(std::string path);
    // Writes to an open stream in place (standard output); `name` stands for it in messages.
    // The stream is flushed by Commit() but not closed.
    AtomicFileWriter(std::FILE* stream, std::string name);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    std::FILE* stream() const noexcept { return file_; }
    const std::string& path() const noexcept { return path_; }
    // True when the bytes go straight to the target (not a regular file, or a stream).
    bool inPlace() const noexcept { return temp_.empty(); }
    // Appends bytes; throws PlatformError on a failed write.
    void Write(std::string_view bytes);
    // Flushes, syncs, closes and renames over the target; throws PlatformError on failure (the
    // temporary is then gone and the target untouched).
    void Commit();
    // Gives up: removes the temporary and throws the write failure `err` for this target.
    [[noreturn]] void FailWrite(int err);

  private:
    friend void CommitTogether(std::initializer_list<AtomicFileWriter*> writers);
    [[noreturn]] void Fail(const char* what, int err);
    void Discard() noexcept;
    void Finish(); // flushes, syncs and closes; the temporary stays aside
    // Renames the temporary over the target: 0, or the system's reason when the rename fails.
    // Takes no memory, so that it may run while a signal handler waits for it.
    int Replace() noexcept;

    std::string path_;   // the name the caller gave, for messages
    std::string target_; // the file that is replaced (the end of a chain of links)
    std::string temp_;   // empty when written in place
    std::FILE* file_ = nullptr;
    bool ownsStream_ = true;
    int slot_ = -1; // entry in the list of temporaries removed on a signal
};

// Files that belong together, such as a table and the header file that describes it, each
// written through its own writer: every one is flushed, synced and closed before any target is
// replaced, so that a failed write replaces none of them. Then, under an exclusive lock (flock)
// on each of their folders, the targets are replaced in the order given; the file a reader goes
// by comes last. Two groups committed into one folder at once, from threads or processes, so
// never leave a file of one beside a file of the other. A signal that ends the process (those
// above) waits until the last target is replaced, and then removes the temporaries of every
// other writer as usual. A target written in place (a device, a FIFO) has nothing to replace
// and takes no part in the lock. A folder that cannot be locked (a file system without flock)
// is written into without the lock. A rename that fails, which the checks before make rare,
// throws PlatformError as Commit() does and leaves the targets before it replaced.
void CommitTogether(std::initializer_list<AtomicFileWriter*> writers);

// The whole file in one call.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace lab
