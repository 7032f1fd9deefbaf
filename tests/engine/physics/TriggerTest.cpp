/*
 * Moves boxes in and out of trigger volumes and checks which enter events are raised, in which
 * order and how often. Objects made with Logged carry an EnterLog, which appends to the shared
 * Entries list, and tests compare that whole list. Events depend on a fixed step having run, so
 * each change of position or enabled state is followed by Settle, which MoveTo calls itself. The
 * list outlives a test and is cleared in SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/physics/Boxes.h"

namespace satchel {
namespace {

using testing::BoxShape;
using testing::MakeBox;

std::vector<std::string>& Entries() {
    static std::vector<std::string> entries;
    return entries;
}

// Notes "receiver<entering" for each OnTriggerEnter, and whether it came in a fixed step.
class EnterLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // The suffix makes a comparison fail when the right event arrives outside a fixed step.
        Entries().push_back(name() + "<" + other.name() + (Time::inFixedStep ? "" : " (late)"));
    }
};

// Destroys whatever enters, at once.
class Crusher : public Component {
public:
    // The object dies while the event is still being delivered, so whoever raises events must cope
    // with an enterer that vanishes halfway.
    void OnTriggerEnter(Collider& other) override { DestroyImmediate(other.gameObject()); }
};

class TriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        Entries().clear();
    }
    static BoxCollider* Logged(const std::string& name, const BoxShape& shape) {
        BoxCollider* box = MakeBox(name, shape);
        box->gameObject()->AddComponent<EnterLog>();
        return box;
    }
    // Wakes new components first, so that they take part in the steps that follow.
    static void Settle() {
        World::Get().WakePending();
        HeadlessRunner().Step(3);  // at least one fixed step
    }
    // The collider is not touched after Settle, because a handler may have destroyed it by then.
    static void MoveTo(Collider* collider, Vec3 position) {
        collider->transform()->SetPosition(position);
        Settle();
    }
    using Log = std::vector<std::string>;
};

TEST_F(TriggerTest, EnteringRaisesOnBothObjectsOnceAndAgainAfterComingBack) {
    Logged("Mine", {{0, 0, 0}, {}, Vec3::one(), true});
    BoxCollider* player = Logged("Player", {{3, 0, 0}});
    Settle();
    EXPECT_EQ(Entries(), Log{});

    // With centres 0.5 apart, two unit boxes overlap by half. The trigger hears of it first, then
    // the player.
    MoveTo(player, {0.5f, 0, 0});
    EXPECT_EQ(Entries(), (Log{"Mine<Player", "Player<Mine"}));
    HeadlessRunner().Step(20);
    // Moving about inside the mine is not a new entry, and neither is staying there for 20 steps.
    MoveTo(player, {0.2f, 0, 0.2f});
    EXPECT_EQ(Entries().size(), 2u);

    // The player must be seen outside for a step before the next move counts as entering again.
    MoveTo(player, {3, 0, 0});
    MoveTo(player, {-0.5f, 0, 0});
    EXPECT_EQ(Entries(), (Log{"Mine<Player", "Player<Mine", "Mine<Player", "Player<Mine"}));
}

TEST_F(TriggerTest, BoxesThatOnlyTouchDoNotEnter) {
    Logged("Mine", {{0, 0, 0}, {}, Vec3::one(), true});
    // The faces meet exactly at x = 0.5, which is no overlap. At 0.99 the player's face is at
    // 0.49, and a depth of 0.01 is enough.
    BoxCollider* player = Logged("Player", {{1, 0, 0}});
    Settle();
    EXPECT_EQ(Entries(), Log{});
    MoveTo(player, {0.99f, 0, 0});
    EXPECT_EQ(Entries(), (Log{"Mine<Player", "Player<Mine"}));
}

TEST_F(TriggerTest, TwoTriggersMeetButTwoSolidsDoNot) {
    // These two overlap by half from the start, yet the list must stay empty because neither is a
    // trigger.
    Logged("SolidA", {{10, 0, 0}});
    Logged("SolidB", {{10.5f, 0, 0}});
    Logged("Zone", {{0, 0, 0}, {}, {2, 2, 2}, true});
    BoxCollider* sensor = Logged("Sensor", {{5, 0, 0}, {0, 30, 0}, Vec3::one(), true});
    Settle();
    EXPECT_EQ(Entries(), Log{});
    // Zone reaches x = 1. Turned by 30°, Sensor reaches 0.5 × (cos 30° + sin 30°) = 0.683 from its
    // centre, so its nearest corner is at 0.517, inside Zone.
    MoveTo(sensor, {1.2f, 0, 0});  // the trigger moves, the other stands still
    EXPECT_EQ(Entries(), (Log{"Zone<Sensor", "Sensor<Zone"}));
}

TEST_F(TriggerTest, CollidersOfOneObjectDoNotTriggerEachOther) {
    BoxCollider* monster = Logged("Monster", {{0, 0, 0}, {}, Vec3::one(), true});
    // The second collider sits on the same transform and overlaps the trigger. An event between
    // them would appear as "Monster<Monster".
    monster->gameObject()->AddComponent<BoxCollider>();
    Settle();
    EXPECT_EQ(Entries(), Log{});
}

TEST_F(TriggerTest, ASwitchedOffColliderEntersAgainWhenSwitchedOn) {
    Logged("Mine", {{0, 0, 0}, {}, Vec3::one(), true});
    BoxCollider* player = Logged("Player", {{0.5f, 0, 0}});
    Settle();
    EXPECT_EQ(Entries().size(), 2u);

    player->SetEnabled(false);
    // A step has to pass while the collider is off, so that the pair is dropped before it comes
    // back.
    Settle();
    player->SetEnabled(true);
    player->gameObject()->GetComponent<EnterLog>()->SetEnabled(false);  // hears nothing now
    Settle();
    // Switching on raises a fresh entry, but only the mine still listens, so one line is added
    // instead of two.
    EXPECT_EQ(Entries(), (Log{"Mine<Player", "Player<Mine", "Mine<Player"}));
}

TEST_F(TriggerTest, AHandlerDestroyingTheEnteringObjectEndsItsEvents) {
    BoxCollider* first = MakeBox("FirstMine", {{0, 0, 0}, {}, Vec3::one(), true});
    first->gameObject()->AddComponent<Crusher>();
    Logged("SecondMine", {{1, 0, 0}, {}, Vec3::one(), true});
    // Held as a Ref because the object is destroyed during the test: the Ref then tests false,
    // where a plain pointer would dangle.
    Ref<BoxCollider> player = Logged("Player", {{4, 0, 0}});
    Settle();

    // The player spans x = 0 to 1, the mines -0.5 to 0.5 and 0.5 to 1.5. FirstMine destroys it
    // before Player or SecondMine can log anything.
    MoveTo(player.get(), {0.5f, 0, 0});  // into both mines at once
    EXPECT_FALSE(player);
    EXPECT_EQ(Entries(), Log{});
    // Later steps must not deliver an event left over for the destroyed player.
    HeadlessRunner().Step(5);
    EXPECT_EQ(Entries(), Log{});
}

}  // namespace
}  // namespace satchel
