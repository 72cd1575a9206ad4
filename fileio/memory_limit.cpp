#include "fileio/memory_limit.h"

#include "numbers/platform_error.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace lab {
namespace {

constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();
// Below this a request is not worth reading the system's figures for.
constexpr std::uint64_t kLookFrom = 16ull << 20;

// "MemAvailable" + "SwapFree" of /proc/meminfo, in bytes.
std::uint64_t SystemAvailable() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    std::uint64_t kib = 0, total = 0;
    int found = 0;
    while (in >> key >> kib) {
        if (key == "MemAvailable:" || key == "SwapFree:") {
            total += kib * 1024;
            if (++found == 2) break;
        }
        in.ignore(256, '\n');
    }
    return found ? total : kUnlimited;
}

// Room under one resource limit, given what the process already uses of it.
std::uint64_t RoomUnder(int resource, std::uint64_t used) {
    rlimit lim{};
    if (::getrlimit(resource, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return kUnlimited;
    const auto cap = static_cast<std::uint64_t>(lim.rlim_cur);
    return cap > used ? cap - used : 0;
}

// Room under the address-space limit (size of the whole mapping) and the data limit.
std::uint64_t RoomUnderLimits() {
    std::ifstream in("/proc/self/statm");
    std::uint64_t size = 0, resident = 0, shared = 0, text = 0, lib = 0, data = 0;
    in >> size >> resident >> shared >> text >> lib >> data;
    const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    return std::min(RoomUnder(RLIMIT_AS, size * page), RoomUnder(RLIMIT_DATA, data * page));
}

// Room under the memory limit of the control group the process runs in (version 2).
std::uint64_t RoomInControlGroup() {
    std::ifstream self("/proc/self/cgroup");
    std::string line, group;
    while (std::getline(self, line))
        if (line.rfind("0::", 0) == 0) group = line.substr(3);
    if (group.empty()) return kUnlimited;
    const std::string dir = "/sys/fs/cgroup" + group;
    std::ifstream maxFile(dir + "/memory.max"), currentFile(dir + "/memory.current");
    std::string max;
    std::uint64_t current = 0;
    if (!(maxFile >> max) || max == "max" || !(currentFile >> current)) return kUnlimited;
    const std::uint64_t cap = std::stoull(max);
    return cap > current ? cap - current : 0;
}

std::string Megabytes(std::uint64_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20);
}

} // namespace

std::uint64_t AvailableMemoryBytes() {
    std::uint64_t room = SystemAvailable();
    room = std::min(room, RoomUnderLimits());
    try {
        room = std::min(room, RoomInControlGroup());
    } catch (const std::exception&) {
        // An unreadable limit is no limit we can see.
    }
    return room;
}

std::string NotEnoughMemoryMessage(std::string_view what) {
    return "Not enough memory to " + std::string(what);
}

void EnsureMemoryFor(std::uint64_t bytes, std::string_view what) {
    if (bytes < kLookFrom) return;
    const std::uint64_t room = AvailableMemoryBytes();
    if (bytes <= room) return;
    throw PlatformError(NotEnoughMemoryMessage(what) + " (" + Megabytes(bytes) + " MB needed, " +
                        Megabytes(room) + " MB available)");
}

} // namespace lab
