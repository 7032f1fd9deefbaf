// Frames drawn offscreen and read back: meshes, materials, cameras and lines.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/OffscreenRenderTest.h"

namespace satchel {
namespace {

// Small scenes are built from primitives, cameras and lines, drawn through RenderFrame and judged
// by a few pixels. The fixed coordinates assume a frame of 1920 by 1080 with y growing upwards, so
// (960, 540) is the centre. Shapes are mostly unlit, which makes the expected pixel the material's
// colour, and this background differs from all the shape colours so that a missing shape shows.
// Tests that draw several scenes in a loop reset the engine before each one.
constexpr Color kBackground{0.1f, 0.1f, 0.3f, 1.0f};

// Unlit shading keeps light out of the result, so a pixel can be compared directly with `color`.
// The renderer is returned so that a test can go on to change its scale, layer or texture before
// drawing.
MeshRenderer* UnlitPrimitive(PrimitiveType type, Color color, Vec3 position) {
    auto* renderer = MeshRenderer::CreatePrimitive(type, "Shape");
    renderer->material().color = color;
    renderer->material().shading = Shading::Unlit;
    renderer->transform()->SetPosition(position);
    return renderer;
}

using SceneRenderingTest = OffscreenRenderTest;

TEST_F(SceneRenderingTest, ACubeInFrontOfTheCameraColoursTheCentre) {
    CreateCamera(kBackground);
    UnlitPrimitive(PrimitiveType::Cube, Color::red(), {0, 0, 3});
    PixelBuffer frame = RenderFrame();
    // Stops here if the frame has another width, since the coordinates below would then point at
    // other parts of the picture.
    ASSERT_EQ(frame.width(), kWidth);
    EXPECT_TRUE(PixelNear(PixelAt(frame, 960, 540), ToPixel(Color::red())));
    EXPECT_TRUE(PixelNear(PixelAt(frame, 40, 40), ToPixel(kBackground)));
}

TEST_F(SceneRenderingTest, ShapesShowTheirOutsideAndHideTheirInside) {
    // Back faces are culled: from outside a shape covers the view, from inside it vanishes.
    const Vec3 directions[] = {{0, 0, 1},  {0, 0, -1},    {1, 0, 0},
                               {-1, 0, 0}, {0, 1, 0.01f}, {0, -1, 0.01f}};
    for (PrimitiveType type :
         {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder}) {
        // The two vertical directions carry a z of 0.01 so that the view never runs exactly along
        // the vertical axis, where looking at a point leaves the camera's roll undefined.
        for (Vec3 direction : directions) {
            for (bool inside : {false, true}) {
                // Three shapes, six directions and two sides make 36 scenes; without the reset,
                // shapes and cameras of earlier passes would still be in the picture.
                ResetEngineState();
                Camera* camera = CreateCamera(kBackground);
                MeshRenderer* shape = UnlitPrimitive(type, Color::green(), Vec3::zero());
                if (inside) {
                    // The camera only turns here and stays where CreateCamera put it. Scaling by
                    // ten moves the walls well away from it, so an empty view comes from culling
                    // and not from a wall too close to be drawn.
                    shape->transform()->SetLocalScale({10, 10, 10});
                    camera->transform()->LookAt(direction);
                } else {
                    camera->transform()->SetPosition(direction * 3.0f);
                    camera->transform()->LookAt(Vec3::zero());
                }
                Rgba8 expected = ToPixel(inside ? kBackground : Color::green());
                EXPECT_TRUE(PixelNear(PixelAt(RenderFrame(), 960, 540), expected))
                    << "shape " << static_cast<int>(type) << (inside ? " inside" : " outside")
                    << " along " << direction.x << ", " << direction.y << ", " << direction.z;
            }
        }
    }
}

TEST_F(SceneRenderingTest, ObjectsOffTheCullingMaskAreNotDrawn) {
    Camera* camera = CreateCamera(kBackground);
    // Bit n of the mask stands for layer n, so this mask draws all layers but 9, the one the cube
    // is put on.
    camera->cullingMask = ~(1u << 9);
    MeshRenderer* cube = UnlitPrimitive(PrimitiveType::Cube, Color::red(), {0, 0, 3});
    cube->gameObject()->layer = 9;
    EXPECT_TRUE(PixelNear(PixelAt(RenderFrame(), 960, 540), ToPixel(kBackground)));
}

TEST_F(SceneRenderingTest, TheMinimapCameraDrawsOnlyInItsCorner) {
    // The main camera sees layer 0 alone and the ground lies on layer 8, so green in the frame can
    // come only from the minimap.
    CreateCamera(kBackground)->cullingMask = 1u << 0;
    auto* minimap = GameObject::Create("MiNiMapCamera")->AddComponent<Camera>();
    minimap->orthographic = true;
    minimap->orthographicSize = 4;
    minimap->depth = 1;
    // The rect holds fractions of the frame as x, y, width and height: x from 1440 to 1920 and y
    // from 756 to 1080, the upper right corner.
    minimap->rect = {0.75f, 0.7f, 0.25f, 0.3f};
    minimap->cullingMask = 1u << 8;
    minimap->backgroundColor = Color::black();
    minimap->transform()->SetPosition({0, 10, 0});
    // Turned 90 degrees about x, the camera looks straight down from a height of 10 onto the
    // ground.
    minimap->transform()->SetEulerAngles({90, 0, 0});
    MeshRenderer* ground = UnlitPrimitive(PrimitiveType::Plane, Color::green(), Vec3::zero());
    ground->transform()->SetLocalScale({20, 1, 20});
    ground->gameObject()->layer = 8;

    PixelBuffer frame = RenderFrame();
    // The middle of the minimap: 0.75 + 0.25 / 2 = 0.875 across and 0.7 + 0.3 / 2 = 0.85 up, which
    // is pixel (1680, 918).
    Vec2 corner{1920 * 0.875f, 1080 * 0.85f};
    EXPECT_TRUE(PixelNear(PixelAt(frame, corner.x, corner.y), ToPixel(Color::green())));
    // These points lie at the centre, just left of the minimap, just below it and in the lower
    // right corner. The last would turn green if the rect were measured from the top.
    for (Vec2 outside : {Vec2{960, 540}, Vec2{1400, 900}, Vec2{1700, 700}, Vec2{1700, 100}})
        EXPECT_TRUE(PixelNear(PixelAt(frame, outside.x, outside.y), ToPixel(kBackground)))
            << outside.x << ", " << outside.y;
}

TEST_F(SceneRenderingTest, ALineRendererDrawsItsPolyline) {
    CreateCamera(kBackground);
    auto* line = GameObject::Create("Trail")->AddComponent<LineRenderer>();
    line->SetPositions({{-1, 0, 4}, {0, 0, 4}, {1, 1, 4}});
    line->SetWidth(0.15f);
    line->SetColor(Color::yellow());

    PixelBuffer frame = RenderFrame();
    // The first segment runs level to the centre and the second climbs at 45 degrees, so equal
    // steps right and up from the centre stay on it.
    EXPECT_TRUE(PixelNear(PixelAt(frame, 960 - 150, 540), ToPixel(Color::yellow())));
    EXPECT_TRUE(PixelNear(PixelAt(frame, 960 + 150, 540 + 150), ToPixel(Color::yellow())));
    // One point lies above the level segment. The other would be yellow if the line ran on level
    // instead of bending at its middle point.
    EXPECT_TRUE(PixelNear(PixelAt(frame, 960 - 150, 540 + 120), ToPixel(kBackground)));
    EXPECT_TRUE(PixelNear(PixelAt(frame, 960 + 150, 540), ToPixel(kBackground)));
}

TEST_F(SceneRenderingTest, TextureOffsetScrollsTheTexture) {
    PixelBuffer halves(2, 1);
    halves.Set(0, 0, {255, 0, 0, 255});
    halves.Set(1, 0, {0, 0, 255, 255});
    CreateCamera(kBackground);
    MeshRenderer* quad = UnlitPrimitive(PrimitiveType::Quad, Color::white(), {0, 0, 1});
    quad->transform()->SetLocalScale({4, 4, 1});
    // Nearest filtering keeps the two texels as solid halves; smoothing would mix red and blue
    // around the middle.
    quad->material().mainTexture = std::make_shared<Texture>(halves, TextureFilter::Nearest);

    PixelBuffer before = RenderFrame();
    EXPECT_TRUE(PixelNear(PixelAt(before, 600, 540), ToPixel(Color::red())));
    EXPECT_TRUE(PixelNear(PixelAt(before, 1300, 540), ToPixel(Color::blue())));
    // Half a texture is one texel here. The left half now reads from 0.5 on, which is blue, and
    // the right half reads past 1.0 and wraps round to red.
    quad->material().mainTextureOffset = {0.5f, 0};
    PixelBuffer after = RenderFrame();
    EXPECT_TRUE(PixelNear(PixelAt(after, 600, 540), ToPixel(Color::blue())));
    EXPECT_TRUE(PixelNear(PixelAt(after, 1300, 540), ToPixel(Color::red())));
}

TEST_F(SceneRenderingTest, NewPixelsOfATextureShowOnTheNextFrame) {
    CreateCamera(kBackground);
    MeshRenderer* quad = UnlitPrimitive(PrimitiveType::Quad, Color::white(), {0, 0, 1});
    quad->transform()->SetLocalScale({4, 4, 1});
    auto texture = std::make_shared<Texture>(PixelBuffer(1, 1, Rgba8{255, 0, 0, 255}));
    quad->material().mainTexture = texture;
    EXPECT_TRUE(PixelNear(PixelAt(RenderFrame(), 960, 540), ToPixel(Color::red())));
    // The material still holds the same texture object, and the first frame has already drawn it
    // in red. Only noticing the changed contents, not a changed pointer, can turn the quad green.
    texture->SetPixels(PixelBuffer(1, 1, Rgba8{0, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(PixelAt(RenderFrame(), 960, 540), ToPixel(Color::green())));
}

TEST_F(SceneRenderingTest, ATextureDrawnFarSmallerShowsItsAverageColour) {
    // Only a full chain of smaller copies gives the blend; a missing one would draw black
    // and the picture alone would show one of its two colours. The odd side needs a chain
    // of its own sizes (40, 20, 10, 5, 2, 1).
    for (int height : {64, 40}) {
        ResetEngineState();
        // Neighbouring texels alternate, so red and blue are equally many and average to 127.5 in
        // each of the two channels, hence the 128 expected below.
        PixelBuffer checker(64, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 64; ++x)
                checker.Set(x, y, (x + y) % 2 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255});
        CreateCamera(kBackground);
        MeshRenderer* quad = UnlitPrimitive(PrimitiveType::Quad, Color::white(), {0, 0, 20});
        quad->material().mainTexture = std::make_shared<Texture>(checker);
        EXPECT_TRUE(PixelNear(PixelAt(RenderFrame(), 960, 540), Rgba8{128, 0, 128, 255}, 12))
            << "height " << height;
    }
}

TEST_F(SceneRenderingTest, SeeThroughMaterialsBlendWithWhatIsBehind) {
    CreateCamera(Color::black());
    // White at alpha 0.5 over black gives 0.5 * 255 = 127.5, about 128. Drawn as opaque it would
    // give 255.
    MeshRenderer* quad = UnlitPrimitive(PrimitiveType::Quad, {1, 1, 1, 0.5f}, {0, 0, 2});
    quad->transform()->SetLocalScale({4, 4, 1});
    EXPECT_TRUE(PixelNear(PixelAt(RenderFrame(), 960, 540), (Rgba8{128, 128, 128, 255}), 6));
}

TEST_F(SceneRenderingTest, LitFacesTurnedFromTheSunAreDarker) {
    Camera* camera = CreateCamera(kBackground);
    // From here the view drops at 45 degrees and passes through the cube's upper front edge at (0,
    // 0.5, -0.5), which therefore lands on the centre row. Row 640 is above it on the top face,
    // row 420 below it on the front face.
    camera->transform()->SetPosition({0, 3, -3});
    camera->transform()->LookAt(Vec3::zero());
    MeshRenderer* cube = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Lit");
    cube->material().color = Color::white();
    PixelBuffer frame = RenderFrame();
    Rgba8 top = PixelAt(frame, 960, 640);
    Rgba8 front = PixelAt(frame, 960, 420);
    // The cube is white, so one channel is enough to compare brightness. The margin of 20 asks for
    // a clear difference and not a rounding step.
    EXPECT_GT(top.r, front.r + 20) << "top " << int(top.r) << ", front " << int(front.r);
}

}  // namespace
}  // namespace satchel
