#pragma once
// The renderer as the program and tests see it: open a display, draw each frame, read it back.

#include <memory>
#include <string>
#include <utility>

#include "engine/render/PixelBuffer.h"
#include "engine/render/gl/Display.h"
#include "engine/render/gl/RenderStats.h"

namespace satchel {

class GlRenderer;

/// Draws the scene at the end of every frame (the engine's render phase) once a display is
/// open. Without one, or where no GL context can be had, it draws nothing and the game runs
/// the same; that is the headless stub.
class RenderSystem {
public:
    /// The one renderer (its frame hook is registered on first use).
    static RenderSystem& Get();

    /// Opens a window or an offscreen surface and the GL renderer; false and one line in
    /// `error` when there is no GL. `samples` is the multisampling per pixel (0: none).
    bool Open(const DisplaySettings& settings, std::string& error, int samples = 4);
    /// Closes the display; later frames are not drawn.
    void Close();
    /// True while frames are drawn.
    bool hasGraphics() const { return renderer_ != nullptr; }
    /// The open display, or nullptr.
    Display* display() const { return display_.get(); }
    /// Samples per pixel of the frames drawn (0: no multisampling).
    int samples() const { return samples_; }

    /// Draws the scene now, shows it in the window, and waits until the GPU has finished it,
    /// so that frames never queue up behind one another (the engine calls this each frame).
    void RenderFrame();
    /// Waits until the GPU has finished everything drawn so far (timing, screenshots).
    void WaitForGpu() const;
    /// What the last frame drawn cost (all zero when none was drawn).
    RenderStats lastFrameStats() const;
    /// The last frame drawn, top row first; empty when none was drawn.
    PixelBuffer ReadFrame() const;
    /// Writes the last frame as a PNG; false and one line in `error` when it cannot.
    bool SaveScreenshot(const std::string& path, std::string& error) const;
    /// A line drawn over everything at the top-left corner (empty: none), such as the
    /// frame-time readout.
    void SetOverlayText(std::string line) { overlay_ = std::move(line); }

private:
    RenderSystem() = default;
    void EndFrameSync() const;

    std::unique_ptr<Display> display_;
    std::unique_ptr<GlRenderer> renderer_;
    std::string overlay_;
    int samples_ = 0;
};

}  // namespace satchel
