// Generation and level building (walls, floors, colliders, renderers) as a map does before its
// first frame, beside the algorithm's own time; teardown, regeneration and a shot's query.
// All of it runs on one thread, so the figures are that thread's CPU time: a busy machine
// does not inflate them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "scenes/MazeLevelTemplates.h"
#include "src/maze/UnifiedMazeGenerator.h"

namespace satchel {
namespace {

// The algorithm alone on a byte grid: the same carving and breadth-first search as the
// generator, with no objects. Returns the path's length.
int CarveAndSearch(int width, int height) {
    const int w = width + 2;
    const int h = height + 2;
    std::vector<std::uint8_t> open(static_cast<size_t>(w * h), 0);
    const int steps[4] = {w, 1, -w, -1};
    int order[4] = {0, 1, 2, 3};
    std::vector<int> stack{w + 1};
    open[w + 1] = 1;
    while (!stack.empty()) {
        int cell = stack.back();
        stack.pop_back();
        for (int i = 0; i < 4; ++i) std::swap(order[i], order[Random::Range(i, 4)]);
        for (int d : order) {
            int next = cell + 2 * steps[d];
            int x = next % w;
            int y = next / w;
            if (x <= 0 || y <= 0 || x > width || y > height || open[next]) continue;
            open[cell + steps[d]] = open[next] = 1;
            stack.push_back(next);
        }
    }
    int entrance = width / 2;
    int exit = (height + 1) * w + width / 2;
    open[entrance] = open[entrance + w] = open[exit] = open[exit - w] = 1;
    std::vector<int> cameFrom(open.size(), -1);
    std::vector<int> queue{entrance};
    cameFrom[entrance] = entrance;
    for (size_t head = 0; head < queue.size() && queue[head] != exit; ++head) {
        for (int step : steps) {
            int next = queue[head] + step;
            if (next < 0 || next >= w * h || !open[next] || cameFrom[next] >= 0) continue;
            cameFrom[next] = queue[head];
            queue.push_back(next);
        }
    }
    int length = 1;
    for (int cell = exit; cell != entrance && cameFrom[cell] >= 0; cell = cameFrom[cell]) ++length;
    return length;
}

UnifiedMazeGenerator* NewGenerator(int size) {
    ResetEngineState();
    Random::InitState(7);
    auto* maze = GameObject::Create("Maze")->AddComponent<UnifiedMazeGenerator>();
    maze->generateOnStart = false;
    maze->width = maze->height = size;
    maze->wallTemplate = MazeLevelTemplates::Wall();
    maze->floorTemplate = MazeLevelTemplates::Floor();
    maze->entranceTemplate = MazeLevelTemplates::Entrance();
    maze->exitTemplate = MazeLevelTemplates::Exit();
    maze->chestSettings = {{MazeLevelTemplates::Chest("RuinsChest"), 10.0f}};
    maze->itemSettings = {{MazeLevelTemplates::LooseItem(), 10.0f}};
    World::Get().WakePending();
    return maze;
}

std::string Named(const char* figure, int size) {
    return std::string(figure) + "/" + std::to_string(size);
}

// Budgets of a first build: near the algorithm's floor, and absolute ones for the sizes a
// player meets.
double BuildBudgetMs(int size) {
    if (size == 50) return 1.0;
    if (size == 200) return 25.0;
    return 0.0;
}

void Algorithm(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    Random::InitState(7);
    bench::Stopwatch cpu(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        cpu.Start();
        benchmark::DoNotOptimize(CarveAndSearch(size, size));
        cpu.Stop(state);
    }
    bench::Record(state, Named("algorithm", size), cpu.meanMilliseconds());
}

// A map's first generation, on an empty world.
void Build(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    bench::Stopwatch cpu(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        UnifiedMazeGenerator* maze = NewGenerator(size);
        cpu.Start();
        maze->GenerateMaze();
        cpu.Stop(state);
    }
    bench::Record(state, Named("build", size), cpu.meanMilliseconds());
    bench::CompareWith(state, Named("algorithm", size), cpu.meanMilliseconds(), 25.0);
    if (double budget = BuildBudgetMs(size)) bench::Budget(state, budget);
    state.counters["objects"] = static_cast<double>(World::Get().AllObjects().size());
    ResetEngineState();
}

// Times what follows a first build, recorded under the figure's name beside the build.
template <class Follow>
void TimeAfterABuild(benchmark::State& state, const char* figure, Follow follow) {
    int size = static_cast<int>(state.range(0));
    bench::Stopwatch cpu(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        UnifiedMazeGenerator* maze = NewGenerator(size);
        maze->GenerateMaze();
        cpu.Start();
        follow(*maze);
        cpu.Stop(state);
    }
    bench::Record(state, Named(figure, size), cpu.meanMilliseconds());
    bench::CompareWith(state, Named("build", size), cpu.meanMilliseconds());
    ResetEngineState();
}

// The frame after a first build, in which everything the level made starts.
void FirstFrame(benchmark::State& state) {
    TimeAfterABuild(state, "first frame",
                    [](UnifiedMazeGenerator&) { World::Get().Step(1.0f / 60.0f); });
}

// A new level over the one standing, as a map regenerating does: the old one is torn down
// and freed, then the new one built. A frame passes between two (untimed), as in the game,
// so the level replaced next is a started one.
void Regenerate(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    UnifiedMazeGenerator* maze = NewGenerator(size);
    maze->GenerateMaze();
    World::Get().Step(1.0f / 60.0f);
    bench::Stopwatch cpu(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        cpu.Start();
        maze->GenerateMaze();
        cpu.Stop(state);
        World::Get().Step(1.0f / 60.0f);
    }
    bench::Record(state, Named("regenerate", size), cpu.meanMilliseconds());
    bench::CompareWith(state, Named("build", size), cpu.meanMilliseconds(), 1.5);
    ResetEngineState();
}

// Destroying a built level at once, as leaving a map does.
void Teardown(benchmark::State& state) {
    TimeAfterABuild(state, "teardown",
                    [](UnifiedMazeGenerator& maze) { DestroyImmediate(maze.gameObject()); });
}

// A shot as the player fires it: every hit along 100 units down the maze, right after the
// shooter stepped (so the physics first catches up with what moved).
void ShotQuery(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    UnifiedMazeGenerator* maze = NewGenerator(size);
    maze->GenerateMaze();
    auto* shooter = GameObject::Create("Shooter")->AddComponent<BoxCollider>();
    shooter->gameObject()->layer = 2;  // ignore-ray-cast, as the avatar is
    World::Get().WakePending();
    Vec3 start = maze->GetPlayerSpawnPosition();
    int step = 0;
    for (auto _ : state) {
        shooter->transform()->SetPosition(start +
                                          Vec3{0, 0, 0.01f * static_cast<float>(++step % 2)});
        auto hits = Physics::RaycastAll(start + Vec3{0, 0.01f, 0}, Vec3::forward(), 100.0f);
        benchmark::DoNotOptimize(hits.data());
    }
    ResetEngineState();
}

void MazeSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(Algorithm)->Apply(MazeSizes);
BENCHMARK(Build)->Apply(MazeSizes);
// Only the sizes a frame of today's components can start in a benchmark's time.
BENCHMARK(FirstFrame)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Regenerate)->Apply(MazeSizes);
BENCHMARK(Teardown)->Apply(MazeSizes);
BENCHMARK(ShotQuery)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace satchel

BENCHMARK_MAIN();
