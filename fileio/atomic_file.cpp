#include "fileio/atomic_file.h"

#include "numbers/platform_error.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace lab {
namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a chain of symbolic links ends.
struct LinkEnd {
    std::string path;  // the last name
    struct stat st {}; // what that name was when the chain was followed (st_mode 0: nothing)
    // A link on the way lies under /proc, where a link stands for an open file, not for the
    // name it reads as.
    bool throughProc = false;
};

// Whether the link `path` lies on the process file system.
bool IsProcLink(const std::string& path) {
    struct statfs fs {};
    return ::statfs(FolderOf(path).c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// The file `path` finally names: symbolic links are followed (a relative link from the folder it
// lies in) as far as they lead; the last name need not exist. False with the reason in `err`
// when a link cannot be read or the chain does not end.
bool FollowLinks(std::string path, LinkEnd& end, int& err) {
    end.throughProc = false;
    for (int hops = 0; hops < 40; ++hops) {
        if (::lstat(path.c_str(), &end.st) != 0) {
            if (errno != ENOENT) {
                err = errno;
                return false;
            }
            end.st = {};
            end.path = path;
            return true;
        }
        if (!S_ISLNK(end.st.st_mode)) {
            end.path = path;
            return true;
        }
        char link[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), link, sizeof link - 1);
        if (n < 0) {
            err = errno;
            return false;
        }
        end.throughProc = end.throughProc || IsProcLink(path);
        const std::string to(link, static_cast<std::size_t>(n));
        path = !to.empty() && to.front() == '/' ? to : FolderOf(path) + "/" + to;
    }
    err = ELOOP;
    return false;
}

// Whether two looks at names found one and the same file.
bool SameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The mode a new file gets from the process's file-creation mask, read without changing the
// mask (umask() would change it for every thread for a moment).
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Umask:") {
            unsigned mask = 0;
            if (status >> std::oct >> mask) return static_cast<mode_t>(0666 & ~mask);
            break;
        }
        status.ignore(1 << 16, '\n');
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// Temporaries being written, removed by the handler of the signals that end a process (an
// interrupt, a termination request, the terminal hanging up, a write into a pipe nobody reads)
// before the signal takes its usual course. Fixed storage, so that the handler touches nothing
// but these slots.
constexpr int kTemporarySlots = 64;
struct TemporarySlot {
    std::atomic<int> state{0}; // 0 free, 1 being filled, 2 holds a temporary's path
    char path[PATH_MAX];
};
TemporarySlot gTemporaries[kTemporarySlots];
constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
constexpr int kCleanedCount = sizeof kCleanedSignals / sizeof kCleanedSignals[0];
struct sigaction gActionBefore[kCleanedCount];
std::once_flag gHandlersInstalled;
// Groups of files being renamed over their targets, and handlers removing the temporaries. A
// handler lets a group finish first, so that a signal never leaves part of a group replaced;
// a group is not begun while a handler is at work. (Each side announces itself before it looks
// at the other, so at least one of them sees the other.)
std::atomic<int> gGroupsReplacing{0};
std::atomic<int> gHandlersRemoving{0};

extern "C" void RemoveTemporariesOnSignal(int sig, siginfo_t* info, void* context) {
    gHandlersRemoving.fetch_add(1);
    // The thread renaming a group holds these signals off, so it is never this one.
    while (gGroupsReplacing.load() != 0) {
    }
    for (TemporarySlot& s : gTemporaries)
        if (s.state.load(std::memory_order_acquire) == 2) ::unlink(s.path);
    int i = 0;
    while (i < kCleanedCount - 1 && kCleanedSignals[i] != sig)
        ++i;
    const struct sigaction& before = gActionBefore[i];
    if (before.sa_flags & SA_SIGINFO) {
        before.sa_sigaction(sig, info, context);
    } else if (before.sa_handler == SIG_DFL) {
        // The usual end of the process, now that nothing of ours is left behind: the signal is
        // blocked inside the handler and arrives again as soon as it returns.
        ::signal(sig, SIG_DFL);
        ::raise(sig);
    } else if (before.sa_handler != SIG_IGN) {
        before.sa_handler(sig);
    }
    gHandlersRemoving.fetch_sub(1);
}

