/*
 * Scales by the smaller of the two axis ratios and halves the rest into bars: an output of 1600 ×
 * 1200 shows 1600 × 900 with 150 above and below.
 */
#include "engine/render/gl/Letterbox.h"

#include <algorithm>

#include "engine/render/VirtualScreen.h"

namespace satchel {

Letterbox::Letterbox(Vec2 outputSize) : outputSize_(outputSize) {
    scale_ = std::min(outputSize.x / VirtualScreen::width, outputSize.y / VirtualScreen::height);
    // OutputToVirtual divides by the scale, so an empty output must not leave it at zero.
    if (scale_ <= 0.0f) scale_ = 1.0f;
    Vec2 size = VirtualScreen::size() * scale_;
    viewport_ = {(outputSize.x - size.x) * 0.5f, (outputSize.y - size.y) * 0.5f, size.x, size.y};
}

Vec2 Letterbox::OutputToVirtual(Vec2 fromTopLeft) const {
    Vec2 fromBottomLeft{fromTopLeft.x, outputSize_.y - fromTopLeft.y};
    return (fromBottomLeft - viewport_.min()) / scale_;
}

}  // namespace satchel
