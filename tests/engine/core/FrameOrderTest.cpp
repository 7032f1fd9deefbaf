/*
 * Pins down where engine hooks fall among component hooks within one frame. Hooks and recorder
 * append to one shared journal, which is compared line by line after a step. The hooks outlast the
 * test that added them, so each carries its owner and stays silent while another test runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace satchel {
namespace {

using testing::Journal;
using testing::Recorder;
using Lines = std::vector<std::string>;

// Hooks stay registered for the whole program, so each writes only while its own test runs.
const ::testing::TestInfo* RunningTest() {
    return ::testing::UnitTest::GetInstance()->current_test_info();
}

void AddNotingHook(EngineHook place, std::string note) {
    // The owner is read now, at registration, and compared with the running test at each call.
    World::Get().AddPhaseHook(place, [note = std::move(note), owner = RunningTest()] {
        if (RunningTest() == owner) Journal().push_back(note);
    });
}

class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        // Cleared after the reset, so that anything the reset itself might write is dropped too.
        Journal().clear();
    }
    HeadlessRunner runner;
};

TEST_F(FrameOrderTest, EngineHooksRunInTheirDocumentedPlacesWhateverTheOrderOfRegistration) {
    // A static initializer runs once per program, so repeating the test does not register the
    // hooks twice and double the lines.
    static const bool registered = [] {
        // Registered backwards, as systems first used in an unlucky order would be.
        AddNotingHook(EngineHook::Draw, "draw");
        AddNotingHook(EngineHook::RebuildLayout, "layout");
        AddNotingHook(EngineHook::Tweens, "tweens");
        AddNotingHook(EngineHook::Triggers, "triggers");
        AddNotingHook(EngineHook::PointerEvents, "pointers");
        AddNotingHook(EngineHook::LatchInput, "input");
        return true;
    }();
    ASSERT_TRUE(registered);
    auto* recorder = GameObject::Create("a")->AddComponent<Recorder>();
    recorder->label = "a";
    recorder->recordFrames = true;
    runner.Step();
    EXPECT_EQ(Journal(),
              (Lines{"input", "pointers", "a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate",
                     "triggers", "a.Update", "tweens", "a.LateUpdate", "layout", "draw"}));
}

TEST_F(FrameOrderTest, AHookRegisteredByAHookJoinsFromTheNextRunOfItsPhase) {
    static const bool registered = [] {
        World::Get().AddPhaseHook(EngineHook::Draw,
                                  [owner = RunningTest(), added = false]() mutable {
                                      if (RunningTest() != owner || added) return;
                                      added = true;
                                      // Layout comes before drawing, so this frame's layout has
                                      // already passed and the new hook is first heard in the
                                      // second step.
                                      AddNotingHook(EngineHook::RebuildLayout, "late layout");
                                  });
        return true;
    }();
    ASSERT_TRUE(registered);
    runner.Step();
    EXPECT_TRUE(Journal().empty());
    runner.Step();
    EXPECT_EQ(Journal(), Lines{"late layout"});
}

}  // namespace
}  // namespace satchel
