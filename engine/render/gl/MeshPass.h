#pragma once
// Draws the mesh renderers a camera sees, in batches of one mesh, texture and shading.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "engine/render/gl/ShaderProgram.h"

namespace satchel {

class Camera;
class GpuMeshCache;
class GpuTextureCache;
class MeshRenderer;

/// Draws mesh renderers instanced: renderers that share a mesh, a texture and a shading go
/// to the GPU in one draw, each with its own matrix, colour and texture offset. Solid
/// surfaces draw first in batches, see-through ones after, farthest first. Needs a current
/// GL context.
class MeshPass {
public:
    /// Builds the shader; `error` is set (and ok() false) when it does not compile.
    MeshPass(GpuMeshCache& meshes, GpuTextureCache& textures, std::string& error);
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;
    ~MeshPass();

    /// False when the shader did not build.
    bool ok() const { return shader_ != nullptr; }
    /// Draws the solid renderers on the camera's layers.
    void DrawOpaque(const std::vector<MeshRenderer*>& renderers, const Camera& camera,
                    const Mat4& viewProjection);
    /// Draws the see-through renderers on the camera's layers, farthest first.
    void DrawTransparent(const std::vector<MeshRenderer*>& renderers, const Camera& camera,
                         const Mat4& viewProjection);

private:
    // What goes to the GPU per drawn object.
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
        float uvTransform[4];  // scale x, scale y, offset x, offset y
    };
    // One object to draw and the batch it belongs to.
    struct Item {
        std::uint64_t mesh;
        unsigned texture;
        bool lit;
        const MeshRenderer* renderer;
        float distance;
    };

    std::vector<Item> Collect(const std::vector<MeshRenderer*>& renderers, const Camera& camera,
                              bool transparent);
    void Upload(const std::vector<Item>& items);
    void Prepare(const Mat4& viewProjection, Vec3 eye);
    void DrawRun(const Item& first, size_t start, size_t count);

    GpuMeshCache& meshes_;
    GpuTextureCache& textures_;
    std::unique_ptr<ShaderProgram> shader_;
    unsigned instanceBuffer_ = 0;
    std::vector<Instance> instances_;
};

}  // namespace satchel
