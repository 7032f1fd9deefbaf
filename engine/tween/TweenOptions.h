#pragma once
// The small choices a tween is configured with: how it loops, turns and keeps time.

namespace satchel {

/// What a tween does when one play ends and another begins.
enum class LoopType {
    Restart = 0,      // jump back to the start value
    Yoyo = 1,         // play backwards, then forwards again
    Incremental = 2,  // carry on from the end value by the same change
};

/// How a rotation tween turns towards Euler angles.
enum class RotateMode {
    Fast = 0,           // the shortest way to the final orientation
    FastBeyond360 = 1,  // blend the Euler angles themselves, so 720 turns twice
};

/// The clock a tween runs on.
enum class TweenTime {
    Scaled = 0,    // game time: slows with Time::timeScale, stops at 0
    Unscaled = 1,  // real time: ignores the time scale
};

}  // namespace satchel
