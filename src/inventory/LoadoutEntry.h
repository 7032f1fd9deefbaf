#pragma once
// One item of the starting loadout, as the loadout asset lists it.

#include <cstdint>
#include <string>

#include "src/inventory/PlayerGrids.h"

namespace satchel {

/// A catalogue item the player starts with, and where it lies.
struct LoadoutEntry {
    std::string itemName;                    // catalogue name
    PlayerGrid grid = PlayerGrid::Backpack;  // where it goes
    std::int32_t x = 0;                      // top-left cell
    std::int32_t y = 0;
    bool rotated = false;  // lies turned by 90 degrees
};

}  // namespace satchel
