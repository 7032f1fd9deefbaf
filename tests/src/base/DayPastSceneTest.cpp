/*
 * Plays the calendar scene between two days and checks where the marker and camera stand and when
 * the scene hands over to the next one. Build registers a recipe for the scene, and Play sets the
 * static transition data and loads it, so Build has to come first. The member pointers are filled
 * only when the recipe runs, which is why tests touch them after Play.
 */
#include <ostream>

#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "src/base/DayPastSceneController.h"
#include "src/base/DayTransitionData.h"
#include "tests/src/base/BaseFixture.h"

namespace satchel {
namespace {

void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

/// A calendar with its first cell at (10, 5, 0), turned to face -z, a marker, a camera and
/// a March anchor.
class DayPastSceneTest : public BaseFixture {
protected:
    // The recipe runs later, during the load, so withMarch is captured by value.
    void Build(bool withMarch = true) {
        SceneManager::Register("DayPastScene", [this, withMarch] {
            GameObject* origin = GameObject::Create("Origin");
            origin->transform()->SetPosition({10, 5, 0});
            origin->transform()->SetRotation(Quat::Euler({0, 180, 0}));
            GameObject* march = GameObject::Create("March");
            march->transform()->SetPosition({-3, 0, 0});
            camera = GameObject::Create("Camera")->AddComponent<Camera>();
            marker = GameObject::Create("Marker");
            calendar = GameObject::Create("Calendar")->AddComponent<DayPastSceneController>();
            calendar->gridOriginAnchor = origin->transform();
            if (withMarch) calendar->nextMonthAnchor = march->transform();
            calendar->dayMarker = marker;
            calendar->mainCamera = camera;
        });
    }
    void Play(int from, int to) {
        // Set before the load, so that the controller finds the days and the return scene when it
        // starts.
        DayTransitionData::DayFrom = from;
        DayTransitionData::DayTo = to;
        DayTransitionData::SceneToReturnTo = "MapA";
        SceneManager::LoadScene("DayPastScene");
        runner.Step(2);
    }
    Vec3 Cell(int day) const { return calendar->CalculateProceduralPose(day).position; }

    DayPastSceneController* calendar = nullptr;
    GameObject* marker = nullptr;
    Camera* camera = nullptr;
};

TEST_F(DayPastSceneTest, DaysFillTheGridRowByRowAlongTheAnchorsAxes) {
    Build();
    Play(1, 2);
    ExpectNear(Cell(1), {10, 5, 0});
    ExpectNear(Cell(2), {9, 5, 0});  // the anchor's right is world -x
    // Seven days make a row, counted from zero: day 7 is column 6, at x = 10 - 6 = 4, and day 8
    // wraps to column 0 one row down. Day 29 is 28 cells on, so row 4, at y = 5 - 4 = 1.
    ExpectNear(Cell(7), {4, 5, 0});
    ExpectNear(Cell(8), {10, 4, 0});
    ExpectNear(Cell(29), {10, 1, 0});
    // A start column shifts every day: day 5 is now 4 + 3 = 7 cells on and wraps to the second
    // row.
    calendar->day1StartColumn = 3;
    ExpectNear(Cell(1), {7, 5, 0});
    ExpectNear(Cell(5), {10, 4, 0});
}

TEST_F(DayPastSceneTest, TheMarkerAndCameraGlideToTheNewDayAndTheSceneReturns) {
    Build();
    Play(7, 8);
    ExpectNear(marker->transform()->position(), Cell(7));
    ExpectNear(camera->transform()->position(), Cell(7) + Vec3{0, 1, 5});
    EXPECT_TRUE(marker->activeSelf());
    // Long enough for the glide to finish; the return must then follow within 0.6 seconds.
    runner.RunFor(2.6f);
    ExpectNear(marker->transform()->position(), Cell(8));
    ExpectNear(camera->transform()->position(), Cell(8) + Vec3{0, 1, 5});
    ASSERT_TRUE(
        runner.RunUntil([] { return SceneManager::GetActiveScene().name == "MapA"; }, 0.6f));
}

TEST_F(DayPastSceneTest, DaysAfterFebruaryStandOnTheMarchAnchor) {
    Build();
    Play(29, 30);
    EXPECT_TRUE(Log::Contains(
        "有限模式：Day 30 已超出二月最后一天 (29)，切换到 'nextMonthAnchor' (三月)。"));
    runner.RunFor(2.6f);
    ExpectNear(marker->transform()->position(), {-3, 0, 0});
}

TEST_F(DayPastSceneTest, WithoutAMarchAnchorTheLastDaysReturnAtOnce) {
    // Neither day is past 29, yet the missing anchor is still reported and the scene returns
    // without a glide.
    Build(false);
    Play(28, 29);
    EXPECT_TRUE(Log::Contains(
        "[DayPastScene] 'Next Month Anchor' (三月锚点) 未设置! 无法在有限模式下跳转到下一个月。",
        LogLevel::Error));
    runner.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MapA");
}

}  // namespace
}  // namespace satchel
