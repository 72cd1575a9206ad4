#include "thermometry/ohmtherm/resistor_file.h"

#include "numbers/platform_error.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace ohmtherm {

namespace {

constexpr std::size_t kRecordSize = 4;

} // namespace

int RestoreResistorIndex(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return 0;
    unsigned char record[kRecordSize];
    const std::size_t got = std::fread(record, 1, kRecordSize, f);
    std::fclose(f);
    if (got != kRecordSize) return 0;
    const std::uint32_t bits = std::uint32_t(record[0]) | std::uint32_t(record[1]) << 8 |
                               std::uint32_t(record[2]) << 16 | std::uint32_t(record[3]) << 24;
    return static_cast<std::int32_t>(bits);
}

void StoreResistorIndex(const std::filesystem::path& file, int index) {
    const std::string name = file.string();
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) throw lab::PlatformError("Cannot create file \"" + name + "\". " + std::strerror(errno));
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(index));
    const unsigned char record[kRecordSize] = {
        static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
        static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    const bool written = std::fwrite(record, 1, kRecordSize, f) == kRecordSize;
    int err = errno;
    const bool closed = std::fclose(f) == 0;
    if (!closed && written) err = errno;
    if (!written || !closed)
        throw lab::PlatformError("Cannot write file \"" + name + "\". " + std::strerror(err));
}

} // namespace ohmtherm
