#pragma once
// A trigger volume on a map that forces a conversation on the player once.

#include "engine/core/Component.h"
#include "src/dialogue/StoryAsset.h"

namespace satchel {

class Collider;

/// When the avatar walks into its volume, opens its story through the avatar's dialogue hook,
/// once; then removes its own object unless told to stay.
class MineTriggerDuiHuaKuang : public Component {
public:
    /// The story to force.
    StoryAssetRef inkJSON;
    /// Removes the trigger's object after it fires.
    bool destroyAfterTrigger = true;
    /// The trigger is spent.
    bool hasTriggered = false;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace satchel
