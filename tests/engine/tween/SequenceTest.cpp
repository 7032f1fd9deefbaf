/*
 * Builds sequences from tweens, pauses and callbacks, steps them in frames of 0.1 s and compares
 * the values with the timeline worked out by hand. Parts write either to the floats a and b or to
 * the local x of mover, which also serves as a target for lookups. Linear easing keeps each
 * expected value a simple proportion of the elapsed time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace satchel {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        mover = GameObject::Create("mover")->transform();
    }

    // The getter and setter hold a reference to value, so it must outlive the tween; the tests
    // pass fixture fields.
    Tween LinearTo(float& value, float to, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to,
                          duration)
            .SetEase(Ease::Linear);
    }
    Tween MoveX(float to, float duration) {
        return Tweens::LocalMoveX(mover, to, duration).SetEase(Ease::Linear);
    }
    float x() const { return mover->localPosition().x; }

    Transform* mover = nullptr;
    float a = 0.0f;
    float b = 0.0f;
    HeadlessRunner runner{0.1f};
};

TEST_F(SequenceTest, InsertedAndAppendedPartsPlayAtTheirTimes) {
    std::vector<int> callbackFrames;
    int completions = 0;
    Sequence sequence = Tweens::NewSequence();
    // Insert places its part at an absolute time and, ending at 0.7, leaves the end of the
    // sequence at 1.5. The callback appended after it therefore lands at 1.5 s, which is frame 15.
    sequence.AppendInterval(0.5f)
        .Append(LinearTo(a, 1.0f, 1.0f))        // 0.5 .. 1.5
        .Insert(0.2f, LinearTo(b, 2.0f, 0.5f))  // 0.2 .. 0.7
        .AppendCallback([&] { callbackFrames.push_back(Time::frameCount); });
    sequence.OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);

    runner.Step(4);
    // At 0.4 s, b is 0.2 s into its 0.5 s: 0.4 * 2 = 0.8. The part for a has not begun.
    EXPECT_NEAR(b, 0.8f, 1e-4f);
    EXPECT_EQ(a, 0.0f);
    runner.Step(3);
    EXPECT_EQ(b, 2.0f);
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    runner.Step(8);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(callbackFrames, std::vector<int>{15});
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.IsActive());
    runner.Step(5);
    EXPECT_EQ(callbackFrames.size(), 1u);
}

TEST_F(SequenceTest, EachPartStartsWhereTheOneBeforeLeftOff) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(MoveX(1.0f, 0.5f)).Append(MoveX(3.0f, 0.5f));
    runner.Step(5);
    EXPECT_FLOAT_EQ(x(), 1.0f);
    runner.Step(2);
    // At 0.7 s the second part is 0.4 done: 1 + 0.4 * 2 = 1.8. Had it taken its start value when
    // it was created, x would be 1.2.
    EXPECT_NEAR(x(), 1.8f, 1e-4f);
}

TEST_F(SequenceTest, JoinStartsWithThePartAddedLast) {
    Sequence sequence = Tweens::NewSequence();
    // Join uses the start of the last part, 0.3, not its end. At 0.5 s both have run for 0.2 s,
    // and the shorter one is twice as far along.
    sequence.AppendInterval(0.3f).Append(LinearTo(a, 1.0f, 1.0f)).Join(LinearTo(b, 1.0f, 0.5f));
    runner.Step(5);
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    EXPECT_NEAR(b, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.3f);
}

TEST_F(SequenceTest, RestartingLoopsReplayFromTheFirstStartValue) {
    std::vector<float> calls;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(MoveX(2.0f, 0.5f)).Append(MoveX(4.0f, 0.5f)).InsertCallback(0.0f, [&] {
        calls.push_back(x());
    });
    sequence.SetLoops(2);
    runner.Step(12);
    // 1.2 s is 0.2 s into the second loop, so x = 0.4 * 2 = 0.8. Reading the start value anew at
    // the loop would begin from 4 and give 3.2.
    EXPECT_NEAR(x(), 0.8f, 1e-4f);
    runner.Step(8);
    EXPECT_FLOAT_EQ(x(), 4.0f);
    EXPECT_FALSE(sequence.IsActive());
    // A callback at time zero runs once in each loop, the first included.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(MoveX(2.0f, 0.5f)).Append(MoveX(4.0f, 0.5f));
    sequence.SetLoops(-1, LoopType::Yoyo);
    runner.Step(13);
    // 1.3 s is 0.3 s into the backward play, so the timeline stands at 0.7: 2 + 0.4 * 2 = 2.8. At
    // 1.8 s it stands at 0.2, inside the first part.
    EXPECT_NEAR(x(), 2.8f, 1e-4f);
    runner.Step(5);
    EXPECT_NEAR(x(), 0.8f, 1e-4f);
    runner.Step(2);
    EXPECT_NEAR(x(), 0.0f, 1e-4f);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceStopsEveryPart) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(LinearTo(a, 1.0f, 1.0f)).Join(MoveX(5.0f, 1.0f));
    runner.Step(3);
    sequence.Kill();
    runner.Step(10);
    EXPECT_NEAR(a, 0.3f, 1e-4f);
    EXPECT_NEAR(x(), 1.5f, 1e-4f);
    EXPECT_FALSE(Tweens::IsTweening(mover));
}

TEST_F(SequenceTest, KillingATargetStopsItsPartAndTheRestPlaysOn) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(MoveX(5.0f, 1.0f)).Join(LinearTo(a, 1.0f, 1.0f));
    runner.Step(2);
    EXPECT_TRUE(Tweens::IsTweening(mover));
    // The part is found by its transform even though it belongs to a sequence. Its x stays at 0.2
    // * 5 = 1, while its slot still counts towards the length, so the sequence ends at 1 s.
    EXPECT_EQ(Tweens::Kill(mover), 1);
    runner.Step(8);
    EXPECT_NEAR(x(), 1.0f, 1e-4f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CompletingTheSequenceEndsEveryPartAndCallback) {
    int callbacks = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(LinearTo(a, 1.0f, 1.0f)).AppendInterval(2.0f).AppendCallback([&] {
        ++callbacks;
    });
    sequence.Append(MoveX(3.0f, 1.0f));
    runner.Step(2);
    // At 0.2 of 4 s the last move has not started, yet it must reach its end, and the callback at
    // 3 s must run once on the way.
    sequence.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(x(), 3.0f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SequenceTest, APartWithEndlessLoopsPlaysOnceWithAWarning) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(LinearTo(a, 1.0f, 0.5f).SetLoops(-1));
    // An endless part would leave the sequence without a finite length, so it counts as a single
    // play of 0.5 s.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    EXPECT_TRUE(Log::ContainsAny("endless loops plays once"));
}

}  // namespace
}  // namespace satchel
