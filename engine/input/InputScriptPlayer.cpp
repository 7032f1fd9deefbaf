/*
 * Walks a script's command list and turns each command into queued input reports, spreading longer
 * commands over several ticks. Tick hands the current command to Run, and the Progress value that
 * comes back decides whether the command is kept, replaced within the same tick, or replaced on
 * the next one. The step counter, start time and click point are shared by all commands, so they
 * describe only the command being run. Timed commands compare Time::time with the stored start, so
 * game time must advance between ticks for them to end.
 */
#include "engine/input/InputScriptPlayer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/io/PrintableText.h"

namespace satchel {

namespace {

using Kind = InputCommand::Kind;

// Float sums of frame times fall a hair short of round durations.
constexpr float kTimeTolerance = 1e-4f;

void QueueKey(InputState& input, Key key, bool pressed) {
    InputEvent e;
    e.kind = pressed ? InputEvent::Kind::KeyPressed : InputEvent::Kind::KeyReleased;
    e.key = key;
    input.Queue(e);
}

void QueueMouse(InputState& input, Vec2 point) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseMoved;
    e.position = point;
    input.Queue(e);
}

// The move is queued first so that the mouse is already at the point when the button changes; a
// button report carries no position here.
void QueueButton(InputState& input, Vec2 point, bool pressed) {
    QueueMouse(input, point);
    InputEvent e;
    e.kind = pressed ? InputEvent::Kind::MouseButtonPressed : InputEvent::Kind::MouseButtonReleased;
    e.button = MouseButton::Left;
    input.Queue(e);
}

// The command's count field carries the finger number for touch commands.
void QueueTouch(InputState& input, const InputCommand& command) {
    using Action = InputCommand::TouchAction;
    InputEvent e;
    e.kind = command.touchAction == Action::Press  ? InputEvent::Kind::TouchBegan
             : command.touchAction == Action::Move ? InputEvent::Kind::TouchMoved
                                                   : InputEvent::Kind::TouchEnded;
    e.finger = command.count;
    e.position = command.position;
    input.Queue(e);
}

// Scroll reports reuse the position field for the wheel movement, with the amount in y.
void QueueScroll(InputState& input, float amount) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseScrolled;
    e.position = {0.0f, amount};
    input.Queue(e);
}

std::string Where(const InputCommand& command) {
    return "input script line " + std::to_string(command.line) + ": ";
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, InputScriptCallbacks callbacks)
    : script_(std::move(script)), callbacks_(std::move(callbacks)) {}

// Runs commands until one takes the frame. With "screenshot, key, key" the first tick takes the
// screenshot and presses the first key, the second releases it, and the third presses the next.
void InputScriptPlayer::Tick(InputState& input) {
    while (!finished()) {
        Progress progress = Run(script_.commands()[next_], input);
        if (progress == Progress::Continues) return;
        ++next_;
        // Each command relies on finding the step at zero when it starts, so this goes together
        // with moving to the next one.
        step_ = 0;
        if (progress == Progress::Done) return;
    }
}

InputScriptPlayer::Progress InputScriptPlayer::Run(const InputCommand& command, InputState& input) {
    switch (command.kind) {
        case Kind::Wait:
            return RunWait(command);
        case Kind::Frames:
            // With a count of 3, steps 0, 1 and 2 each use up a frame, and the fourth call lets
            // the next command run at once. A count of 0 takes no frame.
            return step_++ < command.count ? Progress::Continues : Progress::Instant;
        case Kind::Key:
            QueueKey(input, command.key, step_ == 0);
            return step_++ == 0 ? Progress::Continues : Progress::Done;
        case Kind::Down:
        case Kind::Up:
            QueueKey(input, command.key, command.kind == Kind::Down);
            return Progress::Done;
        case Kind::Tap:
            return RunTap(command.position, input);
        case Kind::Click:
            return RunClick(command, input);
        case Kind::Press:
        case Kind::Release:
            QueueButton(input, command.position, command.kind == Kind::Press);
            return Progress::Done;
        case Kind::Move:
            QueueMouse(input, command.position);
            return Progress::Done;
        case Kind::Drag:
            return RunDrag(command, input);
        case Kind::Touch:
            QueueTouch(input, command);
            return Progress::Done;
        case Kind::Scroll:
            QueueScroll(input, command.amount);
            return Progress::Done;
        case Kind::Screenshot:
            return RunScreenshot(command);
        case Kind::Quit:
            return Quit(0);
    }
    return Progress::Instant;
}

InputScriptPlayer::Progress InputScriptPlayer::RunWait(const InputCommand& command) {
    // The start is taken on the first call only; later calls measure from it. A wait of 0 is
    // therefore over in the frame it begins.
    if (step_++ == 0) startTime_ = Time::time;
    bool over = Time::time - startTime_ >= command.amount - kTimeTolerance;
    return over ? Progress::Instant : Progress::Continues;
}

InputScriptPlayer::Progress InputScriptPlayer::RunTap(Vec2 point, InputState& input) {
    QueueButton(input, point, step_ == 0);
    return step_++ == 0 ? Progress::Continues : Progress::Done;
}

InputScriptPlayer::Progress InputScriptPlayer::RunClick(const InputCommand& command,
                                                        InputState& input) {
    // The object is looked up only for the press. The release reuses the stored point, so it lands
    // in the same place even if the object has moved or gone by then.
    if (step_ == 0) {
        auto centre = callbacks_.locate ? callbacks_.locate(command.text) : std::nullopt;
        if (!centre) {
            Log::Error(Where(command) + "no active UI object named '" +
                       PrintableText::Of(command.text) + "'");
            return Quit(1);
        }
        point_ = *centre;
    }
    return RunTap(point_, input);
}

// Step 0 presses at the start, step 1 repeats once a frame while the pointer travels, and step 2
// releases at the target.
InputScriptPlayer::Progress InputScriptPlayer::RunDrag(const InputCommand& command,
                                                       InputState& input) {
    switch (step_) {
        case 0:
            startTime_ = Time::time;
            QueueButton(input, command.position, true);
            break;
        case 1: {
            float elapsed = Time::time - startTime_;
            bool arrived = elapsed >= command.amount - kTimeTolerance;
            // With a duration of 0.5 and 0.125 elapsed, t is 0.25, a quarter of the way. Arrival
            // pins t to exactly 1, and also keeps a zero duration from reaching the division.
            float t = arrived ? 1.0f : elapsed / command.amount;
            QueueMouse(input, command.position + (command.target - command.position) * t);
            if (!arrived) return Progress::Continues;
            break;
        }
        default:
            QueueButton(input, command.target, false);
            return Progress::Done;
    }
    // Reached after the press and after arrival, so the release falls in a frame of its own once
    // the pointer is at the target.
    ++step_;
    return Progress::Continues;
}

InputScriptPlayer::Progress InputScriptPlayer::RunScreenshot(const InputCommand& command) {
    if (callbacks_.screenshot) {
        callbacks_.screenshot(command.text);
    } else {
        Log::Warning(Where(command) + "this program takes no screenshots; skipped");
    }
    return Progress::Instant;
}

// Setting the flag makes finished() true, so the loop in Tick stops even though Instant is
// returned, and the remaining commands never run.
InputScriptPlayer::Progress InputScriptPlayer::Quit(int status) {
    finished_ = true;
    if (callbacks_.quit) callbacks_.quit(status);
    return Progress::Instant;
}

}  // namespace satchel
