#pragma once
// What the GPU gets for each drawn mesh renderer.

#include <cstddef>

namespace satchel {

class Material;
class MeshRenderer;

/// One drawn object in an instance buffer: its model matrix, normal matrix, colour and
/// texture scale and offset, laid out as the mesh shader's per-instance attributes.
struct MeshInstance {
    float model[16];
    float normal[9];
    float color[4];
    float uvTransform[4];  // scale x, scale y, offset x, offset y

    /// The instance of a renderer drawn with `material`.
    static MeshInstance Of(const MeshRenderer& renderer, const Material& material);
};

/// Floats per instance.
constexpr std::size_t kMeshInstanceFloats = 16 + 9 + 4 + 4;
static_assert(sizeof(MeshInstance) == sizeof(float) * kMeshInstanceFloats);

}  // namespace satchel
