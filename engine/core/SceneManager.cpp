/*
 * Switches scenes by destroying the old scene's objects and then running the builder registered
 * under the new name. LoadScene and LoadSceneAsync only record a request; EndOfFrame carries it
 * out, a pending plain switch before the background load. LoadSceneNow switches inside the call.
 * All of them work on one shared state object.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace satchel {

namespace {

// Frames a background load takes to reach the held point.
constexpr int kAsyncLoadFrames = 3;
constexpr float kHeldProgress = 0.9f;

struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> registry;
    Scene active{"", 1};
    int lastHandle = 1;
    std::string pending;
    std::shared_ptr<AsyncOperation> async;
    std::string asyncScene;
    int asyncFrames = 0;
    Event<const Scene&> loaded;
};

SceneState& state() {
    static SceneState s;
    return s;
}

bool CheckRegistered(std::string_view name) {
    if (SceneManager::IsRegistered(name)) return true;
    Log::Error("Scene '" + std::string(name) +
               "' cannot be loaded: no scene of that name is registered.");
    return false;
}

// The name must be registered, as the lookup below is used unchecked. The new handle becomes
// active before the builder runs, so that what it builds belongs to the new scene.
void SwitchTo(const std::string& name) {
    SceneState& s = state();
    World& world = World::Get();
    world.UnloadSceneObjects();
    s.active = {name, ++s.lastHandle};
    world.SetActiveScene(s.active.handle);
    s.registry.find(name)->second();
    world.WakePending();
    // Handlers get a copy: one that calls LoadSceneNow would change the active scene under those
    // still to be told.
    Scene loaded = s.active;
    s.loaded.Raise(loaded);
}

void AdvanceAsync() {
    SceneState& s = state();
    if (!s.async) return;
    AsyncOperation& op = *s.async;
    // Three calls report 0.3, 0.6 and 0.9; the fourth is the earliest that can switch.
    if (s.asyncFrames < kAsyncLoadFrames) {
        ++s.asyncFrames;
        // The last loading frame reports the held progress exactly, so callers may compare.
        op.progress = s.asyncFrames == kAsyncLoadFrames
                          ? kHeldProgress
                          : kHeldProgress * static_cast<float>(s.asyncFrames) / kAsyncLoadFrames;
        return;
    }
    if (!op.allowSceneActivation) return;
    // The slot is emptied before the switch, so a background load started by the new scene's
    // builder or a handler is kept.
    auto finished = std::move(s.async);
    std::string name = std::move(s.asyncScene);
    s.async.reset();
    SwitchTo(name);
    finished->progress = 1.0f;
    finished->isDone = true;
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    state().registry[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return state().registry.find(name) != state().registry.end();
}

void SceneManager::LoadScene(std::string_view name) {
    if (CheckRegistered(name)) state().pending = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!CheckRegistered(name)) return nullptr;
    SceneState& s = state();
    s.async = std::make_shared<AsyncOperation>();
    s.asyncScene = std::string(name);
    s.asyncFrames = 0;
    return s.async;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    if (!CheckRegistered(name)) return false;
    SwitchTo(std::string(name));
    return true;
}

const Scene& SceneManager::GetActiveScene() {
    return state().active;
}

Event<const Scene&>& SceneManager::sceneLoaded() {
    return state().loaded;
}

void SceneManager::EndOfFrame() {
    SceneState& s = state();
    if (!s.pending.empty()) {
        // Taken out before the switch, so that a LoadScene call made during it stays pending for
        // the next frame's end.
        std::string name = std::move(s.pending);
        s.pending.clear();
        SwitchTo(name);
    }
    AdvanceAsync();
}

void SceneManager::ResetState() {
    SceneState& s = state();
    s.active = {"", 1};
    s.lastHandle = 1;
    s.pending.clear();
    s.async.reset();
    s.asyncScene.clear();
    s.loaded.Clear();
}

}  // namespace satchel
