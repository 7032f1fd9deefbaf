#pragma once
// The quest card of the home base's quest panel.

#include "engine/core/Template.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// A card's size on the quest panel.
inline constexpr Vec2 kQuestCardSize{540, 600};

/// A card with a `QuestOfferUI`: the quest's name, the two items it asks for, the reward, and
/// the accept button (an offer) or the hand-in and buyout buttons (the accepted quest).
Template QuestCardTemplate();

}  // namespace satchel
