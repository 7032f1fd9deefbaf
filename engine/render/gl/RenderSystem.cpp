#include "engine/render/gl/RenderSystem.h"

#include <epoxy/gl.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"
#include "engine/render/gl/GlRenderer.h"

namespace satchel {

RenderSystem& RenderSystem::Get() {
    static RenderSystem* system = [] {
        auto* created = new RenderSystem();
        World::Get().AddPhaseHook(EngineHook::Draw, [created] { created->RenderFrame(); });
        return created;
    }();
    return *system;
}

bool RenderSystem::Open(const DisplaySettings& settings, std::string& error, int samples) {
    Close();
    display_ = Display::Open(settings, error);
    if (!display_) return false;
    renderer_ = GlRenderer::Create(samples, error);
    if (!renderer_) {
        display_.reset();
        return false;
    }
    samples_ = samples;
    return true;
}

void RenderSystem::Close() {
    renderer_.reset();
    display_.reset();
}

void RenderSystem::RenderFrame() {
    if (!renderer_) return;
    Vec2 size = display_->pixelSize();
    if (size.x < 1.0f || size.y < 1.0f) return;  // a minimized window has nothing to draw into
    Screen::SetPixelSize(size);
    renderer_->Render(RenderScene::Get(), size, overlay_);
    if (display_->kind() == DisplayKind::Window) {
        renderer_->CopyToWindow();
        display_->Swap();
    }
    EndFrameSync();
}

void RenderSystem::EndFrameSync() const {
    // A driver may run several frames ahead of the GPU, each a frame more of input lag; the
    // frame is over once the GPU has done it. The wait is bounded so that a lost device
    // cannot hang the game.
    constexpr GLuint64 kLongestWait = 250'000'000;  // nanoseconds
    GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!done) return;
    glClientWaitSync(done, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
    glDeleteSync(done);
}

void RenderSystem::WaitForGpu() const {
    if (renderer_) glFinish();
}

RenderStats RenderSystem::lastFrameStats() const {
    return renderer_ ? renderer_->stats() : RenderStats{};
}

PixelBuffer RenderSystem::ReadFrame() const {
    return renderer_ ? renderer_->ReadFrame() : PixelBuffer();
}

bool RenderSystem::SaveScreenshot(const std::string& path, std::string& error) const {
    if (!renderer_) {
        error =
            "cannot write the screenshot " + path + ": there is no GL context, so nothing is drawn";
        return false;
    }
    PixelBuffer frame = renderer_->ReadFrame();
    if (frame.empty()) {
        error = "cannot write the screenshot " + path + ": no frame has been drawn yet";
        return false;
    }
    return frame.SavePng(path, error);
}

}  // namespace satchel
