#pragma once
// Keyboard, mouse and touch state latched once per frame from queued device reports.

#include <bitset>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/MouseButton.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// Collects device reports as they arrive and turns them into one frame's state at each
/// Latch. Every press is seen for at least one frame: a release that arrives in the same
/// batch as its press is kept for the next frame.
class InputState {
public:
    /// Queues a report for the next Latch.
    void Queue(const InputEvent& event) { queue_.push_back(event); }
    /// Makes the queued reports this frame's state.
    void Latch();
    /// Forgets everything (held keys, touches, queued reports).
    void Clear();

    /// True while the key is held.
    bool GetKey(Key key) const { return held_[Index(key)]; }
    /// True in the frame the key went down.
    bool GetKeyDown(Key key) const { return down_[Index(key)]; }
    /// True in the frame the key came up.
    bool GetKeyUp(Key key) const { return up_[Index(key)]; }
    /// True when any key went down this frame.
    bool anyKeyDown() const { return down_.any(); }

    /// The mouse position in virtual-screen units.
    Vec2 mousePosition() const { return mousePosition_; }
    /// True once the mouse has reported anything.
    bool mousePresent() const { return mousePresent_; }
    bool GetMouseButton(MouseButton b) const { return buttonHeld_[Index(b)]; }
    bool GetMouseButtonDown(MouseButton b) const { return buttonDown_[Index(b)]; }
    bool GetMouseButtonUp(MouseButton b) const { return buttonUp_[Index(b)]; }
    /// The wheel movement of this frame (y: up is positive).
    Vec2 mouseScrollDelta() const { return scroll_; }

    /// The fingers on the screen this frame, in the order they went down.
    const std::vector<Touch>& touches() const { return touches_; }

private:
    static int Index(Key key) { return static_cast<int>(key); }
    static int Index(MouseButton b) { return static_cast<int>(b); }
    void StartFrame();
    // Applies a report; false when it must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyKey(const InputEvent& event);
    bool ApplyButton(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    Touch* FindTouch(int finger);

    std::vector<InputEvent> queue_;
    std::bitset<kKeyCount> held_, down_, up_;
    std::bitset<kMouseButtonCount> buttonHeld_, buttonDown_, buttonUp_;
    Vec2 mousePosition_;
    bool mousePresent_ = false;
    Vec2 scroll_;
    std::vector<Touch> touches_;
};

}  // namespace satchel
