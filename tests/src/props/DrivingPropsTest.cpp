/*
 * Runs driving scenery at a steady frame rate and checks the motion it adds up over time: road
 * tiles that wrap round, a second car that wanders in a box, track strips that slide with wheel
 * rotation, and a trail that drifts back with the road. Each case builds its scene after a reset,
 * steps the runner, and reads component fields or transforms directly. Expected values are worked
 * out from speed times frame time, so frame counts and seconds are interchangeable through kFrame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "src/props/AutoTireManager.h"
#include "src/props/GroundScroller.h"
#include "src/props/MovingGroundTireMarks.h"
#include "src/props/WingmanCarController.h"

namespace satchel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(GroundScrollerTest, ATileOfScaleTwoJumpsFortyForwardOnceItIsMoreThanItsLengthBehind) {
    ResetEngineState();
    auto* tile = GameObject::Create("Road")->AddComponent<GroundScroller>();
    tile->transform()->SetLocalScale({1, 1, 2});
    tile->transform()->SetPosition({0, 0, -19.2f});
    tile->scrollSpeed = 30.0f;  // half a unit a frame
    HeadlessRunner runner;
    runner.Step();
    EXPECT_FLOAT_EQ(tile->groundLength, 20.0f);
    EXPECT_NEAR(tile->transform()->position().z, -19.7f, 1e-4f);  // not below yet: stays
    runner.Step();
    // The first frame ends at -19.7, still within the length of 20. The second reaches -20.2 and
    // jumps by twice the length in the same frame, to 19.8; the overshoot of 0.2 is kept, so no
    // gap opens between tiles.
    EXPECT_NEAR(tile->transform()->position().z, -20.2f + 40.0f, 1e-4f);
}

TEST(WingmanCarControllerTest, TheSecondCarKeepsToItsBoxAndWaitsOneToFourSecondsBetweenMoves) {
    ResetEngineState();
    // A fixed seed makes the wandering, and so the list of waits, the same on each run.
    Random::InitState(7);
    auto* car = GameObject::Create("Wingman")->AddComponent<WingmanCarController>();
    HeadlessRunner runner;
    Vec3 last = car->baseOffset;
    int stillFrames = 0;
    std::vector<float> waits;
    bool moved = false;
    // Ninety seconds of frames, enough to gather the eight or more waits required below.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        runner.Step();
        Vec3 at = car->transform()->localPosition();
        Vec3 fromMiddle = at - car->baseOffset;
        ASSERT_LE(std::fabs(fromMiddle.x), 1.5f + 1e-4f);
        ASSERT_LE(std::fabs(fromMiddle.z), 7.5f + 1e-4f);
        ASSERT_FLOAT_EQ(at.y, 0.0f);
        // Exact equality is intended: a resting car keeps the very same position, so the smallest
        // change counts as moving.
        if (at == last) {
            ++stillFrames;
        } else {
            // The rest before the first move is left out because it may not be a full wait, and a
            // single still frame is not taken for one. A run of 90 still frames is recorded as 1.5
            // s.
            if (moved && stillFrames > 1) waits.push_back(stillFrames * kFrame);
            moved = true;
            stillFrames = 0;
        }
        last = at;
    }
    // Without a minimum count, the range checks below would pass on an empty list.
    ASSERT_GE(waits.size(), 8u);
    for (float wait : waits) {
        // Two frames of slack cover the rounding to whole frames at either end of a wait.
        EXPECT_GE(wait, 1.0f - 2 * kFrame);
        EXPECT_LE(wait, 4.0f + 2 * kFrame);
    }
}

struct WheelCase {
    const char* name;
    float fromDegrees;
    float toDegrees;
    float expectedTurn;  // degrees forward, as the strip should read it
};

// Supplies the test name suffixes through PrintToStringParamName, so each case name must be unique
// and made of letters, digits or underscores.
void PrintTo(const WheelCase& c, std::ostream* out) {
    *out << c.name;
}

class AutoTireManagerTest : public ::testing::TestWithParam<WheelCase> {
protected:
    void SetUp() override { ResetEngineState(); }
    Template Strip() {
        return Template("Strip", [](Transform* parent) {
            // A quad comes with a MeshRenderer, which gives the strip a material whose texture
            // offset can slide.
            return MeshRenderer::CreatePrimitive(PrimitiveType::Quad, "Strip", parent)
                ->gameObject();
        });
    }
    Transform* Wheel(float degrees) {
        auto* wheel = GameObject::Create("WheelFL")->transform();
        wheel->SetPosition({1, 0.5f, 2});
        wheel->SetLocalEulerAngles({degrees, 0, 0});
        return wheel;
    }
};

TEST_P(AutoTireManagerTest, AStripSlidesByHowFarItsWheelTurnedSinceTheLastFrame) {
    Transform* wheel = Wheel(GetParam().fromDegrees);
    auto* tracks = GameObject::Create("Tracks")->AddComponent<AutoTireManager>();
    tracks->trackTemplate = Strip();
    tracks->allWheels = {wheel};
    HeadlessRunner runner(kFrame);
    runner.Step();
    ASSERT_EQ(tracks->binders.size(), 1u);
    // The strip is looked up under the manager as "Track_" plus the wheel's name, so this string
    // must change together with the name given in Wheel().
    Transform* strip = tracks->transform()->Find("Track_WheelFL");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->position(), (Vec3{1, 0.5f - 0.58f, 2}));
    Material& material = *tracks->binders[0].trackMat;
    // The first frame has no earlier angle to compare with, so a wheel that starts at 359 must not
    // slide its strip.
    EXPECT_EQ(material.mainTextureOffset, (Vec2{0, 0}));
    wheel->SetLocalEulerAngles({GetParam().toDegrees, 0, 0});
    runner.Step();
    // For the 20 degree case this is -20 * 0.5 / 60, about -0.1667; a backward turn flips the
    // sign.
    float expected = -GetParam().expectedTurn * 0.5f * kFrame;  // direction (−1, 0)
    EXPECT_NEAR(material.mainTextureOffset.x, expected, 1e-6f);
    EXPECT_EQ(material.mainTextureOffset.y, 0.0f);
    runner.Step();  // the wheel rests now
    // The offset accumulates turns rather than following the angle, so a resting wheel must leave
    // it exactly as it was.
    EXPECT_NEAR(material.mainTextureOffset.x, expected, 1e-6f);
}

// Going from 359 to 1 must read as 2 degrees, not -358. Going from 80 to 100 crosses the vertical,
// where a pitch of 100 can read back as 80 with the other two axes flipped, so comparing raw x
// angles could miss the turn.
INSTANTIATE_TEST_SUITE_P(Cases, AutoTireManagerTest,
                         ::testing::Values(WheelCase{"Forward", 10, 30, 20},
                                           WheelCase{"Backward", 30, 10, -20},
                                           WheelCase{"Still", 45, 45, 0},
                                           WheelCase{"PastFullCircle", 359, 1, 2},
                                           WheelCase{"BackPastZero", 1, 359, -2},
                                           WheelCase{"PastTheVertical", 80, 100, 20}),
                         ::testing::PrintToStringParamName());

TEST(AutoTireManagerSetupTest, WithoutATrackTemplateItSaysSoAndLaysNothing) {
    ResetEngineState();
    auto* tracks = GameObject::Create("Tracks")->AddComponent<AutoTireManager>();
    tracks->allWheels = {GameObject::Create("Wheel")->transform()};
    HeadlessRunner().Step(2);
    EXPECT_TRUE(Log::Contains("哥们，你忘了把痕迹模板(Track Template)拖进来了！", LogLevel::Error));
    EXPECT_TRUE(tracks->binders.empty());
    EXPECT_EQ(tracks->transform()->childCount(), 0);
}

TEST(MovingGroundTireMarksTest, WithTheDefaultsATrailHoldsTheLastTwoSecondsSlidingBackWithTheRoad) {
    ResetEngineState();
    auto* road = GameObject::Create("Road")->AddComponent<GroundScroller>();
    auto* wheel = GameObject::Create("Wheel")->transform();
    wheel->SetPosition({1.5f, 0.4f, 3.0f});
    GameObject* trail = GameObject::Create("Trail");
    auto* line = trail->AddComponent<LineRenderer>();
    auto* marks = trail->AddComponent<MovingGroundTireMarks>();
    marks->wheelTransform = wheel;
    marks->groundScroller = road;
    marks->trackHeight = 0.0f;
    HeadlessRunner runner(kFrame);
    // Five seconds is well beyond the two that a trail lasts, so points have already been dropped
    // and the length is steady.
    runner.Step(60 * 5);
    // One point a frame for two seconds (the newest at the wheel), each older one a frame's
    // slide of the road further back.
    ASSERT_NEAR(static_cast<float>(marks->points.size()), 2.0f / kFrame, 1.5f);
    EXPECT_EQ(line->positions(), marks->points);
    // The newest point has not slid yet; it lies under the wheel at 0.02 above the track height of
    // 0, not at the wheel's own 0.4.
    EXPECT_EQ(marks->points.back(), (Vec3{1.5f, 0.02f, 3.0f}));
    float oldest = marks->points.front().z;
    // Two seconds at a road speed of 20 put the oldest point 40 behind the wheel, near z = -37,
    // give or take one and a half frames of travel.
    EXPECT_NEAR(oldest, 3.0f - 20.0f * 2.0f, 20.0f * kFrame * 1.5f);
    EXPECT_LE(Time::time - marks->pointTimes.front(), 2.0f + 1e-4f);
}

}  // namespace
}  // namespace satchel