void InstallSignalHandlers() {
    // A file growing past the process's size limit (RLIMIT_FSIZE) would end the process with
    // SIGXFSZ, leaving the temporary behind; ignored, the write fails with EFBIG instead and is
    // reported like any failed write. A handler the program set stays.
    struct sigaction sizeLimit {};
    if (::sigaction(SIGXFSZ, nullptr, &sizeLimit) == 0 && !(sizeLimit.sa_flags & SA_SIGINFO) &&
        sizeLimit.sa_handler == SIG_DFL)
        ::signal(SIGXFSZ, SIG_IGN);
    for (int i = 0; i < kCleanedCount; ++i) {
        struct sigaction current {};
        if (::sigaction(kCleanedSignals[i], nullptr, &current) != 0) continue;
        // A signal the process was started to ignore stays ignored.
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
        gActionBefore[i] = current;
        struct sigaction mine {};
        mine.sa_sigaction = RemoveTemporariesOnSignal;
        mine.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&mine.sa_mask);
        ::sigaction(kCleanedSignals[i], &mine, nullptr);
    }
}

int RegisterTemporary(const std::string& path) {
    std::call_once(gHandlersInstalled, InstallSignalHandlers);
    if (path.size() >= PATH_MAX) return -1;
    for (int i = 0; i < kTemporarySlots; ++i) {
        int expected = 0;
        TemporarySlot& s = gTemporaries[i];
        if (s.state.compare_exchange_strong(expected, 1, std::memory_order_acquire)) {
            std::memcpy(s.path, path.c_str(), path.size() + 1);
            s.state.store(2, std::memory_order_release);
            return i;
        }
    }
    return -1; // more writers at once than slots: that one is only removed on a failure
}

void UnregisterTemporary(int& slot) {
    if (slot >= 0) gTemporaries[slot].state.store(0, std::memory_order_release);
    slot = -1;
}

// The cleaned signals held back on the calling thread while it lives.
class CleanedSignalsHeld {
  public:
    CleanedSignalsHeld() {
        std::call_once(gHandlersInstalled, InstallSignalHandlers);
        sigset_t cleaned;
        sigemptyset(&cleaned);
        for (const int sig : kCleanedSignals)
            sigaddset(&cleaned, sig);
        pthread_sigmask(SIG_BLOCK, &cleaned, &before_);
    }
    ~CleanedSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    CleanedSignalsHeld(const CleanedSignalsHeld&) = delete;
    CleanedSignalsHeld& operator=(const CleanedSignalsHeld&) = delete;

  private:
    sigset_t before_;
};

