/*
 * Indexes the catalogue by name; lookups see only what allItems held at the last OnEnable, so a
 * changed list needs another call.
 */
#include "src/inventory/ItemDatabase.h"

namespace satchel {

void ItemDatabase::OnEnable() {
    itemDictionary.clear();
    for (const auto& item : allItems) {
        if (item) itemDictionary.try_emplace(item->itemName, item);
    }
}

std::shared_ptr<const ItemData> ItemDatabase::GetItemByName(std::string_view name) const {
    auto found = itemDictionary.find(std::string(name));
    return found == itemDictionary.end() ? nullptr : found->second;
}

}  // namespace satchel
