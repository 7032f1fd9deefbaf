#pragma once
// Shows the backpack's close button in the home base when a panel beside it opens.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class GameObject;

/// In the home base the backpack stays open and has no close button; when a chest or the
/// safe box opens there, the button comes back so the pair can be closed together.
class WhenInBaseShowCloseButton : public Component {
public:
    /// The home base scene.
    std::string baseSceneName = "BaseHomeAndWorldMap";
    /// The persistent canvas root, found on first use.
    Ref<GameObject> mainCanvasRoot;

    /// Shows the close button when the active scene is the home base.
    void ForceUpdateUI2();
};

}  // namespace satchel
