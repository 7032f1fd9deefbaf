#pragma once
// What there is to draw: the cameras, mesh renderers and lines that are switched on.

#include <vector>

#include "engine/render/RegisteredSet.h"

namespace satchel {

class Camera;
class LineRenderer;
class MeshRenderer;

/// The drawable components that are active and enabled. Components join when enabled and
/// leave when disabled or destroyed; the renderer reads the lists each frame.
class RenderScene {
public:
    /// The one scene of the running game (cleared by the engine's reset).
    static RenderScene& Get();

    RegisteredSet<Camera>& cameras() { return cameras_; }
    RegisteredSet<MeshRenderer>& meshRenderers() { return meshRenderers_; }
    RegisteredSet<LineRenderer>& lines() { return lines_; }
    /// The cameras by depth, lowest first; equal depths in the order they were enabled.
    std::vector<Camera*> CamerasInDrawOrder() const;

private:
    RenderScene() = default;
    void Clear();

    RegisteredSet<Camera> cameras_;
    RegisteredSet<MeshRenderer> meshRenderers_;
    RegisteredSet<LineRenderer> lines_;
};

}  // namespace satchel
