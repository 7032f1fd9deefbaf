#pragma once
// Fits the virtual screen into an output of any size, keeping its shape.

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// Where the 1920 × 1080 virtual screen sits in a window or frame: scaled as large as fits,
/// centred, with bars on the sides or above and below when the shapes differ.
class Letterbox {
public:
    /// The fit into an output of this size (pixels or window points).
    explicit Letterbox(Vec2 outputSize);

    /// The virtual screen's area in the output, origin at the output's bottom-left.
    const Rect& viewport() const { return viewport_; }
    /// A point of the output given from its top-left corner, y down (as windows report the
    /// pointer), in virtual-screen units (origin bottom-left, y up). Points on the bars lie
    /// outside 0..1920 × 0..1080.
    Vec2 OutputToVirtual(Vec2 fromTopLeft) const;

private:
    Vec2 outputSize_;
    float scale_ = 1.0f;
    Rect viewport_;
};

}  // namespace satchel
