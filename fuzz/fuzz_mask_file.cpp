// The mask file from any bytes.
//
// The fuzzer's bytes begin a whole file of 360,448 bytes, or, after a first byte of 0, are the
// file as they are: mostly a short one. Checks: a short file loads nothing and says so, a whole one loads;
// LastShape is the highest active slot (0 without one); writing the loaded masks and loading that again gives
// the same masks and the same bytes; the point test runs on every mask.
#include "pathscope/masks/mask_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // A whole file begins with the fuzzer's bytes; the records after them are zero (unused
    // slots, as a run that drew few shapes leaves them). The buffers live on between inputs:
    // a file is 360 kB, and most of the time would go to fresh memory otherwise.
    static std::string bytes;
    if (data[0] == 0) {
        bytes.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    } else {
        bytes.assign(pathscope::kMaskFileBytes, '\0');
        std::memcpy(bytes.data(), data + 1, std::min(size - 1, bytes.size()));
    }
    static const pathscope::MaskSet kCreated = pathscope::CreateMasks();
    static pathscope::MaskSet masks;
    masks = kCreated;
    const pathscope::MaskLoadResult result = pathscope::MasksFromBytes(masks, bytes);
    Check(result.ok() == (bytes.size() >= pathscope::kMaskFileBytes));
    if (!result.ok()) {
        Check(!result.message.empty());
        for (const pathscope::TMaska& m : masks)
            Check(m.LastShape == -1);
        return 0;
    }
    double x = 0, y = 0;
    std::memcpy(&x, bytes.data() + 16, sizeof x);
    std::memcpy(&y, bytes.data() + 24, sizeof y);
    for (const pathscope::TMaska& m : masks) {
        int highest = 0;
        for (int s = 0; s < pathscope::kShapeSlots; ++s)
            if (m.shapes[static_cast<std::size_t>(s)].active) highest = s;
        Check(m.LastShape == highest);
        (void)pathscope::PointInMask(m, x, y);
    }
    // What is written reads back as the same masks: a second write gives the same bytes.
    const std::string written = pathscope::MaskFileBytes(masks);
    Check(written.size() == pathscope::kMaskFileBytes);
    static pathscope::MaskSet again;
    again = kCreated;
    Check(pathscope::MasksFromBytes(again, written).ok());
    Check(pathscope::MaskFileBytes(again) == written);
    return 0;
}
