#pragma once
// Whether a file about to be written is one of the files a run reads.
//
// Writing an output over an input loses the input, and a temporary renamed over it does so just
// as surely as a write in place. Two names are the same file when, after every symbolic link is
// followed, they lie on the same device with the same inode: a link, a hard link, "./a" and
// "a" all count. An output that does not exist yet cannot be an input; an input that cannot be
// looked at (missing, no permission) matches nothing, and reading it fails later with its own
// message.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lab {

struct SameFile {
    std::size_t output = 0; // index into the outputs
    std::size_t input = 0;  // index into the inputs
    bool operator==(const SameFile&) const = default;
};

// The first output, in the order given, that is one of the inputs, with the first such input;
// none when every output is a file of its own. Looks at the file system and changes nothing.
std::optional<SameFile> FirstSameFile(const std::vector<std::string>& outputs,
                                      const std::vector<std::string>& inputs);

} // namespace lab
