#pragma once
// The window's radio groups are the shared chooser of the panels (views/ui/radio_group.h).

#include "pathscope/views/ui/radio_group.h"

namespace pathscope::app {
using pathscope::RadioGroup;
} // namespace pathscope::app
