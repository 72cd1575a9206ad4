/*
 * Saves and restores one integer as four bytes, lowest byte first, assembled by shifts so that the
 * file does not depend on the machine's byte order. Restoring falls back to 0 when no full record
 * can be read, while storing hands the whole record to an atomic write.
 */
#include "thermometry/ohmtherm/resistor_file.h"

#include "fileio/atomic_file.h"
#include "fileio/kept_file.h"

#include <cerrno>
#include <cstdint>
#include <string_view>

#include <unistd.h>

namespace ohmtherm {

namespace {

constexpr std::size_t kRecordSize = 4;

} // namespace

int RestoreResistorIndex(const std::filesystem::path& file) {
    const int fd = lab::OpenKeptFile(file.string());
    if (fd < 0) return 0;
    unsigned char record[kRecordSize];
    std::size_t got = 0;
    // read may deliver fewer bytes than asked or be interrupted by a signal (EINTR), so it is
    // repeated until the record is full, the file ends or another error occurs.
    while (got < kRecordSize) {
        const ssize_t n = ::read(fd, record + got, kRecordSize - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(fd);
    if (got != kRecordSize) return 0;
    const std::uint32_t bits = std::uint32_t(record[0]) | std::uint32_t(record[1]) << 8 |
                               std::uint32_t(record[2]) << 16 | std::uint32_t(record[3]) << 24;
    // Four bytes of FF become -1 again here.
    return static_cast<std::int32_t>(bits);
}

void StoreResistorIndex(const std::filesystem::path& file, int index) {
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(index));
    const char record[kRecordSize] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                                      static_cast<char>((bits >> 16) & 0xFF), static_cast<char>(bits >> 24)};
    lab::WriteFileAtomically(file.string(), std::string_view(record, kRecordSize));
}

} // namespace ohmtherm
