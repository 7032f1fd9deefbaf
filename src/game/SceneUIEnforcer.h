#pragma once
// Adapts the persistent player canvas to the scene: the backpack at home, the pad on maps.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace satchel {

class GameObject;
struct Scene;

/// A short while after each scene load, shows the backpack and hides the movement pad and the
/// backpack's close button in the home base, and the reverse on any other scene.
class SceneUIEnforcer : public Component {
public:
    /// Paths of the objects it switches, under the persistent canvas.
    static constexpr const char* BackpackPanelPath = "Package_my/NoCamera/Down_PackageCanvasMenu";
    static constexpr const char* MovementPadPath = "Package_my/NoCamera/Down_MoveButtonInterface";
    static constexpr const char* ClosePackagePath =
        "Package_my/NoCamera/Down_PackageCanvasMenu/ClosePackage";
    /// Seconds of game time between a scene load and the update, so the scene has settled.
    static constexpr float UpdateDelay = 0.1f;

    /// The home base scene.
    std::string baseSceneName = "BaseHomeAndWorldMap";
    /// The persistent canvas root, found on first use.
    Ref<GameObject> mainCanvasRoot;

    /// Applies the scene's rules now.
    void ForceUpdateUI();

    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription sceneLoadedSubscription_;
};

}  // namespace satchel
