/*
 * Casts rays at the door and wall templates to check that they block and clear the way at the
 * distances a maze uses. Each test resets the engine, places one template by hand and needs it
 * awake before the first ray.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "scenes/MazeLevelTemplates.h"
#include "src/maze/DoorController.h"

namespace satchel {
namespace {

TEST(MazeLevelTemplatesTest, APlacedDoorSwingsOpenAndClearsTheWay) {
    ResetEngineState();
    GameObject* door = Instantiate(MazeLevelTemplates::Door(), Vec3{0, 0, 1}, Quat::identity());
    HeadlessRunner runner;
    runner.Step();
    auto blocked = Physics::Raycast({0, 0.1f, 0}, Vec3::forward(), 1.5f);
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->collider->gameObject()->tag, "Door");
    auto* controller = blocked->collider->gameObject()->GetComponentInParent<DoorController>();
    ASSERT_EQ(controller, door->GetComponent<DoorController>());
    // The player's use ray (0.8 long) reaches the leaf from the cells on both sides.
    EXPECT_TRUE(Physics::Raycast({0, 0.01f, 0}, Vec3::forward(), 0.8f));
    EXPECT_TRUE(Physics::Raycast({0, 0.01f, 2}, Vec3::back(), 0.8f));
    controller->OpenDoor();
    runner.RunFor(1.2f);
    EXPECT_TRUE(controller->isOpen);
    // The same ray as the one that was blocked at first, so the open leaf has to stand clear of
    // this line.
    EXPECT_FALSE(Physics::Raycast({0, 0.1f, 0}, Vec3::forward(), 1.5f));
}

TEST(MazeLevelTemplatesTest, WallRaysReachTheNextWallButNotTheOneAfter) {
    ResetEngineState();
    Instantiate(MazeLevelTemplates::Wall(), Vec3{0, 0, 2}, Quat::identity());
    // No runner steps in this test, so the new wall is woken by hand.
    World::Get().WakePending();
    // The wall's centre is 2 units from this origin and 1 unit from the next, so a ray of 1.5 must
    // miss it first and then hit.
    EXPECT_FALSE(Physics::Raycast({0, 0.1f, 0}, Vec3::forward(), 1.5f));
    EXPECT_TRUE(Physics::Raycast({0, 0.1f, 1}, Vec3::forward(), 1.5f));
}

}  // namespace
}  // namespace satchel
