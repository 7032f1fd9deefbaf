#include "app/Program.h"

#include <iostream>

#include "app/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/story/TerminalStoryPlayer.h"
#include "scenes/Scenes.h"

namespace satchel {

int Program::Run() {
    if (!options_.playStory.empty())
        return story::PlayStoryInTerminal(options_.playStory, std::cin, std::cout, std::cerr);
    Log::SetCaptureEnabled(false);
    if (!OpenDataFolder()) return 1;
    if (options_.seed) Random::InitState(*options_.seed);
    RegisterScenes();
    OpenDisplay();
    if (!LoadFirstScene()) return 1;
    GameLoop loop(options_);
    if (!loop.Run()) return 1;
    if (!options_.screenshot.empty() && !WriteScreenshot()) return 1;
    RenderSystem::Get().Close();
    return 0;
}

bool Program::OpenDataFolder() {
    std::optional<std::filesystem::path> option;
    if (!options_.dataDir.empty()) option = options_.dataDir;
    auto folder = DataFolder::Open(option);
    if (!folder.Ok()) {
        Report(folder.Error());
        return false;
    }
    DataFolder::Install(std::move(folder).Value());
    Log::OpenFile(DataFolder::Current().PathOf("satchel.log").string());
    return true;
}

void Program::OpenDisplay() {
    DisplaySettings settings;
    settings.kind = options_.headless ? DisplayKind::Offscreen : DisplayKind::Window;
    std::string error;
    RenderSystem& renderer = RenderSystem::Get();
    if (!renderer.Open(settings, error) && settings.kind == DisplayKind::Window) {
        Log::Warning("no window (" + error + "); drawing offscreen instead");
        settings.kind = DisplayKind::Offscreen;
        renderer.Open(settings, error);
    }
    if (renderer.hasGraphics()) {
        Log::Info("rendering with " + renderer.display()->Describe());
    } else {
        Log::Warning("rendering is off, the game runs without pictures: " + error);
    }
}

bool Program::LoadFirstScene() {
    std::string first = options_.scene.empty() ? FirstSceneName() : options_.scene;
    if (!SceneManager::IsRegistered(first)) {
        Report("unknown scene " + first);
        return false;
    }
    SceneManager::LoadSceneNow(first);
    return true;
}

bool Program::WriteScreenshot() {
    std::string error;
    if (RenderSystem::Get().SaveScreenshot(options_.screenshot, error)) return true;
    Report(error);
    // Running without GL is allowed; the picture simply cannot exist.
    return !RenderSystem::Get().hasGraphics();
}

void Program::Report(const std::string& message) {
    std::cerr << "satchel: " << message << '\n';
}

}  // namespace satchel
