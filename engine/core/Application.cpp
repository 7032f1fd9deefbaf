/*
 * Keeps one process-wide quit flag, raised by Quit() and lowered by a world reset through a
 * handler registered on the flag's first use.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"

namespace satchel {

namespace {

bool& QuitRequested() {
    static bool requested = [] {
        World::Get().AddResetHandler([] { QuitRequested() = false; });
        return false;
    }();
    return requested;
}

}  // namespace

void Application::Quit() {
    QuitRequested() = true;
}

bool Application::IsQuitRequested() {
    return QuitRequested();
}

}  // namespace satchel
