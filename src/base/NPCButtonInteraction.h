#pragma once
// One of the seven character buttons on the home base map.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "src/base/NPCActor.h"

namespace satchel {

class Image;
class Text;

/// Shows the character dealt to it; a tap glides the map to it and starts a conversation
/// with one of the character's scripts through the player's dialogue hook.
class NPCButtonInteraction : public Component, public IPointerClickHandler {
public:
    /// The character on this button, or none.
    std::shared_ptr<NPCActor> assignedActor;
    /// Shows the name, or "空位" when empty; may be absent.
    Ref<Text> actorNameText;
    /// Shows the portrait; may be absent.
    Ref<Image> buttonImage;
    /// The picture of an empty button; may be empty.
    std::string defaultSprite;

    /// Puts a character on the button.
    void AssignActor(std::shared_ptr<NPCActor> actor);
    /// Leaves the button empty.
    void ClearActor();
    /// Glides the map to the button and talks with its character.
    void InteractWithNPC();
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace satchel
