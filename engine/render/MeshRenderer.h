#pragma once
// Draws a mesh with a material at its object's place.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Mat4.h"
#include "engine/render/Mesh.h"
#include "engine/render/RegisteredSet.h"

namespace satchel {

class GameObject;
class Material;
class Transform;

/// Draws `mesh` with a material, placed by the object's transform, for every camera whose
/// culling mask has the object's layer. Renderers may share a material; material() gives
/// this renderer a copy of its own the first time it is asked for, so changing it changes
/// no other object.
class MeshRenderer : public Component {
public:
    /// A new object carrying a built-in shape with the default material.
    static MeshRenderer* CreatePrimitive(PrimitiveType type, std::string name,
                                         Transform* parent = nullptr);

    /// The triangles drawn; none draws nothing.
    std::shared_ptr<const Mesh> mesh;

    /// The material as set, possibly shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    /// Sets a material that may be shared; later changes to it show on every user.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material, copied from the shared one on first use.
    Material& material();

    /// Object to world, recomputed only after the transform moved.
    const Mat4& localToWorld() const;
    /// The matrix that turns normals into world space (inverse transpose of localToWorld).
    const Mat4& normalToWorld() const;
    /// The box around the mesh in world space (empty at the object's place without a mesh),
    /// recomputed only after the transform moved or the mesh changed.
    const Bounds& worldBounds() const;

    /// Joins the renderers that draw.
    void OnEnable() override;
    /// Leaves them.
    void OnDisable() override;
    /// Its place among the enabled mesh renderers (kept by `RenderScene`).
    RegisteredSlot& registeredSlot() { return registeredSlot_; }

private:
    RegisteredSlot registeredSlot_;
    void RefreshMatrices() const;

    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    mutable Mat4 localToWorld_;
    mutable Mat4 normalToWorld_;
    mutable std::uint64_t matrixVersion_ = ~std::uint64_t{0};
    mutable Bounds worldBounds_;
    mutable std::uint64_t boundsVersion_ = ~std::uint64_t{0};
    mutable const Mesh* boundsMesh_ = nullptr;  // the mesh the bounds were taken of
};

}  // namespace satchel
