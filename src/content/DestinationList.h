#pragma once
// Every destination of the world map, found by scene.

#include <string>
#include <string_view>
#include <vector>

#include "src/content/ExpeditionDestination.h"

namespace satchel {

/// The world map's destinations as read from the content, in file order.
class DestinationList {
public:
    /// Every destination in file order.
    std::vector<ExpeditionDestination> destinations;

    /// The destination of this scene, or nullptr.
    const ExpeditionDestination* Find(std::string_view scene) const;
    /// The loot table that a kind of chest on this scene's map draws from; an error line and
    /// an empty name when the content names none, so such a chest stays empty.
    std::string LootTableOf(std::string_view scene, std::string_view chestKind) const;
    /// The scenes on which death empties the backpack.
    std::vector<std::string> HighRiskScenes() const;
};

}  // namespace satchel
