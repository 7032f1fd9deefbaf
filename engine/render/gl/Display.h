#pragma once
// The place frames go: a window on the desktop or an invisible offscreen surface.

#include <memory>
#include <string>

#include "engine/math/Vec2.h"

struct SDL_Window;

namespace satchel {

/// Whether frames are shown or only drawn.
enum class DisplayKind {
    Window,     // a resizable desktop window
    Offscreen,  // no window: SDL's offscreen driver (EGL), for --headless and tests
};

/// What to open.
struct DisplaySettings {
    /// A window or offscreen.
    DisplayKind kind = DisplayKind::Window;
    /// Window size in points, or the offscreen frame in pixels.
    int width = 1280;
    int height = 720;
    /// The window's title.
    std::string title = "Satchel";
};

/// An SDL video surface with an OpenGL 3.3 core context made current. The renderer draws
/// each frame into its own framebuffer and copies it here.
class Display {
public:
    /// Opens the display; nullptr and one line in `error` when there is no GL to be had.
    static std::unique_ptr<Display> Open(const DisplaySettings& settings, std::string& error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// A window or offscreen.
    DisplayKind kind() const { return kind_; }
    /// The size of a frame in pixels (more than the window's points on high-DPI screens).
    Vec2 pixelSize() const;
    /// The size in the units the window reports the pointer in.
    Vec2 pointSize() const;
    /// Switches between a window and full screen (nothing offscreen).
    void ToggleFullscreen();
    /// Shows the frame just copied to the window (nothing offscreen).
    void Swap();
    /// The screen's refresh rate when Swap waits for it (vsync), else 0.
    int vsyncRate() const { return vsyncRate_; }
    /// The renderer's GL strings, for the log.
    std::string Describe() const;

private:
    Display(DisplayKind kind, SDL_Window* window, void* context, Vec2 offscreenSize);
    void StartVsync();

    DisplayKind kind_;
    SDL_Window* window_;
    void* context_;
    Vec2 offscreenSize_;
    int vsyncRate_ = 0;
};

}  // namespace satchel
