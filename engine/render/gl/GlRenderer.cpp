/*
 * Draws a frame by running the passes in order into one FrameTarget: each camera's opaque meshes,
 * transparent meshes and lines, then the canvases over the whole screen. The passes share the mesh
 * and texture caches and the statistics, which are reset at the start of a frame and swept or left
 * readable at its end. The finished frame stays in the target until it is copied or read.
 */
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"

namespace satchel {

namespace {

// A rectangle in whole pixels, as GL viewports and scissors take it.
struct PixelRect {
    int x, y, width, height;
};

// Rounds the edges, not the size, so neighbours meet without gap or overlap. Widths of 100.5 side
// by side become 0 to 101 and 101 to 201; rounding each width alone would give 101 twice and end
// at 202.
PixelRect ToPixels(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.width));
    int y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The camera's rectangle inside the virtual screen's area of the frame.
Rect CameraArea(const Camera& camera, const Rect& screen) {
    Rect area = camera.viewportRect();
    // The viewport rectangle is in fractions of the screen: x 0.5 and width 0.5 on a 1280 pixel
    // screen cover pixels 640 to 1280.
    return {screen.x + area.x * screen.width, screen.y + area.y * screen.height,
            area.width * screen.width, area.height * screen.height};
}

// glClear ignores the viewport but obeys the scissor, so the caller must set the scissor to the
// camera's rectangle first.
void Clear(const Camera& camera) {
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor: {
            Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::DepthOnly:
            // Keeps the colours already drawn, so this camera's view lands on top of them whatever
            // their depth.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(int samples, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(samples, error));
    if (!renderer->meshPass_.ok() || !renderer->linePass_.ok() || !renderer->canvasPass_.ok())
        return nullptr;
    return renderer;
}

// The mesh and canvas passes are given references to the caches and statistics, so those members
// must stay declared before the passes.
GlRenderer::GlRenderer(int samples, std::string& error)
    : meshPass_(meshes_, textures_, stats_, error),
      linePass_(error),
      canvasPass_(textures_, stats_, error),
      target_(samples) {}

void GlRenderer::Render(RenderScene& scene, Vec2 pixelSize, const std::string& overlay) {
    stats_ = RenderStats{};
    meshPass_.BeginFrame(scene.meshRenderers().items());
    target_.Begin(static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y));
    // A scissor still enabled would limit the clear to part of the frame; the black shows wherever
    // no camera draws.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Rect screen{0.0f, 0.0f, pixelSize.x, pixelSize.y};
    for (const Camera* camera : scene.CamerasInDrawOrder()) DrawCamera(scene, *camera, screen);
    canvasPass_.Draw(screen, overlay);
    // The scissor also clips framebuffer blits, so it must be off before the frame is resolved or
    // copied.
    glDisable(GL_SCISSOR_TEST);
    target_.End();
    meshes_.Sweep();
    textures_.Sweep();
    drawn_ = true;
}

void GlRenderer::DrawCamera(RenderScene& scene, const Camera& camera, const Rect& screen) {
    PixelRect area = ToPixels(CameraArea(camera, screen));
    // A rectangle that rounds to nothing has no pixels to draw, and GL rejects negative sizes.
    if (area.width <= 0 || area.height <= 0) return;
    glViewport(area.x, area.y, area.width, area.height);
    glScissor(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    Clear(camera);
    if (camera.cullingMask == 0) return;  // a frame or a backdrop: nothing to collect
    Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    auto pixelsHigh = static_cast<float>(area.height);
    meshPass_.DrawOpaque(camera, viewProjection, pixelsHigh);
    meshPass_.DrawTransparent(camera, viewProjection, pixelsHigh);
    linePass_.Draw(scene.lines().items(), camera, viewProjection);
}

PixelBuffer GlRenderer::ReadFrame() const {
    // Before the first Render the target has no buffers to read.
    return drawn_ ? target_.Read() : PixelBuffer();
}

}  // namespace satchel
