#include "app/AutoplayHands.h"

#include <algorithm>

#include "app/AutoplayDragRoute.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace satchel {

namespace {

// Where the mouse rests between actions: the middle of the top edge, over the 3D view. Left
// over a grid, the development build's item keys (Q, W) would answer the walking keys.
void ParkMouse() {
    Input::MoveMouse({Screen::size().x * 0.5f, Screen::size().y - 2.0f});
}

}  // namespace

Routine AutoplayHands::Tap(Vec2 at) {
    Input::MoveMouse(at);
    Input::PressMouseButton(MouseButton::Left);
    co_await NextFrame();
    Input::ReleaseMouseButton(MouseButton::Left);
    co_await NextFrame();
    ParkMouse();
    co_await NextFrame();
}

Routine AutoplayHands::Press(Key key) {
    Input::PressKey(key);
    co_await NextFrame();
    Input::ReleaseKey(key);
    co_await NextFrame();
}

Routine AutoplayHands::Drag(const std::vector<Vec2>* way, float seconds) {
    Input::MoveMouse(way->front());
    Input::PressMouseButton(MouseButton::Left);
    co_await NextFrame();
    const float start = Time::unscaledTime;
    for (float done = 0.0f; done < 1.0f;) {
        co_await NextFrame();
        done = std::min(1.0f, (Time::unscaledTime - start) / seconds);
        Input::MoveMouse(AutoplayDragRoute::At(*way, done));
    }
    co_await NextFrame();
    Input::ReleaseMouseButton(MouseButton::Left);
    co_await NextFrame();
    ParkMouse();
    co_await NextFrame();
}

}  // namespace satchel
