#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MultiBoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "src/maze/LevelBlocks.h"

namespace satchel {
namespace {

// A cube drawn with a collider a little narrower than itself, like a wall block.
Template Block(const std::string& name = "Block") {
    return Template(name, [name](Transform* parent) {
        auto* block = GameObject::Create(name, parent);
        auto* renderer = block->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Primitive(PrimitiveType::Cube);
        renderer->SetSharedMaterial(Material::Default());
        block->AddComponent<BoxCollider>()->SetSize({0.96f, 1, 0.96f});
        return block;
    });
}

// A block that also does something: it cannot be drawn by another object.
class Lamp : public Component {};

Template LampBlock() {
    return Template("Lamp", [](Transform* parent) {
        GameObject* block = Block("Lamp").Build(parent);
        block->AddComponent<Lamp>();
        return block;
    });
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(actual[a], expected[a], 1e-5f) << "axis " << a;
}

class LevelBlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        level = GameObject::Create("Level")->transform();
    }
    // Lays the template on these cells of a row, a cell being one unit.
    void Lay(const Template& block, std::initializer_list<int> columns, Vec3 scale = Vec3::one()) {
        LevelBlocks blocks(block, level, scale, {20, 4}, 1.0f);
        for (int x : columns) blocks.Place({x, 1}, {static_cast<float>(x), 0, 1});
        blocks.Build();
    }
    std::vector<GameObject*> Children() const {
        std::vector<GameObject*> found;
        for (Transform* child : level->children()) found.push_back(child->gameObject());
        return found;
    }
    Transform* level = nullptr;
};

TEST_F(LevelBlocksTest, MeshesAndBoxesAreDrawnByOneStaticObjectPerChunkWithABoxPerBlock) {
    Lay(Block(), {0, 1, 2, 9});
    // Cells 0..7 make one chunk, 8..15 the next.
    ASSERT_EQ(Children().size(), 2u);
    for (GameObject* chunk : Children()) {
        EXPECT_EQ(chunk->name, "Block");
        EXPECT_TRUE(chunk->transform()->isStatic());
        EXPECT_EQ(chunk->GetComponents<MeshRenderer>().size(), 1u);
    }
    auto* boxes = Children()[0]->GetComponent<MultiBoxCollider>();
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->boxes().size(), 3u);
    // A shot along the row meets each block of it, as it met each block's own object.
    auto hits = Physics::RaycastAll({-2, 0, 1}, Vec3::right(), 20.0f);
    EXPECT_EQ(hits.size(), 4u);
    auto nearest = Physics::Raycast({-2, 0, 1}, Vec3::right(), 20.0f);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_NEAR(nearest->distance, 1.52f, 1e-5f);
}

TEST_F(LevelBlocksTest, SideFacesANeighbourCoversAreLeftOut) {
    Lay(Block(), {0, 1, 2});
    auto* renderer = Children()[0]->GetComponent<MeshRenderer>();
    // Three cubes of six faces, less the two faces between each pair of neighbours.
    EXPECT_EQ(renderer->mesh->indices().size(), (3u * 6 - 4) * 6);
    EXPECT_EQ(renderer->mesh->vertices().size(), (3u * 6 - 4) * 4);
}

// A cube under a wider, flat cube, like a wall under its cap.
Template CappedBlock() {
    return Template("Capped", [](Transform* parent) {
        auto* block = GameObject::Create("Capped", parent);
        for (auto [scale, offset] : {std::pair{Vec3{1, 1, 1}, Vec3{0, 0, 0}},
                                     std::pair{Vec3{1.02f, 0.04f, 1.02f}, Vec3{0, 0.52f, 0}}}) {
            std::vector<Mesh::Vertex> corners = Mesh::Primitive(PrimitiveType::Cube)->vertices();
            for (Mesh::Vertex& v : corners) v.position = Vec3::Scale(v.position, scale) + offset;
            auto* renderer = block->AddComponent<MeshRenderer>();
            renderer->mesh = std::make_shared<const Mesh>(
                std::move(corners), Mesh::Primitive(PrimitiveType::Cube)->indices());
        }
        return block;
    });
}

