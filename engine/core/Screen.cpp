/*
 * Keeps the output's pixel size and insets in one shared state and derives the virtual screen from
 * them on each call. The setters raise the version only on a real change, which lets followers
 * compare stamps.
 */
#include "engine/core/Screen.h"

#include "engine/core/World.h"

namespace satchel {

namespace {

struct ScreenState {
    Vec2 pixels = Screen::kDefaultPixelSize;
    ScreenInsets insets;
    std::uint64_t version = 0;
};

ScreenState& State() {
    static ScreenState state;
    static const bool installed = [] {
        World::Get().AddResetHandler([] {
            // The version outlives a reset and goes up by one, say from 5 to 6, so followers
            // holding an old stamp notice the change.
            std::uint64_t version = state.version;
            state = ScreenState{};
            state.version = version + 1;
        });
        return true;
    }();
    (void)installed;
    return state;
}

}  // namespace

void Screen::SetPixelSize(Vec2 pixels) {
    ScreenState& state = State();
    // Refusing sizes below one pixel also keeps the divisions by the height valid.
    if (pixels.x < 1.0f || pixels.y < 1.0f || pixels == state.pixels) return;
    state.pixels = pixels;
    ++state.version;
}

Vec2 Screen::pixelSize() {
    return State().pixels;
}

Vec2 Screen::size() {
    Vec2 pixels = State().pixels;
    return {kHeight * pixels.x / pixels.y, kHeight};
}

float Screen::pixelsPerUnit() {
    return State().pixels.y / kHeight;
}

void Screen::SetSafeAreaInsets(const ScreenInsets& pixels) {
    ScreenState& state = State();
    if (pixels == state.insets) return;
    state.insets = pixels;
    ++state.version;
}

const ScreenInsets& Screen::safeAreaInsets() {
    return State().insets;
}

Rect Screen::safeArea() {
    const ScreenInsets& insets = State().insets;
    float unit = 1.0f / pixelsPerUnit();
    Vec2 whole = size();
    float left = insets.left * unit;
    float bottom = insets.bottom * unit;
    return {left, bottom, whole.x - left - insets.right * unit,
            whole.y - bottom - insets.top * unit};
}

std::uint64_t Screen::version() {
    return State().version;
}

Vec2 Screen::FromOutputPoint(Vec2 fromTopLeft, Vec2 outputSize) {
    float unitsPerPoint = outputSize.y > 0.0f ? kHeight / outputSize.y : 1.0f;
    // On a 1280 × 720 output a unit factor of 1.5 turns (640, 180) from the top-left into (960,
    // 810).
    return Vec2{fromTopLeft.x, outputSize.y - fromTopLeft.y} * unitsPerPoint;
}

}  // namespace satchel
