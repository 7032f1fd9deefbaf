// Drawing what is seen: renderers outside a camera's view are left out, cameras that select
// no layer collect nothing, and static geometry stays on the GPU between frames.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/RenderSystem.h"
#include "tests/engine/render/OffscreenRenderTest.h"

namespace satchel {
namespace {

class CullingTest : public OffscreenRenderTest {
protected:
    static MeshRenderer* CubeAt(Vec3 position, Color color = Color::red()) {
        MeshRenderer* cube = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Cube");
        cube->material().color = color;
        cube->material().shading = Shading::Unlit;
        cube->transform()->SetPosition(position);
        return cube;
    }
    static int InstancesDrawn() {
        RenderFrame();
        return RenderSystem::Get().lastFrameStats().meshInstances;
    }
};

TEST_F(CullingTest, OnlyWhatTheViewHoldsIsDrawnAndWhatCrossesItsEdgeIs) {
    // A camera at the origin looking along +z (60° high, 16:9): at 5 units the view reaches
    // about 5.1 units to each side.
    CreateCamera(Color::black());
    struct Case {
        const char* name;
        Vec3 position;
        int drawn;
    };
    const Case cases[] = {
        {"in front", {0, 0, 5}, 1},
        {"behind", {0, 0, -5}, 0},
        {"far to the left", {-20, 0, 5}, 0},
        {"across the left edge", {-5.4f, 0, 5}, 1},
        {"just beyond the left edge", {-6.5f, 0, 5}, 0},
        {"beyond the far plane", {0, 0, 2000}, 0},
    };
    for (const Case& c : cases) {
        MeshRenderer* cube = CubeAt(c.position);
        EXPECT_EQ(InstancesDrawn(), c.drawn) << c.name;
        DestroyImmediate(cube->gameObject());
    }
}

TEST_F(CullingTest, AMovedRendererIsCulledWhereItIsNow) {
    CreateCamera(Color::black());
    MeshRenderer* cube = CubeAt({0, 0, 5});
    EXPECT_EQ(InstancesDrawn(), 1);
    cube->transform()->SetPosition({0, 0, -5});
    EXPECT_EQ(InstancesDrawn(), 0);
}

TEST_F(CullingTest, AMapCameraDrawsOnlyWhatItsBoxHoldsAndAnEmptyMaskDrawsNothing) {
    Camera* map = CreateCamera(Color::black());
    map->orthographic = true;
    map->orthographicSize = 5;
    map->transform()->SetPosition({0, 20, 0});
    map->transform()->SetEulerAngles({90, 0, 0});
    CubeAt({2, 0, 2});
    CubeAt({30, 0, 0});  // outside the map's square
    EXPECT_EQ(InstancesDrawn(), 1);

    map->cullingMask = 0;  // a rim or backdrop: it still clears its rectangle
    map->backgroundColor = Color::blue();
    EXPECT_EQ(InstancesDrawn(), 0);
    EXPECT_TRUE(PixelNear(PixelAt(RenderSystem::Get().ReadFrame(), 960, 540), {0, 0, 255, 255}));
}

TEST_F(CullingTest, StaticGeometryIsBuiltOnceAndRebuiltWhenItChanges) {
    CreateCamera(Color::black());
    GameObject* wall = GameObject::Create("Wall");
    MeshRenderer* block = CubeAt({0, 0, 5});
    block->transform()->SetParent(wall->transform());
    CubeAt({0.5f, 0, 5})->transform()->SetParent(wall->transform());
    wall->transform()->MarkStatic();

    EXPECT_EQ(InstancesDrawn(), 2);
    EXPECT_EQ(RenderSystem::Get().lastFrameStats().staticRebuilds, 1);
    EXPECT_EQ(InstancesDrawn(), 2);
    EXPECT_EQ(RenderSystem::Get().lastFrameStats().staticRebuilds, 0);

    block->material().color = Color::green();  // a change the kept batch must show
    PixelBuffer frame = RenderFrame();
    EXPECT_EQ(RenderSystem::Get().lastFrameStats().staticRebuilds, 1);
    EXPECT_TRUE(PixelNear(PixelAt(frame, 900, 540), {0, 255, 0, 255}));

    block->gameObject()->SetActive(false);
    EXPECT_EQ(InstancesDrawn(), 1);
}

TEST_F(CullingTest, AStaticChunkIsDrawnWholeWhenAnyPartIsSeenAndOnlyThen) {
    Camera* camera = CreateCamera(Color::black());
    camera->transform()->SetPosition({1, 0, 6.2f});
    GameObject* level = GameObject::Create("Level");
    for (Vec3 at : {Vec3{1, 0, 7}, Vec3{1, 0, 4.5f}, Vec3{1, 0, -5}})
        CubeAt(at)->transform()->SetParent(level->transform());
    level->transform()->MarkStatic();
    // The cube in front and the one just behind share a chunk; the far one has its own.
    EXPECT_EQ(InstancesDrawn(), 2);
    EXPECT_EQ(RenderSystem::Get().lastFrameStats().meshDraws, 1);
}

// Merged static blocks leave out the faces between them; what the camera sees stays the same.
TEST_F(CullingTest, StaticBlocksSideBySideLookAsTheSameBlocksStandingFree) {
    Camera* camera = CreateCamera(Color::black());
    camera->transform()->SetPosition({-2.5f, 1.5f, 0});
    camera->transform()->SetEulerAngles({15, 25, 0});
    auto build = [](bool fixed) {
        GameObject* wall = GameObject::Create("Wall");
        for (Vec3 at :
             {Vec3{-1, 0, 5}, Vec3{0, 0, 5}, Vec3{1, 0, 5}, Vec3{0, 1, 5}, Vec3{0, 0, 6}}) {
            MeshRenderer* block = CubeAt(at, Color::FromBytes(180, 150, 120));
            block->material().shading = Shading::Lit;
            block->transform()->SetParent(wall->transform());
        }
        if (fixed) wall->transform()->MarkStatic();
        return wall;
    };
    GameObject* free = build(false);
    PixelBuffer expected = RenderFrame();
    DestroyImmediate(free);
    build(true);
    PixelBuffer merged = RenderFrame();
    ASSERT_EQ(RenderSystem::Get().lastFrameStats().meshInstances, 5);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!PixelNear(merged.At(x, y), expected.At(x, y), 2)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

// Of a static block, a camera is sent only the sides it may see from the front.
TEST_F(CullingTest, StaticSidesSeenOnlyFromBehindAreNotSent) {
    Camera* camera = CreateCamera(Color::black());
    CubeAt({0, 0, 5})->transform()->MarkStatic();
    RenderFrame();
    // Straight ahead: only the face towards the camera.
    EXPECT_EQ(RenderSystem::Get().lastFrameStats().meshTriangles, 2);
    camera->transform()->SetPosition({3, 0, 0});
    RenderFrame();
    EXPECT_EQ(RenderSystem::Get().lastFrameStats().meshTriangles, 4);  // and its side
    // A map camera looking straight down sees the top only; the sides are edge on.
    camera->orthographic = true;
    camera->transform()->SetPosition({0, 20, 5});
    camera->transform()->SetEulerAngles({90, 0, 0});
    RenderFrame();
    EXPECT_EQ(RenderSystem::Get().lastFrameStats().meshTriangles, 2);
}

// A sphere far away is drawn with fewer sides than one near the camera.
TEST_F(CullingTest, ASphereSeenSmallIsDrawnWithFewerTriangles) {
    CreateCamera(Color::black());
    MeshRenderer* ball = MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, "Ball");
    auto trianglesAt = [&](float distance) {
        ball->transform()->SetPosition({0, 0, distance});
        RenderFrame();
        return RenderSystem::Get().lastFrameStats().meshTriangles;
    };
    int full = static_cast<int>(Mesh::Primitive(PrimitiveType::Sphere)->indices().size() / 3);
    EXPECT_EQ(trianglesAt(2), full);
    EXPECT_LT(trianglesAt(40), full);
}

}  // namespace
}  // namespace satchel
