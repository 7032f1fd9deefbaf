/*
 * Exercises raising an event while its listeners come and go, even from inside the raise itself. A
 * listener's life is held either by a Connection, which removes it on disconnecting or going out
 * of scope, or by an owning component given to Subscribe, whose end is also the listener's. The
 * owner tests use a runner because ordinary destruction only finishes within a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"

namespace satchel {
namespace {

TEST(EventTest, ListenerThatUnsubscribesItselfDuringARaiseDoesNotDisturbTheOthers) {
    Event<int> event;
    std::vector<int> calls;
    // Declared before connecting, because the listener captures it by reference and uses it to
    // disconnect itself.
    Connection first;
    first = event.Connect([&](int v) {
        calls.push_back(v * 10);
        first.Disconnect();
    });
    Connection second = event.Connect([&](int v) { calls.push_back(v); });
    event.Raise(1);
    event.Raise(2);
    // The first raise reaches both listeners in order, giving 10 then 1; the second finds only the
    // other one left and adds 2.
    EXPECT_EQ(calls, (std::vector<int>{10, 1, 2}));
    EXPECT_EQ(event.listenerCount(), 1u);
}

TEST(EventTest, ListenerRemovedByAnEarlierOneIsNotCalledAndOneAddedWaitsForTheNextRaise) {
    Event<> event;
    int removedCalls = 0;
    int addedCalls = 0;
    Connection removed;
    Connection added;
    Connection first = event.Connect([&] {
        removed.Disconnect();
        // The guard makes this happen in the first raise only, so the second can count a single
        // added listener.
        if (!added.connected()) added = event.Connect([&] { ++addedCalls; });
    });
    removed = event.Connect([&] { ++removedCalls; });
    event.Raise();
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(addedCalls, 0);
    event.Raise();
    EXPECT_EQ(addedCalls, 1);
}

TEST(EventTest, AConnectionRemovesItsListenerWhenItGoesAndMayOutliveItsEvent) {
    int calls = 0;
    Event<> event;
    {
        Connection scoped = event.Connect([&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.listenerCount(), 0u);

    Connection outliving;
    {
        Event<> shortLived;
        outliving = shortLived.Connect([&] { ++calls; });
        EXPECT_TRUE(outliving.connected());
    }
    EXPECT_FALSE(outliving.connected());
    outliving.Disconnect();  // the event is gone: nothing to do, nothing touched
}

// Listens with its own state, which is freed with it.
class Listener : public Component {
public:
    std::vector<int> heard;
    void Listen(Event<int>& event) {
        event.Subscribe(*this, [this](int v) { heard.push_back(v); });
    }
};

class OwnedEventTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
    HeadlessRunner runner;
};

TEST_F(OwnedEventTest, ListenerWhoseOwnerWasDestroyedIsNeitherCalledNorKept) {
    Event<int> event;
    auto* kept = GameObject::Create("kept")->AddComponent<Listener>();
    kept->Listen(event);
    for (int i = 0; i < 3; ++i) GameObject::Create("gone")->AddComponent<Listener>()->Listen(event);
    // Destroy only queues the object, so the pointers in this list stay valid through the loop.
    for (Listener* gone : FindObjectsOfType<Listener>()) {
        if (gone != kept) Destroy(gone->gameObject());
    }
    runner.Step(2);  // the destroyed listeners' memory is freed at the end of a frame
    EXPECT_EQ(event.listenerCount(), 1u);
    event.Raise(7);  // calling a freed listener would be a use-after-free
    EXPECT_EQ(kept->heard, std::vector<int>{7});

    // Destroyed in the middle of a raise: not called from then on.
    auto* late = GameObject::Create("late")->AddComponent<Listener>();
    int lateCalls = 0;
    // Runs between kept's first listener and late's, so the event loses a listener it has yet to
    // reach.
    event.Subscribe(*kept, [late](int) { DestroyImmediate(late->gameObject()); });
    event.Subscribe(*late, [&lateCalls](int) { ++lateCalls; });
    event.Raise(8);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(kept->heard, (std::vector<int>{7, 8}));
    // Both belong to kept: the one from Listen and the one that destroyed late.
    EXPECT_EQ(event.listenerCount(), 2u);
}

TEST_F(OwnedEventTest, AnOwnedListenerCanBeRemovedBeforeItsOwnerGoes) {
    Event<int> event;
    auto* listener = GameObject::Create("l")->AddComponent<Listener>();
    Subscription subscription =
        event.Subscribe(*listener, [listener](int v) { listener->heard.push_back(v); });
    event.Raise(1);
    event.Unsubscribe(subscription);
    // The handle is already spent, and using it again must do no harm.
    event.Unsubscribe(subscription);
    event.Raise(2);
    EXPECT_EQ(listener->heard, std::vector<int>{1});
}

}  // namespace
}  // namespace satchel
