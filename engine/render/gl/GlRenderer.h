#pragma once
// Draws whole frames with OpenGL: every camera's view, then the canvas on top.

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/gl/CanvasPass.h"
#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/GpuMeshCache.h"
#include "engine/render/gl/GpuTextureCache.h"
#include "engine/render/gl/LinePass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/RenderStats.h"

namespace satchel {

class Camera;
class RenderScene;

/// The GL half of the renderer. A frame is drawn into an offscreen target of the output's
/// size: each camera into its rectangle of the screen (a camera whose culling mask selects no
/// layer only clears its rectangle), then the canvases over them all. Needs a current GL
/// context for its whole life.
class GlRenderer {
public:
    /// Builds shaders and buffers; nullptr and one line in `error` when GL refuses.
    static std::unique_ptr<GlRenderer> Create(int samples, std::string& error);

    /// Draws the scene and the canvases into a frame of `pixelSize`, with `overlay` (one line,
    /// none when empty) over everything.
    void Render(RenderScene& scene, Vec2 pixelSize, const std::string& overlay);
    /// Copies the last frame into the window's framebuffer.
    void CopyToWindow() const { target_.CopyToWindow(); }
    /// The last frame, top row first; empty before the first frame.
    PixelBuffer ReadFrame() const;
    /// What the last frame cost.
    const RenderStats& stats() const { return stats_; }

private:
    explicit GlRenderer(int samples, std::string& error);
    void DrawCamera(RenderScene& scene, const Camera& camera, const Rect& screen);

    RenderStats stats_;
    GpuMeshCache meshes_;
    GpuTextureCache textures_;
    MeshPass meshPass_;
    LinePass linePass_;
    CanvasPass canvasPass_;
    FrameTarget target_;
    bool drawn_ = false;
};

}  // namespace satchel