// Exclusive locks on folders, each taken once however its path is written, in the order of
// their device and inode numbers, so that groups into the same folders never wait for each
// other in a circle. A folder that cannot be opened or locked is left unlocked. Closing a
// folder releases its lock.
class FolderLocks {
  public:
    explicit FolderLocks(const std::vector<std::string>& folders) {
        struct Folder {
            int fd;
            dev_t dev;
            ino_t ino;
        };
        std::vector<Folder> open;
        for (const std::string& f : folders) {
            const int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat st {};
            bool seen = ::fstat(fd, &st) != 0;
            for (const Folder& o : open)
                seen = seen || (o.dev == st.st_dev && o.ino == st.st_ino);
            if (seen) {
                ::close(fd);
                continue;
            }
            open.push_back({fd, st.st_dev, st.st_ino});
        }
        std::sort(open.begin(), open.end(), [](const Folder& a, const Folder& b) {
            return a.dev != b.dev ? a.dev < b.dev : a.ino < b.ino;
        });
        for (const Folder& o : open) {
            fds_.push_back(o.fd);
            while (::flock(o.fd, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FolderLocks() {
        for (const int fd : fds_)
            ::close(fd);
    }
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

  private:
    std::vector<int> fds_;
};

// Every temporary of a target is named "." + the target's name + "." + six random letters and
// digits + ".tmp", beside the target; a name too long for that is cut.
constexpr int kRandomLetters = 6;
constexpr const char* kTemporarySuffix = ".tmp";
// A temporary nobody holds the lock of counts as left behind only once it has not changed for
// this long, for file systems whose locks do not reach the writers on other machines.
constexpr std::time_t kStaleAfterSeconds = 10 * 60;

// The part of the name of every temporary of target `name` before the random letters.
std::string TemporaryStem(std::string name) {
    const std::size_t around = 2 + kRandomLetters + std::strlen(kTemporarySuffix);
    if (name.size() > NAME_MAX - around) name.resize(NAME_MAX - around);
    return "." + name + ".";
}

bool IsTemporaryOf(std::string_view entry, std::string_view stem) {
    const std::string_view suffix = kTemporarySuffix;
    if (entry.size() != stem.size() + kRandomLetters + suffix.size() || !entry.starts_with(stem) ||
        !entry.ends_with(suffix))
        return false;
    const std::string_view letters = entry.substr(stem.size(), kRandomLetters);
    return std::all_of(letters.begin(), letters.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the temporaries of a target that a writer left behind when it was killed outright
// (SIGKILL, a power cut): those of our own user that nobody holds the lock of and that have not
// changed for kStaleAfterSeconds. A running writer holds its lock from the moment the file is
// made, so its temporary is never taken. Anything that cannot be looked at stays.
void RemoveStaleTemporaries(const std::string& folder, const std::string& stem) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryOf(entry->d_name, stem)) continue;
        const int fd =
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {
        }, named{};
        // Under the lock, the name must still be the file that was looked at.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            now - st.st_mtime >= kStaleAfterSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameInode(named, st))
            (void)::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing written.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
    struct stat st {};
    const bool exists = ::stat(path_.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) Fail("create", errno);
    if (exists && S_ISDIR(st.st_mode)) Fail("create", EISDIR);

    int err = 0;
    bool inPlace = exists && !S_ISREG(st.st_mode);
    if (!inPlace) {
        LinkEnd end;
        if (!FollowLinks(path_, end, err)) Fail("create", err);
        target_ = end.path;
        if (exists) {
            // What the links led to decides, as they were followed: a regular file is written
            // aside even when another writer has replaced it since the look above. A name that
            // only stands for an open file (a link under /proc) must lead to that very file;
            // else the open file is written in place.
            inPlace = end.throughProc ? !S_ISREG(end.st.st_mode) || !SameInode(end.st, st)
                                      : end.st.st_mode != 0 && !S_ISREG(end.st.st_mode);
        }
    }
    if (inPlace) {
        target_ = path_;
        const int flags = O_WRONLY | O_CLOEXEC | (S_ISREG(st.st_mode) ? O_TRUNC : 0);
        const int fd = ::open(path_.c_str(), flags);
        if (fd < 0) Fail("create", errno);
        file_ = ::fdopen(fd, "wb");
        if (!file_) {
            err = errno;
            ::close(fd);
            Fail("create", err);
        }
        return;
    }

    // A hidden name in the same folder, so that the rename stays within one file system.
    const std::string folder = FolderOf(target_);
    const std::string stem = TemporaryStem(NameOf(target_));
    RemoveStaleTemporaries(folder, stem);
    std::string pattern = folder + "/" + stem + std::string(kRandomLetters, 'X') + kTemporarySuffix;
    // The temporary is made and registered with the cleaned signals held back, so that a signal
    // in between cannot leave it behind: it arrives once the handler knows the name.
    int fd = -1, madeErr = 0;
    {
        const CleanedSignalsHeld held;
        fd = ::mkostemps(pattern.data(), static_cast<int>(std::strlen(kTemporarySuffix)), O_CLOEXEC);
        madeErr = errno;
        if (fd >= 0) {
            // Held for as long as the file is open (by this process or a child it forks), so
            // that no later writer of the same target takes the temporary for a stale one.
            // Where the file system has no locks the temporary is only ever removed for its age.
            (void)::flock(fd, LOCK_EX | LOCK_NB);
            temp_ = pattern;
            slot_ = RegisterTemporary(temp_);
        }
    }
    if (fd < 0) Fail("create", madeErr);
    // mkstemp makes the file readable by its owner only: a replaced file keeps its own mode,
    // owner and group, a new file gets the usual mode.
    if (exists) {
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)::fchown(fd, st.st_uid, st.st_gid);
        (void)::fchmod(fd, st.st_mode & 07777);
    } else {
        (void)::fchmod(fd, NewFileMode());
    }
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        err = errno;
        ::close(fd);
        Fail("create", err);
    }
}

AtomicFileWriter::AtomicFileWriter(std::FILE* stream, std::string name)
    : path_(std::move(name)), target_(path_), file_(stream), ownsStream_(false) {}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

void AtomicFileWriter::Discard() noexcept {
    if (file_ && ownsStream_) std::fclose(file_);
    file_ = nullptr;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    UnregisterTemporary(slot_);
}

void AtomicFileWriter::Fail(const char* what, int err) {
    Discard();
    throw PlatformError(std::string("Cannot ") + what + " file \"" + path_ + "\". " + std::strerror(err));
}

void AtomicFileWriter::FailWrite(int err) {
    Fail("write", err);
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (!file_) FailWrite(EBADF);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) FailWrite(errno);
}

void AtomicFileWriter::Finish() {
    if (!file_) FailWrite(EBADF);
    if (std::fflush(file_) != 0) FailWrite(errno);
    // A write made through stream() that failed left the error flag behind.
    if (std::ferror(file_)) FailWrite(EIO);
    if (!temp_.empty() && ::fsync(::fileno(file_)) != 0) FailWrite(errno);
    if (ownsStream_) {
        std::FILE* f = std::exchange(file_, nullptr);
        if (std::fclose(f) != 0) FailWrite(errno);
    }
    file_ = nullptr;
}

int AtomicFileWriter::Replace() noexcept {
    if (temp_.empty()) return 0;
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) return errno;
    temp_.clear();
    UnregisterTemporary(slot_);
    return 0;
}

