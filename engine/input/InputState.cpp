/*
 * Builds one frame's keyboard, mouse and touch state from the reports queued since the last latch.
 * Latch first drops what was true only for the previous frame, then applies the queued reports in
 * order. The Apply methods return false for a report that would hide an earlier change of the same
 * frame, and Latch puts it back in the queue along with later reports from the same source. Held
 * keys, held buttons, live touches and the mouse position carry over between frames.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace satchel {

namespace {

// Reports about one key, button or finger keep their order: once one of them waits for the
// next frame, the later ones wait too.
struct Source {
    // The press or began kind stands for the whole family, so a key and a button with the same
    // number stay distinct.
    InputEvent::Kind family;
    int id;
    bool operator==(const Source&) const = default;
};

Source SourceOf(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::KeyPressed:
        case Kind::KeyReleased:
            return {Kind::KeyPressed, static_cast<int>(e.key)};
        case Kind::MouseButtonPressed:
        case Kind::MouseButtonReleased:
            return {Kind::MouseButtonPressed, static_cast<int>(e.button)};
        case Kind::TouchBegan:
        case Kind::TouchMoved:
        case Kind::TouchEnded:
        case Kind::TouchCanceled:
            return {Kind::TouchBegan, e.finger};
        default:
            return {e.kind, 0};
    }
}

}  // namespace

// Assigning a fresh object also resets the mouse position and mousePresent.
void InputState::Clear() {
    *this = InputState();
}

void InputState::StartFrame() {
    down_.reset();
    up_.reset();
    buttonDown_.reset();
    buttonUp_.reset();
    scroll_ = Vec2::zero();
    // Lifted touches stay listed for the one frame that shows their end, and are removed here
    // before the rest become stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2::zero();
    }
}

void InputState::Latch() {
    StartFrame();
    // The queue is emptied before the loop because reports that must wait are pushed back into it
    // while the batch is being read.
    std::vector<InputEvent> pending = std::move(queue_);
    queue_.clear();
    std::vector<Source> waiting;
    for (const InputEvent& event : pending) {
        Source source = SourceOf(event);
        // For press, release, press of one key in a batch, the first frame takes the press and the
        // other two wait. The next frame applies both, so it shows the key up, down and held.
        bool blocked = std::find(waiting.begin(), waiting.end(), source) != waiting.end();
        if (blocked || !Apply(event)) {
            queue_.push_back(event);
            if (!blocked) waiting.push_back(source);
        }
    }
}

bool InputState::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::KeyPressed:
        case Kind::KeyReleased:
            return ApplyKey(event);
        case Kind::MouseButtonPressed:
        case Kind::MouseButtonReleased:
            mousePresent_ = true;
            return ApplyButton(event);
        case Kind::MouseMoved:
            mousePosition_ = event.position;
            mousePresent_ = true;
            return true;
        case Kind::MouseScrolled:
            scroll_ += event.position;
            mousePresent_ = true;
            return true;
        default:
            return ApplyTouch(event);
    }
}

bool InputState::ApplyKey(const InputEvent& event) {
    int i = Index(event.key);
    if (event.kind == InputEvent::Kind::KeyPressed) {
        // A repeated press of a held key changes nothing, so GetKeyDown stays true for the first
        // frame only.
        if (!held_[i]) held_[i] = down_[i] = true;
        return true;
    }
    // The key went down in this same frame, so the release waits; StartFrame clears the flag and
    // lets it through at the next latch.
    if (down_[i]) return false;
    if (held_[i]) {
        held_[i] = false;
        up_[i] = true;
    }
    return true;
}

// Follows the same rules as ApplyKey, with the button sets.
bool InputState::ApplyButton(const InputEvent& event) {
    int i = Index(event.button);
    if (event.kind == InputEvent::Kind::MouseButtonPressed) {
        if (!buttonHeld_[i]) buttonHeld_[i] = buttonDown_[i] = true;
        return true;
    }
    if (buttonDown_[i]) return false;
    if (buttonHeld_[i]) {
        buttonHeld_[i] = false;
        buttonUp_[i] = true;
    }
    return true;
}

Touch* InputState::FindTouch(int finger) {
    for (Touch& t : touches_) {
        if (t.fingerId == finger) return &t;
    }
    return nullptr;
}

bool InputState::ApplyTouch(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    Touch* touch = FindTouch(event.finger);
    bool lifted =
        touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
    if (lifted) return false;  // the finger came up this frame; what follows is for the next
    // A second began report for a finger already down falls through and is treated as a move.
    if (event.kind == Kind::TouchBegan && !touch) {
        touches_.push_back({event.finger, event.position, Vec2::zero(), TouchPhase::Began});
        return true;
    }
    if (!touch) return true;  // a finger we never saw go down
    bool began = touch->phase == TouchPhase::Began;
    bool moves = event.kind == Kind::TouchMoved || event.kind == Kind::TouchBegan;
    // An end or cancel waits so that the Began phase is seen for a frame.
    if (!moves && began) return false;
    // Movement adds up over the frame: going from x 10 to 14 to 20 gives a delta of 10. A cancel
    // keeps the last known position.
    if (event.kind != Kind::TouchCanceled) {
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
    }
    if (!moves) {
        touch->phase = event.kind == Kind::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
    } else if (!began && touch->deltaPosition != Vec2::zero()) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace satchel
