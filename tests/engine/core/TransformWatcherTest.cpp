#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformWatcher.h"
#include "engine/core/World.h"

namespace satchel {
namespace {

// One change may tell a watcher more than once (a new parent moves and re-poses it): a
// watcher only takes note, so the test asks whether it was told at all.
struct NotingWatcher : TransformWatcher {
    bool told = false;
    void OnTransformMoved() override { told = true; }
    bool TakeTold() { return std::exchange(told, false); }
};

class TransformWatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        parent = GameObject::Create("Parent")->transform();
        watchedOne = GameObject::Create("Watched", parent)->transform();
        sibling = GameObject::Create("Sibling", parent)->transform();
        child = GameObject::Create("Child", watchedOne)->transform();
        watcher.Watch(*watchedOne);
    }
    Transform* parent = nullptr;
    Transform* watchedOne = nullptr;
    Transform* sibling = nullptr;
    Transform* child = nullptr;
    NotingWatcher watcher;
};

TEST_F(TransformWatcherTest, ToldOfItsOwnMovesAndItsAncestorsButNotOfOthers) {
    watchedOne->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(watcher.TakeTold()) << "its own move";
    parent->SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(watcher.TakeTold()) << "its parent turned";
    watchedOne->SetParent(nullptr);
    EXPECT_TRUE(watcher.TakeTold()) << "a new parent";

    sibling->SetLocalPosition({5, 0, 0});
    child->SetLocalPosition({0, 2, 0});
    parent->SetLocalScale({2, 2, 2});  // no longer its parent
    EXPECT_FALSE(watcher.TakeTold());
}

TEST_F(TransformWatcherTest, SeveralWatchersOfOneTransformEachStopOnTheirOwn) {
    NotingWatcher second;
    NotingWatcher third;
    second.Watch(*watchedOne);
    third.Watch(*watchedOne);
    second.StopWatching();
    watchedOne->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(watcher.TakeTold());
    EXPECT_FALSE(second.TakeTold());
    EXPECT_TRUE(third.TakeTold());

    third.Watch(*sibling);  // a new watch ends the old one
    watchedOne->SetLocalPosition({2, 0, 0});
    EXPECT_FALSE(third.TakeTold());
    EXPECT_TRUE(watcher.TakeTold());
}

TEST_F(TransformWatcherTest, EitherSideGoingAwayEndsTheWatch) {
    {
        NotingWatcher shortLived;
        shortLived.Watch(*sibling);
    }
    sibling->SetLocalPosition({1, 0, 0});  // would tell the dead watcher

    DestroyImmediate(watchedOne->gameObject());
    HeadlessRunner().Step();  // the end of the frame frees the dead
    EXPECT_EQ(watcher.watched(), nullptr);
    EXPECT_FALSE(watcher.TakeTold());
}

}  // namespace
}  // namespace satchel
