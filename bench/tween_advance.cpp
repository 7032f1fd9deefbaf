// The cost of advancing running tweens by one frame: the tween pass alone, as the world runs
// it once per frame, over endless tweens so that none finishes while it is measured.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace satchel;

// Runs the tween pass once per iteration, on a frame after the one the tweens were made in.
void AdvanceFrames(benchmark::State& state) {
    Time::frameCount = 1;
    Time::deltaTime = Time::unscaledDeltaTime = 1.0f / 60.0f;
    for (auto _ : state) TweenManager::Get().Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Position tweens of separate objects, the game's most common kind (steps, glides, panels).
void BM_AdvanceMoveTweens(benchmark::State& state) {
    ResetEngineState();
    for (int i = 0; i < state.range(0); ++i) {
        Transform* t = GameObject::Create("mover")->transform();
        Tweens::Move(t, Vec3(1, 2, 3), 0.5f + 0.001f * i)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    AdvanceFrames(state);
}
BENCHMARK(BM_AdvanceMoveTweens)->Arg(1000);

// Float tweens through a getter and setter with an update callback (bars, trails, fades).
void BM_AdvanceValueTweens(benchmark::State& state) {
    ResetEngineState();
    std::vector<float> values(state.range(0));
    for (float& value : values) {
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f)
            .SetEase(Ease::OutElastic)
            .SetLoops(-1)
            .OnUpdate([&value] { benchmark::DoNotOptimize(value); });
    }
    AdvanceFrames(state);
}
BENCHMARK(BM_AdvanceValueTweens)->Arg(1000);

// Endless rotation shakes, the heaviest single tweens (a path and a quaternion per frame).
void BM_AdvanceRotationShakes(benchmark::State& state) {
    ResetEngineState();
    for (int i = 0; i < state.range(0); ++i) {
        Transform* t = GameObject::Create("shaker")->transform();
        Tweens::ShakeRotation(t, 2.0f, Vec3(1.5f, 0, 0.75f), 5, 90.0f, false).SetLoops(-1);
    }
    AdvanceFrames(state);
}
BENCHMARK(BM_AdvanceRotationShakes)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
