/*
 * Forwards the game's static input calls to one InputState that lives for the whole program. Feed
 * calls pack a report into an InputEvent and queue it there; read calls answer from the same
 * state. The two sides meet in the world's LatchInput hook, which ticks a playing script and then
 * latches. Whichever call comes first also installs that hook and a reset handler.
 */
#include "engine/input/Input.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputState.h"

namespace satchel {

namespace {

// The devices' state and the script feeding them, kept for the whole program.
struct Devices {
    InputState state;
    std::unique_ptr<InputScriptPlayer> script;

    // The world's input phase: the script speaks first, then the frame latches.
    void BeginFrame() {
        if (script) {
            script->Tick(state);
            // Dropped in the frame of its last tick, after which isPlayingScript is false, while
            // the latch below still runs for that frame.
            if (script->finished()) script.reset();
        }
        state.Latch();
    }
};

// The hook and the reset handler are registered once, behind a static, because the world keeps
// hooks across Reset: a second registration would latch twice in one frame. The lambdas capture
// nothing, since `devices` has static storage.
Devices& TheDevices() {
    static Devices devices;
    static const bool installed = [] {
        World::Get().AddPhaseHook(EngineHook::LatchInput, [] { devices.BeginFrame(); });
        World::Get().AddResetHandler([] {
            devices.state.Clear();
            devices.script.reset();
        });
        return true;
    }();
    (void)installed;
    return devices;
}

// `fill` sets just the fields its kind uses; the others keep the defaults of InputEvent.
void Queue(InputEvent::Kind kind, auto fill) {
    InputEvent e;
    e.kind = kind;
    fill(e);
    TheDevices().state.Queue(e);
}

}  // namespace

InputState& Input::State() {
    return TheDevices().state;
}

bool Input::GetKey(Key key) {
    return State().GetKey(key);
}
bool Input::GetKeyDown(Key key) {
    return State().GetKeyDown(key);
}
bool Input::GetKeyUp(Key key) {
    return State().GetKeyUp(key);
}
bool Input::anyKeyDown() {
    return State().anyKeyDown();
}

Vec2 Input::mousePosition() {
    return State().mousePosition();
}
bool Input::mousePresent() {
    return State().mousePresent();
}
bool Input::GetMouseButton(MouseButton b) {
    return State().GetMouseButton(b);
}
bool Input::GetMouseButtonDown(MouseButton b) {
    return State().GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(MouseButton b) {
    return State().GetMouseButtonUp(b);
}
Vec2 Input::mouseScrollDelta() {
    return State().mouseScrollDelta();
}

int Input::touchCount() {
    return static_cast<int>(State().touches().size());
}
const Touch& Input::GetTouch(int index) {
    // at() throws std::out_of_range for a bad index, including a negative one, which converts to a
    // huge unsigned value.
    return State().touches().at(index);
}
const std::vector<Touch>& Input::touches() {
    return State().touches();
}

void Input::PressKey(Key key) {
    Queue(InputEvent::Kind::KeyPressed, [key](InputEvent& e) { e.key = key; });
}
void Input::ReleaseKey(Key key) {
    Queue(InputEvent::Kind::KeyReleased, [key](InputEvent& e) { e.key = key; });
}
void Input::MoveMouse(Vec2 position) {
    Queue(InputEvent::Kind::MouseMoved, [position](InputEvent& e) { e.position = position; });
}
void Input::PressMouseButton(MouseButton button) {
    Queue(InputEvent::Kind::MouseButtonPressed, [button](InputEvent& e) { e.button = button; });
}
void Input::ReleaseMouseButton(MouseButton button) {
    Queue(InputEvent::Kind::MouseButtonReleased, [button](InputEvent& e) { e.button = button; });
}
void Input::ScrollMouse(Vec2 delta) {
    Queue(InputEvent::Kind::MouseScrolled, [delta](InputEvent& e) { e.position = delta; });
}
void Input::BeginTouch(int finger, Vec2 position) {
    Queue(InputEvent::Kind::TouchBegan, [=](InputEvent& e) {
        e.finger = finger;
        e.position = position;
    });
}
void Input::MoveTouch(int finger, Vec2 position) {
    Queue(InputEvent::Kind::TouchMoved, [=](InputEvent& e) {
        e.finger = finger;
        e.position = position;
    });
}
void Input::EndTouch(int finger, Vec2 position) {
    Queue(InputEvent::Kind::TouchEnded, [=](InputEvent& e) {
        e.finger = finger;
        e.position = position;
    });
}
void Input::CancelTouch(int finger) {
    // A cancel carries no position, so the event's position stays at its default.
    Queue(InputEvent::Kind::TouchCanceled, [finger](InputEvent& e) { e.finger = finger; });
}

void Input::PlayScript(InputScript script, InputScriptCallbacks callbacks) {
    // Assigning destroys the player that was there, so the rest of its commands are never played.
    TheDevices().script =
        std::make_unique<InputScriptPlayer>(std::move(script), std::move(callbacks));
}

bool Input::isPlayingScript() {
    // A null test is enough because BeginFrame clears a finished script and Reset clears an
    // unfinished one.
    return TheDevices().script != nullptr;
}

}  // namespace satchel
