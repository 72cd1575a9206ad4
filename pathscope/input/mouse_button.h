#pragma once
// Which mouse button an event of a drawing control is about, as the pure handlers see it.

namespace pathscope {

enum class MouseButton { Left, Right, Other };

} // namespace pathscope
