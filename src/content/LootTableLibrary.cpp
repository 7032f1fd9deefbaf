/*
 * Looks up loot tables by name in file order, so the first of two equal names wins.
 */
#include "src/content/LootTableLibrary.h"

#include <algorithm>

namespace satchel {

const LootTable* LootTableLibrary::Find(std::string_view name) const {
    auto found = std::find_if(tables.begin(), tables.end(),
                              [name](const LootTable& table) { return table.name == name; });
    // Points into `tables`, so a change to that vector can leave the pointer dangling.
    return found == tables.end() ? nullptr : &*found;
}

LootRows LootTableLibrary::RowsOf(std::string_view name) const {
    const LootTable* table = Find(name);
    return table ? table->rows : LootRows{};
}

bool LootTableLibrary::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

}  // namespace satchel
