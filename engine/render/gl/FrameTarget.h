#pragma once
// The framebuffer each frame is drawn into before it is shown or saved.

#include "engine/render/PixelBuffer.h"

namespace satchel {

/// An offscreen colour and depth buffer, multisampled when asked, resolved into a plain
/// colour buffer that is read back for screenshots and copied to the window. The resolve waits
/// until the frame is copied or read: an offscreen frame nobody reads is never resolved, which
/// spares a full-screen pass and a flush of the driver's queue. Needs a current GL context.
class FrameTarget {
public:
    /// A target of `samples` samples per pixel (0: no multisampling).
    explicit FrameTarget(int samples);
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget();

    /// Binds the target for drawing, first resizing it when the frame size changed.
    void Begin(int width, int height);
    /// Ends the frame's drawing; it is resolved when first copied or read.
    void End();
    /// Copies the resolved frame to the window's framebuffer.
    void CopyToWindow() const;
    /// The resolved frame, top row first.
    PixelBuffer Read() const;

private:
    void Resolve() const;
    void Allocate(int width, int height);
    void Free();

    int samples_;
    int width_ = 0;
    int height_ = 0;
    unsigned drawFramebuffer_ = 0;  // the multisampled one, or the resolved one without samples
    unsigned resolvedFramebuffer_ = 0;
    unsigned colourBuffers_[2] = {0, 0};
    unsigned depthBuffer_ = 0;
    mutable bool resolved_ = true;  // whether the plain colour buffer holds the last frame
};

}  // namespace satchel
