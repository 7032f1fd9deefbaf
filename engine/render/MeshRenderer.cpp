/*
 * Gives a mesh its material, matrices and world bounds, and keeps the renderer in the scene's set
 * while enabled. Matrices and bounds are cached against the transform's world version and
 * refreshed when read, so moving an object costs nothing here until someone asks.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"

namespace satchel {

namespace {

// Only the 3 × 3 part is filled, since moving an object must not shift its normals. A scale of 2
// along x becomes 0.5, which keeps normals perpendicular to stretched surfaces.
Mat4 InverseTranspose(const Mat4& m) {
    Mat4 inverse = m.Inverse();
    Mat4 result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) result.At(row, column) = inverse.At(column, row);
    }
    return result;
}

}  // namespace

MeshRenderer* MeshRenderer::CreatePrimitive(PrimitiveType type, std::string name,
                                            Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Primitive(type);
    renderer->SetSharedMaterial(Material::Default());
    return renderer;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Clearing the flag makes the next material() call copy again instead of editing the shared
    // object.
    ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        // Without a material set, the copy starts from the default one.
        material_ = std::make_shared<Material>(material_ ? *material_ : *Material::Default());
        ownsMaterial_ = true;
    }
    return *material_;
}

const Mat4& MeshRenderer::localToWorld() const {
    RefreshMatrices();
    return localToWorld_;
}

const Mat4& MeshRenderer::normalToWorld() const {
    RefreshMatrices();
    return normalToWorld_;
}

const Bounds& MeshRenderer::worldBounds() const {
    std::uint64_t version = transform()->worldVersion();
    // Swapping the mesh leaves the transform's version unchanged, so the mesh pointer is compared
    // too.
    if (version != boundsVersion_ || mesh.get() != boundsMesh_) {
        Bounds local = mesh ? mesh->bounds() : Bounds{};
        worldBounds_ = local.Transformed(localToWorld());
        boundsVersion_ = version;
        boundsMesh_ = mesh.get();
    }
    return worldBounds_;
}

void MeshRenderer::RefreshMatrices() const {
    const Transform* t = transform();
    std::uint64_t version = t->worldVersion();
    if (version == matrixVersion_) return;
    localToWorld_ = t->localToWorldMatrix();
    // Both matrices depend on the same version, so the inverse is computed once per change seen.
    normalToWorld_ = InverseTranspose(localToWorld_);
    matrixVersion_ = version;
}

void MeshRenderer::OnEnable() {
    RenderScene::Get().meshRenderers().Add(this);
}

void MeshRenderer::OnDisable() {
    RenderScene::Get().meshRenderers().Remove(this);
}

}  // namespace satchel
