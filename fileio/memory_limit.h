#pragma once
// How much memory the process can still have, asked before a large allocation.
//
// A request whose size is known beforehand (a file's text, a table of rows, histogram bins) is
// checked first, so that a hopeless one fails at once with a message instead of paging the
// machine to a standstill or ending the process. The figure is the least of:
//   - the memory the system reports available (MemAvailable) plus free swap;
//   - the room left under the process's address-space and data limits (setrlimit);
//   - the room left under the memory limit of the process's control group.
// It is an estimate: other processes may take memory meanwhile, so std::bad_alloc can still
// happen and is caught where a run or a handler ends.

#include <cstdint>
#include <string>
#include <string_view>

namespace lab {

std::uint64_t AvailableMemoryBytes();

// Throws PlatformError "Not enough memory to <what> (<n> MB needed, <m> MB available)" when
// `bytes` is more than AvailableMemoryBytes(). Requests of a few megabytes pass unlooked.
void EnsureMemoryFor(std::uint64_t bytes, std::string_view what);

// The same message, for a request already refused (std::bad_alloc) whose size is not known.
std::string NotEnoughMemoryMessage(std::string_view what);

} // namespace lab
