#pragma once
// The item catalogue: every item definition, found by name.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/inventory/ItemData.h"

namespace satchel {

/// The catalogue as authored, and a name index built from it.
class ItemDatabase {
public:
    /// Every definition in authored order; empty entries are allowed and skipped.
    std::vector<std::shared_ptr<const ItemData>> allItems;

    /// Rebuilds the name index; the first definition with a given name wins.
    void OnEnable();
    /// The definition with exactly this name, or nullptr.
    std::shared_ptr<const ItemData> GetItemByName(std::string_view name) const;

private:
    std::unordered_map<std::string, std::shared_ptr<const ItemData>> itemDictionary;
};

}  // namespace satchel