void AtomicFileWriter::Commit() {
    Finish();
    const bool aside = !inPlace();
    if (const int err = Replace()) FailWrite(err);
    if (aside) SyncFolder(FolderOf(target_));
}

void CommitTogether(std::initializer_list<AtomicFileWriter*> writers) {
    if (writers.size() == 0) return;
    for (AtomicFileWriter* w : writers)
        w->Finish();
    std::vector<std::string> folders;
    for (const AtomicFileWriter* w : writers)
        if (!w->inPlace()) folders.push_back(FolderOf(w->target_));
    AtomicFileWriter* failed = nullptr;
    int err = 0;
    {
        const FolderLocks locks(folders);
        const CleanedSignalsHeld held;
        // While a handler may be waiting for the renames, nothing here takes memory or throws.
        struct Replacing {
            Replacing() { gGroupsReplacing.fetch_add(1); }
            ~Replacing() { gGroupsReplacing.fetch_sub(1); }
        } replacing;
        // A handler that came before removes the temporaries: the group is given up whole. One
        // that comes later waits until every target is replaced.
        if (gHandlersRemoving.load() != 0) {
            failed = *writers.begin();
            err = EINTR;
        }
        for (AtomicFileWriter* w : writers) {
            if (failed) break;
            if ((err = w->Replace()) != 0) failed = w;
        }
    }
    if (failed) failed->FailWrite(err);
    for (const std::string& f : folders)
        SyncFolder(f);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFileWriter w(path);
    w.Write(bytes);
    w.Commit();
}

} // namespace lab
