#pragma once
// The screen the game is laid out on, whatever the shape of the window or phone.

#include <cstdint>

#include "engine/core/ScreenInsets.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// The virtual screen: 1080 units high and as wide as the output's aspect (1920 at 16:9,
/// 2400 at 20:9), origin at the bottom-left, y up. The canvas covers it, cameras' rectangles
/// are fractions of it, and pointer positions are given in its units. The program tells it
/// the output's size in pixels and the platform's safe-area insets; until then it is a
/// 1280 × 720 output without insets (as headless runs use).
class Screen {
public:
    /// The height of the virtual screen in units, on every output.
    static constexpr float kHeight = 1080.0f;
    /// The output's size when nothing else was said.
    static constexpr Vec2 kDefaultPixelSize{1280.0f, 720.0f};

    /// Sets the output's size in pixels; sizes below one pixel are ignored.
    static void SetPixelSize(Vec2 pixels);
    /// The output's size in pixels.
    static Vec2 pixelSize();
    /// The virtual screen's size in units.
    static Vec2 size();
    /// Output pixels per virtual-screen unit.
    static float pixelsPerUnit();

    /// Sets the parts along the edges an interface keeps clear of, in output pixels (zero on
    /// the desktop).
    static void SetSafeAreaInsets(const ScreenInsets& pixels);
    /// The insets as set, in output pixels.
    static const ScreenInsets& safeAreaInsets();
    /// The part of the virtual screen clear of the insets, in units.
    static Rect safeArea();

    /// Changes each time the size or the insets change, so followers can tell.
    static std::uint64_t version();

    /// A point of an output of `outputSize` given from its top-left corner, y down (as
    /// windows report the pointer), in virtual-screen units.
    static Vec2 FromOutputPoint(Vec2 fromTopLeft, Vec2 outputSize);
};

}  // namespace satchel
