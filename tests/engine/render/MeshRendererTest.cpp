// Materials shared between renderers and copied on first change.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace satchel {
namespace {

TEST(MeshRendererTest, MaterialGivesARendererItsOwnCopy) {
    ResetEngineState();
    auto shared = Material::Create(Color::green());
    MeshRenderer* a = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "A");
    MeshRenderer* b = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "B");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first material() call gives this renderer a copy and later calls return that same copy,
    // so the red set here is still there after the second call.
    a->material().color = Color::red();
    a->material().mainTextureOffset = {0.25f, 0};
    EXPECT_EQ(a->material().color, Color::red());
    // Once copied, sharedMaterial() gives the renderer's own material too, so both accessors lead
    // to one object.
    EXPECT_EQ(&a->material(), a->sharedMaterial().get());
    EXPECT_EQ(shared->color, Color::green());
    EXPECT_EQ(b->sharedMaterial(), shared);
    // A change made to the shared material after the copy reaches b, which still points at it, but
    // no longer a.
    shared->color = Color::blue();
    EXPECT_EQ(b->sharedMaterial()->color, Color::blue());
    EXPECT_EQ(a->material().color, Color::red());
}

TEST(MeshRendererTest, PrimitivesStartWithTheSharedDefaultMaterial) {
    ResetEngineState();
    MeshRenderer* cube = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Cube");
    EXPECT_EQ(cube->sharedMaterial(), Material::Default());
    EXPECT_EQ(cube->mesh, Mesh::Primitive(PrimitiveType::Cube));
    // Writing through material() must copy first; otherwise the one default material would turn
    // red for each primitive that uses it.
    cube->material().color = Color::red();
    EXPECT_EQ(Material::Default()->color, Color::white());
}

TEST(MeshRendererTest, TheWorldMatrixFollowsTheTransform) {
    ResetEngineState();
    MeshRenderer* cube = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Cube");
    GameObject* parent = GameObject::Create("Parent");
    cube->transform()->SetParent(parent->transform());
    EXPECT_EQ(cube->localToWorld().MultiplyPoint3x4(Vec3::zero()), Vec3::zero());
    // Only the parent moves, after the matrix has already been asked for once, so a result kept
    // from the first call would be stale here.
    parent->transform()->SetPosition({2, 0, 0});
    EXPECT_EQ(cube->localToWorld().MultiplyPoint3x4(Vec3::zero()), (Vec3{2, 0, 0}));
}

}  // namespace
}  // namespace satchel
