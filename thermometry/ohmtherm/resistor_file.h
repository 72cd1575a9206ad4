#pragma once
// "Rezistor.int": the resistor chosen last, kept from one run of the program to the next.
//
// One record of 4 bytes, the selector's item index as a signed 32-bit little-endian integer
// (-1 when nothing was selected). The program opens it by this relative name, in the current
// working directory.

#include <filesystem>

namespace ohmtherm {

inline constexpr const char* kResistorFileName = "Rezistor.int";

// The index stored in `file`; 0 ("I.A") when the file is missing, unreadable or shorter than one
// record, and when no regular file has that name (a FIFO, a folder, a device: the start never
// waits on it). Bytes after the first record are ignored. The value may lie outside 0..11 (the window
// then selects nothing).
int RestoreResistorIndex(const std::filesystem::path& file);

// Creates or replaces `file` with the one record, whole or not at all. Raises lab::PlatformError with the system's
// reason when it cannot be created or written.
void StoreResistorIndex(const std::filesystem::path& file, int index);

} // namespace ohmtherm
