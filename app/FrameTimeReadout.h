#pragma once
// The frame-time readout shown with F3.

#include <string>

namespace satchel {

/// Averages frame times over half a second and says them in one line: the whole frame, the
/// part the game and the renderer spent working (the rest is waiting), and frames per second.
class FrameTimeReadout {
public:
    /// Adds one frame: its real length and the seconds spent working in it.
    void Record(float frameSeconds, float workSeconds);
    /// The line shown, e.g. "16.7 ms · CPU 2.1 ms · 60 FPS" (empty before the first average).
    const std::string& text() const { return text_; }
    /// Whether the readout is shown.
    bool visible() const { return visible_; }
    /// Shows or hides the readout.
    void Toggle() { visible_ = !visible_; }

private:
    static constexpr float kAveragingSeconds = 0.5f;

    bool visible_ = false;
    int frames_ = 0;
    float frameSum_ = 0.0f;
    float workSum_ = 0.0f;
    std::string text_;
};

}  // namespace satchel
