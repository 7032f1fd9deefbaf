#pragma once
// Every loot table of the content, found by name.

#include <string_view>
#include <vector>

#include "src/content/LootTable.h"

namespace satchel {

/// The loot tables as read from the content, in file order.
class LootTableLibrary {
public:
    /// Every table in file order.
    std::vector<LootTable> tables;

    /// The rows of the table with exactly this name (shared, not copied); empty for an
    /// unknown name.
    LootRows RowsOf(std::string_view name) const;
    /// True when a table has this name.
    bool Contains(std::string_view name) const;

private:
    const LootTable* Find(std::string_view name) const;
};

}  // namespace satchel
