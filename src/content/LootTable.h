#pragma once
// A named loot table, as the content defines it.

#include <string>
#include <vector>

#include "src/containers/LootRows.h"

namespace satchel {

/// The rows a kind of chest draws its contents from.
struct LootTable {
    std::string name;  // what chest builders ask for
    LootRows rows;     // rows in draw order, every one naming a known item
};

}  // namespace satchel
