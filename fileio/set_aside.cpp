#include "fileio/set_aside.h"

#include "numbers/platform_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace lab {
namespace {

constexpr int kMostKeptCopies = 10000;

// Gives `from` the name `to` only when nothing has that name; 0, or -1 with errno.
int RenameWithoutReplacing(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
    // A file system that cannot refuse in the rename: a second name, which link() never takes
    // from another file, then the old name goes.
    if (::link(from, to) != 0) return -1;
    if (::unlink(from) != 0) {
        const int err = errno;
        ::unlink(to);
        errno = err;
        return -1;
    }
    return 0;
}

} // namespace

std::string SetAside(const std::string& path) {
    int err = EEXIST;
    for (int copy = 1; copy <= kMostKeptCopies && err == EEXIST; ++copy) {
        std::string kept = path + ".unreadable";
        if (copy > 1) kept += '-' + std::to_string(copy);
        if (RenameWithoutReplacing(path.c_str(), kept.c_str()) == 0) return kept;
        err = errno;
    }
    throw PlatformError("Cannot rename file \"" + path + "\". " + std::strerror(err));
}

} // namespace lab
