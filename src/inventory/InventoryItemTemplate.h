#pragma once
// The look of a placed item: background, icon, and the unrevealed and revealing covers.

#include "engine/core/Template.h"

namespace satchel {

/// Builds the item template every grid instantiates: a rarity-tinted background, the item's
/// icon over it, a dark cover with a question mark while unrevealed and a lighter one with
/// a searching hint while being revealed.
class InventoryItemTemplate {
public:
    /// The template; its root carries an InventoryItem wired to its visuals.
    static Template Create();
};

}  // namespace satchel
