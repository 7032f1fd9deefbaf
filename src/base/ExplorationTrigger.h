#pragma once
// A destination on the world map.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class ExplorationConfirmPanel;

/// Opens the departure panel for its expedition scene, stamina cost and description.
class ExplorationTrigger : public Component {
public:
    std::string sceneNameToLoad;
    std::int32_t staminaCost = 0;
    std::string locationDescription;
    /// Set for a map where death empties the backpack: the panel shows what is at risk.
    bool isHighRisk = false;
    /// The scene's departure panel, found before the first frame.
    Ref<ExplorationConfirmPanel> confirmPanel;

    /// Opens the departure panel for this destination.
    void TriggerExploration();

    void Start() override;
};

}  // namespace satchel
