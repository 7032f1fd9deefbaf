// Camera maths: screen points, the main camera and draw order.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"

namespace satchel {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }

    static Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
        GameObject* object = GameObject::Create(name);
        // The tag belongs to the object, and is set before the camera is added to it.
        object->tag = tag;
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldPointsLandOnTheVirtualScreen) {
    Camera* camera = MakeCamera("View");
    camera->transform()->SetPosition({0, 1, -10});
    HeadlessRunner().Step();

    // The virtual screen is 1920 × 1080 with y counted upwards, so its middle is (960, 540). The z
    // of a screen point is its distance in front of the camera, here 10.
    Vec3 centre = camera->WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(centre.x, 960, 1e-2f);
    EXPECT_NEAR(centre.y, 540, 1e-2f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    // Half the vertical field of view up is the top edge.
    float top = 10 * std::tan(30 * 3.14159265f / 180);
    // 10 × tan 30° = 5.774 above the line of sight, which is half of a 60° vertical field of view.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 1 + top, 0}).y, 1080, 0.1f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 1, 0}).x, 960);
}

TEST_F(CameraTest, AViewportCameraMapsIntoItsRectangle) {
    Camera* minimap = MakeCamera("MiNiMapCamera");
    // Fractions of the screen: x from 0.75 to 1 and y from 0.7 to 1. The middle is at 0.875 and
    // 0.85, which is the point (1680, 918).
    minimap->rect = {0.75f, 0.7f, 0.25f, 0.3f};
    minimap->orthographic = true;
    // Half the height of the view in world units, so a point 5 from the centre lands on the edge
    // of the rectangle.
    minimap->orthographicSize = 5;
    minimap->transform()->SetPosition({0, 20, 0});
    minimap->transform()->SetEulerAngles({90, 0, 0});
    HeadlessRunner().Step();

    Vec3 below = minimap->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(below.x, 1920 * 0.875f, 0.1f);
    EXPECT_NEAR(below.y, 1080 * 0.85f, 0.1f);
    EXPECT_NEAR(below.z, 20, 1e-3f);
    // Looking down, world +z is the top of the map.
    EXPECT_NEAR(minimap->WorldToScreenPoint({0, 0, 5}).y, 1080, 0.1f);
}

TEST_F(CameraTest, AScreenAreaKeepsItsSizeAndCornerOnEveryShapeInsideTheSafeArea) {
    Camera* minimap = MakeCamera("MiNiMapCamera");
    // Anchored to the top-right corner, moved 20 left and 30 down, and 360 units square.
    minimap->screenArea = ScreenArea{{1, 1}, {-20, -30}, {360, 360}};
    struct Case {
        Vec2 pixels;
        ScreenInsets insets;
        Vec2 topRight;  // where the area's top-right corner lands, in units
    };
    // The screen stays 1080 units high and its width follows the pixel shape: 1024 × 768 gives
    // 1440 units, so the corner is at 1440 - 20 = 1420. In the last case the insets take 100 off
    // the right and 40 off the top: 2400 - 100 - 20 = 2280 and 1080 - 40 - 30 = 1010.
    const Case cases[] = {
        {{1280, 720}, {}, {1900, 1050}},
        {{2400, 1080}, {}, {2380, 1050}},
        {{1024, 768}, {}, {1420, 1050}},
        {{2400, 1080}, {0, 100, 40, 0}, {2280, 1010}},  // kept off a notch on the right
    };
    for (const Case& c : cases) {
        Screen::SetPixelSize(c.pixels);
        // Set in every round, since the screen is shared and would otherwise keep the insets of
        // the case before.
        Screen::SetSafeAreaInsets(c.insets);
        Rect area = minimap->viewportRect();
        Vec2 screen = Screen::size();
        // The viewport is in fractions of the screen, so it is multiplied by the screen size to
        // get units.
        EXPECT_NEAR(area.max().x * screen.x, c.topRight.x, 1e-2f) << c.pixels.x;
        EXPECT_NEAR(area.max().y * screen.y, c.topRight.y, 1e-2f) << c.pixels.x;
        EXPECT_NEAR(area.width * screen.x, 360, 1e-2f);
        // Together with the width of 360, an aspect of 1 fixes the height as well.
        EXPECT_NEAR(minimap->aspect(), 1.0f, 1e-4f);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    MakeCamera("Other");
    Camera* first = MakeCamera("First", "MainCamera");
    Camera* second = MakeCamera("Second", "MainCamera");
    HeadlessRunner().Step();
    EXPECT_EQ(Camera::main(), first);
    // No step runs between these changes and the checks, so the main camera must follow them at
    // once, down to null when no tagged camera is left enabled.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CamerasDrawByDepthThenInTheOrderTheyWereEnabled) {
    Camera* overlay = MakeCamera("Overlay");
    overlay->depth = 2;
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    HeadlessRunner().Step();
    // Switching A off and on puts it behind B among cameras of equal depth. Overlay was made first
    // but draws last because of its greater depth.
    a->SetEnabled(false);
    a->SetEnabled(true);
    std::vector<Camera*> expected = {b, a, overlay};
    EXPECT_EQ(RenderScene::Get().CamerasInDrawOrder(), expected);
}

}  // namespace
}  // namespace satchel
