// Finding the player by sight and by touch, and what a catch does.

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "tests/src/monsters/MonsterFixture.h"

namespace satchel {
namespace {

using testing::MonsterFixture;

// One placement of the player relative to a monster at the origin, with the layers its sight ray
// may hit and whether an attack should follow.
struct SightCase {
    const char* name;
    float distance;
    float degreesOffFacing;
    unsigned mask;
    bool seen;
};

// GoogleTest finds this overload by its name and prints the case's name in failure messages
// instead of the bytes of the struct.
void PrintTo(const SightCase& c, std::ostream* out) {
    *out << c.name;
}

class MonsterSightTest : public MonsterFixture, public ::testing::WithParamInterface<SightCase> {};

// The cone is ±60 degrees and 5 units deep; the default mask lets the ray hit nothing.
TEST_P(MonsterSightTest, AttacksWhatItSeesAfterTheGraceOncePerSecond) {
    const SightCase& c = GetParam();
    float angle = c.degreesOffFacing * 3.14159265f / 180.0f;
    // Turns distance and angle into a position with +z as straight ahead: 4 units at 50 degrees
    // gives about x = 3.06, z = 2.57.
    PlacePlayer({c.distance * std::sin(angle), 0, c.distance * std::cos(angle)});
    SpawnMonster({0, 0, 0})->detectionLayerMask = c.mask;
    runner.Step();
    float start = monster->creationTime;
    runner.RunUntil([&] { return Hits() > 0; }, 3.5f);
    if (!c.seen) {
        // Runs on well past the 3 second grace, so a hit that is merely late would still be
        // caught.
        runner.RunFor(2.0f);
        EXPECT_EQ(Hits(), 0);
        return;
    }
    ASSERT_EQ(Hits(), 1);
    EXPECT_GE(Time::time - start, 3.0f);
    // The hit should land on the first frame at or after 3 seconds; half a frame more absorbs
    // rounding in the summed frame times.
    EXPECT_LT(Time::time - start, 3.0f + 1.5f * runner.frameSeconds());
    EXPECT_TRUE(Log::Contains("has spotted the player via vision!"));
    runner.RunFor(2.05f);
    // With one hit a second, 2.05 seconds add two to the first, and the extra 0.05 keeps the last
    // one off the edge of the window.
    EXPECT_EQ(Hits(), 3);
}

// The names become part of the test names, where GoogleTest accepts no dots or spaces, hence
// 5Point5.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonsterSightTest,
    ::testing::Values(
        SightCase{"InViewAt4And50Degrees", 4.0f, 50.0f, MonsterFixture::kPlayerMask, true},
        SightCase{"OutsideTheConeAt61Degrees", 4.0f, 61.0f, MonsterFixture::kPlayerMask, false},
        SightCase{"TooFarAt5Point5", 5.5f, 0.0f, MonsterFixture::kPlayerMask, false},
        SightCase{"DefaultEmptyMaskSeesNothing", 4.0f, 0.0f, 0u, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Touch counts on entry, not while the player stays inside. The first entry, after one second, is
// noticed but falls within the 3 second grace, so it does no harm then or later.
TEST_F(MonsterFixture, TouchHurtsOnlyAfterTheGraceOncePerEntry) {
    PlacePlayer({0, 0, 3});
    SpawnMonster({0, 0, 0})->detectionLayerMask = 0;
    runner.RunFor(1.0f);
    PlacePlayer({0, 0, 0});
    runner.RunFor(1.0f);
    EXPECT_TRUE(Log::Contains("has spotted the player via trigger!"));
    EXPECT_EQ(Hits(), 0);

    runner.RunFor(1.5f);  // standing inside past the grace: no new entry, no hit
    EXPECT_EQ(Hits(), 0);
    // Leaving and coming back makes a new entry. Each round takes 1.2 seconds, longer than the one
    // second between hits, so every entry scores once.
    for (int entry = 1; entry <= 2; ++entry) {
        PlacePlayer({0, 0, 3});
        runner.RunFor(0.6f);
        PlacePlayer({0, 0, 0});
        runner.RunFor(0.6f);
        EXPECT_EQ(Hits(), entry);
    }
}

// The player is in view and the grace is long over after 5 seconds, so the open conversation alone
// holds the hits back. When it ends, the attack comes within half a second.
TEST_F(MonsterFixture, APlayerHeldInAConversationIsNotHitUntilItEnds) {
    PlacePlayer({0, 0, 4});
    SpawnMonster({0, 0, 0})->detectionLayerMask = MonsterFixture::kPlayerMask;
    hook->talking = true;
    runner.RunFor(5.0f);
    EXPECT_EQ(Hits(), 0);
    hook->talking = false;
    runner.RunFor(0.5f);
    EXPECT_EQ(Hits(), 1);
}

TEST_F(MonsterFixture, ChatCatchFreezesMidStepAndTalksOnce) {
    // A straight corridor the wanderer walks up; the player waits beyond its sight at first.
    Build({"#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#M#"});
    // Sight reaches 5 units, so the player at z = 6.5 comes into view when the monster is near z =
    // 1.5, halfway between two cells.
    PlacePlayer({1, 0, 6.5f});
    SpawnWanderer(/*walkToEnd=*/true);
    monster->interactionMode = InteractionMode::StopAndChat;
    monster->inkJSON = std::make_shared<const StoryAsset>(StoryAsset{"lost_miner", "{}"});
    ASSERT_TRUE(runner.RunUntil([&] { return hook->opened > 0; }));
    Vec3 stoppedAt = monster->transform()->position();
    EXPECT_GT(stoppedAt.z, 1.0f);
    EXPECT_LT(stoppedAt.z, 1.99f);  // between cells
    // Compares shared pointers, so the hook must have received the very same story asset, not an
    // equal copy.
    EXPECT_EQ(hook->lastStory, monster->inkJSON);
    EXPECT_TRUE(Log::Contains("Triggering dialogue for player: lost_miner"));

    // Takes the player out of sight range and then back into it. A second sighting must neither
    // reopen the dialogue nor set the monster moving.
    PlacePlayer({1, 0, 8});
    runner.RunFor(1.0f);
    PlacePlayer({1, 0, 3});
    runner.RunFor(3.0f);
    EXPECT_EQ(hook->opened, 1);
    EXPECT_EQ(monster->transform()->position(), stoppedAt);
    // The ray below runs from z = 3 to z = 1.2, across the place where the monster stopped.
    EXPECT_EQ(Hits(), 0);
    // Frozen in the corridor for good, it no longer stands in the way.
    EXPECT_FALSE(Physics::Raycast({1, 0.1f, 3}, Vec3::back(), 1.8f));
}

TEST_F(MonsterFixture, ChatCatchWithoutAStoryStaysFrozenAndSaysWhy) {
    PlacePlayer({0, 0, 2});
    SpawnMonster({0, 0, 0})->interactionMode = InteractionMode::StopAndChat;
    // Shorter than the 3 second attack grace, so the catch and its error message must not wait for
    // that grace to pass.
    runner.RunFor(2.5f);
    EXPECT_TRUE(monster->isPlayerDetected);
    EXPECT_EQ(hook->opened, 0);
    EXPECT_TRUE(Log::Contains("没有设置对话故事", LogLevel::Error));
}

}  // namespace
}  // namespace satchel
