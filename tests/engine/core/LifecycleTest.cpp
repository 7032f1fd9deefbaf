/*
 * Follows components from creation to destruction and checks which hooks run, in what order and in
 * which frame. Recorders append their label and hook name to a shared journal, a runner drives
 * time, and the journal is compared after each change. Creating an object runs no hooks by itself:
 * they begin with the next step, an activation or Instantiate. Frame hooks are reported only by
 * recorders with recordFrames set, which keeps the other journals short.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace satchel {
namespace {

using testing::Journal;
using testing::Recorder;
using Lines = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        Journal().clear();
    }
    Recorder* Make(const std::string& label, Transform* parent = nullptr) {
        auto* go = GameObject::Create(label, parent);
        auto* r = go->AddComponent<Recorder>();
        // Setting the label after AddComponent is early enough, because Awake, the first hook to
        // write it, has not run yet.
        r->label = label;
        return r;
    }
    // A frame of 0.02 s is 1.2 fixed steps of a sixtieth, so an early frame runs FixedUpdate once,
    // as the expected journals assume.
    HeadlessRunner runner{0.02f};
};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartThenFrameHooksInOrder) {
    Make("a")->recordFrames = true;
    runner.Step();
    EXPECT_EQ(Journal(), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                "a.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedUpdateRunsOncePerFixedStep) {
    HeadlessRunner slow(2.5f / 60.0f);  // 2.5 fixed steps a frame
    Make("a")->recordFrames = true;
    slow.Step(2);
    // Two frames of 2.5 steps make 5 only if the half step is carried from one frame to the next;
    // dropping it would give 4.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.FixedUpdate"), 5);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.Update"), 2);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    Recorder* r = Make("a");
    // Switched off before the first step, so the object has not even had its Awake.
    r->gameObject()->SetActive(false);
    runner.Step();
    EXPECT_TRUE(Journal().empty());
    r->gameObject()->SetActive(true);
    // Activation runs Awake and OnEnable inside the call itself, while Start waits for the next
    // frame.
    EXPECT_EQ(Journal(), (Lines{"a.Awake", "a.OnEnable"}));
    runner.Step();
    EXPECT_EQ(Journal().back(), "a.Start");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
    Recorder* parent = Make("p");
    Make("c", parent->transform());
    runner.Step();
    Journal().clear();
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(Journal(), (Lines{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(GameObject::FindIncludingInactive("c")->activeInHierarchy());
    Journal().clear();
    parent->gameObject()->SetActive(true);
    // No second Awake or Start: those run once in a component's life, however often it is switched
    // off and on.
    EXPECT_EQ(Journal(), (Lines{"p.OnEnable", "c.OnEnable"}));
}

// activeInHierarchy of an object and each level below it, as "1" and "0".
std::string ActiveBelow(GameObject* top) {
    std::string flags = top->activeInHierarchy() ? "1" : "0";
    // Goes depth first, so each child is followed by its own children before the next sibling.
    for (Transform* child : top->transform()->children()) flags += ActiveBelow(child->gameObject());
    return flags;
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsAParentSwitchedOffAndOnAgain) {
    Recorder* parent = Make("p");
    Recorder* child = Make("c", parent->transform());
    Recorder* grandchild = Make("g", child->transform());
    Recorder* off = Make("off", parent->transform());  // stays off itself
    off->gameObject()->SetActive(false);
    grandchild->recordFrames = true;
    runner.Step();
    // The flags stand for p, c, g and off, in that order.
    EXPECT_EQ(ActiveBelow(parent->gameObject()), "1110");

    parent->gameObject()->SetActive(false);
    EXPECT_EQ(ActiveBelow(parent->gameObject()), "0000");
    Journal().clear();
    runner.Step();
    EXPECT_TRUE(Journal().empty());

    parent->gameObject()->SetActive(true);
    // The last flag stays 0 because off was switched off itself, and the parent's return does not
    // undo that. It also has no line in the journal below.
    EXPECT_EQ(ActiveBelow(parent->gameObject()), "1110");
    EXPECT_EQ(Journal(), (Lines{"p.OnEnable", "c.OnEnable", "g.OnEnable"}));
    runner.Step();
    EXPECT_EQ(Journal().back(), "g.LateUpdate");
}

TEST_F(LifecycleTest, ChildMovedUnderAnInactiveParentGoesInactiveAndBackWhenMovedOut) {
    Recorder* closed = Make("closed");
    closed->gameObject()->SetActive(false);
    Recorder* item = Make("item");
    Recorder* inner = Make("inner", item->transform());
    inner->recordFrames = true;
    runner.Step();
    Journal().clear();

    // Moving the object has the same effect as switching it off: both OnDisable hooks run within
    // SetParent, parent first.
    item->transform()->SetParent(closed->transform());
    EXPECT_FALSE(item->gameObject()->activeInHierarchy());
    EXPECT_FALSE(inner->gameObject()->activeInHierarchy());
    EXPECT_FALSE(inner->isActiveAndEnabled());
    EXPECT_EQ(Journal(), (Lines{"item.OnDisable", "inner.OnDisable"}));
    Journal().clear();
    runner.Step();
    EXPECT_TRUE(Journal().empty());

    item->transform()->SetParent(nullptr);
    EXPECT_TRUE(inner->gameObject()->activeInHierarchy());
    EXPECT_EQ(Journal(), (Lines{"item.OnEnable", "inner.OnEnable"}));
    Journal().clear();
    runner.Step();
    // Only inner records its frames, and neither Awake nor Start comes again after the move.
    EXPECT_EQ(Journal(), (Lines{"inner.FixedUpdate", "inner.Update", "inner.LateUpdate"}));
}

// Counts its frames in a base class; the component the test adds overrides nothing itself.
class FrameCounter : public Component {
public:
    int updates = 0;
    int lateUpdates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};
class InheritsItsHooks : public FrameCounter {};

TEST_F(LifecycleTest, HooksInheritedFromABaseClassRunEveryFrame) {
    // The component is added by its derived type, so the engine has to notice overrides that only
    // the base class declares.
    auto* counter = GameObject::Create("n")->AddComponent<InheritsItsHooks>();
    runner.Step(3);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(counter->lateUpdates, 3);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndNoStartUntilEnabled) {
    Recorder* r = Make("a");
    r->recordFrames = true;
    r->SetEnabled(false);
    runner.Step();
    // Awake depends on the object being active, not on the component being enabled, so it runs
    // even here; OnEnable and Start are held back.
    EXPECT_EQ(Journal(), (Lines{"a.Awake"}));
    r->SetEnabled(true);
    runner.Step();
    // The journal was not cleared, so index 0 is still the Awake from the first frame.
    EXPECT_EQ(Journal()[1], "a.OnEnable");
    EXPECT_EQ(Journal()[2], "a.Start");
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndDestroyImmediateDoesNot) {
    Recorder* later = Make("later");
    Recorder* now = Make("now");
    runner.Step();
    Journal().clear();
    Ref<Recorder> laterRef(later);
    Destroy(later->gameObject());
    // Destroy has only queued the object: the reference still holds and no hook has run.
    EXPECT_TRUE(laterRef);
    EXPECT_TRUE(Journal().empty());
    DestroyImmediate(now->gameObject());
    EXPECT_EQ(Journal(), (Lines{"now.OnDisable", "now.OnDestroy"}));
    runner.Step();
    EXPECT_FALSE(laterRef);
    // The step finishes the queued destruction, with OnDestroy as the last line.
    EXPECT_EQ(Journal().back(), "later.OnDestroy");
}

TEST_F(LifecycleTest, RefGoesEmptyWithItsObjectAndChildren) {
    Recorder* parent = Make("p");
    Recorder* child = Make("c", parent->transform());
    Ref<GameObject> parentRef(parent->gameObject());
    Ref<Recorder> childRef(child);
    runner.Step();
    // Destroying the parent takes the whole subtree with it within the call, so the child's
    // reference empties too.
    DestroyImmediate(parent->gameObject());
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::FindIncludingInactive("c"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
    Ref<Recorder> r(Make("a"));
    Destroy(r->gameObject(), 0.1f);
    // Four frames make 0.08 s, short of the delay, and two more make 0.12 s, past it. The fifth
    // frame, landing on 0.1 itself, is not checked, since float rounding could tip it either way.
    runner.Step(4);
    EXPECT_TRUE(r);
    runner.Step(2);
    EXPECT_FALSE(r);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Recorder* r = Make("a");
    runner.Step();
    Ref<GameObject> go(r->gameObject());
    // Given a component, the call removes just that one; given its game object, it would remove
    // the object too.
    DestroyImmediate(r);
    EXPECT_TRUE(go);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, InstantiateWakesTheWholeTemplateBeforeReturning) {
    // The builder makes the tree under the parent it is given and returns the root. Labels set in
    // here are in place before Awake writes them.
    Template crate("Crate", [](Transform* parent) {
        auto* root = GameObject::Create("Crate", parent);
        root->AddComponent<Recorder>()->label = "crate";
        auto* lid = GameObject::Create("Lid", root->transform());
        lid->AddComponent<Recorder>()->label = "lid";
        return root;
    });
    GameObject* made = Instantiate(crate, Vec3{1, 2, 3}, Quat::identity());
    // No step has run: Instantiate did the waking, the root's hooks first and then the lid's.
    EXPECT_EQ(Journal(), (Lines{"crate.Awake", "crate.OnEnable", "lid.Awake", "lid.OnEnable"}));
    // The lid has no offset of its own, so it sits exactly where the root was placed.
    EXPECT_EQ(made->transform()->Find("Lid")->position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(Instantiate(Template{}), nullptr);
}

// Reads its own members after destroying itself; the sanitizer catches freed memory.
class SelfDestroyer : public Component {
public:
    void Update() override {
        DestroyImmediate(gameObject());
        // The component's storage has to last until its running hook returns, even though the
        // object is already destroyed.
        nameLength = name().size();
    }
    size_t nameLength = 0;
};

TEST_F(LifecycleTest, ObjectMayDestroyItselfImmediatelyFromItsOwnUpdate) {
    GameObject::Create("self")->AddComponent<SelfDestroyer>();
    runner.Step(2);
    EXPECT_EQ(GameObject::FindIncludingInactive("self"), nullptr);
}

TEST_F(LifecycleTest, DestroyAndReleaseRunsTheLastHooksAndLeavesNothingBehind) {
    Recorder* parent = Make("p");
    Recorder* child = Make("c", parent->transform());
    child->recordFrames = true;
    Ref<Recorder> kept(child);
    runner.Step();
    Journal().clear();
    World::Get().DestroyAndRelease({parent->gameObject()});
    // The whole tree is disabled before any of it is destroyed, so p.OnDestroy comes after
    // c.OnDisable.
    EXPECT_EQ(Journal(), (Lines{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(kept);
    EXPECT_TRUE(World::Get().AllObjects().empty());
    Journal().clear();
    runner.Step();
    // The child recorded its frames, so an entry left in a frame list would show up here.
    EXPECT_TRUE(Journal().empty());
}

// Leaves a recorder behind when destroyed, as a chest dropping its loot would; acts in no
// frame hook itself.
class Dropper : public Component {
public:
    void OnDestroy() override {
        // Creates an object while the world is in the middle of releasing others; the new one must
        // survive that release.
        auto* drop = GameObject::Create("drop")->AddComponent<Recorder>();
        drop->label = "drop";
        drop->recordFrames = true;
    }
};

TEST_F(LifecycleTest, ALevelReleasedAtOnceEndsRootByRootAndLeavesItsMemoryToTheNext) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Make("b1", b->transform())->recordFrames = true;
    GameObject* dropper = GameObject::Create("dropper");
    dropper->AddComponent<Dropper>();
    runner.Step();
    Journal().clear();
    // Addresses only, to be compared with those of new objects once these are gone.
    std::set<const void*> old{a, a->gameObject(), b, b->gameObject()};
    World::Get().DestroyAndRelease({dropper, b->gameObject(), a->gameObject()});
    // Unlike the tree above, separate roots are not disabled together: b's tree is finished before
    // a begins. The dropper writes nothing, and its drop has not woken yet.
    EXPECT_EQ(Journal(), (Lines{"b.OnDisable", "b1.OnDisable", "b.OnDestroy", "b1.OnDestroy",
                                "a.OnDisable", "a.OnDestroy"}));
    ASSERT_EQ(World::Get().AllObjects().size(), 1u);  // what the dropper left
    Recorder* next = Make("next");
    EXPECT_EQ(old.count(next) + old.count(next->gameObject()), 2u);
    Journal().clear();
    runner.Step();
    // Each object gets Awake and OnEnable together, in creation order, and the Starts follow once
    // both are awake. next does not record its frames.
    EXPECT_EQ(Journal(),
              (Lines{"drop.Awake", "drop.OnEnable", "next.Awake", "next.OnEnable", "drop.Start",
                     "next.Start", "drop.FixedUpdate", "drop.Update", "drop.LateUpdate"}));
}

// Releases an object from its Update, as a level regenerated by a component would be.
class Releaser : public Component {
public:
    // A Ref empties when the object is released, so the Update of the second frame finds nothing
    // to release again.
    Ref<GameObject> victim;
    void Update() override {
        if (victim) World::Get().DestroyAndRelease({victim.get()});
    }
};

TEST_F(LifecycleTest, ObjectReleasedDuringTheUpdatePassIsSkippedLaterInIt) {
    // Created first so that its Update runs before the others, while later is still waiting for
    // its turn in the same pass.
    auto* releaser = GameObject::Create("releaser")->AddComponent<Releaser>();
    Recorder* later = Make("later");
    later->recordFrames = true;
    Recorder* survivor = Make("survivor");
    survivor->recordFrames = true;
    releaser->victim = later->gameObject();
    runner.Step();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "later.Update"), 0);
    // Taking later out of the pass must not make it skip the object behind it or visit that one
    // twice.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "survivor.Update"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "survivor.LateUpdate"), 1);
    runner.Step();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "survivor.Update"), 2);
}

}  // namespace
}  // namespace satchel
