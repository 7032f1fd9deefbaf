#pragma once
// Frame timing, read by game code as the engine's clock.

namespace satchel {

/// The engine clock. The world writes it each frame; game code reads it.
struct Time {
    static inline float time = 0.0f;  // scaled seconds since start of the frame
    static inline float deltaTime =
        0.0f;  // scaled seconds of this frame (fixed step inside FixedUpdate)
    static inline float unscaledTime = 0.0f;            // real seconds since start
    static inline float unscaledDeltaTime = 0.0f;       // real seconds of this frame
    static inline float timeScale = 1.0f;               // how fast game time runs
    static inline float fixedDeltaTime = 1.0f / 60.0f;  // length of a fixed step: the frame pacing
    static inline float fixedTime = 0.0f;               // scaled time of the latest fixed step
    static inline float maximumDeltaTime = 0.3333333f;  // longest frame the game time accepts
    static inline int frameCount = 0;                   // frames started so far
    static inline int targetFrameRate = -1;  // frames per second the loop aims at (-1: default)
    static inline bool inFixedStep = false;  // true while FixedUpdate runs

    /// Back to the state of a fresh start.
    static void Reset();
};

}  // namespace satchel
