/*
 * Sorts SDL events by type and passes them to Input, with pointer positions first converted to
 * screen units. The one thing remembered between events is the map from SDL's finger ids to small
 * ids: a finger enters it with its first event and leaves when it lifts. Other event types,
 * buttons and keys without a counterpart are ignored.
 */
#include "app/SdlInput.h"

#include <SDL2/SDL.h>

#include <optional>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace satchel {

namespace {

Vec2 ToScreen(float x, float y, Vec2 windowSize) {
    return Screen::FromOutputPoint({x, y}, windowSize);
}

std::optional<MouseButton> ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SdlInput::Handle(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive as themselves; SDL's mouse copies of them are dropped.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::MoveMouse(ToScreen(event.motion.x, event.motion.y, windowSize));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            auto button = ButtonOf(event.button.button);
            if (!button || event.button.which == SDL_TOUCH_MOUSEID) break;
            // The event carries its own position, so the pointer is moved there before the button
            // changes state.
            Input::MoveMouse(ToScreen(event.button.x, event.button.y, windowSize));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::PressMouseButton(*button);
            } else {
                Input::ReleaseMouseButton(*button);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            Input::ScrollMouse(
                {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, windowSize);
            break;
        default:
            break;
    }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key) {
    // A held key sends further key-down events marked as repeats; dropping them leaves one press
    // per hold.
    if (key.repeat) return;
    auto known = KeyNames::Parse(SDL_GetKeyName(key.keysym.sym));
    if (!known) return;
    if (key.type == SDL_KEYDOWN) {
        Input::PressKey(*known);
    } else {
        Input::ReleaseKey(*known);
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, Vec2 windowSize) {
    // SDL gives touch positions as fractions of the window: 0.5 across a window 800 wide becomes
    // 400 here.
    Vec2 at = ToScreen(finger.x * windowSize.x, finger.y * windowSize.y, windowSize);
    int id = FingerId(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) {
        Input::BeginTouch(id, at);
    } else if (finger.type == SDL_FINGERMOTION) {
        Input::MoveTouch(id, at);
    } else {
        Input::EndTouch(id, at);
        // Erased once the touch has ended, so the next new finger can take this id.
        fingers_.erase(finger.fingerId);
    }
}

int SdlInput::FingerId(SDL_FingerID sdlFinger) {
    if (auto known = fingers_.find(sdlFinger); known != fingers_.end()) return known->second;
    auto taken = [this](int id) {
        for (const auto& [sdl, used] : fingers_) {
            if (used == id) return true;
        }
        return false;
    };
    // With ids 0 and 2 in use the search stops at 1, so fingers still down keep their ids.
    int id = 0;
    while (taken(id)) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

}  // namespace satchel
