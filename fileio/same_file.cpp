/*
 * Tells files apart by the device and inode number that stat() reports, not by how their paths are
 * spelled. The inputs are looked up once, then each output is compared with that list until one
 * matches.
 */
#include "fileio/same_file.h"

#include <sys/stat.h>

namespace lab {
namespace {

struct FileId {
    dev_t device;
    ino_t inode;
};

// The file `path` names after its links are followed; none when it is not there.
std::optional<FileId> IdOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

} // namespace

std::optional<SameFile> FirstSameFile(const std::vector<std::string>& outputs,
                                      const std::vector<std::string>& inputs) {
    std::vector<std::optional<FileId>> in;
    in.reserve(inputs.size());
    // A failed lookup still takes its place in the list, so that index i here stays index i of the
    // inputs.
    for (const std::string& path : inputs)
        in.push_back(IdOf(path));
    for (std::size_t o = 0; o < outputs.size(); ++o) {
        const std::optional<FileId> out = IdOf(outputs[o]);
        if (!out) continue;
        for (std::size_t i = 0; i < in.size(); ++i)
            if (in[i] && in[i]->device == out->device && in[i]->inode == out->inode) return SameFile{o, i};
    }
    return std::nullopt;
}

} // namespace lab
