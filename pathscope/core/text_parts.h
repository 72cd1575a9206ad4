#pragma once
// Whole texts are worked on in parts of a megabyte or more, one part a thread: the reading of
// a file, the check of its UTF-8 and the indexing of its lines are cut alike.

#include "pathscope/core/fan_out.h"

#include <cstddef>

namespace pathscope::detail {

inline constexpr std::size_t kTextBytesPerPart = 1 << 20;

inline std::size_t TextParts(std::size_t bytes) noexcept {
    return PartsFor(bytes, kTextBytesPerPart);
}

} // namespace pathscope::detail
