// A frame of the first expedition as the player gets it: the scene the program builds, with
// its maze grown to the size asked for and populated with loose items and chests.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/text/FontSet.h"
#include "engine/ui/CanvasFonts.h"
#include "scenes/Scenes.h"
#include "src/content/GameContent.h"
#include "src/game/SaveManager.h"
#include "src/maze/UnifiedMazeGenerator.h"

namespace satchel {
namespace {

// A data folder of the benchmark's own, so that the saves the scene makes never touch the
// player's; removed when the program ends.
class BenchDataFolder {
public:
    BenchDataFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("satchel-bench-data-" + std::to_string(getpid()))) {
        auto folder = DataFolder::Open(path_);
        if (folder.Ok()) DataFolder::Install(std::move(folder).Value());
    }
    ~BenchDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

// Content, fonts and the data folder as the program sets them up, once per process.
void LoadContentOnce() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    static const BenchDataFolder dataFolder;
    std::vector<std::string> problems;
    GameContent::Load(SATCHEL_BENCH_ASSETS_DIR, problems);
    SpriteLibrary::Get().SetFolder(SATCHEL_BENCH_ASSETS_DIR);
    static const text::FontSet fonts =
        text::FontSet::Discover(text::FontRequest::FromEnvironment());
    CanvasFonts::Use(fonts);
    RegisterScenes();
}

// Loads Expedition01 with a maze of this size and runs until the avatar stands in it.
bool LoadExpedition(int mazeSize) {
    ResetEngineState();
    Random::InitState(7);
    LoadContentOnce();
    if (!SceneManager::LoadSceneNow("Expedition01")) return false;
    auto* maze = FindObjectOfType<UnifiedMazeGenerator>();
    if (!maze) return false;
    maze->width = maze->height = mazeSize;
    HeadlessRunner runner;
    bool ready = runner.RunUntil([maze] { return maze->IsMazeReady(); }, 30.0f);
    runner.Step(30);  // the avatar placed, the first glyphs and meshes uploaded
    return ready;
}

// The main thread's CPU time of a frame drawn offscreen at 1280 × 720 with the game's
// multisampling; the GPU (a software rasteriser here) finishing the picture is not counted.
void ExpeditionFrameCpu(benchmark::State& state) {
    ResetEngineState();
    std::string error;
    DisplaySettings settings;
    settings.kind = DisplayKind::Offscreen;
    if (!RenderSystem::Get().Open(settings, error)) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    if (!LoadExpedition(static_cast<int>(state.range(0)))) {
        state.SkipWithError("Expedition01 did not get ready");
        RenderSystem::Get().Close();
        return;
    }
    HeadlessRunner runner;
    bench::Stopwatch cpu(CLOCK_THREAD_CPUTIME_ID);
    bench::Stopwatch wall;
    for (auto _ : state) {
        wall.Start();
        cpu.Start();
        runner.Step();
        cpu.Stop(state);
        RenderSystem::Get().WaitForGpu();
        wall.Stop();
    }
    bench::Record(state, "frame", cpu.meanMilliseconds());
    bench::Budget(state, 2.0);
    // The whole frame as the clock sees it, the GPU finishing the picture included.
    state.counters["wall_ms"] = wall.meanMilliseconds();
    state.counters["objects"] = static_cast<double>(World::Get().AllObjects().size());
    // What the frame cost the driver: draw calls, renderers and triangles drawn, over every
    // camera.
    RenderStats drawn = RenderSystem::Get().lastFrameStats();
    state.counters["draws"] = drawn.meshDraws;
    state.counters["instances"] = drawn.meshInstances;
    state.counters["triangles"] = drawn.meshTriangles;
    state.counters["canvas_draws"] = drawn.canvasDraws;
    RenderSystem::Get().Close();
    ResetEngineState();
}

// The game logic of a frame alone (no GL): hooks, routines, tweens, physics.
void ExpeditionLogic(benchmark::State& state) {
    RenderSystem::Get().Close();
    int size = static_cast<int>(state.range(0));
    if (!LoadExpedition(size)) {
        state.SkipWithError("Expedition01 did not get ready");
        return;
    }
    HeadlessRunner runner;
    bench::Stopwatch wall;
    for (auto _ : state) {
        wall.Start();
        runner.Step();
        wall.Stop(state);
    }
    bench::Record(state, "logic/" + std::to_string(size), wall.meanMilliseconds());
    // The player sees as much of a big maze as of a small one; the frame should cost alike.
    if (size != 15) bench::CompareWith(state, "logic/15", wall.meanMilliseconds(), 2.0);
    state.counters["objects"] = static_cast<double>(World::Get().AllObjects().size());
    ResetEngineState();
}

// The save game written and read back in a running expedition, by the scene's own manager.
void SaveAndLoad(benchmark::State& state, bool load) {
    RenderSystem::Get().Close();
    if (!LoadExpedition(50) || !SaveManager::Instance) {
        state.SkipWithError("Expedition01 did not get ready with its save manager");
        return;
    }
    SaveManager* saves = SaveManager::Instance.get();
    saves->SaveGame();
    bench::Stopwatch wall;
    for (auto _ : state) {
        wall.Start();
        if (load) {
            saves->LoadGame();
        } else {
            saves->SaveGame();
        }
        wall.Stop(state);
    }
    bench::Record(state, load ? "load" : "save", wall.meanMilliseconds());
    ResetEngineState();
}

void Save(benchmark::State& state) {
    SaveAndLoad(state, false);
}
void Load(benchmark::State& state) {
    SaveAndLoad(state, true);
}

BENCHMARK(ExpeditionFrameCpu)->Arg(50)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ExpeditionLogic)
    ->Arg(15)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace satchel

BENCHMARK_MAIN();
