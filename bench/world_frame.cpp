// The world's object model on its own, no physics, tweens or drawing: one frame over a level
// of inert blocks with a few components that update, and making and tearing down a level.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

using namespace satchel;

// Stands in for the data components of a level block (a renderer, a collider).
class Inert : public Component {};

// Stands in for a monster, a chest or a prop that does something each frame.
class Ticker : public Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
    void LateUpdate() override { benchmark::DoNotOptimize(ticks); }
};

constexpr int kTickers = 40;

// A level of side × side cells under rows under one root, each cell a block with two
// components; the tickers sit in the level too.
void BuildLevel(int side) {
    Transform* level = GameObject::Create("Level")->transform();
    for (int row = 0; row < side; ++row) {
        Transform* rowObject = GameObject::Create("Row", level)->transform();
        for (int column = 0; column < side; ++column) {
            GameObject* block = GameObject::Create("Block", rowObject);
            block->AddComponent<Inert>();
            block->AddComponent<Inert>();
        }
    }
    for (int i = 0; i < kTickers; ++i) GameObject::Create("Ticker", level)->AddComponent<Ticker>();
}

void BM_WorldFrame(benchmark::State& state) {
    ResetEngineState();
    BuildLevel(static_cast<int>(state.range(0)));
    HeadlessRunner runner;
    runner.Step();
    for (auto _ : state) runner.Step();
    state.counters["objects"] = static_cast<double>(World::Get().AllObjects().size());
    ResetEngineState();
}
BENCHMARK(BM_WorldFrame)->Arg(15)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// Making a level's objects and components, and tearing them down again: what object
// storage costs, without any game rule.
void BM_BuildAndTearDownLevel(benchmark::State& state) {
    ResetEngineState();
    int side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BuildLevel(side);
        World::Get().WakePending();
        ResetEngineState();
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_BuildAndTearDownLevel)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
