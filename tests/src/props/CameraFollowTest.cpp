/*
 * Steps a headless engine frame by frame to pin how a following camera closes on its target, and
 * how minimap icons hold the heading of the object named MiNiMapCamera. The camera cases share a
 * fixture that wires a target to a follower and spends one frame, so their bodies start with the
 * offset already taken. The icon cases build their own small scenes, and they reset the engine
 * first because objects are created without naming a world.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/props/CameraFollow.h"
#include "src/props/MinimapIconBillboard.h"

namespace satchel {
namespace {

class CameraFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        target = GameObject::Create("Car")->transform();
        follow = GameObject::Create("Camera")->AddComponent<CameraFollow>();
        // The target still stands at the origin, so this position is also the offset (0, 0, -10)
        // that the first frame must record.
        follow->transform()->SetPosition({0, 0, -10});
        follow->target = target;
        runner.Step();  // takes the offset the scene was built with
    }
    Transform* target = nullptr;
    CameraFollow* follow = nullptr;
    HeadlessRunner runner;
};

TEST_F(CameraFollowTest, TheCameraClosesAnEighthOfTheRemainingGapEachFrameAndLooksAtItsTarget) {
    EXPECT_EQ(follow->offset, (Vec3{0, 0, -10}));
    // The resting place becomes 8 - 10 = -2, which is 8 units ahead of the camera at -10. One
    // frame leaves a gap of 7 and z = -9; the next leaves 6.125 and z = -8.125.
    target->SetPosition({0, 0, 8});
    float gap = 8.0f;
    for (int frame = 0; frame < 5; ++frame) {
        runner.Step();
        gap *= 1.0f - 0.125f;
        EXPECT_NEAR(follow->transform()->position().z, -2.0f - gap, 1e-4f) << "frame " << frame;
    }
    // The offset has no sideways or vertical part, so looking at the target means facing straight
    // along +z.
    EXPECT_NEAR(follow->transform()->forward().z, 1.0f, 1e-5f);
}

TEST_F(CameraFollowTest, ASmoothSpeedAboveOneSnapsToTheOffsetEveryFrame) {
    follow->smoothSpeed = 2.0f;
    target->SetPosition({3, 1, 8});
    runner.Step();
    // Taken unclamped as a share of the gap, 2 would carry the camera past its place to (6, 2, 6).
    // The exact comparison demands (3, 1, 8) + (0, 0, -10) in a single frame.
    EXPECT_EQ(follow->transform()->position(), (Vec3{3, 1, -2}));
}

TEST(MinimapIconBillboardTest, AnIconTakesTheMinimapCamerasHeadingAndKeepsItsOwnTilt) {
    ResetEngineState();
    auto* camera = GameObject::Create("MiNiMapCamera")->transform();
    camera->SetEulerAngles({90, 135, 0});
    camera->gameObject()->SetActive(false);  // as at home, where the minimap is off
    auto* chest = GameObject::Create("Chest")->transform();
    chest->SetEulerAngles({0, 270, 0});
    auto* icon = GameObject::Create("MinimapIcon", chest)->AddComponent<MinimapIconBillboard>();
    // Merely inheriting from the chest would leave a heading of 270. The icon must reach the
    // camera's 135 while keeping this tilt of 20, not the camera's 90.
    icon->transform()->SetLocalEulerAngles({20, 0, 0});
    HeadlessRunner().Step();
    Vec3 turned = icon->transform()->eulerAngles();
    EXPECT_NEAR(turned.x, 20.0f, 1e-3f);
    EXPECT_NEAR(turned.y, 135.0f, 1e-3f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-3f);
}

// An icon skips its turn while nothing moved; a turning camera or a turning parent must
// still bring it back to the camera's heading.
TEST(MinimapIconBillboardTest, AnIconFollowsTheCameraAndItsParentTurningLater) {
    ResetEngineState();
    auto* camera = GameObject::Create("MiNiMapCamera")->transform();
    camera->SetEulerAngles({90, 135, 0});
    auto* chest = GameObject::Create("Chest")->transform();
    auto* icon = GameObject::Create("MinimapIcon", chest)->AddComponent<MinimapIconBillboard>();
    HeadlessRunner runner;
    runner.Step(2);
    camera->SetEulerAngles({90, 30, 0});
    runner.Step();
    EXPECT_NEAR(icon->transform()->eulerAngles().y, 30.0f, 1e-3f) << "after the camera turned";
    // The parent carries its child round, so an icon at heading 30 would end at 230. The camera
    // stands still here, so watching the camera alone is not enough to catch this.
    chest->SetEulerAngles({0, 200, 0});
    runner.Step();
    EXPECT_NEAR(icon->transform()->eulerAngles().y, 30.0f, 1e-3f) << "after the parent turned";
}

// The camera's turner keeps the icons turned without visiting them itself: one switched off
// while its parent turned, and one made later, both end on the camera's heading.
TEST(MinimapIconBillboardTest, AnIconSwitchedBackOnOrMadeLaterTakesTheHeadingToo) {
    ResetEngineState();
    auto* camera = GameObject::Create("MiNiMapCamera")->transform();
    camera->SetEulerAngles({90, 60, 0});
    auto* chest = GameObject::Create("Chest")->transform();
    auto* icon = GameObject::Create("MinimapIcon", chest)->AddComponent<MinimapIconBillboard>();
    HeadlessRunner runner;
    runner.Step(2);
    icon->gameObject()->SetActive(false);
    // The hidden icon is carried from 60 to 160, so it comes back with a stale heading although
    // the camera never moved.
    chest->SetEulerAngles({0, 100, 0});
    runner.Step();
    icon->gameObject()->SetActive(true);
    auto* later = GameObject::Create("LaterIcon")->AddComponent<MinimapIconBillboard>();
    later->transform()->SetEulerAngles({0, 10, 0});
    runner.Step(2);
    EXPECT_NEAR(icon->transform()->eulerAngles().y, 60.0f, 1e-3f) << "switched back on";
    EXPECT_NEAR(later->transform()->eulerAngles().y, 60.0f, 1e-3f) << "made later";
}

TEST(MinimapIconBillboardTest, WithoutTheMinimapCameraEachIconSaysSoOnceAndNeverTurns) {
    ResetEngineState();
    std::vector<MinimapIconBillboard*> icons;
    for (const char* name : {"ChestIcon", "ExitIcon"}) {
        icons.push_back(GameObject::Create(name)->AddComponent<MinimapIconBillboard>());
        icons.back()->transform()->SetEulerAngles({0, 45, 0});
    }
    HeadlessRunner().Step(10);
    // Two icons over ten frames must give 2: a message each frame would give 20, and one shared
    // between the icons would give 1.
    EXPECT_EQ(Log::Count("MinimapIconBillboard: 找不到名为 'MiniMapCamera' 的摄像机!"), 2);
    for (MinimapIconBillboard* icon : icons)
        EXPECT_NEAR(icon->transform()->eulerAngles().y, 45.0f, 1e-3f);
}

}  // namespace
}  // namespace satchel
