/*
 * Pins down when a coroutine started on a component resumes and what ends it. Waiter's routines
 * append marks, some stamped with the frame number, and the tests compare those marks after
 * stepping a headless runner by 0.1 s a frame. The fixture resets the engine, makes the Waiter and
 * steps once, so test bodies begin in frame 1. A parameterized suite on the same fixture then ends
 * a chain of awaited routines in three ways.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace satchel {
namespace {

class Waiter : public Component {
public:
    std::vector<std::string> marks;
    bool flag = false;

    Routine FrameThenEnd() {
        marks.push_back("start@" + std::to_string(Time::frameCount));
        co_await NextFrame();
        marks.push_back("next@" + std::to_string(Time::frameCount));
        co_await EndOfFrame();
        marks.push_back("end@" + std::to_string(Time::frameCount));
    }
    Routine WaitGameSeconds(float s) {
        co_await Seconds(s);
        marks.push_back("seconds@" + std::to_string(Time::frameCount));
    }
    Routine WaitRealSeconds(float s) {
        co_await RealSeconds(s);
        marks.push_back("real@" + std::to_string(Time::frameCount));
    }
    // The condition reads flag through this, so the component has to outlive the wait.
    Routine WaitFlag() {
        co_await Until([this] { return flag; });
        marks.push_back("flag@" + std::to_string(Time::frameCount));
    }
    Routine Child() {
        co_await NextFrame();
        marks.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        marks.push_back("parent resumed");
    }
    // Marks before it waits, so starting it adds one tick at once and each later frame adds one
    // more.
    Routine Forever() {
        for (;;) {
            marks.push_back("tick");
            co_await NextFrame();
        }
    }
    // A chain three deep; the counter outlives the component.
    static Routine CountForever(std::shared_ptr<int> ticks) {
        for (;;) {
            // The pointer is taken by value, so the suspended coroutine holds its own share of the
            // counter.
            ++*ticks;
            co_await NextFrame();
        }
    }
    static Routine AwaitsCounter(std::shared_ptr<int> ticks) { co_await CountForever(ticks); }
    static Routine AwaitsChain(std::shared_ptr<int> ticks) { co_await AwaitsCounter(ticks); }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        waiter = GameObject::Create("w")->AddComponent<Waiter>();
        runner.Step();
    }
    Waiter* waiter = nullptr;
    HeadlessRunner runner{0.1f};
};

TEST_F(RoutineTest, RunsAtOnceThenNextFrameThenEndOfThatFrame) {
    waiter->StartRoutine(waiter->FrameThenEnd());
    EXPECT_EQ(waiter->marks, (std::vector<std::string>{"start@1"}));
    runner.Step();
    EXPECT_EQ(waiter->marks, (std::vector<std::string>{"start@1", "next@2", "end@2"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealSecondsIgnoreIt) {
    Time::timeScale = 0.5f;
    waiter->StartRoutine(waiter->WaitGameSeconds(0.22f));  // 5 frames at half speed
    waiter->StartRoutine(waiter->WaitRealSeconds(0.22f));  // 3 frames
    // Real time has gained 0.3 s by frame 4, while game time has gained only 0.15 s; game time
    // passes 0.22 s in frame 6, with 0.25 s.
    runner.Step(3);
    EXPECT_EQ(waiter->marks, (std::vector<std::string>{"real@4"}));
    runner.Step(3);
    EXPECT_EQ(waiter->marks.back(), "seconds@6");
}

TEST_F(RoutineTest, UntilChecksItsConditionEachFrame) {
    waiter->StartRoutine(waiter->WaitFlag());
    // Frames 2 and 3 find flag false, so the routine first gets past its wait in frame 4.
    runner.Step(2);
    EXPECT_TRUE(waiter->marks.empty());
    waiter->flag = true;
    runner.Step();
    EXPECT_EQ(waiter->marks, (std::vector<std::string>{"flag@4"}));
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItToFinish) {
    waiter->StartRoutine(waiter->Parent());
    runner.Step(3);
    EXPECT_EQ(waiter->marks, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST_F(RoutineTest, StopsWhenStoppedDeactivatedOrDestroyed) {
    RoutineHandle handle = waiter->StartRoutine(waiter->Forever());
    runner.Step();
    waiter->StopRoutine(handle);
    runner.Step(2);
    // One tick at the start and one in the step; after StopRoutine two more frames add none.
    EXPECT_EQ(waiter->marks.size(), 2u);

    waiter->marks.clear();
    waiter->StartRoutine(waiter->Forever());
    waiter->gameObject()->SetActive(false);
    waiter->gameObject()->SetActive(true);
    runner.Step(2);
    // Only the tick from the start: reactivating the object doesn't revive a routine that
    // deactivation ended.
    EXPECT_EQ(waiter->marks.size(), 1u);

    handle = waiter->StartRoutine(waiter->Forever());
    DestroyImmediate(waiter->gameObject());
    runner.Step(2);
    EXPECT_FALSE(World::Get().routines().IsRunning(handle));
}

// How a test ends a routine from outside.
struct StopCase {
    const char* name;
    void (*stop)(Waiter& waiter, RoutineHandle handle);
};

// GoogleTest finds PrintTo by argument-dependent lookup and shows the name instead of the struct's
// raw bytes.
void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class RoutineStopChainTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopChainTest, StoppingAParentStopsEveryRoutineItAwaits) {
    auto ticks = std::make_shared<int>(0);
    RoutineHandle handle = waiter->StartRoutine(Waiter::AwaitsChain(ticks));
    runner.Step();
    // The innermost routine counts to 1 during StartRoutine, below both awaiting parents, and to 2
    // in the step.
    ASSERT_EQ(*ticks, 2);
    GetParam().stop(*waiter, handle);
    runner.Step(3);
    EXPECT_EQ(*ticks, 2);
    EXPECT_FALSE(World::Get().routines().IsRunning(handle));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, RoutineStopChainTest,
    ::testing::Values(
        StopCase{"StopRoutine", [](Waiter& w, RoutineHandle h) { w.StopRoutine(h); }},
        StopCase{"Deactivate", [](Waiter& w, RoutineHandle) { w.gameObject()->SetActive(false); }},
        StopCase{"Destroy", [](Waiter& w, RoutineHandle) { DestroyImmediate(w.gameObject()); }}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
    waiter->StartRoutine(waiter->Forever());
    waiter->SetEnabled(false);
    runner.Step(2);
    // One tick at the start and one in each of the two frames, although the component is off.
    EXPECT_EQ(waiter->marks.size(), 3u);
}

}  // namespace
}  // namespace satchel
