#include "app/GameLoop.h"

#include <SDL2/SDL.h>

#include <chrono>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace satchel {

namespace {

bool HasWindow() {
    Display* display = RenderSystem::Get().display();
    return display && display->kind() == DisplayKind::Window;
}

}  // namespace

bool GameLoop::Run() {
    bool windowed = HasWindow();
    for (int frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        if (windowed) PumpWindowEvents();
        if (quitRequested_) break;
        float seconds =
            windowed ? pacer_.WaitForNextFrame(Time::targetFrameRate) : kHeadlessFrameSeconds;
        float work = StepWorld(seconds);
        readout_.Record(seconds, work);
    }
    return true;
}

float GameLoop::StepWorld(float frameSeconds) {
    auto start = std::chrono::steady_clock::now();
    World::Get().Step(frameSeconds);
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

void GameLoop::PumpWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) OnWindowEvent(event);
}

void GameLoop::OnWindowEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            RequestQuit();
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_F11) RenderSystem::Get().display()->ToggleFullscreen();
            if (event.key.keysym.sym == SDLK_F3) readout_.Toggle();
            break;
        default:
            break;
    }
}

}  // namespace satchel
