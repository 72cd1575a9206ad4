#pragma once
// The mask file: the sixteen masks from one run to the next.
//
// A raw image of all 4096 shape slots without header, version or check value: 4096 records of
// 88 bytes (360,448 bytes), mask by mask, record 256 x m + s holding slot s of mask m. A record
// is little-endian:
//    0  int32   kind (0 triangle, 1 ellipse)        16  8 doubles  points 0..3, x then y
//    4  byte    active                              80  4 bytes    grabbed flags of points 0..3
//    8  int32   relation (0 OR, 1 XOR, 2 AND)       84  byte       selected
//    5, 12, 85  reserved, written as zero
// Flags read as true for any non-zero byte. The mask numbers and LastShape are not stored:
// after a load LastShape is the highest active slot, and 0 (not -1) for a mask without one.
// The editor flags travel with the shapes, so shapes selected at the close are selected again.
// Point 3 of an active triangle is written as the closing copy of its point 0.
//
// A file longer than 4096 records loads its first 4096. A missing, unreadable or short file
// loads nothing: every mask is left as start-up creates it (empty, LastShape -1). A name that
// is no regular file (a FIFO, a folder, a device) is a missing file: the start never waits on it.

#include "pathscope/masks/mask_model.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace pathscope {

inline constexpr std::size_t kMaskRecordBytes = 88;
inline constexpr std::size_t kMaskFileBytes = kMaskRecordBytes * kMaskCount * kShapeSlots; // 360,448
// The file's name; it lies in the user's configuration folder beside the settings file.
inline constexpr const char* kMaskFileName = "Masky.bit";

// How a load ended. A missing file is the normal state of a first start, which its caller may
// pass over in silence; a damaged one is always worth a message.
enum class MaskFileState {
    Read,    // all 4096 records were read
    Missing, // there is no regular file of that name: "File not found"
    Damaged, // the file exists but is short ("Read beyond end of file") or cannot be read
};

struct MaskLoadResult {
    MaskFileState state = MaskFileState::Read;
    std::string message; // the platform's text of the failure; empty when read
    bool ok() const noexcept { return state == MaskFileState::Read; }
};

// Reads the sixteen masks from the file at `path` into `masks`, numbering them 0..15. Throws
// nothing: a failure is in the result and leaves `masks` as CreateMasks() makes them.
MaskLoadResult LoadMasks(MaskSet& masks, const std::string& path);
// The same from the bytes of a file.
MaskLoadResult MasksFromBytes(MaskSet& masks, std::string_view bytes);

// Writes the file whole or not at all (a temporary beside it, then a rename): a failed write
// leaves the file of the last run as it was. Throws lab::PlatformError with the system's
// "Cannot create file ..." message.
void SaveMasks(const MaskSet& masks, const std::string& path);
// The 360,448 bytes of the file.
std::string MaskFileBytes(const MaskSet& masks);

} // namespace pathscope
