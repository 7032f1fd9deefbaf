#pragma once
// Margins along the four edges of the screen.

namespace satchel {

/// Distances in from each edge of the screen, in the output's pixels: the parts a notch,
/// a camera hole or rounded corners take away from an interface.
struct ScreenInsets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    constexpr bool operator==(const ScreenInsets&) const = default;
};

}  // namespace satchel
