#include "app/GameLoop.h"

#include <SDL2/SDL.h>

#include <chrono>

#include "app/QuitSignal.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/gl/RenderSystem.h"

namespace satchel {

namespace {

Display* Window() {
    Display* display = RenderSystem::Get().display();
    return display && display->kind() == DisplayKind::Window ? display : nullptr;
}

}  // namespace

int GameLoop::Run() {
    bool windowed = Window() != nullptr;
    // Without --headless the game keeps a window's pace even when it had to draw offscreen.
    bool paced = !options_.headless;
    for (int frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        if (windowed) PumpWindowEvents();
        if (int signal = QuitSignal::Received(); signal != 0) {
            Log::Info("stopped by signal " + std::to_string(signal));
            return 128 + signal;
        }
        if (quitRequested_) break;
        float seconds = paced ? WaitForNextFrame() : kHeadlessFrameSeconds;
        float work = StepWorld(seconds);
        WriteScreenshots();
        readout_.Record(seconds, work);
        ShowReadout();
        if (Application::IsQuitRequested()) {
            Log::Info("quit requested by the game");
            break;
        }
        if (quitRequested_) break;
    }
    return exitStatus_;
}

void GameLoop::RequestQuit(int status) {
    quitRequested_ = true;
    exitStatus_ = status;
}

float GameLoop::WaitForNextFrame() {
    int rate = Time::targetFrameRate > 0 ? Time::targetFrameRate : kDefaultFrameRate;
    // Offscreen after a failed window there is no screen to wait for: the pacer sleeps.
    pacer_.Configure(Window() ? Window()->vsyncRate() : 0, rate);
    // What the fixed step moves then moves once a frame, at whatever rate the screen runs.
    Time::fixedDeltaTime = pacer_.frameSeconds();
    return pacer_.WaitForNextFrame();
}

float GameLoop::StepWorld(float frameSeconds) {
    auto start = std::chrono::steady_clock::now();
    World::Get().Step(frameSeconds);
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

void GameLoop::WriteScreenshots() {
    for (const std::string& path : screenshots_) {
        std::string error;
        if (RenderSystem::Get().SaveScreenshot(path, error)) continue;
        // A picture a script asked for is its result; without GL it simply cannot exist.
        if (!RenderSystem::Get().hasGraphics()) {
            Log::Error(error);
        } else if (failure_.empty()) {
            failure_ = error;
            RequestQuit(1);
        }
    }
    screenshots_.clear();
}

void GameLoop::ShowReadout() const {
    RenderSystem::Get().SetOverlayText(readout_.visible() ? readout_.text() : std::string());
}

void GameLoop::PumpWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) OnWindowEvent(event);
}

void GameLoop::OnWindowEvent(const SDL_Event& event) {
    Display* window = Window();
    if (event.type == SDL_QUIT) {
        RequestQuit(0);
        return;
    }
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (event.key.keysym.sym == SDLK_F11) window->ToggleFullscreen();
        if (event.key.keysym.sym == SDLK_F3) readout_.Toggle();
    }
    input_.Handle(event, window->pointSize());
}

}  // namespace satchel
