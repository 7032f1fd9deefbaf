#pragma once
// Scenes: a registry of builder functions by name, and switching between them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace satchel {

/// A loaded scene as game code sees it.
struct Scene {
    std::string name;
    int handle = 0;
};

/// A background scene load: progress runs to 0.9 and holds there until
/// allowSceneActivation is set; then the scene switches at the end of that frame.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

/// Loads scenes by name. A switch happens at the end of the frame: every object outside
/// the persistent scene is destroyed, the new scene's builder runs, its objects wake, and
/// `sceneLoaded` is raised.
class SceneManager {
public:
    using Builder = std::function<void()>;

    /// Adds (or replaces) the builder of a scene.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    /// Switches to the scene at the end of this frame; an unknown name is an error line.
    static void LoadScene(std::string_view name);
    /// Starts a background load; nullptr (and an error line) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    /// Switches at once (used to start the program in its first scene).
    static bool LoadSceneNow(std::string_view name);
    /// The scene new objects belong to.
    static const Scene& GetActiveScene();

    /// Raised after a new scene's objects have woken.
    static Event<const Scene&>& sceneLoaded();

    /// Engine use: runs a pending switch; called by the world at the end of each frame.
    static void EndOfFrame();
    /// Engine use: forgets the loaded scene and pending loads (the registry stays).
    static void ResetState();
};

}  // namespace satchel
