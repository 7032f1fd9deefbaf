/*
 * Keeps the framebuffers a frame is drawn into and hands the finished picture on. Begin sizes and
 * binds the target, End marks whether a resolve is still owed, and CopyToWindow or Read pays that
 * debt once through Resolve. Without multisampling the draw and resolved framebuffers are one
 * object, so no resolve is ever needed.
 */
#include "engine/render/gl/FrameTarget.h"

#include <epoxy/gl.h>

#include <utility>
#include <vector>

namespace satchel {

namespace {

// Leaves the new buffer bound; the caller attaches it to a framebuffer and later deletes it.
GLuint Renderbuffer(int samples, GLenum format, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 0) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    }
    return buffer;
}

}  // namespace

FrameTarget::FrameTarget(int samples) : samples_(samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // GL rejects storage with more samples than the driver's limit: asking for 16 where the limit
    // is 8 gives 8.
    if (samples_ > most) samples_ = most;
}

FrameTarget::~FrameTarget() {
    Free();
}

void FrameTarget::Begin(int width, int height) {
    // Both sizes start at 0, so the first frame with a real size allocates the buffers.
    if (width != width_ || height != height_) Allocate(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glViewport(0, 0, width_, height_);
}

void FrameTarget::End() {
    // With samples the two names differ, so this becomes false and the plain buffer counts as
    // stale until Resolve runs.
    resolved_ = drawFramebuffer_ == resolvedFramebuffer_;
}

void FrameTarget::Resolve() const {
    if (resolved_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFramebuffer_);
    // A blit from a multisampled buffer needs source and destination rectangles of the same size;
    // GL averages the samples on the way.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    resolved_ = true;
}

void FrameTarget::CopyToWindow() const {
    Resolve();
    // Bound again because Resolve may have returned early or left the multisampled framebuffer as
    // the read source.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

PixelBuffer FrameTarget::Read() const {
    Resolve();
    // Four bytes per pixel; the cast comes first so the product is computed in size_t and not in
    // int.
    std::vector<std::uint8_t> bytes(static_cast<size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFramebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    PixelBuffer frame(width_, height_, std::move(bytes));
    // GL returns the bottom row first, while callers expect the top row first.
    frame.FlipRows();
    return frame;
}

void FrameTarget::Allocate(int width, int height) {
    Free();
    resolved_ = true;
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &resolvedFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer_);
    colourBuffers_[0] = Renderbuffer(0, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              colourBuffers_[0]);
    // Shared by default; the branch below replaces it with a framebuffer of its own when samples
    // are wanted.
    drawFramebuffer_ = resolvedFramebuffer_;
    if (samples_ > 0) {
        glGenFramebuffers(1, &drawFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
        colourBuffers_[1] = Renderbuffer(samples_, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  colourBuffers_[1]);
    }
    // Attached to whichever framebuffer is still bound, the one drawn into. Its sample count must
    // match that framebuffer's colour buffer, or the framebuffer is incomplete.
    depthBuffer_ = Renderbuffer(samples_, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthBuffer_);
}

void FrameTarget::Free() {
    // Without samples both fields hold the same name, which the next line deletes.
    if (drawFramebuffer_ != resolvedFramebuffer_) glDeleteFramebuffers(1, &drawFramebuffer_);
    glDeleteFramebuffers(1, &resolvedFramebuffer_);
    glDeleteRenderbuffers(2, colourBuffers_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    // GL ignores the name 0 when deleting, so Free can run before the first allocation or twice in
    // a row.
    drawFramebuffer_ = resolvedFramebuffer_ = depthBuffer_ = 0;
    colourBuffers_[0] = colourBuffers_[1] = 0;
}

}  // namespace satchel
