#include "fileio/kept_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lab {

int OpenKeptFile(const std::string& path) {
    // O_NOCTTY: a terminal under that name must not become the process's controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        err = ENOENT;
    } else {
        // Reads of a regular file never wait anyway; the flag goes so that nothing downstream
        // ever sees EAGAIN.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) err = errno;
    }
    if (err == 0) return fd;
    ::close(fd);
    errno = err;
    return -1;
}

} // namespace lab
