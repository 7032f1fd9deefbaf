// Frame time of a 50 × 50 maze of blocks with a canvas on top, drawn offscreen at 1280 × 720.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace satchel {
namespace {

// Cells per side, border included. The carving stays on cells 1 to 47, so the far border is two
// cells thick, rows 48 and 49.
constexpr int kMazeSize = 50;

// Walls of a maze carved by a depth-first walk over the odd cells of the grid.
std::vector<std::vector<bool>> CarveMaze() {
    // Starts solid. The walk reaches all 24 × 24 odd cells and opens 575 links between them, which
    // leaves 2500 - 576 - 575 = 1349 walls whatever the random choices.
    std::vector<std::vector<bool>> wall(kMazeSize, std::vector<bool>(kMazeSize, true));
    std::vector<std::pair<int, int>> stack = {{1, 1}};
    wall[1][1] = false;
    const int steps[4][2] = {{0, 2}, {2, 0}, {0, -2}, {-2, 0}};
    while (!stack.empty()) {
        // Copied out of the stack, since push_back below may move its storage.
        auto [x, y] = stack.back();
        std::vector<int> open;
        for (int d = 0; d < 4; ++d) {
            int nx = x + steps[d][0];
            int ny = y + steps[d][1];
            // A step from cell 1 can give -1, so the range is tested before wall is indexed.
            if (nx > 0 && ny > 0 && nx < kMazeSize - 1 && ny < kMazeSize - 1 && wall[nx][ny])
                open.push_back(d);
        }
        // Dead end: going back one cell lets earlier cells try their other directions; the walk
        // ends when the start is popped.
        if (open.empty()) {
            stack.pop_back();
            continue;
        }
        int d = open[Random::Range(0, static_cast<int>(open.size()))];
        // The cell halfway, so that the two odd cells join: from (1, 1) to (3, 1) this opens (2,
        // 1).
        wall[x + steps[d][0] / 2][y + steps[d][1] / 2] = false;
        wall[x + steps[d][0]][y + steps[d][1]] = false;
        stack.push_back({x + steps[d][0], y + steps[d][1]});
    }
    return wall;
}

int BuildMaze() {
    auto stone = Material::Create(Color::FromBytes(196, 170, 130));
    auto* floor = MeshRenderer::CreatePrimitive(PrimitiveType::Plane, "Floor");
    floor->transform()->SetPosition({kMazeSize / 2.0f, 0, kMazeSize / 2.0f});
    floor->transform()->SetLocalScale({kMazeSize, 1, kMazeSize});
    int blocks = 0;
    auto walls = CarveMaze();
    for (int x = 0; x < kMazeSize; ++x) {
        for (int y = 0; y < kMazeSize; ++y) {
            if (!walls[x][y]) continue;
            auto* block = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Wall");
            block->SetSharedMaterial(stone);
            // The half cell puts the block over its grid square, and 0.6 is half its height, so a
            // cube centred on its position stands on y = 0.
            block->transform()->SetPosition({x + 0.5f, 0.6f, y + 0.5f});
            block->transform()->SetLocalScale({1, 1.2f, 1});
            ++blocks;
        }
    }
    return blocks;
}

void BuildCameras() {
    GameObject* view = GameObject::Create("Main Camera");
    view->tag = "MainCamera";
    view->AddComponent<Camera>();
    view->transform()->SetPosition({kMazeSize / 2.0f, 30, -12});
    view->transform()->LookAt({kMazeSize / 2.0f, 0, kMazeSize / 2.0f});
    // A second camera straight above the maze's centre, turned to look down, with a viewport that
    // ends at 0.98 across and 0.97 up.
    auto* minimap = GameObject::Create("MiNiMapCamera")->AddComponent<Camera>();
    minimap->depth = 1;
    minimap->rect = {0.78f, 0.62f, 0.2f, 0.35f};
    minimap->orthographic = true;
    minimap->orthographicSize = kMazeSize / 2.0f;
    minimap->transform()->SetPosition({kMazeSize / 2.0f, 40, kMazeSize / 2.0f});
    minimap->transform()->SetEulerAngles({90, 0, 0});
}

// A heads-up display: a bar of item slots, status labels and a line of Chinese text.
void BuildCanvas() {
    Transform* canvas = Canvas::Create("HUD")->transform();
    auto place = [canvas](Vec2 centre, Vec2 size) {
        GameObject* object = GameObject::CreateWith<RectTransform>("Element", canvas);
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetAnchors(Vec2::zero(), Vec2::zero());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return object;
    };
    place({960, 70}, {1100, 120})->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    // Slots 96 wide at a pitch of 111 leave gaps of 15; their centres run from 460 to 1459, inside
    // the bar's 410 to 1510.
    for (int slot = 0; slot < 10; ++slot)
        place({460.0f + slot * 111, 70}, {96, 96})->AddComponent<Image>()->color = {0.8f, 0.7f,
                                                                                    0.4f, 1};
    const char* lines[] = {"第 12 天",
                           "金钱：1,250",
                           "体力 80 / 100",
                           "任务：送货到北方营地",
                           "背包已满，无法拾取更多物品。",
                           "弹药 12 / 30"};
    // The bound must match the number of strings in lines. Rows 56 apart hold labels 50 high, from
    // 1020 down to 740.
    for (int i = 0; i < 6; ++i) {
        auto* label = place({260, 1020.0f - i * 56}, {480, 50})->AddComponent<Text>();
        label->SetText(lines[i]);
        label->SetFontSize(36);
    }
}

class MazeFrame : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        // The world is shared by the runs, so objects of an earlier one must go before a new maze
        // is built.
        ResetEngineState();
        // Seeded before CarveMaze draws from it, so that each run gets the same maze.
        Random::InitState(7);
        std::string error;
        DisplaySettings settings;
        settings.kind = DisplayKind::Offscreen;
        if (!RenderSystem::Get().Open(settings, error, static_cast<int>(state.range(0)))) {
            state.SkipWithError(("no GL context: " + error).c_str());
            return;
        }
        blocks = BuildMaze();
        BuildCameras();
        BuildCanvas();
        HeadlessRunner().Step(3);  // first frames upload meshes, glyphs and textures
        // Keeps the GPU work of these warm-up frames out of the first timed iteration.
        RenderSystem::Get().WaitForGpu();
    }
    void TearDown(benchmark::State&) override { RenderSystem::Get().Close(); }

    int blocks = 0;
};

// The CPU's share: the world step with its render phase, which records the GL commands; the
// GPU's rendering of the frame is waited for outside the timing.
BENCHMARK_DEFINE_F(MazeFrame, Cpu)(benchmark::State& state) {
    HeadlessRunner runner;
    for (auto _ : state) {
        runner.Step();
        state.PauseTiming();
        // Without this wait, unfinished frames could pile up and stall a later step inside the
        // timing.
        RenderSystem::Get().WaitForGpu();
        state.ResumeTiming();
    }
    state.counters["blocks"] = blocks;
}

// The whole frame: the world step and the GPU finishing its picture.
BENCHMARK_DEFINE_F(MazeFrame, Total)(benchmark::State& state) {
    HeadlessRunner runner;
    for (auto _ : state) {
        runner.Step();
        RenderSystem::Get().WaitForGpu();
    }
    state.counters["blocks"] = blocks;
}

// The argument is the multisampling: 4 samples per pixel as the game draws, or none.
BENCHMARK_REGISTER_F(MazeFrame, Cpu)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
// Wall time, because a thread blocked on the GPU uses little CPU time and would look too fast.
BENCHMARK_REGISTER_F(MazeFrame, Total)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace satchel

BENCHMARK_MAIN();
