#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

namespace satchel {
namespace {

TEST(EventTest, ListenerThatUnsubscribesItselfDuringARaiseDoesNotDisturbTheOthers) {
    Event<int> event;
    std::vector<int> calls;
    Subscription first;
    first = event.Subscribe([&](int v) {
        calls.push_back(v * 10);
        event.Unsubscribe(first);
    });
    event.Subscribe([&](int v) { calls.push_back(v); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{10, 1, 2}));
    EXPECT_EQ(event.listenerCount(), 1u);
}

TEST(EventTest, ListenerRemovedByAnEarlierOneIsNotCalledAndOneAddedWaitsForTheNextRaise) {
    Event<> event;
    int removedCalls = 0;
    int addedCalls = 0;
    Subscription removed;
    event.Subscribe([&] {
        event.Unsubscribe(removed);
        event.Subscribe([&] { ++addedCalls; });
    });
    removed = event.Subscribe([&] { ++removedCalls; });
    event.Raise();
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(addedCalls, 0);
    event.Raise();
    EXPECT_EQ(addedCalls, 1);
}

}  // namespace
}  // namespace satchel
