#pragma once
// Draws the mesh renderers a camera sees, in batches of one mesh, texture and shading.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "engine/render/Frustum.h"
#include "engine/render/OcclusionBuffer.h"
#include "engine/render/gl/MeshInstance.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/StaticBatches.h"

namespace satchel {

class Camera;
class GpuMeshCache;
class GpuTextureCache;
class Mesh;
class MeshRenderer;
struct RenderStats;

/// Draws mesh renderers instanced: renderers that share a mesh, a texture and a shading go
/// to the GPU in one draw, each with its own matrix, colour and texture offset. Each camera
/// draws only what its frustum holds (by the renderers' cached world bounds). Solid
/// renderers on static transforms are kept in `StaticBatches` between frames and drawn by
/// chunk; other solid surfaces are culled one by one and drawn in batches; see-through ones
/// after, farthest first. Needs a current GL context.
class MeshPass {
public:
    /// Builds the shader; `error` is set (and ok() false) when it does not compile.
    MeshPass(GpuMeshCache& meshes, GpuTextureCache& textures, RenderStats& stats,
             std::string& error);
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;
    ~MeshPass();

    /// False when the shader did not build.
    bool ok() const { return shader_ != nullptr; }
    /// Sorts this frame's renderers into static and moving ones and brings the static
    /// batches up to date; once per frame, before the cameras draw.
    void BeginFrame(const std::vector<MeshRenderer*>& renderers);
    /// Draws the solid renderers the camera sees, into a viewport this many pixels high.
    void DrawOpaque(const Camera& camera, const Mat4& viewProjection, float pixelsHigh);
    /// Draws the see-through renderers the camera sees, farthest first.
    void DrawTransparent(const Camera& camera, const Mat4& viewProjection, float pixelsHigh);

private:
    // One object to draw, the shape it is drawn with (a sphere seen small has fewer sides)
    // and the batch it belongs to.
    struct Item {
        std::uint64_t mesh;
        unsigned texture;
        bool lit;
        const MeshRenderer* renderer;
        const std::shared_ptr<const Mesh>* shape;
        float distance;
    };

    std::vector<Item> Collect(const std::vector<const MeshRenderer*>& renderers,
                              const Camera& camera, const Frustum& frustum, float pixelsHigh,
                              const OcclusionBuffer* hiddenBehind);
    void Upload(const std::vector<Item>& items);
    void Prepare(const Mat4& viewProjection, Vec3 eye);
    void DrawRun(const std::shared_ptr<const Mesh>& mesh, unsigned texture, bool lit,
                 unsigned buffer, size_t start, size_t count);

    GpuMeshCache& meshes_;
    GpuTextureCache& textures_;
    RenderStats& stats_;
    std::unique_ptr<ShaderProgram> shader_;
    int litLocation_ = -1;
    StaticBatches static_;
    OcclusionBuffer occlusion_;  // the static faces the camera drawn last sees
    unsigned instanceBuffer_ = 0;
    std::vector<MeshInstance> instances_;
    std::vector<const MeshRenderer*> staticSolid_;
    std::vector<const MeshRenderer*> movingSolid_;
    std::vector<const MeshRenderer*> seeThrough_;
};

}  // namespace satchel
