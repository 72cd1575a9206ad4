#pragma once
// Keeping a file the program could not read beside itself, under a name nothing replaces.
//
// A file of the program's own (its settings, its masks) that it cannot read must not be written
// over with what the program starts with instead: before anything could, it is renamed in its
// folder to "<name>.unreadable", or to "<name>.unreadable-2", "-3", ... when an earlier kept
// copy has that name already. No kept copy is ever replaced, not even by another program
// keeping a file at the same moment: the name is taken only when it is free (a rename that
// refuses to replace, or a second link where the file system has no such rename). The rename
// moves the name and nothing else: the bytes, the mode and the times stay; a symbolic link
// under the name is renamed itself, and the file it points to stays where it is.

#include <string>

namespace lab {

// Renames `path` as above and returns its new name. Throws PlatformError "Cannot rename file
// \"<path>\". <reason>" when the name cannot be moved (no such file, no permission in the
// folder, ten thousand kept copies already).
std::string SetAside(const std::string& path);

} // namespace lab
