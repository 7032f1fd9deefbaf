/*
 * Exercises ray queries against colliders whose transforms are marked static, beside ones that
 * still move. A test makes boxes with MakeBox, wakes them, changes transforms or the grid, then
 * compares what rays report before and after. FirstAlongZ turns a hit into a string such as "Block
 * 7.500000", so collider and distance are checked in one comparison. World, Physics and Log are
 * reached through static calls and so are shared between tests, which is why the fixture resets
 * the engine before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/Boxes.h"

namespace satchel {
namespace {

using testing::BoxShape;
using testing::MakeBox;

class StaticColliderTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
    // Tests that cast rays call this after making their boxes, so the colliders are awake before
    // the first query.
    static void Wake() { World::Get().WakePending(); }
    // What a ray down the +z axis from this x sees first: name and distance.
    static std::string FirstAlongZ(float x) {
        auto hit = Physics::Raycast({x, 0, -5}, Vec3::forward(), 50.0f);
        // A unit box centred at z = 3 has its near face at 2.5, so a ray from z = -5 reports 7.5,
        // which to_string writes with six decimals.
        return hit ? hit->collider->name() + " " + std::to_string(hit->distance) : "nothing";
    }
};

TEST_F(StaticColliderTest, AStaticBlockRefusesToMoveAndRaysFindItWhereItStands) {
    BoxCollider* block = MakeBox("Block", {{0, 0, 3}});
    block->transform()->MarkStatic();
    Wake();
    std::string before = FirstAlongZ(0);
    block->transform()->SetPosition({4, 0, 3});
    // Had the turn gone through, the ray would meet the face 0.5 / cos 30° = 0.577 before the
    // centre and report about 7.423, so the comparison with the earlier string catches a turn as
    // well as a move.
    block->transform()->SetLocalEulerAngles({0, 30, 0});
    EXPECT_TRUE(Log::Contains("static", LogLevel::Warning));
    EXPECT_EQ(block->transform()->position(), (Vec3{0, 0, 3}));
    EXPECT_EQ(FirstAlongZ(0), before);
    EXPECT_EQ(FirstAlongZ(4), "nothing");
}

TEST_F(StaticColliderTest, MarkingFixesTheWholeSubtree) {
    BoxCollider* wall = MakeBox("Wall", {{0, 0, 3}});
    BoxCollider* stone = MakeBox("Stone", {{0, 1, 0}}, wall->transform());
    wall->transform()->MarkStatic();
    EXPECT_TRUE(stone->transform()->isStatic());
    // A static child is also fixed in the hierarchy: detaching it is refused and the old parent
    // stays.
    stone->transform()->SetParent(nullptr);
    EXPECT_EQ(stone->transform()->parent(), wall->transform());
}

TEST_F(StaticColliderTest, ABlockMadeStaticAfterItRegisteredIsFiledWhereItWasPlaced) {
    BoxCollider* block = MakeBox("Block", {{0, 0, 3}});
    // Waking first makes the block register while it can still move. It is not woken again after
    // MarkStatic, so marking alone must bring its entry up to date.
    Wake();
    EXPECT_NE(FirstAlongZ(0), "nothing");
    // As a level builder does: placed, scaled, then fixed.
    block->transform()->SetPosition({2, 0, 3});
    block->transform()->SetLocalScale({1, 1, 2});
    block->transform()->MarkStatic();
    EXPECT_EQ(FirstAlongZ(0), "nothing");
    // Scaled to 2 along z, the block reaches 1 either side of z = 3, so its near face is at 2 and
    // the distance is 2 + 5 = 7.
    EXPECT_EQ(FirstAlongZ(2), "Block " + std::to_string(7.0f));
}

TEST_F(StaticColliderTest, MovingBlocksAreStillFollowedBesideStaticOnes) {
    for (int x = 0; x < 20; ++x) MakeBox("Wall", {{float(x), 0, 6}})->transform()->MarkStatic();
    BoxCollider* monster = MakeBox("Monster", {{3, 0, 2}});
    Wake();
    // The near face of the monster is at z = 1.5, which gives 6.5. The wall behind it starts at
    // 5.5, which gives 10.5.
    EXPECT_EQ(FirstAlongZ(3), "Monster " + std::to_string(6.5f));
    // Nothing is stepped or woken between this move and the next ray, so the query itself has to
    // see the new position.
    monster->transform()->SetPosition({5, 0, 2});
    EXPECT_EQ(FirstAlongZ(3), "Wall " + std::to_string(10.5f));
    EXPECT_EQ(FirstAlongZ(5), "Monster " + std::to_string(6.5f));
    monster->SetEnabled(false);
    EXPECT_EQ(FirstAlongZ(5), "Wall " + std::to_string(10.5f));
}

TEST_F(StaticColliderTest, FittingTheGridToALevelKeepsEveryRayResult) {
    // Blocks on half-unit centres, as a maze of even size stands, some turned.
    for (int x = 0; x < 8; ++x) {
        for (int z = 0; z < 8; ++z) {
            // Leaves gaps along the diagonals, so that some rays pass deep into the maze instead
            // of stopping at its first row.
            if ((x + z) % 3 == 0) continue;
            // Blocks in row 5 are turned a further 20°, so x = 3, z = 5 stands at 110°. Such a
            // block reaches 0.48 × (cos 20° + sin 20°) = 0.615 from its centre, past the 0.5
            // border of its cell, and must be found from neighbouring cells too.
            BoxShape shape{{x + 0.5f, 0, z + 0.5f},
                           {0, (x % 2) * 90.0f + (z == 5) * 20.0f, 0},
                           {0.96f, 1, 0.96f}};
            MakeBox("B" + std::to_string(x) + "_" + std::to_string(z), shape)
                ->transform()
                ->MarkStatic();
        }
    }
    Wake();
    auto sweep = [] {
        std::vector<std::string> seen;
        // The origins run from x = -1 to 8.75 while the slant goes from 0.3 to -0.285, so rays
        // enter from both sides and cross cell borders at many angles.
        for (int ray = 0; ray < 40; ++ray) {
            Vec3 origin{-1.0f + ray * 0.25f, 0.1f, -2.0f};
            Vec3 direction = Vec3{0.3f - ray * 0.015f, 0, 1}.normalized();
            std::vector<std::string> all;
            for (const RaycastHit& hit : Physics::RaycastAll(origin, direction, 30.0f))
                all.push_back(hit.collider->name() + " " + std::to_string(hit.distance));
            // Sorting keeps the comparison independent of the order in which hits are returned,
            // which a different grid may change.
            std::sort(all.begin(), all.end());
            seen.insert(seen.end(), all.begin(), all.end());
            // Sorting loses which hit came first, so the nearest one is recorded separately.
            auto nearest = Physics::Raycast(origin, direction, 30.0f);
            seen.push_back(nearest ? nearest->collider->name() : "nothing");
        }
        return seen;
    };
    std::vector<std::string> before = sweep();
    // The arguments match the maze: first block centre, spacing, and blocks along x and z.
    Physics::FitGridToLevel({0.5f, 0, 0.5f}, 1.0f, {8, 8});
    EXPECT_EQ(sweep(), before);
}

TEST_F(StaticColliderTest, ALevelReleasedAtOnceLeavesNoColliderBehindAndKeepsTheRest) {
    Physics::FitGridToLevel({0, 0, 0}, 1.0f, {8, 8});
    GameObject* level = GameObject::Create("Level");
    for (int z = 1; z < 8; ++z)
        MakeBox("Block" + std::to_string(z), {{2, 0, z * 1.0f}}, level->transform());
    MakeBox("Keeper", {{5, 0, 3}});
    MakeBox("FarAway", {{40, 0, 3}});  // outside the level's cells
    Wake();
    // Asserts that the level is really there before its release. The near face of Block1 is at z =
    // 0.5, hence 5.5.
    ASSERT_EQ(FirstAlongZ(2), "Block1 5.500000");

    // The destruction has to happen between these two calls, and rays are cast again only after
    // the end call.
    Physics::BeginLevelRelease();
    World::Get().DestroyAndRelease({level});
    Physics::EndLevelRelease();
    // The ray runs through all seven blocks, so any one left behind would be reported.
    EXPECT_EQ(FirstAlongZ(2), "nothing");
    EXPECT_EQ(FirstAlongZ(5), "Keeper 7.500000");
    EXPECT_EQ(FirstAlongZ(40), "FarAway 7.500000");

    // The next level takes the freed places, and each of its blocks is filed once.
    MakeBox("Next", {{2, 0, 4}});
    Wake();
    // A single Raycast would hide a block filed twice, so all hits are counted.
    auto hits = Physics::RaycastAll({2, 0, -5}, Vec3::forward(), 50.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->name(), "Next");
}

}  // namespace
}  // namespace satchel
