#pragma once
// What opens a conversation: monsters, character buttons and triggers call it on the player.

#include <memory>

#include "engine/core/Component.h"
#include "src/dialogue/StoryAsset.h"

namespace satchel {

/// The player's side of a conversation: given a story, it shows the dialogue box and starts
/// the story there. Callers find it on the player object by this type, so they need not know
/// the avatar.
class DialogueHook : public Component {
public:
    /// Opens the dialogue box with the story.
    virtual void TriggerDuiHuaKuangDaKaiHeGeiTEXT(const StoryAssetRef& inkJSON) = 0;
    /// True while the dialogue box is open: the player can do nothing else then.
    virtual bool InConversation() const { return false; }
};

}  // namespace satchel
