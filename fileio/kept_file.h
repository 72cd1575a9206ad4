#pragma once
// Opening a file the program keeps for itself (its settings, its masks, the chosen resistor)
// without waiting on whatever stands under that name.
//
// A plain open() of a FIFO waits until something opens it for writing, and a device may never
// come to an end: a program reading such a name at start-up would never open its window. The
// name is therefore opened without waiting (O_NONBLOCK) and only a regular file is kept, which
// is then read in the usual, waiting way. Anything else (a FIFO, a folder, a device, a socket)
// counts as no file at all: the result is the same as for a missing name (ENOENT), so that the
// reader falls back exactly as it does for a missing file. Symbolic links are followed.

#include <string>

namespace lab {

// A descriptor open for reading (close-on-exec), or -1 with errno set: ENOENT when there is
// no regular file of that name, the system's reason otherwise (EACCES, ELOOP, ...).
int OpenKeptFile(const std::string& path);

} // namespace lab
