/*
 * Converts a mask set to and from a flat run of fixed-size records, one per slot and mask after
 * mask, and loads or saves that run as a file. Numbers are stored low byte first whatever the
 * machine's own order. LoadMasks reads the bytes and leaves the decoding and the length check to
 * MasksFromBytes. A load that fails does not keep the caller's masks: Failed replaces them with a
 * newly created set.
 */
#include "pathscope/masks/mask_file.h"

#include "fileio/atomic_file.h"
#include "fileio/kept_file.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace pathscope {
namespace {

// Byte offsets of the fields within one record.
namespace offset {
// Four points of two 8-byte numbers fill bytes 16 to 79, so the grabbed flags start at 80.
inline constexpr std::size_t Kind = 0, Active = 4, Relation = 8, Points = 16, Grabbed = 80, Selected = 84;
}

const char* const kFileNotFound = "File not found";
const char* const kReadBeyondEnd = "Read beyond end of file";

// Low byte first: 513 is written as 1, 2, 0, 0.
void PutU32(char* out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutU64(char* out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
// Starts at the highest byte and shifts it up as the lower ones follow. The bytes must be
// unsigned: a negative char would spread its sign over the bits above it.
std::uint32_t GetU32(const unsigned char* in) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | in[i];
    return v;
}
std::uint64_t GetU64(const unsigned char* in) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | in[i];
    return v;
}

void EncodeShape(const MaskShape& s, bool closeTriangle, char* out) {
    // Also fills the gaps between the fields, so equal shapes give equal bytes.
    std::memset(out, 0, kMaskRecordBytes);
    PutU32(out + offset::Kind, static_cast<std::uint32_t>(s.ShapeKind));
    out[offset::Active] = s.active ? 1 : 0;
    PutU32(out + offset::Relation, static_cast<std::uint32_t>(s.ShapeRelation));
    // A copy, so that closing the outline for the file leaves the shape in memory as it is.
    std::array<MaskPoint, 4> points = s.points;
    // The triangle test closes the outline with a copy of point 0; the file has always held it.
    if (closeTriangle) points[3] = points[0];
    for (std::size_t k = 0; k < points.size(); ++k) {
        PutU64(out + offset::Points + 16 * k, std::bit_cast<std::uint64_t>(points[k].x));
        PutU64(out + offset::Points + 16 * k + 8, std::bit_cast<std::uint64_t>(points[k].y));
    }
    for (std::size_t k = 0; k < s.grabbed.size(); ++k)
        out[offset::Grabbed + k] = s.grabbed[k] ? 1 : 0;
    out[offset::Selected] = s.selected ? 1 : 0;
}

void DecodeShape(const unsigned char* in, MaskShape& s) {
    s = MaskShape{};
    // Any number is accepted as kind or relation; ShowShape gives -1 for one its choosers do not
    // offer.
    s.ShapeKind = static_cast<std::int32_t>(GetU32(in + offset::Kind));
    s.active = in[offset::Active] != 0;
    s.ShapeRelation = static_cast<std::int32_t>(GetU32(in + offset::Relation));
    for (std::size_t k = 0; k < s.points.size(); ++k) {
        s.points[k].x = std::bit_cast<double>(GetU64(in + offset::Points + 16 * k));
        s.points[k].y = std::bit_cast<double>(GetU64(in + offset::Points + 16 * k + 8));
    }
    for (std::size_t k = 0; k < s.grabbed.size(); ++k)
        s.grabbed[k] = in[offset::Grabbed + k] != 0;
    s.selected = in[offset::Selected] != 0;
}

MaskLoadResult Failed(MaskSet& masks, MaskFileState state, std::string message) {
    masks = CreateMasks();
    return {state, std::move(message)};
}

} // namespace

std::string MaskFileBytes(const MaskSet& masks) {
    std::string bytes(kMaskFileBytes, '\0');
    char* out = bytes.data();
    for (const TMaska& mask : masks) {
        for (int slot = 0; slot < kShapeSlots; ++slot) {
            const MaskShape& s = mask.shapes[static_cast<std::size_t>(slot)];
            const bool closeTriangle =
                slot <= mask.LastShape && s.active && s.ShapeKind == shape_kind::Triangle;
            EncodeShape(s, closeTriangle, out);
            out += kMaskRecordBytes;
        }
    }
    return bytes;
}

MaskLoadResult MasksFromBytes(MaskSet& masks, std::string_view bytes) {
    // The records go to a set of their own first, so that a short file changes nothing.
    auto loaded = std::make_unique<MaskSet>(CreateMasks());
    if (bytes.size() < kMaskFileBytes) return Failed(masks, MaskFileState::Damaged, kReadBeyondEnd);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (TMaska& mask : *loaded) {
        // LastShape is not in the file but is worked out as the highest active slot: with slots 0
        // and 3 active it becomes 3. A mask without an active slot keeps this 0.
        mask.LastShape = 0;
        for (int slot = 0; slot < kShapeSlots; ++slot) {
            DecodeShape(in, mask.shapes[static_cast<std::size_t>(slot)]);
            if (mask.shapes[static_cast<std::size_t>(slot)].active) mask.LastShape = slot;
            in += kMaskRecordBytes;
        }
    }
    masks = *loaded;
    return {};
}

MaskLoadResult LoadMasks(MaskSet& masks, const std::string& path) {
    const int fd = lab::OpenKeptFile(path);
    if (fd < 0) {
        // Copied at once, since later calls may change errno.
        const int err = errno;
        if (err == ENOENT) return Failed(masks, MaskFileState::Missing, kFileNotFound);
        return Failed(masks, MaskFileState::Damaged, std::strerror(err));
    }
    std::string bytes(kMaskFileBytes, '\0');
    std::size_t got = 0;
    int err = 0;
    // One read may deliver less than was asked for, so the loop goes on until the buffer is full,
    // the file ends or a real error comes; an interrupted read is simply repeated. Bytes beyond
    // the expected size are never read.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            err = errno;
            break;
        }
    }
    ::close(fd);
    if (err != 0) return Failed(masks, MaskFileState::Damaged, std::strerror(err));
    // Cuts off the zeros that were never overwritten. Without this a short file would pass the
    // length check and its missing records would decode as zeros.
    bytes.resize(got);
    return MasksFromBytes(masks, bytes);
}

void SaveMasks(const MaskSet& masks, const std::string& path) {
    // The bytes are complete in memory before the writing starts.
    lab::WriteFileAtomically(path, MaskFileBytes(masks));
}

} // namespace pathscope
