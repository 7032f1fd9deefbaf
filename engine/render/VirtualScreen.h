#pragma once
// The size of the screen the game is laid out for.

#include "engine/math/Vec2.h"

namespace satchel {

/// The virtual screen: 1920 × 1080 units, origin at the bottom-left, y up. The canvas is laid
/// out on it and screen points are given in its units, whatever the window's size.
struct VirtualScreen {
    /// Width and height in virtual-screen units.
    static constexpr float width = 1920.0f;
    static constexpr float height = 1080.0f;
    /// Both as a vector.
    static constexpr Vec2 size() { return {width, height}; }
};

}  // namespace satchel
