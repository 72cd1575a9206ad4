#include "fileio/atomic_file.h"

#include "numbers/platform_error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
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

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
    // A hidden name in the same folder, so that the rename stays within one file system.
    std::string pattern = FolderOf(path_) + "/." + NameOf(path_) + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) Fail(errno);
    temp_ = pattern;
    // mkstemp makes the file readable by its owner only; a new file gets the usual mode.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        const int err = errno;
        ::close(fd);
        Fail(err);
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (file_) std::fclose(file_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void AtomicFileWriter::Fail(int err) {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    throw PlatformError("Cannot create file \"" + path_ + "\". " + std::strerror(err));
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (!file_) Fail(EBADF);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail(errno);
}

void AtomicFileWriter::Commit() {
    if (!file_) Fail(EBADF);
    if (std::fflush(file_) != 0) Fail(errno);
    if (::fsync(::fileno(file_)) != 0) Fail(errno);
    std::FILE* f = file_;
    file_ = nullptr;
    if (std::fclose(f) != 0) Fail(errno);
    if (std::rename(temp_.c_str(), path_.c_str()) != 0) Fail(errno);
    temp_.clear();
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFileWriter w(path);
    w.Write(bytes);
    w.Commit();
}

} // namespace lab
