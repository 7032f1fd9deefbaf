// The satchel program: reads the command line, opens the first scene and runs the loop.

#include <iostream>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "scenes/Scenes.h"

using namespace satchel;

namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

int RunHeadless(const Options& options) {
    World& world = World::Get();
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame)
        world.Step(kHeadlessFrameSeconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseCommandLine(argc, argv, error);
    if (!options) {
        std::cerr << "satchel: " << error << '\n';
        return 2;
    }
    Log::SetCaptureEnabled(false);
    if (options->seed) Random::InitState(*options->seed);
    RegisterScenes();
    std::string first = options->scene.empty() ? FirstSceneName() : options->scene;
    if (!SceneManager::IsRegistered(first)) {
        std::cerr << "satchel: unknown scene " << first << '\n';
        return 1;
    }
    SceneManager::LoadSceneNow(first);
    return RunHeadless(*options);
}
