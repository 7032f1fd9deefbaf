#pragma once
// A place on the world map the player can set off to, as the content describes it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"

namespace satchel {

/// One expedition map: its scene, what the departure panel tells about it, where its marker
/// stands on the map picture, and which loot table each kind of chest on it draws from.
struct ExpeditionDestination {
    std::string scene;        // the expedition scene the departure loads
    std::string title;        // the marker's label
    std::string description;  // the departure panel's text (rich text)
    std::int32_t staminaCost = 0;
    bool highRisk = false;  // death on this map empties the backpack
    Vec2 mapPoint;          // fractions of the map picture from its top-left corner
    std::vector<std::pair<std::string, std::string>> lootTables;  // chest kind → table name
};

}  // namespace satchel
