#pragma once
// An extraction point or a scene door that the player's use action activates.

#include <string>

#include "engine/core/Component.h"

namespace satchel {

/// Sits on a collider tagged "SceneTrigger". An extraction point ends the expedition; a
/// scene door loads the scene it names.
class SceneTrigger : public Component {
public:
    /// The scene a door leads to.
    std::string sceneNameToLoad;
    /// Marks an extraction point.
    bool isShowSettlementPanelAndToBasement = false;

    /// Uses the trigger: extracts, or loads the door's scene.
    void ActivateTrigger();

private:
    void Extract();
};

}  // namespace satchel
