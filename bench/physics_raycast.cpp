// Ray casts per second through mazes of unit blocks, as the player's, the monsters' and the
// shots' rays see them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace satchel {
namespace {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// A maze of side × side cells inside a border ring: a wall block on every closed cell and a
// thin floor tile under every open one, all children of one root and fixed in place, as the
// level builder makes them.
class Maze {
public:
    explicit Maze(int side) : side_(side), open_(Cells() * Cells(), false) {
        ResetEngineState();
        Carve();
        Build();
        World::Get().WakePending();
    }

    int side() const { return side_; }

    // Horizontal rays from random spots of open cells, a little above the floor.
    std::vector<Ray> RandomRays(int count) const {
        std::mt19937 random(7);
        std::vector<Vec3> spots;
        for (int x = 0; x < Cells(); ++x) {
            for (int z = 0; z < Cells(); ++z)
                if (IsOpen(x, z)) spots.push_back({float(x), 0.1f, float(z)});
        }
        std::uniform_int_distribution<size_t> pick(0, spots.size() - 1);
        std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
        std::uniform_real_distribution<float> angle(0.0f, 2 * Mathf::PI);
        std::vector<Ray> rays;
        for (int i = 0; i < count; ++i) {
            float a = angle(random);
            Vec3 origin = spots[pick(random)] + Vec3{jitter(random), 0, jitter(random)};
            rays.push_back({origin, {std::sin(a), 0, std::cos(a)}});
        }
        return rays;
    }

private:
    int Cells() const { return side_ + 2; }
    bool IsOpen(int x, int z) const { return open_[x * Cells() + z]; }
    void Open(int x, int z) { open_[x * Cells() + z] = true; }
    bool Inside(int x, int z) const { return x > 0 && z > 0 && x <= side_ && z <= side_; }

    // Depth-first carving over the cells with odd coordinates.
    void Carve() {
        std::mt19937 random(42);
        std::vector<std::pair<int, int>> stack{{1, 1}};
        Open(1, 1);
        const int steps[4][2] = {{0, 2}, {2, 0}, {0, -2}, {-2, 0}};
        while (!stack.empty()) {
            auto [x, z] = stack.back();
            std::vector<int> choices;
            for (int d = 0; d < 4; ++d) {
                int nx = x + steps[d][0];
                int nz = z + steps[d][1];
                if (Inside(nx, nz) && !IsOpen(nx, nz)) choices.push_back(d);
            }
            if (choices.empty()) {
                stack.pop_back();
                continue;
            }
            int d = choices[random() % choices.size()];
            Open(x + steps[d][0] / 2, z + steps[d][1] / 2);
            Open(x + steps[d][0], z + steps[d][1]);
            stack.push_back({x + steps[d][0], z + steps[d][1]});
        }
    }

    void Build() {
        Transform* root = GameObject::Create("Maze")->transform();
        for (int x = 0; x < Cells(); ++x) {
            for (int z = 0; z < Cells(); ++z) {
                GameObject* block = GameObject::Create(IsOpen(x, z) ? "Floor" : "Wall", root);
                block->transform()->SetLocalPosition(
                    {float(x), IsOpen(x, z) ? -0.5f : 0.0f, float(z)});
                if (IsOpen(x, z)) block->transform()->SetLocalScale({1, 0.1f, 1});
                block->AddComponent<BoxCollider>();
                block->transform()->MarkStatic();
            }
        }
    }

    int side_;
    std::vector<bool> open_;
};

// One maze at a time, kept while the benchmarks of its size run.
const Maze& MazeOfSide(int side) {
    static std::unique_ptr<Maze> maze;
    if (!maze || maze->side() != side) {
        maze.reset();
        maze = std::make_unique<Maze>(side);
    }
    return *maze;
}

// Arguments: maze side, ray length.
void BM_Raycast(benchmark::State& state) {
    auto rays = MazeOfSide(static_cast<int>(state.range(0))).RandomRays(4096);
    auto length = static_cast<float>(state.range(1)) / 10.0f;
    size_t i = 0;
    for (auto _ : state) {
        const Ray& ray = rays[i++ % rays.size()];
        benchmark::DoNotOptimize(Physics::Raycast(ray.origin, ray.direction, length));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RaycastAll(benchmark::State& state) {
    auto rays = MazeOfSide(static_cast<int>(state.range(0))).RandomRays(4096);
    auto length = static_cast<float>(state.range(1)) / 10.0f;
    size_t i = 0;
    for (auto _ : state) {
        const Ray& ray = rays[i++ % rays.size()];
        benchmark::DoNotOptimize(Physics::RaycastAll(ray.origin, ray.direction, length));
    }
    state.SetItemsProcessed(state.iterations());
}

// Noticing movers: something moves before every ray, so every ray first looks at the
// colliders that may move (the level's blocks are static and are not among them).
void BM_RaycastAfterAMove(benchmark::State& state) {
    auto rays = MazeOfSide(static_cast<int>(state.range(0))).RandomRays(4096);
    auto length = static_cast<float>(state.range(1)) / 10.0f;
    GameObject* mover = GameObject::Create("Mover");
    mover->AddComponent<BoxCollider>();
    World::Get().WakePending();
    size_t i = 0;
    for (auto _ : state) {
        const Ray& ray = rays[i++ % rays.size()];
        mover->transform()->SetPosition(ray.origin + Vec3{0, 5, 0});
        benchmark::DoNotOptimize(Physics::Raycast(ray.origin, ray.direction, length));
    }
    state.SetItemsProcessed(state.iterations());
    DestroyImmediate(mover);
}

// Ray lengths are given in tenths: 1.5 (a wall or cliff check) and 100 (a shot).
BENCHMARK(BM_Raycast)->ArgsProduct({{50, 200}, {15, 1000}});
BENCHMARK(BM_RaycastAll)->ArgsProduct({{50, 200}, {15, 1000}});
BENCHMARK(BM_RaycastAfterAMove)->ArgsProduct({{50, 200}, {15}});

}  // namespace
}  // namespace satchel

BENCHMARK_MAIN();
