#pragma once
// Padding inside a rectangle.

namespace satchel {

/// Space kept free inside each edge of a rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    /// Left plus right.
    float horizontal() const { return left + right; }
    /// Top plus bottom.
    float vertical() const { return top + bottom; }
};

}  // namespace satchel
