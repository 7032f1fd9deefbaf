#pragma once
// Drives the world without a window: fixed frame time, run for a while or until a condition.

#include <functional>

namespace satchel {

/// Resets the engine's global state (objects, clock, generator, layers, scenes, log capture)
/// so that every test starts from the same fresh world.
void ResetEngineState();

/// Steps the world with a fixed frame time, as tests and the headless program do.
class HeadlessRunner {
public:
    explicit HeadlessRunner(float frameSeconds = 1.0f / 60.0f) : frameSeconds_(frameSeconds) {}

    /// Runs this many frames.
    void Step(int frames = 1);
    /// Runs frames until at least `seconds` of real time have passed.
    void RunFor(float seconds);
    /// Runs frames until the predicate holds; false when `timeoutSeconds` pass first.
    bool RunUntil(const std::function<bool()>& predicate, float timeoutSeconds = 10.0f);
    float frameSeconds() const { return frameSeconds_; }

private:
    float frameSeconds_;
};

}  // namespace satchel
