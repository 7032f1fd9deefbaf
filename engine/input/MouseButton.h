#pragma once
// The buttons of the mouse.

namespace satchel {

/// A mouse button; touches act as the left button.
enum class MouseButton { Left, Right, Middle };

/// How many mouse buttons there are.
inline constexpr int kMouseButtonCount = 3;

}  // namespace satchel
