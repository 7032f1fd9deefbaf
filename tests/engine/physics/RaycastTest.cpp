/*
 * Casts rays through small scenes of box colliders and checks what is hit, where, and under which
 * filters. A test builds its boxes, calls Wake, then queries through Physics; later changes to
 * pose, shape, layer or state must show in the next ray without another Wake. The parameterised
 * suites cover the geometry of a single box and the handling of triggers. Engine state is global,
 * so the fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/Boxes.h"

namespace satchel {
namespace {

using testing::BoxShape;
using testing::MakeBox;

constexpr float Tolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

// Takes the hits by value so that it can sort its own copy. Tests can then compare names without
// relying on the order in which RaycastAll returns them.
std::vector<std::string> NamesByDistance(std::vector<RaycastHit> hits) {
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->name());
    return names;
}

// Gives a miss a name as well, so hits and misses can be compared as plain strings. No box in
// these tests may be called "nothing".
std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->name() : "nothing";
}

// Base of the ray tests, including the two parameterised suites, which inherit the reset before
// each case.
class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
    // Called once the boxes exist and before the first ray, so that newly created components are
    // awake when the query runs.
    static void Wake() { World::Get().WakePending(); }
};

// ---- one box, turned and scaled ----

struct RayCase {
    const char* name;
    BoxShape box;
    Vec3 origin;
    // Need not have unit length; one case passes a length of 10 and still expects distances in
    // world units.
    Vec3 direction;
    float maxDistance;
    // When false, the three expected values below are not looked at, so cases that miss leave them
    // out.
    bool hits;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0.0f;
};

// Names the case in test output.
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class RayAgainstBox : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayAgainstBox, HitsWhereTheBoxStands) {
    const RayCase& c = GetParam();
    BoxCollider* box = MakeBox("Box", c.box);
    Wake();
    auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance);
    ASSERT_EQ(hit.has_value(), c.hits);
    // A miss has no hit data to compare, and reading the empty optional below would be undefined.
    if (!c.hits) return;
    EXPECT_EQ(hit->collider, box);
    ExpectNear(hit->point, c.point);
    ExpectNear(hit->normal, c.normal);
    EXPECT_NEAR(hit->distance, c.distance, Tolerance);
}

// Serves both as a component of a unit normal at 45 degrees and as the distance from the centre of
// a unit square to its corner.
constexpr float Diagonal = 0.70710678f;

// The near corner of the box turned by 45 degrees is at 5 - 0.7071 = 4.2929; a ray 0.2 to the side
// meets the slanted face 0.2 later, at 4.4929, while one at 0.72 passes the corner. Pitching the
// box of height 4 lays it along z, so it starts at 10 - 2 = 8. The tilted ray drops 0.45 to the
// top of the slab after 0.45 / 0.6428 = 0.70 units. The maximum distance is inclusive, a box of
// zero thickness can be hit edge on, and a box around the origin is not hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayAgainstBox,
    ::testing::Values(
        RayCase{"StraightAhead",
                {{0, 0, 5}},
                {0, 0, 0},
                {0, 0, 1},
                10,
                true,
                {0, 0, 4.5f},
                {0, 0, -1},
                4.5f},
        RayCase{"LongDirectionIsNormalised",
                {{0, 0, 5}},
                {0, 0, 0},
                {0, 0, 10},
                10,
                true,
                {0, 0, 4.5f},
                {0, 0, -1},
                4.5f},
        RayCase{"FromTheSide",
                {{5, 1, 0}},
                {0, 1.2f, 0},
                {1, 0, 0},
                10,
                true,
                {4.5f, 1.2f, 0},
                {-1, 0, 0},
                4.5f},
        RayCase{"TooShort", {{0, 0, 5}}, {0, 0, 0}, {0, 0, 1}, 4.4f, false},
        RayCase{"ExactlyLongEnough",
                {{0, 0, 5}},
                {0, 0, 0},
                {0, 0, 1},
                4.5f,
                true,
                {0, 0, 4.5f},
                {0, 0, -1},
                4.5f},
        RayCase{"PointingAway", {{0, 0, 5}}, {0, 0, 0}, {0, 0, -1}, 10, false},
        RayCase{"PassingBeside", {{0, 0, 5}}, {0.6f, 0, 0}, {0, 0, 1}, 10, false},
        RayCase{"WidenedByScale",
                {{0, 0, 5}, {}, {2, 1, 1}},
                {0.9f, 0, 0},
                {0, 0, 1},
                10,
                true,
                {0.9f, 0, 4.5f},
                {0, 0, -1},
                4.5f},
        RayCase{
            "BesideTheScaledBox", {{0, 0, 5}, {}, {2, 1, 1}}, {1.1f, 0, 0}, {0, 0, 1}, 10, false},
        RayCase{"TurnedCornerFirst",
                {{0, 0, 5}, {0, 45, 0}},
                {0.2f, 0, 0},
                {0, 0, 1},
                10,
                true,
                {0.2f, 0, 4.4929f},
                {Diagonal, 0, -Diagonal},
                4.4929f},
        RayCase{"TurnedBoxMissedAtItsNarrowCorner",
                {{0, 0, 5}, {0, 45, 0}},
                {0.72f, 0, 0},
                {0, 0, 1},
                10,
                false},
        RayCase{"TurnedAndStretchedLengthwise",
                {{0, 0, 10}, {90, 0, 0}, {1, 4, 1}},
                {0, 0, 0},
                {0, 0, 1},
                20,
                true,
                {0, 0, 8},
                {0, 0, -1},
                8},
        RayCase{"DownOntoAFlatFloor",
                {{0, -0.5f, 0}, {}, {10, 0.1f, 10}},
                {3, 1, 2},
                {0, -1, 0},
                2,
                true,
                {3, -0.45f, 2},
                {0, 1, 0},
                1.45f},
        RayCase{"TiltedDownLikeACliffCheck",
                {{0, -0.5f, 1}, {}, {1, 0.1f, 1}},
                {0, 0, 0},
                {0, -0.6427876f, 0.7660444f},
                1.5f,
                true,
                {0, -0.45f, 0.5362891f},
                {0, 1, 0},
                0.7000757f},
        RayCase{"FlatBoxSeenEdgeOn",
                {{0, 0, 5}, {}, {1, 0, 1}},
                {0, 0, 0},
                {0, 0, 1},
                10,
                true,
                {0, 0, 4.5f},
                {0, 0, -1},
                4.5f},
        RayCase{"StartingInside", {{0, 0, 0}}, {0.1f, 0, 0}, {0, 0, 1}, 10, false}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, FollowsTheParentsPoseAndTheBoxCentre) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({0, 0, 10});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    // One unit to the parent's right is two units towards -z in the world.
    BoxCollider* child = MakeBox("Child", {{1, 0, 0}}, parent->transform());
    Wake();
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit);
    // The child's centre is at z = 10 - 2 = 8, and the doubled scale puts its near face one unit
    // before that.
    EXPECT_NEAR(hit->distance, 7.0f, Tolerance);

    child->SetCenter({0, 0, 1});  // local +z of the child is world +x
    // The centre offset is doubled by the parent's scale, so the box now spans x from 1 to 3 and
    // the ray at 0 passes beside it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20));
    auto shifted = Physics::Raycast({2, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(shifted);
    EXPECT_NEAR(shifted->distance, 7.0f, Tolerance);

    // Inside the span from 1 to 3, so this ray hits until the box is made thinner.
    EXPECT_TRUE(Physics::Raycast({1.2f, 0, 0}, {0, 0, 1}, 20));
    child->SetSize({1, 1, 0.5f});  // along the child's z, that is world x, it now spans 1.5..2.5
    EXPECT_FALSE(Physics::Raycast({1.2f, 0, 0}, {0, 0, 1}, 20));
}

TEST_F(RaycastTest, AMovedColliderIsHitAtItsNewPlace) {
    BoxCollider* box = MakeBox("Box", {{0, 0, 5}});
    Wake();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));

    // Moves far from the first place, so a collider still filed under its old position would be
    // missed by the second ray.
    box->transform()->SetPosition({40, 0, 60});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));
    auto hit = Physics::Raycast({40, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 59.5f, Tolerance);

    box->transform()->SetEulerAngles({0, 45, 0});
    // With a turn of 45 degrees a corner faces the ray, so the hit comes at about 59.29 instead of
    // 59.5.
    EXPECT_NEAR(Physics::Raycast({40, 0, 0}, {0, 0, 1}, 100).value().distance, 60 - Diagonal,
                Tolerance);
}

TEST_F(RaycastTest, MovingAParentMovesTheColliderBelowIt) {
    GameObject* root = GameObject::Create("Root");
    MakeBox("Child", {{0, 0, 5}}, root->transform());
    Wake();
    // Only the root is touched; the child's own local position does not change, yet its collider
    // has to follow.
    root->transform()->SetPosition({0, 3, 0});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));
    EXPECT_EQ(NameOf(Physics::Raycast({0, 3, 0}, {0, 0, 1}, 10)), "Child");
}

// A moved collider waits in a queue for the next ray: leaving before it must not be looked at.
TEST_F(RaycastTest, AColliderThatMovedAndLeftBeforeTheNextRayIsForgotten) {
    BoxCollider* destroyed = MakeBox("Destroyed", {{0, 0, 5}});
    BoxCollider* disabled = MakeBox("Disabled", {{0, 0, 7}});
    BoxCollider* stays = MakeBox("Stays", {{0, 0, 9}});
    Wake();
    // Moves all three before any ray is cast, so each has a change pending when two of them leave.
    for (BoxCollider* box : {destroyed, disabled, stays})
        box->transform()->SetPosition(box->transform()->position() + Vec3{2, 0, 0});
    DestroyImmediate(destroyed->gameObject());
    disabled->SetEnabled(false);
    EXPECT_EQ(NamesByDistance(Physics::RaycastAll({2, 0, 0}, {0, 0, 1}, 10)),
              (std::vector<std::string>{"Stays"}));
    // Once enabled again, the collider must be found at x = 2, the place it moved to before it was
    // disabled.
    disabled->SetEnabled(true);
    EXPECT_EQ(NamesByDistance(Physics::RaycastAll({2, 0, 0}, {0, 0, 1}, 10)),
              (std::vector<std::string>{"Disabled", "Stays"}));
}

// ---- which colliders a ray sees ----

TEST_F(RaycastTest, LayerMasksAndTheIgnoreRaycastLayer) {
    BoxCollider* ignored = MakeBox("Ignored", {{0, 0, 2}});
    ignored->gameObject()->layer = Layers::IgnoreRaycast;
    BoxCollider* tagged = MakeBox("OnLayer8", {{0, 0, 4}});
    tagged->gameObject()->layer = 8;
    MakeBox("Default", {{0, 0, 6}});
    Wake();
    // The default mask leaves out the ignore layer, so the ray passes the nearest box and reports
    // the second.
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "OnLayer8");
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, Layers::AllMask)), "Ignored");
    // A mask has one bit per layer, so layer 8 is selected by 1 shifted left by 8, not by the
    // number 8.
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, 1u << 8)), "OnLayer8");
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, 1u << Layers::Default)), "Default");
    // An empty mask selects no layer; it does not mean "no filter".
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, 0)), "nothing");
    EXPECT_EQ(NamesByDistance(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 10,
                                                  Layers::DefaultRaycastMask & ~(1u << 8))),
              (std::vector<std::string>{"Default"}));

    tagged->gameObject()->layer = Layers::IgnoreRaycast;  // read at query time
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "Default");
}

// One combination of the global trigger setting and the argument of the call, with the name of the
// box that the nearest hit should report.
struct TriggerCase {
    const char* name;
    bool globalSetting;
    QueryTriggerInteraction interaction;
    const char* expected;
};

// Names the case in test output.
void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggersInQueries : public RaycastTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggersInQueries, FollowTheGlobalSettingOrTheCall) {
    const TriggerCase& c = GetParam();
    // The trigger stands in front of the solid box, so the nearest hit tells whether triggers were
    // counted.
    MakeBox("Trigger", {{0, 0, 2}, {}, Vec3::one(), true});
    MakeBox("Solid", {{0, 0, 4}});
    Wake();
    // Changes a static setting; the reset in SetUp keeps it from leaking into the next test.
    Physics::queriesHitTriggers = c.globalSetting;
    auto hit =
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, Layers::DefaultRaycastMask, c.interaction);
    EXPECT_EQ(NameOf(hit), c.expected);
    auto all =
        Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 10, Layers::DefaultRaycastMask, c.interaction);
    // If the trigger counts, the ray goes on and finds the solid box too, which makes two hits.
    // Otherwise only the solid one remains.
    EXPECT_EQ(all.size(), std::string(c.expected) == "Trigger" ? 2u : 1u);
}

// UseGlobal follows the setting in both directions, while Ignore and Collide are each paired with
// the opposite setting to show that the call wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggersInQueries,
    ::testing::Values(
        TriggerCase{"GlobalOn", true, QueryTriggerInteraction::UseGlobal, "Trigger"},
        TriggerCase{"GlobalOff", false, QueryTriggerInteraction::UseGlobal, "Solid"},
        TriggerCase{"IgnoredDespiteGlobal", true, QueryTriggerInteraction::Ignore, "Solid"},
        TriggerCase{"CollideDespiteGlobal", false, QueryTriggerInteraction::Collide, "Trigger"}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

// The fixture has just reset the engine, so the first check sees the default; the second shows
// that a changed value does not survive a reset.
TEST_F(RaycastTest, TheGlobalTriggerSettingStartsOnAndIsReset) {
    EXPECT_TRUE(Physics::queriesHitTriggers);
    Physics::queriesHitTriggers = false;
    Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ResetEngineState();
    EXPECT_TRUE(Physics::queriesHitTriggers);
}

TEST_F(RaycastTest, ARayStartingInsideABoxSeesOnlyWhatLiesBeyond) {
    // Spans -1 to 1 around the ray's origin. Its far face at z = 1 must not count as a hit either,
    // so the first result is the box beyond.
    MakeBox("Around", {{0, 0, 0}, {}, {2, 2, 2}});
    MakeBox("Ahead", {{0, 0, 3}});
    Wake();
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(NameOf(hit), "Ahead");
    EXPECT_EQ(NamesByDistance(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})),
              (std::vector<std::string>{"Ahead"}));
}

TEST_F(RaycastTest, RaycastAllReturnsEveryBoxAlongACorridor) {
    for (int z = 2; z <= 12; z += 2) MakeBox("Block" + std::to_string(z), {{0, 0, float(z)}});
    MakeBox("BesideTheCorridor", {{2, 0, 4}});
    Wake();
    // The near faces lie half a unit before the centres: Block10 starts at 9.5 and is within
    // reach, Block12 at 11.5 is not.
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 9.6f);
    EXPECT_EQ(NamesByDistance(hits),
              (std::vector<std::string>{"Block2", "Block4", "Block6", "Block8", "Block10"}));
    for (const RaycastHit& hit : hits) {
        // The ray starts at zero and runs along z, so the distance equals the z coordinate of the
        // near face.
        EXPECT_NEAR(hit.distance, hit.collider->transform()->position().z - 0.5f, Tolerance);
        ExpectNear(hit.point, {0, 0, hit.distance});
        ExpectNear(hit.normal, {0, 0, -1});
    }
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.6f)), "Block2");
}

TEST_F(RaycastTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    BoxCollider* box = MakeBox("Box", {{0, 0, 5}});
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider* behind = MakeBox("Behind", {{0, 0, 7}}, parent->transform());
    Wake();
    // Asks again on each call, so one line can follow each change of state below.
    auto nearest = [] { return NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})); };
    EXPECT_EQ(nearest(), "Box");

    box->SetEnabled(false);
    EXPECT_EQ(nearest(), "Behind");
    box->SetEnabled(true);
    EXPECT_EQ(nearest(), "Box");
    // Switching off the whole object must hide the collider just as disabling the component does,
    // and both must be reversible.
    box->gameObject()->SetActive(false);
    EXPECT_EQ(nearest(), "Behind");
    box->gameObject()->SetActive(true);
    EXPECT_EQ(nearest(), "Box");

    // The parent's state reaches the child, whose own active flag is left alone. With the front
    // box disabled as well, nothing remains to hit.
    parent->SetActive(false);
    box->SetEnabled(false);
    EXPECT_EQ(nearest(), "nothing");
    parent->SetActive(true);

    Destroy(behind->gameObject());  // stays solid until the end of the frame
    EXPECT_EQ(nearest(), "Behind");
    // Finishing a frame carries out the pending destruction.
    HeadlessRunner().Step();
    EXPECT_EQ(nearest(), "nothing");

    // Enabled again first, so that the final miss is due to the destruction and not to the
    // disabled state. DestroyImmediate needs no frame to pass.
    box->SetEnabled(true);
    DestroyImmediate(box->gameObject());
    EXPECT_EQ(nearest(), "nothing");
}

TEST_F(RaycastTest, RaysWithoutDirectionOrLengthHitNothing) {
    // Covers z from -2 to 2, so a proper ray from -5 along +z would hit it after 3 units. The
    // misses below therefore come from the direction or the length alone.
    MakeBox("Box", {{0, 0, 0}, {}, {4, 4, 4}});
    Wake();
    // A zero vector cannot be normalised; the query has to report a miss instead of working with
    // an undefined direction.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 0));
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, -1));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, -5}, {0, 0, 0}).empty());
}

TEST_F(RaycastTest, FarAndHugeCollidersAreFound) {
    // Reaches 2500 units to each side with its top at y = -0.5, so the horizontal ray at y = 0
    // passes above it and meets only the far box.
    MakeBox("Ground", {{0, -1, 0}, {}, {5000, 1, 5000}});
    MakeBox("FarAway", {{0, 0, 3000}});
    Wake();
    EXPECT_EQ(NameOf(Physics::Raycast({1000, 10, 1000}, {0, -1, 0})), "Ground");
    auto far = Physics::Raycast({0, 0, -500}, {0, 0, 1});
    ASSERT_TRUE(far);
    EXPECT_EQ(far->collider->name(), "FarAway");
    // From -500 to the near face at 2999.5. Floats of this size are about 0.00024 apart, coarser
    // than the usual tolerance, so a wider one is used.
    EXPECT_NEAR(far->distance, 3499.5f, 1e-2f);
}

}  // namespace
}  // namespace satchel
