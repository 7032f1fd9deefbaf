// Maze generation including level building (walls, floors, colliders, renderers), as a
// map does before its first frame.

#include <benchmark/benchmark.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "scenes/MazeLevelTemplates.h"
#include "src/maze/UnifiedMazeGenerator.h"

namespace satchel {
namespace {

UnifiedMazeGenerator* NewGenerator(benchmark::State& state,
                                   UnifiedMazeGenerator::GeneratorType type) {
    ResetEngineState();
    Random::InitState(7);
    auto* maze = GameObject::Create("Maze")->AddComponent<UnifiedMazeGenerator>();
    maze->generateOnStart = false;
    maze->generatorType = type;
    maze->width = maze->height = static_cast<int>(state.range(0));
    maze->wallTemplate = MazeLevelTemplates::Wall();
    maze->floorTemplate = MazeLevelTemplates::Floor();
    maze->entranceTemplate = MazeLevelTemplates::Entrance();
    maze->exitTemplate = MazeLevelTemplates::Exit();
    maze->chestSettings = {{MazeLevelTemplates::Chest(), 10.0f}};
    maze->itemSettings = {{MazeLevelTemplates::LooseItem(), 10.0f}};
    World::Get().WakePending();
    return maze;
}

// A map's first generation, on an empty world.
void GenerateMaze(benchmark::State& state, UnifiedMazeGenerator::GeneratorType type) {
    for (auto _ : state) {
        state.PauseTiming();
        UnifiedMazeGenerator* maze = NewGenerator(state, type);
        state.ResumeTiming();
        maze->GenerateMaze();
        benchmark::DoNotOptimize(maze->solutionPath.data());
    }
    state.counters["objects"] = static_cast<double>(World::Get().AllObjects().size());
    ResetEngineState();
}

void Robust(benchmark::State& state) {
    GenerateMaze(state, UnifiedMazeGenerator::GeneratorType::Robust);
}
void Grid(benchmark::State& state) {
    GenerateMaze(state, UnifiedMazeGenerator::GeneratorType::Grid);
}

BENCHMARK(Robust)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace satchel

BENCHMARK_MAIN();
