#pragma once
// An interface button's target that opens a given chest.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace satchel {

class ChestController;

/// Opens its chest when the button is clicked, and makes sure the player can close the
/// backpack panel again.
class UI_ChestTrigger : public Component {
public:
    /// The chest the button opens.
    Ref<ChestController> targetChest;
    /// The player's button that closes the backpack panel.
    Ref<GameObject> packageCloseButton;

    /// Opens the chest (or asks for its password) and shows the close button.
    void OnClickOpenChest();
};

}  // namespace satchel