// How many of the mesh's triangles face up.
int FacingUp(const Mesh& mesh) {
    int up = 0;
    for (std::size_t i = 0; i < mesh.indices().size(); i += 3)
        up += mesh.vertices()[mesh.indices()[i]].normal.y > 0.5f ? 1 : 0;
    return up;
}

TEST_F(LevelBlocksTest, AFaceLyingOnAnotherPartOfTheBlockIsLeftOut) {
    Lay(CappedBlock(), {4});
    auto renderers = Children()[0]->GetComponents<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    // The cube's top lies under the cap; the cap's underside is wider and is kept.
    EXPECT_EQ(renderers[0]->mesh->indices().size(), 5u * 6);
    EXPECT_EQ(FacingUp(*renderers[0]->mesh), 0);
    EXPECT_EQ(renderers[1]->mesh->indices().size(), 6u * 6);
}

TEST_F(LevelBlocksTest, MergedMeshBoundsAreTheBoxAroundItsVertices) {
    // Blocks with different sides covered, away from the origin: the bounds come from the
    // blocks' shapes, and must be those of the vertices written.
    LevelBlocks blocks(Block(), level, Vec3{1, 2, 1}, {20, 4}, 1.0f);
    for (Vec2Int cell : {Vec2Int{2, 1}, Vec2Int{3, 1}, Vec2Int{3, 2}, Vec2Int{6, 3}})
        blocks.Place(cell, {static_cast<float>(cell.x) + 5, 0.5f, static_cast<float>(cell.y)});
    blocks.Build();
    const Mesh& mesh = *Children()[0]->GetComponent<MeshRenderer>()->mesh;
    Bounds around{mesh.vertices()[0].position, mesh.vertices()[0].position};
    for (const Mesh::Vertex& v : mesh.vertices()) around = around.Union({v.position, v.position});
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(mesh.bounds().min[a], around.min[a]) << "axis " << a;
        EXPECT_EQ(mesh.bounds().max[a], around.max[a]) << "axis " << a;
    }
    EXPECT_EQ(around.min.x, 6.5f);
    EXPECT_EQ(around.max.z, 3.5f);
}

TEST_F(LevelBlocksTest, MergedBlockStandsWhereTheTemplatesOwnObjectWould) {
    Vec3 scale{0.5f, 2, 0.5f};
    Lay(Block(), {3}, scale);
    GameObject* alone = Instantiate(Block(), {3, 0, 1}, Quat::identity());
    alone->transform()->SetLocalScale(scale);
    Bounds expected = alone->GetComponent<MeshRenderer>()->worldBounds();
    Bounds merged = Children()[0]->GetComponent<MeshRenderer>()->worldBounds();
    ExpectNear(merged.min, expected.min);
    ExpectNear(merged.max, expected.max);
    OrientedBox box = Children()[0]->GetComponent<MultiBoxCollider>()->WorldBox();
    OrientedBox own = alone->GetComponent<BoxCollider>()->WorldBox();
    ExpectNear(box.center, own.center);
    ExpectNear(box.halfExtents, own.halfExtents);
}

TEST_F(LevelBlocksTest, BlockThatDoesMoreIsBuiltOncePerCell) {
    Lay(LampBlock(), {0, 1, 2}, {2, 2, 2});
    ASSERT_EQ(Children().size(), 3u);
    for (GameObject* lamp : Children()) {
        EXPECT_NE(lamp->GetComponent<Lamp>(), nullptr);
        EXPECT_TRUE(lamp->transform()->isStatic());
        EXPECT_EQ(lamp->transform()->localScale(), (Vec3{2, 2, 2}));
    }
    // The look at the template left no object behind.
    World::Get().Step(1.0f / 60.0f);
    EXPECT_EQ(World::Get().AllObjects().size(), 4u);
}

TEST_F(LevelBlocksTest, UnderATurnedParentEveryBlockIsItsOwnObject) {
    level->SetLocalEulerAngles({0, 90, 0});
    Lay(Block(), {0, 1});
    EXPECT_EQ(Children().size(), 2u);
}

}  // namespace
}  // namespace satchel
