/*
 * Checks the life of a single tween: when it starts, moves, loops, completes and dies, and which
 * callbacks run on the way. Most tests tween the fixture's value with Linear, step the runner by
 * whole frames and compare with elapsed time over duration. Handles may be dropped, as a tween
 * runs on without one. SetUp resets the engine, so tweens and log entries do not carry over
 * between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace satchel {
namespace {

// Frames of a tenth of a second keep the expected values round.
constexpr float kFrame = 0.1f;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }

    // A linear tween of `value` from its present value to `to`.
    Tween Linear(float to, float duration) {
        // Both lambdas reach value through this, so the getter sees changes made after the tween
        // was created.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }

    float value = 0.0f;
    HeadlessRunner runner{kFrame};
};

TEST_F(TweenTest, RunsForItsDurationAndCompletesOnceAfterTheEndValue) {
    std::vector<float> completedAt;
    Tween tween = Linear(2.0f, 0.5f).OnComplete([&] { completedAt.push_back(value); });

    runner.Step(4);
    // Four frames of 0.1 s out of 0.5 s: 0.8 * 2 = 1.6.
    EXPECT_NEAR(value, 1.6f, 1e-5f);
    EXPECT_TRUE(tween.IsActive());
    runner.Step();
    EXPECT_EQ(value, 2.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    runner.Step(5);
    // Holding the value seen by the callback proves two things at once: it ran a single time, and
    // the end value had been written before it.
    EXPECT_EQ(completedAt, std::vector<float>{2.0f});
}

TEST_F(TweenTest, EasesOutQuadUnlessTold) {
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    runner.Step(5);
    // OutQuad at the halfway point is 1 - 0.5 * 0.5 = 0.75; linear easing would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenTest, ReadsItsStartValueWhenItStartsAndWaitsForItsDelay) {
    std::vector<std::string> events;
    Linear(10.0f, 1.0f)
        .SetDelay(0.3f)
        .OnStart([&] { events.push_back("start " + std::to_string(static_cast<int>(value))); })
        .OnUpdate([&] { events.push_back("update"); });
    value = 5.0f;  // changed after creation: the tween starts from here

    runner.Step(2);
    EXPECT_EQ(value, 5.0f);
    EXPECT_TRUE(events.empty());
    runner.Step(2);
    // The delay ends in the third frame, which starts the tween and sends an update with no
    // progress yet. The fourth frame moves it by a tenth of the way from 5 to 10, hence 5.5 and
    // two updates.
    EXPECT_NEAR(value, 5.5f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"start 5", "update", "update"}));
}

TEST_F(TweenTest, ZeroDurationSetsTheEndValueOnItsFirstUpdate) {
    int completions = 0;
    Linear(3.0f, 0.0f).OnComplete([&] { ++completions; });
    // Even with no duration, creating the tween writes nothing; both the value and the callback
    // wait for the next frame.
    EXPECT_EQ(value, 0.0f);
    runner.Step();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartsMovingInTheFrameAfterTheOneItWasMadeIn) {
    runner.Step();
    Linear(1.0f, 1.0f);
    EXPECT_EQ(value, 0.0f);
    runner.Step();
    EXPECT_NEAR(value, 0.1f, 1e-5f);
}

// Starts a step when the key goes down, as the avatar does, in Update or in LateUpdate.
class Stepper : public Component {
public:
    // Chooses the phase that starts the step; the test sets it before the first frame runs.
    bool late = false;
    void Update() override {
        if (!late) StepOnKey();
    }
    void LateUpdate() override {
        if (late) StepOnKey();
    }

private:
    void StepOnKey() {
        // True just in the frame the key goes down, so holding the key does not start more steps.
        if (Input::GetKeyDown(Key::W))
            Tweens::Move(transform(), {0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    }
};

// Tweens advance after Update and before LateUpdate. A step started in Update gets that frame's
// 0.1 s, and 0.1 / 0.5 = 0.2; one started in LateUpdate has missed the pass and stays at 0 until
// the next frame.
TEST_F(TweenTest, AStepStartedInUpdateMovesInThatFramesPicture) {
    for (bool late : {false, true}) {
        // Clears the avatar of the previous round, which would otherwise react to the key as well.
        ResetEngineState();
        auto* stepper = GameObject::Create("avatar")->AddComponent<Stepper>();
        stepper->late = late;
        runner.Step();
        Input::PressKey(Key::W);
        runner.Step();
        float expected = late ? 0.0f : 0.2f;  // a tenth of a second of a half-second step
        EXPECT_NEAR(stepper->transform()->position().z, expected, 1e-5f) << "late " << late;
        Input::ReleaseKey(Key::W);
    }
}

TEST_F(TweenTest, ATweenMadeByAnotherDuringThePassWaitsForTheNextFrame) {
    float other = 0.0f;
    // This tween ends in its first frame, so its callback creates the second one while tweens are
    // being advanced. The new tween must not use up the same frame's time, or other would already
    // be 0.1 after one step.
    Linear(1.0f, 0.1f).OnComplete([&] {
        Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { other = v; }).SetEase(Ease::Linear);
    });
    runner.Step();
    EXPECT_EQ(other, 0.0f);
    runner.Step();
    EXPECT_NEAR(other, 0.1f, 1e-5f);
}

// One loop type with the values it should show. The test takes six samples and indexes them by the
// position in expected, so expected must not hold more than six.
struct LoopCase {
    const char* name;
    LoopType type;
    std::vector<float> expected;  // every 5 frames of three 1 s plays from 0 to 1
};

// Supplies the test name suffix through PrintToStringParamName, so names must be unique and valid
// in an identifier.
void PrintTo(const LoopCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes WithParamInterface instead of TestWithParam, because the latter would bring in a second
// ::testing::Test base next to the one from TweenTest.
class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, JoinsThreePlaysAsItsTypeSays) {
    int completions = 0;
    Linear(1.0f, 1.0f).SetLoops(3, GetParam().type).OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        runner.Step(5);
        seen.push_back(value);
    }
    const std::vector<float>& expected = GetParam().expected;
    // The even samples fall on the joins. At 1 s Restart already shows the 0 of the next play,
    // while at 3 s there is no next play and the end value stays. Yoyo ends at 1 because its third
    // play runs forwards.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
    // Completion belongs to the whole run of three plays, not to each one.
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(
        LoopCase{"Restart", LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
        LoopCase{"Yoyo", LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
        LoopCase{"Incremental", LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}}),
    ::testing::PrintToStringParamName());

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int completions = 0;
    Tween tween =
        Linear(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    runner.Step(58);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(value, 0.4f, 1e-4f);  // 5.8 s: the twelfth play, backwards, 0.3 s in
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
    int completions = 0;
    Tween tween = Linear(1.0f, 1.0f).OnComplete([&] { ++completions; });
    runner.Step(3);
    tween.Kill();
    runner.Step(20);
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    // IsActive is false after a kill and after a normal end alike; IsComplete tells them apart.
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenTest, KillWithCompletionAndCompleteJumpToTheEnd) {
    int completions = 0;
    Tween killed = Linear(1.0f, 1.0f).OnComplete([&] { ++completions; });
    runner.Step(3);
    killed.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);

    // This tween is still in its delay, so Complete must skip the wait and start it before ending
    // it. The second call finds it finished and does nothing, which keeps the count at 2, not 3.
    Tween notStarted = Linear(4.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completions; });
    notStarted.Complete();
    notStarted.Complete();
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentPlay) {
    Tween tween = Linear(1.0f, 1.0f).SetLoops(-1, LoopType::Incremental);
    runner.Step(23);
    tween.Complete();
    // At 2.3 s the third play is running from 2 to 3. With no last loop to jump to, the end of
    // that play is the result.
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    GameObject* owner = GameObject::Create("owner");
    int calls = 0;
    // The target is not what the tween changes; it ties the tween's life to owner. Both callbacks
    // raise the same counter, so either one running after the destruction would show.
    Tween tween =
        Linear(1.0f, 1.0f).SetTarget(owner).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    runner.Step(2);
    int callsBefore = calls;
    DestroyImmediate(owner);
    runner.Step(20);
    EXPECT_EQ(calls, callsBefore);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    EXPECT_TRUE(Log::captured().empty());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    Linear(1.0f, 1.0f).SetUpdate(TweenTime::Unscaled);
    Time::timeScale = 0.5f;
    runner.Step(4);
    // Four frames of 0.1 s at half speed give the scaled tween 0.2 s and the unscaled one the full
    // 0.4 s. At time scale zero the first stands still while the second gets its last 0.6 s.
    EXPECT_NEAR(scaled, 0.2f, 1e-5f);
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    Time::timeScale = 0.0f;
    runner.Step(6);
    EXPECT_NEAR(scaled, 0.2f, 1e-5f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, RelativeTweensMoveByTheirValue) {
    value = 2.0f;
    Linear(3.0f, 1.0f).SetRelative();
    runner.Step(10);
    // Relative adds the value to the start: 2 + 3 = 5.
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, KillAndIsTweeningFindTweensByTargetAndId) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tween onA = Linear(1.0f, 1.0f).SetTarget(a);
    Tween alsoOnA = Linear(1.0f, 2.0f).SetTarget(a);
    Tween onB = Linear(1.0f, 1.0f).SetTarget(b).SetId("fade");
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening("fade"));

    // Kill returns how many tweens it stopped. The tween on b is found by its id below, and
    // passing true completes it instead of leaving it where it is.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_FALSE(onA.IsActive() || alsoOnA.IsActive());
    EXPECT_TRUE(onB.IsActive());
    EXPECT_EQ(Tweens::Kill("fade", true), 1);
    EXPECT_TRUE(onB.IsComplete());
    EXPECT_FALSE(Tweens::IsTweening(b));
}

TEST_F(TweenTest, NothingIsTweeningInsideOnComplete) {
    GameObject* owner = GameObject::Create("owner");
    // Starts as true so that the test also fails if the callback never runs. By the time
    // OnComplete runs, its own tween no longer counts, so code in it can check the target before
    // starting the next tween.
    bool tweeningInCallback = true;
    Linear(1.0f, 0.2f).SetTarget(owner).OnComplete([&] {
        tweeningInCallback = Tweens::IsTweening(owner);
    });
    runner.Step(2);
    EXPECT_FALSE(tweeningInCallback);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTimeAndCanBeKilledById) {
    std::vector<int> calls;
    Tweens::DelayedCall(0.3f, [&] { calls.push_back(Time::frameCount); });
    Tweens::DelayedCall(
        0.3f, [&] { calls.push_back(-1); }, "close");
    runner.Step();
    EXPECT_EQ(Tweens::Kill("close"), 1);
    runner.Step(10);
    // 0.3 s is reached in the third frame. The call with an id was killed after one frame, so its
    // -1 must not appear.
    EXPECT_EQ(calls, std::vector<int>{3});
}

TEST_F(TweenTest, RevealShowsEachNewCountOnceAndAllOfThemWhenCompleted) {
    std::vector<int> shown;
    Tweens::Reveal(10, 0.5f, [&](int count) { shown.push_back(count); }).SetEase(Ease::Linear);
    runner.Step(5);
    // Ten steps over five frames is two per frame; the callback receives the running total, not
    // the difference.
    EXPECT_EQ(shown, (std::vector<int>{2, 4, 6, 8, 10}));

    shown.clear();
    Tween typing = Tweens::Reveal(7, 0.5f, [&](int count) { shown.push_back(count); });
    runner.Step();
    typing.Complete();
    EXPECT_EQ(shown.back(), 7);
    // One frame shows a partial count and Complete jumps straight to 7, without a call for each
    // count between.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(TweenTest, AWorldResetKillsEveryTween) {
    int completions = 0;
    Tween tween = Linear(1.0f, 1.0f).OnComplete([&] { ++completions; });
    // Unlike Complete, a reset calls no callback and writes no end value; no frame has run yet, so
    // value is still 0. The old handle can still be asked for its state.
    ResetEngineState();
    runner.Step(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AnEmptyHandleIgnoresEverything) {
    Tween empty;
    // The setters can be chained on an empty handle too, so callers need no check after a failed
    // creation. FAIL makes the test fail if Complete or Kill ever runs the callback.
    empty.SetEase(Ease::OutBack).SetLoops(3).OnComplete([] { FAIL(); });
    empty.Complete();
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

}  // namespace
}  // namespace satchel
