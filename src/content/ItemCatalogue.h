#pragma once
// The item catalogue and the rarity colours, as read from the content.

#include <vector>

#include "engine/math/Color.h"
#include "src/inventory/ItemDatabase.h"

namespace satchel {

/// Every item definition and the background colour of each rarity.
struct ItemCatalogue {
    ItemDatabase database;            // definitions in file order, index built
    std::vector<Color> rarityColors;  // entry i is the colour of rarity i
};

}  // namespace satchel
