#pragma once
// Hands SDL's keyboard, mouse and touch events to the game's input.

#include <SDL2/SDL_events.h>

#include <map>

#include "engine/math/Vec2.h"

namespace satchel {

/// Turns SDL events into engine/input reports: keys by their SDL names, pointer positions
/// from window points into virtual-screen units through the letterbox, and each finger a
/// small id (the lowest free one).
class SdlInput {
public:
    /// Passes one event on; `windowSize` is the window's size in the points SDL reports.
    void Handle(const SDL_Event& event, Vec2 windowSize);

private:
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleFinger(const SDL_TouchFingerEvent& finger, Vec2 windowSize);
    int FingerId(SDL_FingerID sdlFinger);

    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace satchel
