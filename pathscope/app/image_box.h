#pragma once
// The window's images are the shared drawing box of the panels (views/ui/image_box.h).

#include "pathscope/views/ui/image_box.h"

namespace pathscope::app {
using pathscope::ImageBox;
} // namespace pathscope::app
